// Replays watched and timed: the shipped galaxy-10 game checks out, a damaged
// replay stops at its tick, and the viewer's clock runs at the chosen speed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "game_fixture.h"
#include "replay/paced_platform.h"
#include "replay/viewing.h"

namespace quorbital::testing {
namespace {

// The scores path is passed apart from the replay, so a test can give the timedemo a throwaway
// table.
ScriptRun Timedemo(const TempDir& dir, const std::string& replay, const std::string& scores) {
    return RunQuorbital(dir, "--timedemo " + replay + kGameData + " --scores " + scores);
}

// regex_match below requires the whole output to be this one line. Group 1, the tick count, is
// used to check the replay's length.
const std::regex kTimedemoLine(
    R"(ticks (\d+), [0-9.]+ s, \d+ ticks/s, tick work median \d+ us, p99 \d+ us, max \d+ us\n)");

// The replay text has to hold its galaxy set-up lines and reach check 12000. The scripted run then
// has to show the final game state.
TEST(ShippedReplay, IsALongGalaxyTenGameWithTheAlienTheFinalPhaseAndAVictory) {
    const std::string replay = FileText(QUORBITAL_SHIPPED_REPLAY);
    ASSERT_FALSE(replay.empty());
    EXPECT_LT(replay.size(), 100000u);
    for (const char* part : {"set galaxy 9\n", "set timeUnits 20\n", "set alienHits 1000\n", "check 12000 "})
        EXPECT_NE(replay.find(part), std::string::npos) << part;
    // The run itself shows the rest: the final phase, the closing story, the table.
    TempDir dir;
    std::string withDump = replay;
    // rfind picks the last "down esc", so the dump runs on the menu just before Esc ends the run.
    // A dump placed after that Esc would never print.
    withDump.insert(withDump.rfind("down esc\n"), "dump\n");  // before Esc on the menu ends it
    const ScriptRun run = RunScriptedGame(dir, withDump, dir.File("dtt.dat"));
    ASSERT_EQ(run.status, 0) << FileText(dir.File("stderr.txt"));
    for (const char* field : {"\"galaxy\":10,", "\"gameOver\":0,", "\"alienPhase\":-1", "\"powerPicture\":true", "\"entryName\":\"BENCH\""})
        EXPECT_NE(run.out.find(field), std::string::npos) << field;
}

// A shared replay's shot lines must not write files. The run still succeeds and reports on stderr
// that it ignored them.
TEST(SharedReplay, WritesNoPictureWhereItsShotLinesPoint) {
    TempDir dir;
    const std::string picture = dir.File("written-by-replay.png");
    std::ofstream(dir.File("shared.replay")) << "seed 7\ntick 3\nshot " << picture << "\ntick 2\n";
    const ScriptRun run = Timedemo(dir, dir.File("shared.replay"), dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 0) << FileText(dir.File("stderr.txt"));
    EXPECT_FALSE(std::ifstream(picture).good());
    EXPECT_NE(FileText(dir.File("stderr.txt")).find("'shot' line(s) ignored"), std::string::npos);
}

TEST(ShippedReplay, TimesOnOneLineAndLeavesTheTableAlone) {
    TempDir dir;
    // The table holds bytes that are not a valid table, so the test would see any rewrite by the
    // timedemo.
    std::ofstream(dir.File("dtt.dat")) << "not a table";
    const ScriptRun run = Timedemo(dir, QUORBITAL_SHIPPED_REPLAY, dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 0) << FileText(dir.File("stderr.txt"));
    std::smatch match;
    ASSERT_TRUE(std::regex_match(run.out, match, kTimedemoLine)) << run.out;
    // More than 10000 ticks, which fits a replay that reaches check 12000.
    EXPECT_GT(std::stoi(match[1]), 10000);
    EXPECT_EQ(FileText(dir.File("dtt.dat")), "not a table");
}

TEST(ShippedReplay, ADamagedCopyStopsWithStatusThreeAndItsTick) {
    TempDir dir;
    std::string replay = FileText(QUORBITAL_SHIPPED_REPLAY);
    // The search starts at the "check 3000 " line, so the edit lands after that check in the
    // recording.
    const size_t at = replay.find("down ctrl left\n", replay.find("check 3000 "));
    ASSERT_NE(at, std::string::npos);
    // Both strings are 14 characters, so the newline after them stays in place and only the key
    // changes.
    replay.replace(at, 14, "down ctrl down");
    std::ofstream(dir.File("damaged.replay")) << replay;
    const ScriptRun run = Timedemo(dir, dir.File("damaged.replay"), dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 3);
    // A replay that stops on a mismatch still prints its timing line.
    EXPECT_TRUE(std::regex_match(run.out, kTimedemoLine)) << run.out;
    EXPECT_TRUE(std::regex_search(FileText(dir.File("stderr.txt")),
                                  std::regex("differs from the recording at tick 3[01]00 ")))
        << FileText(dir.File("stderr.txt"));
}

TEST(PacedPlatform, TheGamesClockRunsAtTheChosenSpeedAndStandsStillWhilePaused) {
    HeadlessPlatform real;
    // In Scaled pace the game clock runs at real time multiplied by the current speed, summed over
    // each stretch. 1 real second at x1 gives 1 s. One more at x4 gives 5 s. Reaching 9 s at x4
    // takes 1 real second, so real time is 3 s. A paused real second leaves the game at 9 s. At
    // x0.5, one game second costs 2 real seconds, so real time goes from 4 s to 6 s.
    PacedPlatform paced(real, PacedPlatform::Pace::Scaled);
    const int64_t second = 1000000000;
    real.WaitUntil(real.ClockNow() + second);
    EXPECT_EQ(paced.ClockNow(), second);
    paced.SetSpeed(4);
    real.WaitUntil(real.ClockNow() + second);
    EXPECT_EQ(paced.ClockNow(), 5 * second);
    paced.WaitUntil(9 * second);  // four game seconds at x4: one real second
    EXPECT_EQ(real.ClockNow(), 3 * second);
    paced.SetPaused(true);
    real.WaitUntil(real.ClockNow() + second);
    EXPECT_EQ(paced.ClockNow(), 9 * second);
    paced.SetPaused(false);
    paced.SetSpeed(0.5);
    paced.WaitUntil(10 * second);
    EXPECT_EQ(real.ClockNow(), 6 * second);
}

TEST(PacedPlatform, UnpacedWaitsReturnAtOnce) {
    HeadlessPlatform real;
    // Unpaced, the game clock jumps straight to the target and no real time passes.
    PacedPlatform paced(real, PacedPlatform::Pace::Unpaced);
    paced.WaitUntil(7);
    EXPECT_EQ(paced.ClockNow(), 7);
    EXPECT_EQ(real.ClockNow(), 0);
}

TEST(ReplayViewer, OnlyEscSpaceAndPlusMinusAct) {
    HeadlessPlatform real;
    PacedPlatform paced(real, PacedPlatform::Pace::Scaled);
    ReplayViewer viewer(paced);
    MainForm form(paced, GamePaths{QUORBITAL_DATA_DIR, ""});
    // None of these keys changes the speed or stops the viewer.
    for (int32_t key : {int32_t{'A'}, kKeyLeft, kKeyCtrl, kKeyEnter}) real.PressKey(key);
    EXPECT_TRUE(viewer.KeepGoing(form));
    EXPECT_EQ(paced.Speed(), 1.0);
    for (int i = 0; i < 5; ++i) real.PressKey(kKeyPlus);
    EXPECT_TRUE(viewer.KeepGoing(form));
    // Five presses of plus leave the speed at 8 and six presses of minus leave it at 0.5, so extra
    // presses past those values change nothing.
    EXPECT_EQ(paced.Speed(), 8.0);
    for (int i = 0; i < 6; ++i) real.PressKey(kKeyMinus);
    EXPECT_TRUE(viewer.KeepGoing(form));
    EXPECT_EQ(paced.Speed(), 0.5);
    // Space pauses; while paused the viewer waits for space again, or Esc.
    real.PressKey(kKeySpace);
    // Both spaces are handled in one KeepGoing call: the first pauses and the second resumes, so
    // the viewer ends the call unpaused.
    real.PressKey(kKeySpace);
    EXPECT_TRUE(viewer.KeepGoing(form));
    EXPECT_FALSE(paced.Paused());
    real.PressKey(kKeySpace);
    // Space pauses again, and Esc while paused ends the viewing, so KeepGoing returns false.
    real.PressKey(kKeyEsc);
    EXPECT_FALSE(viewer.KeepGoing(form));
}

}  // namespace
}  // namespace quorbital::testing
