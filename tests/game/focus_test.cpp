// A game whose window goes to the background pauses as space would pause it.
#include <gtest/gtest.h>

#include "main_form.h"
#include "platform/headless_platform.h"

namespace quorbital {
namespace {

// The game's state when focus is lost, and whether it should be paused after one DoEvents.
struct FocusCase {
    const char* what;
    Flag menuActive, paused, gameOver;
    int32_t readyCount;
    Flag pausedAfter;
};

TEST(Focus, LosingItPausesWhereSpaceWouldAndNowhereElse) {
    // Only plain play pauses: a readyCount of 12 or -40, game over, or the menus all leave paused
    // as it was. A loss during a pause does not toggle it back off the way space would.
    const FocusCase cases[] = {
        {"in play", kFalse, kFalse, kFalse, 0, kTrue},
        {"already paused: stays paused", kFalse, kTrue, kFalse, 0, kTrue},
        {"while get ready shows", kFalse, kFalse, kFalse, 12, kFalse},
        {"in the pause after a cleared galaxy", kFalse, kFalse, kFalse, -40, kFalse},
        {"after game over", kFalse, kFalse, kTrue, 0, kFalse},
        {"on the menus", kTrue, kFalse, kFalse, 0, kFalse},
    };
    for (const FocusCase& c : cases) {
        HeadlessPlatform platform;
        MainForm form(platform, GamePaths{"", ""});
        form.menuActive = c.menuActive;
        form.paused = c.paused;
        form.gameOver = c.gameOver;
        form.readyCount = c.readyCount;
        platform.LoseFocus();
        EXPECT_TRUE(form.DoEvents()) << c.what;
        EXPECT_EQ(form.paused, c.pausedAfter) << c.what;
        EXPECT_EQ(form.menuActive, c.menuActive) << c.what;
        // Pausing this way plays no sound.
        EXPECT_TRUE(platform.TakeSoundLog().empty()) << c.what;
    }
}

// On the game-ended screen, with a name being typed, focus loss must not add a space to "ACE".
TEST(Focus, TheNameEntryGetsNoSpaceFromIt) {
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{"", ""});
    form.menuActive = kTrue;
    form.screenId = kScreenGameEnded;
    form.entryState = 1;
    form.entryName.Assign("ACE");
    platform.LoseFocus();
    form.DoEvents();
    EXPECT_EQ(form.entryName.Length(), 3);
}

TEST(Focus, OneLossPausesOnceAndThePlayerResumesWithSpace) {
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{"", ""});
    form.menuActive = kFalse;
    platform.LoseFocus();
    form.DoEvents();
    EXPECT_EQ(form.paused, kTrue);
    platform.PressKey(kKeySpace);
    form.DoEvents();
    EXPECT_EQ(form.paused, kFalse);
    // A third pass with no new loss must leave the game running, so the loss is consumed once and
    // not seen again.
    form.DoEvents();  // the loss was dealt with: no second pause
    EXPECT_EQ(form.paused, kFalse);
}

}  // namespace
}  // namespace quorbital
