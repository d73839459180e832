// The heads-up display: the bottom line, the galaxy caption, the game-over
// and pause texts, each at its place and in its font, erased without a trace;
// and the extra ship for every 20,000 points.
#include <algorithm>
#include <string>
#include <vector>

#include "play_screen_fixture.h"

namespace quorbital::testing {
namespace {

// All four parts of the bottom line are drawn at this y.
constexpr int32_t kBottomY = 575;

// Both bars are prefixes of a fixed string: ShieldBar(26) is the whole shield and TimeBar(24) the
// whole time, and fewer characters show less.
std::string ShieldBar(int n) { return std::string("shield]]][[[[[||||||||||||").substr(0, n); }
std::string TimeBar(int n) { return std::string("time]]][[[[[||||||||||||").substr(0, n); }

struct BottomLineCase {
    const char* name;
    int32_t shipsLeft;
    Flag shipLost;
    int32_t shipDamage;
    int32_t timeUnits;
    int32_t score;
    std::vector<PlacedText> shown;
};

// Each spare ship is a ^ at x 10, then the shield at 200, the time at 450 and the score at 680 in
// at least seven digits. The time bar loses a character per unit: 1 unit gives 23, 10 give 14, 19
// give 5. Shield damage 2 still shows 26 characters, 3 shows 25, 12 shows 24, 13 shows 23, and 99
// or a lost ship leaves only the word.
const BottomLineCase kBottomLines[] = {
    {"a fresh galaxy", 2, kFalse, 0, 0, 0,
     {{10, kBottomY, true, "^^"}, {200, kBottomY, true, ShieldBar(26)}, {450, kBottomY, true, TimeBar(24)},
      {680, kBottomY, true, "0000000"}}},
    {"damage 2 still shows the whole shield", 1, kFalse, 2, 1, 1234,
     {{10, kBottomY, true, "^"}, {200, kBottomY, true, ShieldBar(26)}, {450, kBottomY, true, TimeBar(23)},
      {680, kBottomY, true, "0001234"}}},
    {"damage 3 takes a segment; no spare ship shows nothing", 0, kFalse, 3, 19, 25,
     {{200, kBottomY, true, ShieldBar(25)}, {450, kBottomY, true, TimeBar(5)}, {680, kBottomY, true, "0000025"}}},
    {"damage 12 and 13", 3, kFalse, 12, 10, 9999999,
     {{10, kBottomY, true, "^^^"}, {200, kBottomY, true, ShieldBar(24)}, {450, kBottomY, true, TimeBar(14)},
      {680, kBottomY, true, "9999999"}}},
    {"damage 13", 3, kFalse, 13, 10, 0,
     {{10, kBottomY, true, "^^^"}, {200, kBottomY, true, ShieldBar(23)}, {450, kBottomY, true, TimeBar(14)},
      {680, kBottomY, true, "0000000"}}},
    {"damage 99 leaves the bare word", 2, kFalse, 99, 0, 0,
     {{10, kBottomY, true, "^^"}, {200, kBottomY, true, "shield"}, {450, kBottomY, true, TimeBar(24)},
      {680, kBottomY, true, "0000000"}}},
    {"a lost ship, time up, a score of eight digits", 11, kTrue, 0, 20, 12345678,
     {{10, kBottomY, true, "^^^^^^^^^^^"}, {200, kBottomY, true, "shield"}, {465, kBottomY, true, "alien near!"},
      {680, kBottomY, true, "12345678"}}},
};

// The line of a case, drawn on a clean galaxy background.
void DrawBottomLine(MainForm& form, const BottomLineCase& c) {
    // A clean background 0 comes first, so the picture after DrawHud can be compared with one that
    // holds only the expected texts.
    form.ShowBackground(0);
    form.shipsLeft = c.shipsLeft;
    form.shipLost = c.shipLost;
    form.shipDamage = c.shipDamage;
    form.timeUnits = c.timeUnits;
    form.score = c.score;
    form.DrawHud();
}

TEST_F(PlayScreenTest, TheBottomLineShowsShipsShieldTimeAndScoreInPlace) {
    for (const BottomLineCase& c : kBottomLines) {
        SCOPED_TRACE(c.name);
        DrawBottomLine(*form, c);
        EXPECT_EQ(Differences(form->picDES, WithOnly(c.shown)), "");
    }
}

// The step-22 erase takes everything but the time bar; the erase at the end
// of a time unit takes the rest. Nothing of the line is left behind.
TEST_F(PlayScreenTest, TheBottomLineErasesWithoutATrace) {
    for (const BottomLineCase& c : kBottomLines) {
        SCOPED_TRACE(c.name);
        DrawBottomLine(*form, c);
        form->EraseHud();
        // In every case the time text is the second-last entry, and after EraseHud it is the only
        // thing allowed to remain.
        const PlacedText& timeText = c.shown[c.shown.size() - 2];
        Surface timeOnly = WithOnly({timeText});
        // What is left is part of the time bar (or the warning) and nothing else.
        for (int32_t y = 0; y < form->picDES.height; ++y) {
            for (int32_t x = 0; x < form->picDES.width; ++x) {
                // Pixels back at the background are erased; any other pixel must belong to the
                // time text.
                if (form->picDES.Row(y)[x] == form->picPIC.Row(y)[x]) continue;
                ASSERT_EQ(form->picDES.Row(y)[x], timeOnly.Row(y)[x]) << "left at (" << x << ", " << y << ")";
            }
        }
        form->EraseTimeBar();
        EXPECT_EQ(Differences(form->picDES, form->picPIC), "");
    }
}

struct AlienSwitchCase {
    const char* name;
    int32_t timeUnits;
    int32_t alienHits;
    int32_t alienClock;
    bool switchedOn;
};

TEST_F(PlayScreenTest, TheBottomLineSwitchesTheAlienOnOnceTimeIsUpUntilItIsBeaten) {
    // Toughness is fixed at 50. Time up switches the alien on, 101 hits count as beaten, and a
    // clock of 91 is past its end, while 100 hits or a clock of 90 are not.
    const AlienSwitchCase cases[] = {
        {"time left", 19, 0, 0, false},
        {"time up", 20, 0, 0, true},
        {"angry but not beaten", 20, 100, 90, true},
        {"beaten", 20, 101, 0, false},
        {"clock past its death", 20, 0, 91, false},
    };
    for (const AlienSwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->timeUnits = c.timeUnits;
        form->alienHits = c.alienHits;
        form->alienToughness = 50;
        form->alienClock = c.alienClock;
        // The alien starts off, so only DrawHud can switch it on.
        form->objActive[kAlien][0] = kFalse;
        form->DrawHud();
        EXPECT_EQ(form->objActive[kAlien][0], c.switchedOn ? kTrue : kFalse);
    }
}

struct ExtraShipCase {
    const char* name;
    int32_t score;
    int32_t bonusBase;
    int32_t shipsLeft;
    bool awarded;
    int32_t shipsAfter;
};

TEST_F(PlayScreenTest, AnExtraShipComesTwentyThousandAboveTheLastAward) {
    // A ship comes when the score is at least 20,000 above bonusBase, and bonusBase becomes the
    // score itself: 20550 + 20,000 = 40550. At eleven ships the award is still recorded and the
    // sound plays, but no ship is added.
    const ExtraShipCase cases[] = {
        {"one point short", 19999, 0, 2, false, 2},
        {"exactly 20,000", 20000, 0, 2, true, 3},
        {"a jump past it gives one ship", 20550, 0, 2, true, 3},
        {"counted from the award, not the multiple", 40549, 20550, 3, false, 3},
        {"20,000 above the award", 40550, 20550, 3, true, 4},
        {"eleven ships are the most", 65000, 40550, 11, true, 11},
    };
    for (const ExtraShipCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->score = c.score;
        form->bonusBase = c.bonusBase;
        form->shipsLeft = c.shipsLeft;
        // The counter starts at 500, so an award shows as a reset to 0.
        form->ticksSinceBigSound = 500;
        // This empties the sound log, so only the award's sound is counted.
        SoundsPlayed();
        form->AwardExtraShip();
        EXPECT_EQ(form->shipsLeft, c.shipsAfter);
        EXPECT_EQ(form->bonusBase, c.awarded ? c.score : c.bonusBase);
        EXPECT_EQ(form->ticksSinceBigSound, c.awarded ? 0 : 500);
        EXPECT_EQ(SoundsPlayed(), c.awarded ? std::vector<std::string>{"NIEL.DAT"} : std::vector<std::string>{});
    }
}

struct CaptionCase {
    int32_t galaxy;
    int32_t nameX;  // depends on the name's length
    const char* caption;
    const char* name;
};

TEST_F(PlayScreenTest, TheGalaxyCaptionIsPlacedByItsNameAndErasedWithoutATrace) {
    // The three cases fit x = 420 − 10 × the name's length: 15 characters give 270, 14 give 280,
    // 10 give 320.
    const CaptionCase cases[] = {
        {1, 270, "Galaxy 1", "- Atta Longia -"},
        {5, 320, "Galaxy 5", "- Itiono -"},  // ten characters
        {10, 280, "Galaxy 10", "- Terra Nova -"},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.caption);
        form->galaxy = c.galaxy;
        form->DrawReadyTexts();
        EXPECT_EQ(Differences(form->picDES, WithOnly({{265, 200, false, c.caption},
                                                      {c.nameX, 240, true, c.name},
                                                      {307, 280, true, "get ready!"}})),
                  "");
        form->EraseReadyTexts();
        EXPECT_EQ(Differences(form->picDES, form->picPIC), "");
        EXPECT_EQ(form->galaxyName[c.galaxy], c.name);  // the table keeps its own spelling
    }
}

TEST_F(PlayScreenTest, GameOverLeavesItsSecondLineUntilTheGameIsLeft) {
    const PlacedText pressSpace{175, 290, true, "press <space> to continue"};
    // The erase step takes only the first line; the second stays.
    form->DrawGameOverTexts();
    EXPECT_EQ(Differences(form->picDES, WithOnly({{235, 250, false, "game over"}, pressSpace})), "");
    form->GameOverEraseStep();
    EXPECT_EQ(Differences(form->picDES, WithOnly({pressSpace})), "");
}

TEST_F(PlayScreenTest, ThePauseTextsAreCentredAndGoWhenThePauseEnds) {
    form->DrawPauseTexts();
    EXPECT_EQ(Differences(form->picDES, WithOnly({{287, 240, false, "Paused"},
                                                  {130, 290, true, "Press space to resume game or"},
                                                  {130, 310, true, "esc to return to the main menu"}})),
              "");
    form->ErasePauseTexts();
    EXPECT_EQ(Differences(form->picDES, form->picPIC), "");
}

// ------------------------------------------------------------- whole games

TEST_F(PlayRunTest, TheCaptionShowsInTheFirst159FramesOfAGalaxyAndRefusesThePause) {
    StartPlay();
    const PlacedText caption[] = {{265, 200, false, "Galaxy 1"},
                                  {270, 240, true, "- Atta Longia -"},
                                  {307, 280, true, "get ready!"}};
    for (int frame = 1; frame <= 159; ++frame) {
        // Space is tried once, at frame 80, while the caption is still shown.
        const bool trySpace = frame == 80;
        if (trySpace) Press(kKeySpace);
        Tick();
        if (trySpace) Release(kKeySpace);
        ASSERT_EQ(form->paused, kFalse) << "frame " << frame;
        for (const PlacedText& t : caption) ASSERT_EQ(ShareShown(t), 1.0) << t.text << ", frame " << frame;
    }
    // The 160th tick ends the caption: readyCount is 0 and the texts are gone, allowing less than
    // 5 % for what overlaps.
    Tick();
    EXPECT_EQ(form->readyCount, 0);
    for (const PlacedText& t : caption) EXPECT_LT(ShareShown(t), 0.05) << t.text;

    // In play the same key pauses: the texts are shown over the last frame
    // and gone in the frame after the pause.
    const PlacedText pauseTexts[] = {{287, 240, false, "Paused"},
                                     {130, 290, true, "Press space to resume game or"},
                                     {130, 310, true, "esc to return to the main menu"}};
    // Press calls the key handler directly, so the pause starts at once, before any tick.
    Press(kKeySpace);
    ASSERT_EQ(form->paused, kTrue);
    platform.PressKey(kKeySpace);  // waits for the pause loop, and resumes
    Tick();
    platform.ReleaseKey(kKeySpace);
    Release(kKeySpace);
    EXPECT_EQ(form->paused, kFalse);
    for (const PlacedText& t : pauseTexts) EXPECT_EQ(ShareShown(t), 1.0) << t.text;
    Tick();
    for (const PlacedText& t : pauseTexts) EXPECT_LT(ShareShown(t), 0.05) << t.text;
}

TEST_F(PlayRunTest, TheExtraShipComesTwentyThousandAboveTheLastAward) {
    StartPlay();
    Tick(160);
    struct Step {
        int32_t score;
        int32_t shipsLeft;
        bool chime;
    };
    // Awards come at 20000 and 40000, 20,000 apart, and at no score in between.
    const Step steps[] = {{19999, 2, false}, {20000, 3, true}, {39999, 3, false}, {40000, 4, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        form->score = s.score;
        Tick();
        EXPECT_EQ(form->shipsLeft, s.shipsLeft);
        const std::vector<std::string> sounds = SoundsPlayed();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "NIEL.DAT"), s.chime ? 1 : 0);
        // The ship markers follow the count, one ^ per spare ship.
        EXPECT_EQ(ShareShown({10, kBottomY, true, std::string(s.shipsLeft, '^')}), 1.0);
    }
    // The score keeps seven digits, with a leading zero.
    EXPECT_EQ(ShareShown({680, kBottomY, true, "0040000"}), 1.0);
}

}  // namespace
}  // namespace quorbital::testing
