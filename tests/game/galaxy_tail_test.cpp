// The end of the play tick: the pause after a cleared galaxy and the change to
// the next one, the time limit, and the three ways out of play.
#include <string>

#include "play_screen_fixture.h"

namespace quorbital::testing {
namespace {

// Each test starts in the middle of galaxy 1 with the clock at zero, 40 ticks to a time unit, no
// pause, no game over and a score of 5000.
class GalaxyTailTest : public PlayScreenTest {
protected:
    // Every field GalaxyTail reads is set here, so a test changes only the ones it is about.
    void SetUp() override {
        PlayScreenTest::SetUp();
        form->galaxy = 1;
        form->galaxyCleared = kFalse;
        form->readyCount = 0;
        form->alienPhase = kFalse;
        form->timeUnits = 0;
        form->timeTicks = 0;
        form->timeUnitLength = 40;
        form->alienHits = 0;
        form->alienToughness = 50;
        form->alienClock = 0;
        form->paused = kFalse;
        form->gameOver = kFalse;
        form->score = 5000;
    }
    void HoldKey(int32_t key) { platform.SetScriptedKey(key, true); }
};

TEST_F(GalaxyTailTest, AClearedGalaxyLeadsToTheNextOneInItsSeventyNinthTick) {
    form->galaxy = 3;
    form->galaxyCleared = kTrue;
    form->timeTicks = 7;
    for (int tick = 1; tick <= 78; ++tick) {
        form->GalaxyTail();
        ASSERT_EQ(form->galaxy, 3) << "tick " << tick;
        // From 0, with the galaxy cleared, the first tail leaves readyCount at -79 and each
        // further tick adds one, so tick 78 ends at -2.
        ASSERT_EQ(form->readyCount, -80 + tick) << "tick " << tick;
        ASSERT_EQ(form->timeTicks, 7) << "the clock stands still during the pause";
    }
    // During the pause the picture is still background 0.
    EXPECT_EQ(Differences(form->picPIC, form->picBAK[0]), "");
    form->GalaxyTail();
    // The 79th tail starts galaxy 4, and readyCount 1 begins its get-ready count.
    EXPECT_EQ(form->galaxy, 4);
    EXPECT_EQ(form->readyCount, 1);
    // Galaxy 4 is played on the picture numbered by the galaxy just completed.
    EXPECT_EQ(Differences(form->picPIC, form->picBAK[3]), "");
    EXPECT_EQ(Differences(form->picDES, form->picBAK[3]), "");
}

TEST_F(GalaxyTailTest, ClearingTheLastGalaxyStartsNoOther) {
    form->galaxy = 10;
    form->galaxyCleared = kTrue;
    form->GalaxyTail();
    EXPECT_EQ(form->galaxy, 10);
    // Here the count is set to -80 and nothing else follows: with galaxy 10 cleared, readyCount
    // stays at -80 and the picture does not change.
    EXPECT_EQ(form->readyCount, -80);
    EXPECT_EQ(Differences(form->picPIC, form->picBAK[0]), "");
}

// The count and phase going in, and the timeTicks expected after one tail from a start of 5.
struct ClockCase {
    const char* name;
    int32_t readyCount;
    Flag alienPhase;
    int32_t ticksAfter;
};

TEST_F(GalaxyTailTest, TheClockRunsInPlayStandsInTheCaptionAndRacesInTheFinalPhase) {
    // In play the clock adds 1. A positive count (the caption) or a negative one stops it. The
    // final phase adds 30, so 5 becomes 35. The galaxy is not cleared, so readyCount never moves.
    const ClockCase cases[] = {
        {"play", 0, kFalse, 6},
        {"get ready", 5, kFalse, 5},
        {"pause after a cleared galaxy", -40, kFalse, 5},
        {"final phase", -80, kTrue, 35},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->readyCount = c.readyCount;
        form->alienPhase = c.alienPhase;
        form->timeTicks = 5;
        form->GalaxyTail();
        EXPECT_EQ(form->timeTicks, c.ticksAfter);
        EXPECT_EQ(form->readyCount, c.readyCount);
    }
}

// The bottom line as the tick draws and erases it, with the tail after it.
TEST_F(GalaxyTailTest, TwentyTimeUnitsBringTheAlienAndEachEndingUnitLeavesNoTrace) {
    int tick = 0;
    // Follows the order of a play tick: draw the bottom line, erase it, then the tail.
    auto playTick = [&] {
        ++tick;
        form->DrawHud();
        form->EraseHud();
        form->GalaxyTail();
    };
    for (int unit = 1; unit <= 20; ++unit) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        // With 40 ticks to a unit, 39 ticks leave the unit running; the 40th ends it and sets
        // timeTicks back to 0.
        for (int i = 1; i < 40; ++i) playTick();
        ASSERT_EQ(form->timeUnits, unit - 1);
        playTick();
        ASSERT_EQ(form->timeUnits, unit);
        ASSERT_EQ(form->timeTicks, 0);
        // When a unit ends, the erase also takes the time bar, so the picture matches the
        // background again.
        ASSERT_EQ(Differences(form->picDES, form->picPIC), "");
    }
    // 20 units of 40 ticks are 800 ticks.
    EXPECT_EQ(tick, 800);
    EXPECT_EQ(form->objActive[kAlien][0], kFalse) << "switched on by the bottom line of the next tick";

