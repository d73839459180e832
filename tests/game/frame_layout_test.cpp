// Where the 800 x 600 picture lands in windows and screens of every size.
#include <gtest/gtest.h>

#include "platform/frame_layout.h"

namespace quorbital::testing {
namespace {

TEST(FrameLayout, EachScaleModeInWindowsOfManySizes) {
    struct Case {
        int32_t width, height;
        ScaleMode mode;
        FrameLayout expected;  // factor, linear, x, y, width, height
    } cases[] = {
        // The game's own size: a plain copy whatever the mode asks.
        {800, 600, ScaleMode::Sharp, {1, false, 0, 0, 800, 600}},
        {800, 600, ScaleMode::Pixel, {1, false, 0, 0, 800, 600}},
        // 1.28 times: no whole factor above 1, so linear from the picture itself.
        {1024, 768, ScaleMode::Sharp, {1, true, 0, 0, 1024, 768}},
        {1024, 768, ScaleMode::Pixel, {1, false, 112, 84, 800, 600}},
        {1024, 768, ScaleMode::Smooth, {1, true, 0, 0, 1024, 768}},
        // 5:4: bars above and below.
        {1280, 1024, ScaleMode::Sharp, {1, true, 0, 32, 1280, 960}},
        {1280, 1024, ScaleMode::Pixel, {1, false, 240, 212, 800, 600}},
        // A whole factor is pixel-exact in sharp mode, and blurred only when smooth is asked for.
        {1600, 1200, ScaleMode::Sharp, {2, false, 0, 0, 1600, 1200}},
        {1600, 1200, ScaleMode::Smooth, {1, true, 0, 0, 1600, 1200}},
        // Wide screens: bars left and right; twice, then linear to 1440 x 1080.
        {1920, 1080, ScaleMode::Sharp, {1, true, 240, 0, 1440, 1080}},
        {2560, 1440, ScaleMode::Sharp, {2, true, 320, 0, 1920, 1440}},
        {2560, 1440, ScaleMode::Pixel, {2, false, 480, 120, 1600, 1200}},
        {3840, 2160, ScaleMode::Sharp, {3, true, 480, 0, 2880, 2160}},
        {3840, 2160, ScaleMode::Pixel, {3, false, 720, 180, 2400, 1800}},
        // Smaller than the picture, down to the smallest window: fitted linearly in every mode.
        {400, 300, ScaleMode::Sharp, {1, true, 0, 0, 400, 300}},
        {400, 300, ScaleMode::Pixel, {1, true, 0, 0, 400, 300}},
        {401, 700, ScaleMode::Pixel, {1, true, 0, 199, 401, 301}},
    };
    for (const Case& c : cases) {
        const FrameLayout got = LayOutFrame(800, 600, c.width, c.height, c.mode);
        const FrameLayout& e = c.expected;
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + ScaleModeName(c.mode);
        EXPECT_EQ(got.factor, e.factor) << where;
        EXPECT_EQ(got.linear, e.linear) << where;
        EXPECT_EQ(got.x, e.x) << where;
        EXPECT_EQ(got.y, e.y) << where;
        EXPECT_EQ(got.width, e.width) << where;
        EXPECT_EQ(got.height, e.height) << where;
    }
}

TEST(FrameLayout, AnEmptyDrawableDrawsNothing) {
    const FrameLayout layout = LayOutFrame(800, 600, 0, 0, ScaleMode::Sharp);
    EXPECT_EQ(layout.width, 0);
    EXPECT_EQ(layout.height, 0);
}

}  // namespace
}  // namespace quorbital::testing
