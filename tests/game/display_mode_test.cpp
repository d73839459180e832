// The display mode against made-up driver mode lists.
#include <gtest/gtest.h>

#include "main_form.h"
#include "platform/headless_platform.h"

namespace quorbital {
namespace {

// The mode SwitchDisplayMode looks for in the platform's list: 800 x 600, 16 bits, 75 Hz.
constexpr DisplayMode kGameMode{800, 600, 16, 75};

class DisplayModeTest : public ::testing::Test {
protected:
    DisplayModeTest() : form(platform, GamePaths{"", ""}) {}
    // Members are built in declaration order, so platform exists before form's constructor is
    // handed it.
    HeadlessPlatform platform;
    MainForm form;
};

TEST_F(DisplayModeTest, ColourDepthKeepsOnlyTheDepthsTheGameKnows) {
    // Only 4, 8, 16, 24 and 32 bits come back unchanged; 15 and 30 give 0.
    for (auto [bits, expected] : {std::pair{4, 4}, {8, 8}, {15, 0}, {16, 16}, {24, 24}, {32, 32}, {30, 0}}) {
        platform.current.bitsPerPixel = bits;
        EXPECT_EQ(form.GetColorDepth(), expected) << bits;
    }
}

TEST_F(DisplayModeTest, RefreshRateIsThatOfTheLastListedModeOfTheCurrentSizeAndDepth) {
    platform.current = {1024, 768, 32, 60};
    // Only the first two modes match 1024 x 768 x 32. The last of them listed wins, so the rate is
    // 85 and not 60. The 100 Hz and 120 Hz modes differ in depth or size.
    platform.modes = {{1024, 768, 32, 60}, {1024, 768, 32, 85}, {1024, 768, 16, 100}, {800, 600, 32, 120}};
    int32_t rate = -1;
    form.GetRefreshRate(rate);
    EXPECT_EQ(rate, 85);
    platform.current = {640, 480, 32, 60};
    form.GetRefreshRate(rate);
    // No listed mode has the current size and depth, so the rate is 0.
    EXPECT_EQ(rate, 0);
}

TEST_F(DisplayModeTest, AlreadyInTheGamesModeChangesNothingAtStartOrEnd) {
    platform.current = kGameMode;
    platform.modes = {{800, 600, 16, 60}, kGameMode};
    form.SwitchDisplayMode();
    form.RestoreDisplayMode();
    EXPECT_TRUE(platform.changes.empty());
    // A savedWidth of 0 shows that no old mode was recorded to restore.
    EXPECT_EQ(form.savedWidth, 0);
}

TEST_F(DisplayModeTest, SwitchesToTheGamesModeAndRestoresTheOldOneAtTheEnd) {
    platform.current = {1024, 768, 32, 60};
    // The 800 x 600 x 32 mode is not taken: the switch needs the 16-bit depth as well as the size.
    platform.modes = {{1024, 768, 32, 60}, {800, 600, 32, 75}, kGameMode};
    form.SwitchDisplayMode();
    ASSERT_EQ(platform.changes.size(), 1u);
    EXPECT_EQ(platform.changes[0].bitsPerPixel, 16);
    EXPECT_EQ(platform.changes[0].refreshRate, 75);
    EXPECT_EQ(form.savedWidth, 1024);
    EXPECT_EQ(form.savedRefresh, 60);
    form.RestoreDisplayMode();
    ASSERT_EQ(platform.changes.size(), 2u);
    EXPECT_EQ(platform.changes[1].width, 1024);
    EXPECT_EQ(platform.changes[1].refreshRate, 60);
}

// The game's mode differs from the current one only in refresh rate, 75 against 85, so a switch
// still happens.
TEST_F(DisplayModeTest, SameSizeAndDepthAtEightyFiveHertzSwitchesButIsNotSwitchedBack) {
    platform.current = {800, 600, 16, 85};
    platform.modes = {kGameMode, {800, 600, 16, 85}};
    form.SwitchDisplayMode();
    ASSERT_EQ(platform.changes.size(), 1u);
    EXPECT_EQ(form.savedRefresh, 85);
    form.RestoreDisplayMode();  // size and depth equal, and the listed rate is still 85
    EXPECT_EQ(platform.changes.size(), 1u);
}

TEST_F(DisplayModeTest, WithoutTheGamesModeInTheListNothingHappens) {
    platform.current = {1920, 1080, 32, 60};
    // The list has 800 x 600 only at 32 bits, so the game's mode is absent.
    platform.modes = {{1920, 1080, 32, 60}, {800, 600, 32, 60}};
    form.SwitchDisplayMode();
    form.RestoreDisplayMode();
    EXPECT_TRUE(platform.changes.empty());
    EXPECT_FALSE(form.programEnded);
}

TEST_F(DisplayModeTest, ARefusedModeShowsItsMessageAndEndsTheProgram) {
    const struct {
        int32_t result;
        const char* message;
    } refusals[] = {
        {kDispChangeRestart, "Quorbital: The computer must be restarted in order for the graphics mode to work"},
        {kDispChangeFailed, "Quorbital: The display driver failed the specified graphics mode"},
        {kDispChangeBadMode, "Quorbital: The graphics mode is not supported"},
        {kDispChangeNotUpdated, "Quorbital: Unable to write settings to the registry"},
        {kDispChangeBadFlags, "Quorbital: An invalid set of flags was passed in Graphics Mode"},
    };
    // Each refusal gets a fresh platform and form, so exactly one message is expected per code and
    // an earlier run cannot have ended the program already.
    for (const auto& r : refusals) {
        HeadlessPlatform p;
        p.current = {1024, 768, 32, 60};
        p.modes = {kGameMode};
        p.changeResult = r.result;
        MainForm f(p, GamePaths{"", ""});
        f.SwitchDisplayMode();
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0], r.message);
        EXPECT_TRUE(f.programEnded);
        EXPECT_NE(f.exitStatus, 0);
    }
    HeadlessPlatform other;
    other.modes = {kGameMode};
    // A code outside the five handled ones shows nothing and lets the program go on.
    other.changeResult = 7;  // a result without a message
    MainForm f(other, GamePaths{"", ""});
    f.SwitchDisplayMode();
    EXPECT_TRUE(other.messages.empty());
    EXPECT_FALSE(f.programEnded);
}

}  // namespace
}  // namespace quorbital
