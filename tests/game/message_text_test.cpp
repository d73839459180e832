// Message boxes on X11 show each line as it is: long messages are broken at
// spaces before they are shown.
#include <gtest/gtest.h>

#include "platform/message_text.h"

namespace quorbital::testing {
namespace {

TEST(WrapMessage, BreaksLongLinesAtSpacesAndKeepsTheRest) {
    const struct {
        const char* text;
        size_t columns;
        const char* wrapped;
    } cases[] = {
        {"short enough", 20, "short enough"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"a /very/long/path/dtt.dat: denied", 10, "a\n/very/long/path/dtt.dat:\ndenied"},
        {"first line\nsecond line here", 12, "first line\nsecond line\nhere"},
        {"", 10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapMessage(c.text, c.columns), c.wrapped) << c.text;
}

}  // namespace
}  // namespace quorbital::testing