    // From now on "alien near!" is shown; the units go on ending and erasing it.
    for (int i = 1; i <= 40; ++i) playTick();
    // After unit 20 the count stays at 20 while the ticks go on.
    EXPECT_EQ(form->timeUnits, 20);
    EXPECT_EQ(form->objActive[kAlien][0], kTrue);
    EXPECT_EQ(Differences(form->picDES, form->picPIC), "");
}

// The key held, the state of play, whether the screen changes to the end of the game, and the
// score afterwards.
struct ExitCase {
    const char* name;
    int32_t key;
    Flag paused;
    Flag gameOver;
    bool leaves;
    int32_t scoreAfter;
};

TEST_F(GalaxyTailTest, EscForfeitsTheScoreAndSpaceEndsAGameThatIsOver) {
    // Esc zeroes the score and leaves, but only in unpaused play. At game over only space leaves,
    // and the score is kept.
    const ExitCase cases[] = {
        {"Esc in play", kKeyEsc, kFalse, kFalse, true, 0},
        {"Esc while paused is the key handler's", kKeyEsc, kTrue, kFalse, false, 5000},
        {"Esc at game over", kKeyEsc, kFalse, kTrue, false, 5000},
        {"space at game over", kKeySpace, kFalse, kTrue, true, 5000},
        {"space in play", kKeySpace, kFalse, kFalse, false, 5000},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on the menu screen id, so leaving shows as kScreenGameEnded and staying
        // as kScreenMenu.
        form->screenId = kScreenMenu;
        form->score = 5000;
        form->paused = c.paused;
        form->gameOver = c.gameOver;
        platform.SetScriptedKey(c.key, true);
        form->GalaxyTail();
        // The key is released, so the next case does not see it held.
        platform.SetScriptedKey(c.key, false);
        EXPECT_EQ(form->screenId, c.leaves ? kScreenGameEnded : kScreenMenu);
        EXPECT_EQ(form->score, c.scoreAfter);
    }
}

struct VictoryCase {
    const char* name;
    int32_t alienHits;
    int32_t alienClock;
    bool won;
};

TEST_F(GalaxyTailTest, TheBeatenAlienGivesWayToTheClosingText280TicksLater) {
    // Winning needs more than 100 hits and a clock past 280; each of the first two cases is one
    // short on one of them.
    const VictoryCase cases[] = {
        {"not yet", 101, 280, false},
        {"not beaten", 100, 281, false},
        {"won", 101, 281, true},
    };
    for (const VictoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->alienHits = c.alienHits;
        form->alienClock = c.alienClock;
        const int presents = platform.presentCount;
        form->GalaxyTail();
        if (!c.won) {
            // Without a win the play timer keeps running at 1 and no menu is switched on.
            EXPECT_EQ(form->timer1Interval, 1);
            EXPECT_EQ(form->menuActive, kFalse);
            continue;
        }
        EXPECT_EQ(form->menuActive, kTrue);
        EXPECT_EQ(form->screenId, kScreenClosingText);
        // The play timer stops and the second timer starts, which moves control to the closing
        // text.
        EXPECT_EQ(form->timer1Interval, 0);
        EXPECT_EQ(form->timer2Interval, 1);
        EXPECT_EQ(Differences(form->picPIC, form->picBAK[12]), "");
        EXPECT_EQ(Differences(form->picDES, form->picBAK[12]), "");
        EXPECT_STREQ(form->musicFile, "GGO.MUS");
        EXPECT_STREQ(platform.tunePlaying, "GGO.MUS");
        // Exactly one frame, the closing picture, is presented during the tail.
        EXPECT_EQ(platform.presentCount, presents + 1);
        EXPECT_EQ(form->score, 5000);
    }
}

// ------------------------------------------------------------- whole games

TEST_F(PlayRunTest, AClearedGalaxyLeadsSeventyNineTicksLaterToTheNextWithItsPictureAndTune) {
    // The galaxy just cleared and the tune expected once the next one starts.
    struct Change {
        int32_t cleared;
        const char* tune;
    };
    // Galaxies 4, 7 and 10 start a new tune; the others keep the one playing.
    const Change changes[] = {{1, "G56.MUS"}, {3, "G34.MUS"}, {6, "G78.MUS"}, {9, "G91.MUS"}};
    StartPlay();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.cleared);
        // 160 ticks outlast the caption, so each round of the loop begins in play with readyCount
        // 0.
        Tick(160);
        ASSERT_EQ(form->readyCount, 0);
        form->galaxy = c.cleared;
        ClearGalaxy();
        for (int tick = 1; tick <= 78; ++tick) {
            Tick();
            ASSERT_EQ(form->galaxy, c.cleared) << "tick " << tick;
        }
        Tick();
        EXPECT_EQ(form->galaxy, c.cleared + 1);
        EXPECT_EQ(form->readyCount, 1);
        EXPECT_STREQ(form->musicFile, c.tune);
        // The new galaxy is drawn on the picture numbered by the one just cleared, for example
        // picBAK[1] for galaxy 2.
        EXPECT_EQ(Differences(form->picPIC, form->picBAK[c.cleared]), "");
        Tick();
        // The tick after the change already shows the new galaxy's caption in full.
        EXPECT_EQ(ShareShown({265, 200, false, "Galaxy " + std::to_string(c.cleared + 1)}), 1.0);
    }
}

