// The main menu: the box, the select keys and their repeat, where each entry
// leads and back, and the two scrolling texts.
#include <algorithm>

#include "front_end_fixture.h"

namespace quorbital::testing {
namespace {

constexpr int32_t kTitle = 10;
constexpr int32_t kPages = 11;
constexpr int32_t kCongratulations = 12;

TEST_F(FrontEndTest, UpAndDownWalkTheBoxRoundTheFiveEntries) {
    StartGame();
    const struct {
        int32_t key, to;
    } walk[] = {{kKeyUp, kExitItY},     {kKeyDown, kPlayItY},     {kKeyDown, kTopTwentyY},
                {kKeyDown, kInstructionsY}, {kKeyDown, kAllCreditsY}, {kKeyDown, kExitItY},
                {kKeyDown, kPlayItY}};
    for (const auto& step : walk) {
        Tap(step.key);
        EXPECT_EQ(form->menuBoxY, step.to);
        EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"MOE.DAT"});
    }
    EXPECT_EQ(form->screenId, kScreenMenu);
}

// space, Enter and Esc all select; Esc ends the program only on the menu
// itself (the key handler), so each is held here from a page. An ordinary
// press lasts several ticks and acts once, on its first tick; a key held on
// purpose acts again on its 31st tick and from then on every fifth.
TEST_F(FrontEndTest, ASelectKeyActsOncePerPressAndRepeatsOnlyWhenHeld) {
    const struct {
        int held;
        std::vector<int> actingTicks;
    } presses[] = {{1, {1}},   {6, {1}},      {10, {1}},
                   {20, {1}},  {30, {1}},     {31, {1, 31}},
                   {60, {1, 31, 36, 41, 46, 51, 56}}};
    for (int32_t key : {kKeySpace, kKeyEnter, kKeyEsc}) {
        for (const auto& press : presses) {
            SCOPED_TRACE("key " + std::to_string(key) + " held " + std::to_string(press.held));
            StartGame();
            Tick();  // a key is first taken in the tick after all keys were up
            Choose(kTopTwentyY);
            ASSERT_EQ(form->screenId, kScreenTop20);
            Tick(3);  // all keys up
            SoundsPlayed();
            Press(key);
            std::vector<int32_t> screens, expected;
            int32_t screen = kScreenTop20;
            for (int t = 1; t <= press.held; ++t) {
                Tick();
                screens.push_back(form->screenId);
                // Each action goes from the page to the menu or, with the box
                // on TOP TWENTY, from the menu to the page.
                if (std::count(press.actingTicks.begin(), press.actingTicks.end(), t))
                    screen = screen == kScreenTop20 ? kScreenMenu : kScreenTop20;
                expected.push_back(screen);
            }
            Release(key);
            Tick(40);
            EXPECT_EQ(screens, expected);
            EXPECT_EQ(form->screenId, screen);  // nothing more once it is up
            EXPECT_EQ(SoundsPlayed(), std::vector<std::string>(press.actingTicks.size(), "MOT.DAT"));
            EXPECT_FALSE(form->programEnded);
        }
    }
}

// On the menu itself a press opens the page under the box, and the page stays.
TEST_F(FrontEndTest, APressOnTheMenuOpensThePageOnce) {
    for (int32_t key : {kKeySpace, kKeyEnter}) {
        for (int held : {6, 10, 20}) {
            SCOPED_TRACE("key " + std::to_string(key) + " held " + std::to_string(held));
            StartGame();
            Tick();
            form->menuBoxY = kInstructionsY;
            Press(key);
            Tick(held);
            Release(key);
            Tick(40);
            EXPECT_EQ(form->screenId, kScreenInstructions);
        }
    }
}

TEST_F(FrontEndTest, EachPageEntryLeadsToItsStillPageAndBackToTheMenu) {
    const struct {
        int32_t boxY;
        int32_t screen;
    } entries[] = {{kTopTwentyY, kScreenTop20}, {kInstructionsY, kScreenInstructions}, {kAllCreditsY, kScreenCredits}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.screen);
        StartGame();
        Tick(20);
        Choose(entry.boxY);
        EXPECT_EQ(form->screenId, entry.screen);
        EXPECT_EQ(form->timer2Interval, 1);
        EXPECT_EQ(form->menuActive, kTrue);
        EXPECT_EQ(form->picPIC.pixels, form->picBAK[kPages].pixels);
        EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"MOT.DAT"});

        // The page stays as it is, and the introduction waits meanwhile.
        const Surface page = form->picDES;
        const int32_t introY = form->introY;
        Tick(30);
        EXPECT_EQ(Differences(Shown(), page), "");
        EXPECT_EQ(form->introY, introY);
        // Arrows do nothing here.
        Tap(kKeyDown);
        EXPECT_EQ(form->menuBoxY, entry.boxY);

        Tap(kKeySpace);
        EXPECT_EQ(form->screenId, kScreenMenu);
        EXPECT_EQ(form->picPIC.pixels, form->picBAK[kTitle].pixels);
        EXPECT_STREQ(form->musicFile, "G12.MUS");
        EXPECT_EQ(form->menuBoxY, entry.boxY);
        Tick();
        EXPECT_EQ(form->introY, introY - 1);  // it goes on from where it was
    }
}

