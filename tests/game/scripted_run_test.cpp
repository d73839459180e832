// The real program run from scripts, as tools outside the project run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "game_fixture.h"
#include "render/png_file.h"
#include "runner/script.h"
#include "runner/script_runner.h"

namespace quorbital::testing {
namespace {

TEST(ScriptedRun, FirstDumpShowsTheTitleScreenAndADefaultScoreFileIsMade) {
    TempDir dir;
    // Seed 7, then three ticks, then one dump of the state.
    const ScriptRun run = RunScriptedGame(dir, "seed 7\ntick 3\ndump\n", dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 0);
    for (const char* field : {"{\"tick\":3,\"timer\":2,\"quit\":false,\"screenId\":0,\"menuActive\":-1",
                              "\"music\":\"G12.MUS\"", "\"objects\":{\"0\":[[0,400,300,3,",
                              "\"top20\":[[\"turbo blaster zorgo  \",10,150000]", "\"sounds\":[]}"})
        EXPECT_NE(run.out.find(field), std::string::npos) << field << "\n" << run.out;
    // One dump means exactly one line of output.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    const std::string scores = FileText(dir.File("dtt.dat"));
    // The default table file written on first start is 600 bytes long.
    ASSERT_EQ(scores.size(), 600u);
    EXPECT_EQ(static_cast<uint8_t>(scores[0]), 't' ^ 1);
    EXPECT_EQ(static_cast<uint8_t>(scores[599]), '0' ^ (600 % 57));
}

TEST(ScriptedRun, SameSeedSameKeysSameDumps) {
    TempDir dir;
    const std::string script = "seed 3\ntap down\ntick 2\ntap up\ntick 5\ndump\n";
    // Separate score files keep the first run's table from changing the second run.
    const ScriptRun first = RunScriptedGame(dir, script, dir.File("a.dat"));
    const ScriptRun second = RunScriptedGame(dir, script, dir.File("b.dat"));
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("\"menuBoxY\":214"), std::string::npos);
    EXPECT_NE(first.out.find("\"sounds\":[\"MOE.DAT\",\"MOE.DAT\"]"), std::string::npos) << first.out;
}

TEST(ScriptedRun, EscOnTheMenuEndsTheRunWithStatusZero) {
    TempDir dir;
    // Esc on the menu ends the run before the dump line is reached, so nothing is printed and the
    // status is 0.
    const ScriptRun run = RunScriptedGame(dir, "tick 2\ntap esc\ntick\ndump\n", dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(ScriptedRun, AMalformedLineIsNamedAndEndsWithStatusTwo) {
    TempDir dir;
    // The length 12 keeps the embedded NUL and the text after it; built from the literal alone,
    // the string would stop at the NUL.
    const std::string withNul("tick 11\0junk", 12);
    for (const std::string& bad : std::vector<std::string>{
             "jump 3", "down f1", "set nosuchvariable 1", "obj 2 300 x 5", "tick many", "obj 2 0 sheet 40",
             "obj 2 0 scale -5", "set galaxy 12", "set blastMode 0",
             // Values the game cannot hold: past the hull table, a division
             // by zero, past the galaxy tables, beyond any count.
             "obj 0 0 frame 40", "obj 0 0 frame -1", "obj 13 1 vx 0", "obj 13 1 vy 0", "set galaxy 11",
             "set galaxy 0", "tick 99999999999999999999", "seed -1", "seed 4294967296", "top 3 256",
             // Bytes that are no part of a line.
             withNul, "tick\x01", "dump\x7f", "tick +3", "tick 0x10", "tick 1 2"}) {
        const ScriptRun run = RunScriptedGame(dir, "tick\n# a comment\n\n" + bad + "\ndump\n", dir.File("dtt.dat"));
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_TRUE(run.out.empty()) << bad;
        EXPECT_NE(FileText(dir.File("stderr.txt")).find("line 4"), std::string::npos) << bad;
    }
}

TEST(ScriptedRun, AnObjectTheGameCannotMoveIsMalformedAtItsLastLine) {
    TempDir dir;
    // Switched on, the star keeps the speed 0 it was never given.
    const ScriptRun run = RunScriptedGame(dir, "top 13 3\nobj 13 3 x 5\nobj 13 3 active -1\ntick\ndump\n",
                                          dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(FileText(dir.File("stderr.txt")).find("line 3: object 13 3 cannot move: a star's vx must not be 0"),
              std::string::npos)
        << FileText(dir.File("stderr.txt"));
    // Given its speed before the game runs, it is sound.
    const ScriptRun fixed = RunScriptedGame(
        dir, "top 13 3\nobj 13 3 active -1\nobj 13 3 vx 2\nobj 13 3 vy -1\ntick\ndump\n", dir.File("dtt.dat"));
    EXPECT_EQ(fixed.status, 0) << FileText(dir.File("stderr.txt"));
}

TEST(ScriptedRun, AShotThatCannotBeWrittenEndsTheRunWithAMessageAndStatusOne) {
    TempDir dir;
    // A shot into a missing folder ends with status 1, kept apart from status 2 for malformed
    // lines, and nothing is printed.
    const ScriptRun run =
        RunScriptedGame(dir, "tick\nshot " + dir.File("no-such-folder/x.png") + "\ndump\n", dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(FileText(dir.File("stderr.txt")).find("line 2: cannot write " + dir.File("no-such-folder/x.png")),
              std::string::npos)
        << FileText(dir.File("stderr.txt"));
}

TEST(ScriptedRun, CarriageReturnsTabsAndCommentsBelongToLines) {
    TempDir dir;
    // A tab between words and CRLF line ends are accepted, but the control byte \x01 inside the
    // comment makes the line malformed.
    const ScriptRun run = RunScriptedGame(dir, "seed\t7\r\ntick 3 # three ticks \x01 of anything\r\ndump\r\n",
                                          dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 2) << "a control byte is refused in a comment too";
    const ScriptRun clean =
        RunScriptedGame(dir, "seed\t7\r\ntick 3 # three ticks, \xc3\xa9t\xc3\xa9\r\ndump\r\n", dir.File("dtt.dat"));
    EXPECT_EQ(clean.status, 0) << FileText(dir.File("stderr.txt"));
    EXPECT_NE(clean.out.find("{\"tick\":3,"), std::string::npos) << clean.out;
}

TEST(ScriptedRun, SettingUpAScene) {
    TempDir dir;
    const ScriptRun run = RunScriptedGame(dir,
                                  "top 13 2\nobj 13 1 active -1\nobj 13 1 x 5\nobj 13 1 y 6\nset score 1234\n"
                                  "set paused -1\ndump\n",
                                  dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\"score\":1234"), std::string::npos);
    EXPECT_NE(run.out.find("\"paused\":-1"), std::string::npos);
    EXPECT_NE(run.out.find("\"13\":[[1,5,6,"), std::string::npos) << run.out;
}

TEST(ScriptedRun, AShotIsTheFrameThePlayerLastSaw) {
    TempDir dir;
    // In the first tick the menu's highlight box is shown; it is taken away
    // again after the frame, before the shot is written.
    const ScriptRun run = RunScriptedGame(dir, "tick\nshot " + dir.File("menu.png") + "\n", dir.File("dtt.dat"));
    ASSERT_EQ(run.status, 0);
    RgbPicture shot, title;
    std::string error;
    ASSERT_TRUE(ReadPng(dir.File("menu.png"), shot, error)) << error;
    ASSERT_TRUE(ReadPng(std::string(QUORBITAL_DATA_DIR) + "/pictures/bak10.png", title, error)) << error;
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    int changedInBox = 0;
    // The box area of 230 by 35 pixels at (513, 214) is compared with the title picture's pixels.
    for (int y = 214; y < 214 + 35; ++y)
        for (int x = 513; x < 513 + 230; ++x) {
            const size_t at = (static_cast<size_t>(y) * 800 + x) * 3;
            // Only the red and green bytes are compared.
            if (shot.rgb[at] != title.rgb[at] || shot.rgb[at + 1] != title.rgb[at + 1]) ++changedInBox;
        }
    EXPECT_GT(changedInBox, 200);
}

// Frames are copied only for a `shot`: a run without one copies none, and a
// shot between ticks is still the frame of the tick before it.
TEST(ScriptedRun, OnlyTheTickBeforeAShotKeepsItsFrame) {
    TempDir dir;
    // Run in-process rather than as a separate program, so the platform's LastFrame can be
    // inspected afterwards. Output goes to /dev/null.
    auto run = [&](const std::string& source, HeadlessPlatform& platform) {
        Script script;
        std::string error;
        EXPECT_TRUE(ParseScript(source, script, error)) << error;
        MainForm form(platform, GamePaths{QUORBITAL_DATA_DIR, dir.File("dtt.dat")});
        FILE* out = std::fopen("/dev/null", "w");
        EXPECT_EQ(RunScript(form, platform, script, out), 0);
        std::fclose(out);
    };
    HeadlessPlatform noShot;
    run("tick 3\ndump\n", noShot);
    // Without a shot line, no frame is kept.
    EXPECT_TRUE(noShot.LastFrame().pixels.empty());

    HeadlessPlatform shotBetween;
    // The shot comes after the score change but before any further tick, so it must match the
    // frame of tick 3. The four ticks after it must not replace the kept frame.
    run("tick 3\nset score 5\nshot " + dir.File("between.png") + "\ntick 4\n", shotBetween);
    RgbPicture shot;
    std::string error;
    ASSERT_TRUE(ReadPng(dir.File("between.png"), shot, error)) << error;
    const Surface& kept = shotBetween.LastFrame();
    ASSERT_EQ(kept.pixels.size(), static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height));
    int differing = 0;
    for (size_t i = 0; i < kept.pixels.size(); ++i) {
        const Colour c = ColourFrom565(kept.pixels[i]);
        // The comparison takes red from the low byte of Colour and green from the next byte,
        // against the picture's first two bytes.
        if ((c & 0xFF) != shot.rgb[i * 3] || ((c >> 8) & 0xFF) != shot.rgb[i * 3 + 1]) ++differing;
    }
    EXPECT_EQ(differing, 0);  // the ticks after the shot kept nothing

    HeadlessPlatform shotFirst;
    // A shot before any tick still writes a full 800-pixel-wide picture.
    run("shot " + dir.File("first.png") + "\ntick 2\n", shotFirst);
    ASSERT_TRUE(ReadPng(dir.File("first.png"), shot, error)) << error;
    EXPECT_EQ(shot.width, 800);
}

}  // namespace
}  // namespace quorbital::testing