TEST_F(PlayRunTest, TheTimeBarShortensEveryUnitAndTwentyUnitsBringTheAlien) {
    constexpr int32_t kBottomY = 575;
    // The full bar has 24 characters, and each unit that ends takes one from the end.
    const std::string timeBar = "time]]][[[[[||||||||||||";
    StartPlay();
    Tick(160);
    ASSERT_EQ(form->timeUnitLength, 40);
    EXPECT_EQ(form->timeTicks, 1) << "the tick that ends the caption is the clock's first";
    // 160 + 38 ticks leave timeTicks at 39, one short of ending the first unit.
    Tick(38);
    EXPECT_EQ(form->timeUnits, 0);
    EXPECT_EQ(ShareShown({450, kBottomY, true, timeBar}), 1.0);
    Tick();
    EXPECT_EQ(form->timeUnits, 1);
    Tick();
    // After one unit the bar shows 23 characters.
    EXPECT_EQ(ShareShown({450, kBottomY, true, timeBar.substr(0, 23)}), 1.0);
    Tick(38);
    EXPECT_EQ(form->timeUnits, 1);
    Tick();
    EXPECT_EQ(form->timeUnits, 2);

    // On to the last unit.
    form->timeUnits = 19;
    form->timeTicks = 0;
    Tick(40);
    EXPECT_EQ(form->timeUnits, 20);
    // After 19 units, 24 − 19 = 5 characters are left: "time]".
    EXPECT_EQ(ShareShown({450, kBottomY, true, timeBar.substr(0, 5)}), 1.0);
    EXPECT_EQ(form->objActive[kAlien][0], kFalse);
    // The tick after the 20th unit shows the warning in place of the bar and switches the alien
    // on.
    Tick();
    EXPECT_EQ(ShareShown({465, kBottomY, true, "alien near!"}), 1.0);
    EXPECT_EQ(form->objActive[kAlien][0], kTrue);
}

TEST_F(PlayRunTest, EscEvenDuringTheCaptionEndsTheGameWithNoScore) {
    StartPlay();
    // Tick 10 is well inside the 159 ticks of the caption.
    Tick(10);
    form->score = 4321;
    Press(kKeyEsc);
    Tick();
    Release(kKeyEsc);
    EXPECT_EQ(form->score, 0);
    EXPECT_EQ(form->screenId, kScreenGameEnded);
    // The play timer has stopped.
    EXPECT_EQ(form->timer1Interval, 0);
}

}  // namespace
}  // namespace quorbital::testing