TEST_F(FrontEndTest, PlayItStartsANewGame) {
    StartGame();
    Tick(5);
    form->score = 4321;
    form->galaxy = 7;
    Choose(kPlayItY);
    EXPECT_EQ(form->menuActive, kFalse);
    EXPECT_EQ(form->timer1Interval, 1);
    EXPECT_EQ(form->timer2Interval, 0);
    EXPECT_EQ(form->timer3Interval, 0);
    EXPECT_EQ(form->screenId, kScreenMenu);
    EXPECT_EQ(form->score, 0);
    EXPECT_EQ(form->galaxy, 1);
    EXPECT_EQ(form->keyRepeat, 0);
    EXPECT_EQ(form->picPIC.pixels, form->picBAK[0].pixels);
    EXPECT_NE(std::string(form->musicFile), "G12.MUS");
}

TEST_F(FrontEndTest, ExitItEndsTheProgram) {
    StartGame();
    Tick(3);
    Choose(kExitItY);
    EXPECT_TRUE(form->programEnded);
    EXPECT_STREQ(platform.tunePlaying, "");
    EXPECT_FALSE(platform.audioOpen);
    EXPECT_EQ(form->timer2Interval, 0);
}

// The lines below the edge, in yellow, centred by their stored widths; the
// band at the edge shows the clean picture.
TEST_F(FrontEndTest, TheIntroductionIsDrawnInYellowBelowItsEdgeAndErasedAfter) {
    StartGame();
    for (int32_t introY : {592, 336, -500, -810, -835}) {
        SCOPED_TRACE(introY);
        form->introY = introY;
        form->boxBlink = 2;  // the box is hidden in this tick
        std::vector<ShownText> lines;
        for (int i = 0; i < kTextLines; ++i) {
            const int32_t y = introY + 30 * i;
            if (y > 335)
                lines.push_back({(800 - form->introLineWidth[i]) / 2, y, TextInk::Yellow,
                                 std::string(form->introLine[i].View())});
        }
        Surface expected = Expected(kTitle, lines);
        BitBlt(expected, 0, 335, 800, 15, form->picBAK[kTitle], 0, 335);
        Tick();
        EXPECT_EQ(Differences(Shown(), expected), "");
        EXPECT_EQ(Differences(form->picDES, form->picPIC), "");
        EXPECT_EQ(form->introY, introY - 1);
    }
}

TEST_F(FrontEndTest, TheIntroductionStartsAgainAfterItsLastLine) {
    StartGame();
    const struct {
        int32_t from, to;
    } steps[] = {{592, 591}, {-929, -930}, {-930, 592}};
    for (const auto& s : steps) {
        form->introY = s.from;
        Tick();
        EXPECT_EQ(form->introY, s.to) << s.from;
    }
}

TEST_F(FrontEndTest, TheBoxIsShownForTwoTicksAndHiddenForTwo) {
    StartGame();
    form->menuBoxY = kAllCreditsY;
    auto boxShown = [&] {
        for (int32_t y = kAllCreditsY; y < kAllCreditsY + 35; ++y)
            for (int32_t x = 513; x < 513 + 230; ++x)
                if (Shown().Row(y)[x] != form->picPIC.Row(y)[x]) return true;
        return false;
    };
    std::vector<bool> shown;
    for (int t = 0; t < 8; ++t) {
        Tick();
        shown.push_back(boxShown());
        EXPECT_EQ(Differences(form->picDES, form->picPIC), "");  // taken away after every frame
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true, false, false}));
}

TEST_F(FrontEndTest, TheClosingStoryScrollsInGreenBelowItsEdgeAndComesToRest) {
    StartGame();
    form->screenId = kScreenClosingText;
    form->ShowBackground(kCongratulations);
    const struct {
        int32_t endY, after;
    } steps[] = {{592, 591}, {0, -1}, {-599, -600}, {-600, -600}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.endY);
        form->endY = s.endY;
        std::vector<ShownText> lines;
        for (int i = 0; i < kTextLines; ++i) {
            const int32_t y = s.endY + 30 * i;
            if (y > 435)
                lines.push_back({(800 - form->endLineWidth[i]) / 2, y, TextInk::Green,
                                 std::string(form->endLine[i].View())});
        }
        Surface expected = Expected(kCongratulations, lines);
        BitBlt(expected, 0, 435, 800, 15, form->picBAK[kCongratulations], 0, 435);
        Tick();
        EXPECT_EQ(Differences(Shown(), expected), "");
        EXPECT_EQ(Differences(form->picDES, form->picPIC), "");
        EXPECT_EQ(form->endY, s.after);
    }
    // At rest the last line waits at the bottom.
    EXPECT_EQ(form->endY + 30 * 39, 570);
}

}  // namespace
}  // namespace quorbital::testing
