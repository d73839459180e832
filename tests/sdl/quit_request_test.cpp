// A request to end the program is one event, but it must hold: the pause
// loop lets the system's events through and stops on the request, and the
// main loop must then see it too, or a paused game would never end.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdlib.h>

#include <csignal>
#include <string>

#include "platform/sdl/sdl_platform.h"
#include "test_files.h"

namespace quorbital::testing {
namespace {

struct QuitSource {
    const char* name;
    void (*ask)();
};

class QuitRequest : public ::testing::TestWithParam<QuitSource> {};

TEST_P(QuitRequest, HoldsForEveryLaterPump) {
    const TempDir folder;  // for the lock beside a game someone plays
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    {
        SdlPlatform platform(SdlOptions{nullptr, "", true});
        ASSERT_TRUE(platform.Start());
        EXPECT_TRUE(platform.PumpEvents());
        GetParam().ask();
        EXPECT_FALSE(platform.PumpEvents());  // seen by the pause loop
        EXPECT_FALSE(platform.PumpEvents());  // and again by the main loop
    }
}

INSTANTIATE_TEST_SUITE_P(SdlPlatform, QuitRequest,
                         ::testing::Values(QuitSource{"WindowClosed",
                                                      [] {
                                                          SDL_Event quit{};
                                                          quit.type = SDL_QUIT;
                                                          SDL_PushEvent(&quit);
                                                      }},
                                           QuitSource{"Sigint", [] { std::raise(SIGINT); }},
                                           QuitSource{"Sigterm", [] { std::raise(SIGTERM); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorbital::testing
