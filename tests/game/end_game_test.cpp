// The end of a game: the score ranked against the top 20 read from the file,
// a row made for it, and where the front end goes next.
#include <fstream>
#include <iterator>

#include "front_end_fixture.h"

namespace quorbital::testing {
namespace {

constexpr int32_t kPages = 11;
constexpr int32_t kEndOfGame = 13;
constexpr int32_t kCongratulations = 12;

// The default table: 150000 at rank 1, 135375 at 2, ... 1500 at 19, 375 at 20.
struct RankCase {
    int32_t score;
    int32_t rank;  // 0: not in the table
};

const RankCase kRanks[] = {
    {999999, 1}, {150000, 1}, {149999, 2}, {135375, 2}, {96001, 5},
    {376, 20},   {375, 20},   {374, 0},    {0, 0},
};

TEST_F(FrontEndTest, AFinalScoreTakesTheFirstRankItReachesAndEqualScoresRankAbove) {
    for (const RankCase& c : kRanks) {
        SCOPED_TRACE(c.score);
        StartGame();
        Tick();
        form->score = c.score;
        form->galaxy = 4;
        form->screenId = kScreenGameEnded;
        const std::string fileBefore = FileText(scores.File("dtt.dat"));
        int32_t oldScore[kTopRanks + 1];
        GameText oldName[kTopRanks + 1];
        for (int32_t r = 1; r <= kTopRanks; ++r) oldScore[r] = form->topScore[r], oldName[r] = form->topName[r];

        form->EndGame();

        EXPECT_EQ(form->menuActive, kTrue);
        EXPECT_EQ(form->timer1Interval, 0);
        EXPECT_STREQ(form->musicFile, "GTT.MUS");
        EXPECT_EQ(FileText(scores.File("dtt.dat")), fileBefore);  // the name entry writes it
        if (c.rank == 0) {
            EXPECT_EQ(form->entryState, 2);
            EXPECT_EQ(form->timer2Interval, 1);
            EXPECT_EQ(form->timer3Interval, 0);
            EXPECT_EQ(form->picPIC.pixels, form->picBAK[kPages].pixels);  // the top-20 page at once
            for (int32_t r = 1; r <= kTopRanks; ++r) EXPECT_EQ(form->topScore[r], oldScore[r]) << r;
            continue;
        }
        EXPECT_EQ(form->entryState, 1);
        EXPECT_EQ(form->entryRank, c.rank);
        EXPECT_EQ(form->entryGalaxy, 4);
        EXPECT_TRUE(form->entryName.Empty());
        EXPECT_EQ(form->timer2Interval, 0);
        EXPECT_EQ(form->timer3Interval, 1);
        EXPECT_EQ(form->picPIC.pixels, form->picBAK[kEndOfGame].pixels);
        // Rows above stay, the new one is empty, the rest move down one and
        // the old last one drops out.
        for (int32_t r = 1; r < c.rank; ++r) EXPECT_EQ(form->topScore[r], oldScore[r]) << r;
        EXPECT_EQ(form->topScore[c.rank], c.score);
        EXPECT_EQ(form->topGalaxy[c.rank], 4);
        EXPECT_TRUE(form->topName[c.rank].Empty());
        for (int32_t r = c.rank + 1; r <= kTopRanks; ++r) {
            EXPECT_EQ(form->topScore[r], oldScore[r - 1]) << r;
            EXPECT_EQ(form->topName[r].View(), oldName[r - 1].View()) << r;
        }
    }
}

TEST_F(FrontEndTest, TheGalaxyAfterTheLastIsStoredAsTheLast) {
    StartGame();
    form->score = 200000;
    form->galaxy = 11;
    form->screenId = kScreenGameEnded;
    form->EndGame();
    EXPECT_EQ(form->entryGalaxy, 10);
    EXPECT_EQ(form->topGalaxy[1], 10);
}

// It ranks the table as the file holds it, not as memory held it.
TEST_F(FrontEndTest, TheTableIsReadFromTheFileBeforeRanking) {
    StartGame();
    for (int32_t r = 1; r <= kTopRanks; ++r) form->topScore[r] = 1000000;
    form->score = 1500;  // level with rank 19 of the file's table
    form->screenId = kScreenGameEnded;
    form->EndGame();
    EXPECT_EQ(form->entryRank, 19);
}

TEST_F(FrontEndTest, ASelectKeyOnTheClosingStoryEndsTheGameAndThePageLeadsToTheMenu) {
    StartGame();
    Tick();
    form->screenId = kScreenClosingText;
    form->ShowBackground(kCongratulations);
    form->StopMusic();
    form->PlayMusic("GGO.MUS");
    form->score = 100;  // not enough for the table
    Tick(10);
    EXPECT_EQ(form->screenId, kScreenClosingText);
    // An ordinary press of 20 ticks: the page that follows stays.
    Press(kKeyEnter);
    Tick(20);
    Release(kKeyEnter);
    EXPECT_EQ(form->screenId, kScreenGameEnded);
    EXPECT_STREQ(form->musicFile, "GTT.MUS");
    EXPECT_EQ(form->picPIC.pixels, form->picBAK[kPages].pixels);
    EXPECT_EQ(form->timer2Interval, 1);

    Tick(10);
    Tap(kKeySpace);
    EXPECT_EQ(form->screenId, kScreenMenu);
    EXPECT_EQ(form->menuActive, kTrue);
    EXPECT_STREQ(form->musicFile, "G12.MUS");
    EXPECT_EQ(form->picPIC.pixels, form->picBAK[10].pixels);
}

// After the victory the score usually ranks: the Enter that ends the story
// must not also confirm an empty name the moment the name entry begins.
TEST_F(FrontEndTest, TheEnterThatEndsTheClosingStoryLeavesTheNameToBeTyped) {
    StartGame();
    Tick();
    form->screenId = kScreenClosingText;
    form->score = 200000;
    Tick(10);
    Press(kKeyEnter);
    Tick(10);
    ASSERT_EQ(form->timer3Interval, 1);
    EXPECT_EQ(form->entryState, 1);
    EXPECT_EQ(form->entryRank, 1);
    Release(kKeyEnter);
    Tick();
    for (int32_t key : {'W', 'I', 'N'}) {
        Press(key);
        Release(key);
    }
    Tap(kKeyEnter);
    EXPECT_EQ(form->timer3Interval, 0);
    EXPECT_EQ(form->entryState, 2);
    EXPECT_EQ(form->topName[1], "WIN                  ");  // as the page read it back
}

}  // namespace
}  // namespace quorbital::testing
