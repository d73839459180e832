// The name entry after a score that made the top 20: what it shows, the
// blinking cursor, and Enter storing the name and showing the new row.
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include <fstream>
#include <iterator>

#include "front_end_fixture.h"
#include "storage/top20_format.h"

namespace quorbital::testing {
namespace {

constexpr int32_t kEndOfGame = 13;

class NameEntryTest : public FrontEndTest {
protected:
    // A game started from the menu and ended at once, as play ends it, with
    // the given score.
    void EndWithScore(int32_t score, int32_t galaxy = 3) {
        StartGame();
        Tick();
        Choose(kPlayItY);
        ASSERT_EQ(form->timer1Interval, 1);
        form->score = score;
        form->galaxy = galaxy;
        form->screenId = kScreenGameEnded;
        form->EndGame();
        ASSERT_EQ(form->timer3Interval, 1);
        SoundsPlayed();
    }
    void Type(const std::string& keys) {
        for (char key : keys) {
            Press(key);
            Release(key);
        }
    }
    // The screen with the rank and the given name line on it.
    Surface ExpectedScreen(const std::string& rank, int32_t nameX, const std::string& nameLine) {
        std::vector<ShownText> texts = {{90, 15, TextInk::Large, "*congratulations*"},
                                        {200, 100, TextInk::Green, "your ranking is number"},
                                        {290, 150, TextInk::Large, rank, 300},
                                        {200, 250, TextInk::Green, "type in your name and"},
                                        {165, 270, TextInk::Green, "press <enter> to continue"}};
        if (!nameLine.empty()) texts.push_back({nameX, 300, TextInk::Green, nameLine});
        return Expected(kEndOfGame, texts);
    }
    // The table as the file holds it.
    void ReadFile(TopEntry* entries) {
        std::ifstream in(scores.File("dtt.dat"), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GE(bytes.size(), 600u);
        ScrambleTop20(reinterpret_cast<uint8_t*>(bytes.data()), kTopFileSize);
        ASSERT_EQ(ParseTop20(reinterpret_cast<const uint8_t*>(bytes.data()), kTopFileSize, entries), 20);
    }
};

// The name is centred on x 390 by half its drawn width; the cursor follows it.
TEST_F(NameEntryTest, TheScreenShowsTheRankAndTheNameCentredWithTheCursor) {
    const struct {
        int32_t score;
        const char* rank;
        std::string typed;
        int32_t nameX;
    } cases[] = {
        {73500, "07", "", 390},
        {150000, "01", "AB", 370},
        {375, "20", "I1 M", 390 - 5 - 5 - 6 - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        EndWithScore(c.score);
        Type(c.typed);
        Tick();
        EXPECT_EQ(Differences(Shown(), ExpectedScreen(c.rank, c.nameX, c.typed + "|")), "");
        // Only the name line is taken away again.
        EXPECT_EQ(Differences(form->picDES, ExpectedScreen(c.rank, 0, "")), "");
    }
}

TEST_F(NameEntryTest, TheCursorShowsInThreeTicksOfEveryEight) {
    EndWithScore(50000);
    Type("ZX");
    const Surface withCursor = ExpectedScreen("10", 390 - 9 - 8, "ZX|");
    const Surface without = ExpectedScreen("10", 390 - 9 - 8, "ZX ");
    std::string seen;
    for (int t = 0; t < 16; ++t) {
        Tick();
        if (Differences(Shown(), withCursor).empty()) seen += '|';
        else if (Differences(Shown(), without).empty()) seen += '.';
        else seen += '?';
    }
    EXPECT_EQ(seen, "|||.....|||.....");
}

TEST_F(NameEntryTest, TypingTakesAtMost21CharactersAndBackspaceTakesTheLastAway) {
    EndWithScore(50000);
    Type(std::string(25, 'Q'));
    EXPECT_EQ(form->entryName.View(), std::string(21, 'Q'));
    EXPECT_EQ(SoundsPlayed().size(), 21u);
    Type("\b\b 7");
    EXPECT_EQ(form->entryName.View(), std::string(19, 'Q') + " 7");
    for (int i = 0; i < 30; ++i) Type("\b");
    EXPECT_TRUE(form->entryName.Empty());
    EXPECT_EQ(SoundsPlayed().size(), 4u + 21u);  // no sound once nothing is left to take away
    Tap(kKeySpace);                         // space is a character here, not a select key
    Tap(kKeyEsc);
    EXPECT_EQ(form->entryName.View(), " ");
    EXPECT_EQ(form->timer3Interval, 1);
    EXPECT_FALSE(form->programEnded);
}

TEST_F(NameEntryTest, EnterStoresTheNameAndShowsItsRowInYellow) {
    EndWithScore(130000, 8);  // rank 3
    Type("NOVA 9");
    Tick(4);
    SoundsPlayed();
    Press(kKeyEnter);
    Tick();
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"MOT.DAT"});
    TopEntry file[kTopRecordCount];
    ReadFile(file);
    EXPECT_EQ(file[2].name.View(), "NOVA 9               ");
    EXPECT_EQ(file[2].galaxy, 8);
    EXPECT_EQ(file[2].score, 130000);
    EXPECT_EQ(file[3].score, 121500);  // the old third, now fourth
    EXPECT_EQ(file[19].score, 1500);   // the old last is gone

