// Recorded games: a recording plays back as the run it came from, checks
// itself every 100 ticks, and stops at the first tick where play differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "game_fixture.h"
#include "live_player.h"
#include "replay/recording.h"
#include "replay/replay_files.h"

namespace quorbital::testing {
namespace {

// A short game on the keys, a set-up line and a pause on the way.
constexpr const char* kPlayedScript =
    "seed 5\ntick 3\ntap down\ntick 2\ntap up\ntick 2\ntap enter\ntick 50\ndown up ctrl\ntick 40\nup up\n"
    "down left\ntick 30\nup left ctrl\ndown right\ntick 400\nset score 1234\ntap space\ntick 5\ntap space\n"
    "tick 300\ndump\n";

// The program run from a script with extra options; its status and output.
ScriptRun RunWith(const TempDir& dir, const std::string& scriptFile, const std::string& options) {
    // kGameData is joined straight onto the script path with no space of its own, and the caller's
    // options follow after one space, so they end up last on the command line.
    return RunQuorbital(dir, "--headless --script " + scriptFile + kGameData + " " + options);
}

// Records the played script, then plays the recording with a dump at its end.
struct Recorded {
    // The run that made the recording; its output is the reference every replay's output is
    // compared with.
    ScriptRun original;
    // The recording as written by the run. It has no trailing dump, so callers append one when
    // they want the replay to print its state.
    std::string recording;
};
Recorded RecordPlayedScript(const TempDir& dir) {
    // The script is rewritten on every call, so each test records the same game whatever an
    // earlier run left in the folder.
    std::ofstream(dir.File("played.txt")) << kPlayedScript;
    Recorded r;
    // The recorded run keeps its scores in a.dat, and replays default to b.dat, so a replay never
    // starts from a table the recorded run changed.
    r.original = RunWith(dir, dir.File("played.txt"),
                         "--scores " + dir.File("a.dat") + " --record " + dir.File("recording.txt"));
    r.recording = FileText(dir.File("recording.txt"));
    return r;
}

// Each call overwrites replay.txt and then runs it as a script. An empty scores argument picks
// b.dat, and a test can pass a path to replay against a particular table file.
ScriptRun Replay(const TempDir& dir, const std::string& recording, const std::string& scores = "") {
    std::ofstream(dir.File("replay.txt")) << recording;
    return RunWith(dir, dir.File("replay.txt"), "--scores " + (scores.empty() ? dir.File("b.dat") : scores));
}

// The recording must carry the script's set-up line and check lines, and a replay of it with a
// dump appended must print exactly the original's output.
TEST(Recording, AScriptedRunsRecordingReplaysItToTheSameDump) {
    TempDir dir;
    const Recorded r = RecordPlayedScript(dir);
    ASSERT_EQ(r.original.status, 0);
    EXPECT_NE(r.recording.find("set score 1234\n"), std::string::npos);
    EXPECT_NE(r.recording.find("check 100 "), std::string::npos);
    // The script's ticks add up to 3+2+2+50+40+30+400+5+300 = 832, so the last check falls on the
    // game's last tick rather than on a multiple of 100.
    EXPECT_NE(r.recording.find("check 832 "), std::string::npos) << "the final check";
    // The appended dump stands where the script's own final dump stood, so both runs print their
    // state at the same tick.
    const ScriptRun replay = Replay(dir, r.recording + "dump\n");
    EXPECT_EQ(replay.status, 0) << FileText(dir.File("stderr.txt"));
    EXPECT_EQ(replay.out, r.original.out);
    EXPECT_NE(replay.out.find("\"score\":"), std::string::npos);
}

// Each damage changes the first match of one recorded line, and the replay must stop with status 3
// and a message naming the check where play first differs.
TEST(Recording, ATickThatDiffersStopsTheReplayWithStatusThreeAtTheNextCheck) {
    TempDir dir;
    const Recorded r = RecordPlayedScript(dir);
    struct Damage {
        const char* from;
        const char* to;
        const char* says;
    };
    // Worked ticks: "down left" comes after 3+2+2+50+40 = 97 ticks, so check 100 is the first to
    // fail and check 0 the last to pass. "set score" comes at tick 527, so check 600 fails and
    // check 500 passed. A shortened tick line ends the game one tick before the final check.
    const Damage damages[] = {
        {"down left\n", "down right\n", "at tick 100 (it still matched at tick 0): the object tables differ"},
        {"set score 1234\n", "set score 1235\n", "at tick 600 (it still matched at tick 500): the game-wide"},
        {"tick 32\n", "tick 31\n", "the game ended at tick 831, before the check at tick 832"},
    };
    for (const Damage& d : damages) {
        std::string damaged = r.recording;
        const size_t at = damaged.find(d.from);
        // The search text is the recording's wording, so this guards against a recording that no
        // longer contains the line being edited.
        ASSERT_NE(at, std::string::npos) << d.from;
        damaged.replace(at, std::strlen(d.from), d.to);
        // replay.txt and stderr.txt are reused for every damage, so the message must be read right
        // after each run, before the next run overwrites it.
        EXPECT_EQ(Replay(dir, damaged).status, 3) << d.to;
        EXPECT_NE(FileText(dir.File("stderr.txt")).find(d.says), std::string::npos)
            << FileText(dir.File("stderr.txt"));
    }
}

// The recorded game reaches the high-score table through name entry, so the replay has to rank it
// the same way without writing to the table it is given.
TEST(Recording, AReplayPlaysAgainstItsOwnTableAndLeavesThePlayersFileAlone) {
    TempDir dir;
    // A game that enters the table: the name entry writes the table.
    const std::string played = "seed 2\ntick 3\ntap enter\ntick 30\nset score 500000\nset gameOver -1\n"
                               "tap space\ntick 3\ntap j\ntick\ntap o\ntick\ntap enter\ntick 3\ndump\n";
    std::ofstream(dir.File("played.txt")) << played;
    const ScriptRun original = RunWith(dir, dir.File("played.txt"),
                                       "--scores " + dir.File("a.dat") + " --record " + dir.File("rec.txt"));
    ASSERT_EQ(original.status, 0);
    // The letters tapped at name entry, j then o, must appear as the first entry of the dumped
    // table.
    ASSERT_NE(original.out.find("\"top20\":[[\"JO "), std::string::npos) << original.out;
    // The player's table has moved on since: the replay still ranks the game first.
    const std::string players = FileText(dir.File("a.dat"));
    // Unlike the other replays, this one is pointed at a.dat, the player's own file.
    const ScriptRun replay = Replay(dir, FileText(dir.File("rec.txt")) + "dump\n", dir.File("a.dat"));
    EXPECT_EQ(replay.status, 0) << FileText(dir.File("stderr.txt"));
    EXPECT_EQ(replay.out, original.out);
    EXPECT_EQ(FileText(dir.File("a.dat")), players);
}

TEST(Recording, MalformedReplayLinesAreNamed) {
    TempDir dir;
    for (const std::string& bad : std::vector<std::string>{"check 100", "check x 0123", "check 100 12345678901234567", "check 100 00g0",
                                  "hold", "hold f1", "table 0 1 100 41", "table 21 1 100 41", "table 1 100 1 41",
                                  "table 1 1 1000000 41", "table 1 1 5 4", "table 1 1 5 zz", "table 1 1 5 00",
                                  "table 1 1 5 " + std::string(44, 'a'), "picture 2", "picture 2 32"}) {
        // The dtt.dat table is shared between iterations; the runs are expected to stop on the bad
        // line in any case.
        const ScriptRun run = RunScriptedGame(dir, "tick\n" + bad + "\n", dir.File("dtt.dat"));
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(FileText(dir.File("stderr.txt")).find("line 2"), std::string::npos) << bad;
    }
}

// Live play on the headless platform with a player at its keys.
class LiveRecording : public ::testing::Test {
protected:
    // Order matters here. The seed is fixed before the form is built, and the player exists before
    // beforePump can call it. The live run then starts with both in place.
    void Play(int games, const std::string& folder) {
        platform.SetFixedSeed(0);  // replaced by the recording's own seeds
        form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
        player = std::make_unique<ShortGames>(platform, *form, games);
        // The player takes a step before every pump of the platform, so it presses keys while the
        // live loop runs.
        platform.beforePump = [this] { player->Step(); };
        // The recordings go into the given folder, and the live run's return value is kept in
        // status for the test to check.
        status = RunLiveRecorded(*form, platform, RecordingTarget{"", folder});
    }
    // A temporary folder for the game's dtt.dat, so live runs never read or write a real table.
    TempDir scores;
    PlayerPlatform platform;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<ShortGames> player;
    // Stays -1 until Play has run.
    int status = -1;
};

// With two games played, the folder must hold two replays. Each must be small, must reach check
// 300, and must replay on its own with status 0.
TEST_F(LiveRecording, EveryGameIsKeptAndEachReplaysOnItsOwn) {
    TempDir folder;
    Play(2, folder.path());
    ASSERT_EQ(status, 0);
    const std::vector<ReplayName> replays = ListReplays(folder.path());
    ASSERT_EQ(replays.size(), 2u);
    for (const ReplayName& r : replays) {
        const std::string recording = FileText(folder.File(r.file));
        EXPECT_LT(recording.size(), 100000u);
        EXPECT_NE(recording.find("check 300 "), std::string::npos) << r.file;
        // Replay writes replay.txt and b.dat into the same folder. The list was taken before the
        // loop, so these files do not change what is iterated.
        EXPECT_EQ(Replay(folder, recording).status, 0) << r.file << FileText(folder.File("stderr.txt"));
    }
    // The second game starts from the menu the first one left.
    EXPECT_NE(FileText(folder.File(replays[1].file)).find("set introY "), std::string::npos);
}

TEST_F(LiveRecording, TheLastTenGamesStayAndAGameInTheTopTwentyStaysWhileItsEntryStands) {
    TempDir folder;
    // The first game scores high enough for the table (the test gives it the
    // score; Esc would forfeit it, so it ends as a lost game instead).
    form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
    player = std::make_unique<ShortGames>(platform, *form, 12, 120);
    // Only the first game (played() == 0) is changed: at its tick 100 it gets a table-worthy score
    // and is ended as a lost game.
    player->during = [this](int tick) {
        if (player->played() != 0 || tick != 100) return;
        form->score = 140000;
        form->gameOver = kTrue;
    };
    platform.beforePump = [this] { player->Step(); };
    ASSERT_EQ(RunLiveRecorded(*form, platform, RecordingTarget{"", folder.path()}), 0);
    ASSERT_EQ(player->played(), 12);
    const std::vector<ReplayName> replays = ListReplays(folder.path());
    // Of the 12 games, 11 replays remain: the ten latest, plus the first game, which stays while
    // its entry is in the table.
    ASSERT_EQ(replays.size(), 11u);
    // This relies on ListReplays putting the first game's replay at index 0.
    EXPECT_TRUE(replays[0].ranked);
    EXPECT_EQ(replays[0].score, 140000);
    EXPECT_EQ(replays[0].galaxy, 1);
    for (size_t i = 1; i < replays.size(); ++i) EXPECT_FALSE(replays[i].ranked) << replays[i].file;

    // Once the entry has left the table, its replay goes with the next game's pruning.
    int32_t lowScores[kTopRanks + 1] = {}, galaxies[kTopRanks + 1] = {};
    // Each rank from 1 to kTopRanks gets a score of 1000000 minus the rank; rank 1 gets 999999.
    // Every score is above 140000, so the first game's entry no longer stands. Index 0 is left at
    // zero.
    for (int rank = 1; rank <= kTopRanks; ++rank) lowScores[rank] = 1000000 - rank, galaxies[rank] = 10;
    PruneReplays(folder.path(), lowScores, galaxies);
    // Pruning against this table drops the first game's replay and keeps the ten latest.
    EXPECT_EQ(ListReplays(folder.path()).size(), 10u);
}

TEST(ReplayFiles, NamesSayDateScoreAndGalaxyAndOnlyReplaysAreTaken) {
    // The expected name shows the score padded to six digits and the galaxy to two. It also shows
    // the last argument as a "-3" suffix and the ranked flag as "_top20".
    const std::string name = ReplayFileName(0, 12345, 7, true, 3);
    ReplayName parsed;
    ASSERT_TRUE(ParseReplayFileName(name, parsed)) << name;
    EXPECT_EQ(parsed.score, 12345);
    EXPECT_EQ(parsed.galaxy, 7);
    EXPECT_TRUE(parsed.ranked);
    EXPECT_NE(name.find("_score-012345_galaxy-07-3_top20.replay"), std::string::npos) << name;
    // Rejected here are an unrelated file, a name with more text after ".replay", and a name with
    // the wrong extension.
    for (const char* other : {"notes.txt", "2026-12-12_21-03-55_score-012345_galaxy-07.replay.Ab12Cd",
                              "2026-12-12_21-03-55_score-012345_galaxy-07.txt"})
        EXPECT_FALSE(ParseReplayFileName(other, parsed)) << other;
}

TEST(ReplayFiles, TheFolderFollowsXdgDataHomeAndIgnoresARelativeOne) {
    // The variable is saved and restored at the end, so later tests see the environment as it was.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(ReplaysFolder(), "/somewhere/data/quorbital/replays");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    // A relative XDG_DATA_HOME is dropped entirely, and the folder falls back to .local/share
    // under the home folder.
    EXPECT_EQ(ReplaysFolder().find("relative"), std::string::npos);
    EXPECT_NE(ReplaysFolder().find("/.local/share/quorbital/replays"), std::string::npos);
    if (saved) setenv("XDG_DATA_HOME", keep.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace quorbital::testing
