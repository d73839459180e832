// The key polls and the key handler's table.
#include <gtest/gtest.h>

#include "main_form.h"
#include "platform/headless_platform.h"

namespace quorbital {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    // The paths are empty, and scripted keys mean key state comes only from SetScriptedKey. Entry
    // state 2 is the state in which typed letters are ignored, as the name test shows.
    KeyboardTest() : form(platform, GamePaths{"", ""}) {
        platform.SetScriptedKeys(true);
        form.menuActive = kTrue;
        form.screenId = kScreenMenu;
        form.menuBoxY = 214;
        form.entryState = 2;
    }
    // Keys are never released, so each Hold adds to the keys already held.
    void Hold(std::initializer_list<int32_t> keys) {
        for (int32_t k : keys) platform.SetScriptedKey(k, true);
    }
    // TakeSoundLog empties the log, so each call returns only the sounds since the previous one.
    std::vector<std::string> Sounds() {
        const std::vector<const char*> names = platform.TakeSoundLog();
        return {names.begin(), names.end()};
    }
    HeadlessPlatform platform;
    MainForm form;
};

TEST_F(KeyboardTest, TurnAndThrustPolls) {
    int32_t dir = 0;
    EXPECT_EQ(form.ReadTurnKeys(dir), 0);
    Hold({kKeyLeft});
    EXPECT_EQ(form.ReadTurnKeys(dir), -1);  // no wrap here
    EXPECT_EQ(dir, -1);
    Hold({kKeyRight});
    EXPECT_EQ(form.ReadTurnKeys(dir), -1);  // both: unchanged
    EXPECT_EQ(form.ReadThrustKeys(), 0);
    Hold({kKeyUp});
    EXPECT_EQ(form.ReadThrustKeys(), 1);
    Hold({kKeyDown});
    EXPECT_EQ(form.ReadThrustKeys(), -1);  // both: reverse
    EXPECT_EQ(form.ReadFireKey(), kFalse);
    Hold({kKeyCtrl, kKeyEsc, kKeyEnter, kKeySpace});
    EXPECT_EQ(form.ReadFireKey(), kTrue);
    EXPECT_EQ(form.ReadEscKey(), kTrue);
    EXPECT_EQ(form.ReadEnterKey(), kTrue);
    EXPECT_EQ(form.ReadSpaceKey(), kTrue);
}

TEST_F(KeyboardTest, MenuBoxMovesAndWrapsWithASound) {
    const struct {
        int32_t key, from, to;
    } moves[] = {{kKeyUp, 214, 306}, {kKeyDown, 306, 214}, {kKeyDown, 214, 237}, {kKeyUp, 260, 237}};
    for (const auto& m : moves) {
        form.menuBoxY = m.from;
        form.picDES_KeyDown(m.key);
        EXPECT_EQ(form.menuBoxY, m.to);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"MOE.DAT"});
    }
    form.screenId = kScreenInstructions;  // not on the other screens
    form.picDES_KeyDown(kKeyDown);
    EXPECT_EQ(form.menuBoxY, 237);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(KeyboardTest, NameEntryTakesLettersDigitsAndSpaceUpToTwentyOne) {
    form.entryState = 1;
    form.screenId = kScreenGameEnded;
    // The first five keys are accepted, with a sound each. Up, left and 200 are ignored silently.
    for (int32_t key : {int32_t{'A'}, int32_t{'Z'}, int32_t{'0'}, int32_t{'9'}, kKeySpace, kKeyUp, kKeyLeft, 200})
        form.picDES_KeyDown(key);
    EXPECT_EQ(form.entryName, "AZ09 ");
    EXPECT_EQ(Sounds().size(), 5u);
    // 5 characters plus 30 Qs stop at 21.
    for (int i = 0; i < 30; ++i) form.picDES_KeyDown('Q');
    EXPECT_EQ(form.entryName.Length(), 21);
    Sounds();
    form.picDES_KeyDown(kKeyBackspace);
    EXPECT_EQ(form.entryName.Length(), 20);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MOE.DAT"});
    form.entryName.Clear();
    form.picDES_KeyDown(kKeyBackspace);  // nothing to remove: no sound
    EXPECT_TRUE(Sounds().empty());
    form.entryState = 2;
    form.picDES_KeyDown('A');
    EXPECT_TRUE(form.entryName.Empty());
}

// The steps run in order, and each depends on the state the previous ones left.
TEST_F(KeyboardTest, SpacePausesOnlyInNormalPlayAndEscWhilePausedHandsBackTheKeyboard) {
    form.menuActive = kFalse;
    form.gameOver = kFalse;
    form.readyCount = 5;  // get ready: refused
    form.picDES_KeyDown(kKeySpace);
    EXPECT_EQ(form.paused, kFalse);
    form.readyCount = 0;
    form.picDES_KeyDown(kKeyEsc);  // Esc without a pause: the play loop's business
    EXPECT_EQ(form.menuActive, kFalse);
    form.picDES_KeyDown(kKeySpace);
    EXPECT_EQ(form.paused, kTrue);
    form.picDES_KeyDown(kKeySpace);
    EXPECT_EQ(form.paused, kFalse);
    form.picDES_KeyDown(kKeySpace);
    // Space pauses again here, so the Esc that follows acts on a pause.
    form.picDES_KeyDown(kKeyEsc);
    EXPECT_EQ(form.paused, kFalse);
    EXPECT_EQ(form.menuActive, kTrue);
    form.menuActive = kFalse;
    form.gameOver = kTrue;  // after game over space is the play loop's
    form.picDES_KeyDown(kKeySpace);
    EXPECT_EQ(form.paused, kFalse);
}

TEST_F(KeyboardTest, EscOnlyQuitsFromTheMainMenu) {
    form.screenId = kScreenTop20;
    form.picDES_KeyDown(kKeyEsc);
    EXPECT_FALSE(form.programEnded);
    form.screenId = kScreenMenu;
    form.picDES_KeyDown(kKeyEsc);
    EXPECT_TRUE(form.programEnded);
}

TEST(FramePacing, WaitsAtLeastTheTimeGivenAndNoMore) {
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{"", ""});
    form.perfFreq = platform.ClockFrequency();
    const int64_t start = platform.ClockNow();
    form.WaitSeconds(0.012);
    // 0.012 s showing as 12,000,000 means the headless clock counts 10^9 a second and advances
    // exactly by the wait.
    EXPECT_EQ(platform.ClockNow() - start, 12000000);
    EXPECT_DOUBLE_EQ(form.waitElapsed, 0.012);
    // A zero wait leaves the clock where it was.
    form.WaitSeconds(0);
    EXPECT_EQ(platform.ClockNow() - start, 12000000);
}

}  // namespace
}  // namespace quorbital