    EXPECT_EQ(form->entryState, 2);
    EXPECT_EQ(form->timer3Interval, 0);
    EXPECT_EQ(form->timer2Interval, 1);
    EXPECT_EQ(form->screenId, kScreenGameEnded);
    EXPECT_EQ(Differences(Shown(), ExpectedTop20(3)), "");

    // Enter still held counts as held: the page stays for 29 ticks, and only
    // the 30th, held on purpose, goes back to the menu.
    Tick(29);
    EXPECT_EQ(form->screenId, kScreenGameEnded);
    Tick();
    EXPECT_EQ(form->screenId, kScreenMenu);
    EXPECT_STREQ(form->musicFile, "G12.MUS");
}

TEST_F(NameEntryTest, AnEmptyNameIsStoredAsSpaces) {
    EndWithScore(375);
    Tap(kKeyEnter);
    TopEntry file[kTopRecordCount];
    ReadFile(file);
    EXPECT_EQ(file[19].name.View(), std::string(21, ' '));
    EXPECT_EQ(file[19].score, 375);
    EXPECT_EQ(file[18].score, 1500);
}

// A save that fails is told, the old file stays, and the new row stays in the
// table for as long as the game runs, until a later save takes it.
TEST_F(NameEntryTest, AFailedSaveIsToldAndTheEntryStaysInTheTable) {
    EndWithScore(130000, 8);  // rank 3
    const std::string path = scores.File("dtt.dat");
    const std::string before = FileText(path);
    ASSERT_EQ(before.size(), 600u);
    Type("NOVA 9");
    {
        const FileSizeLimit nothingFits(0);
        Tap(kKeyEnter);
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string& message = platform.messages[0];
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(FileText(path), before);
    EXPECT_EQ(form->timer2Interval, 1);
    EXPECT_EQ(Differences(Shown(), ExpectedTop20(3)), "");
    EXPECT_EQ(form->topName[3], "NOVA 9");

    // Back to the menu and to the top-20 page: still there.
    Tick(40);
    Tap(kKeySpace);
    ASSERT_EQ(form->screenId, kScreenMenu);
    Tick();
    Choose(kTopTwentyY);
    EXPECT_EQ(form->topScore[3], 130000);
    EXPECT_EQ(Differences(Shown(), ExpectedTop20(0)), "");
    Tick();
    Tap(kKeySpace);

    // The next game's end ranks against it, and a save that works keeps both.
    Tick();
    Choose(kPlayItY);
    form->score = 131000;
    form->galaxy = 9;
    form->screenId = kScreenGameEnded;
    form->EndGame();
    ASSERT_EQ(form->entryRank, 3);
    Type("ZETA");
    Tap(kKeyEnter);
    EXPECT_EQ(platform.messages.size(), 1u);
    TopEntry file[kTopRecordCount];
    ReadFile(file);
    EXPECT_EQ(file[2].name.View(), "ZETA                 ");
    EXPECT_EQ(file[3].name.View(), "NOVA 9               ");
    EXPECT_EQ(file[3].score, 130000);
}

// The same as a script from outside runs it, through the real program.
std::string RunScript(const TempDir& dir, const std::string& script) {
    const ScriptRun run = RunScriptedGame(dir, script, dir.File("dtt.dat"));
    EXPECT_EQ(run.status, 0);
    return run.out;
}

TEST(NameEntryScript, AScoreLevelWithRankTenIsNamedStoredAndShown) {
    TempDir dir;
    const std::string out = RunScript(dir,
                                      "tick 3\n"
                                      "set score 45375\nset galaxy 10\nset screenId 6\ncall EndGame\n"
                                      "tick 2\ndump\n"
                                      "tap s\ntick\ntap t\ntick\ntap a\ntick\ntap x\ntick\ntap backspace\ntick\n"
                                      "tap r\ntick\ntap enter\ntick\ndump\n");
    const size_t second = out.find('\n') + 1;
    ASSERT_NE(second, std::string::npos + 1) << out;
    const std::string before = out.substr(0, second), after = out.substr(second);
    for (const char* field : {"\"timer\":3", "\"entryState\":1", "\"entryRank\":10", "\"entryGalaxy\":10",
                              "\"music\":\"GTT.MUS\""})
        EXPECT_NE(before.find(field), std::string::npos) << field << "\n" << before;
    for (const char* field : {"\"timer\":2", "\"screenId\":6", "\"entryState\":2",
                              "[\"STAR                 \",10,45375],[\"ORBITAL ULTRA NOVA   \",6,45375]"})
        EXPECT_NE(after.find(field), std::string::npos) << field << "\n" << after;
}

TEST(NameEntryScript, AScoreThatDoesNotRankLeadsStraightToThePage) {
    TempDir dir;
    const std::string out =
        RunScript(dir, "tick 3\nset score 374\nset screenId 6\ncall EndGame\ntick 2\ndump\ntap space\ntick\ndump\n");
    const size_t second = out.find('\n') + 1;
    const std::string page = out.substr(0, second), menu = out.substr(second);
    for (const char* field : {"\"timer\":2", "\"screenId\":6", "\"entryState\":2", "\"music\":\"GTT.MUS\""})
        EXPECT_NE(page.find(field), std::string::npos) << field << "\n" << page;
    for (const char* field : {"\"timer\":2", "\"screenId\":0", "\"music\":\"G12.MUS\""})
        EXPECT_NE(menu.find(field), std::string::npos) << field << "\n" << menu;
}

}  // namespace
}  // namespace quorbital::testing
