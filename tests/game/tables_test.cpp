// The constant tables and the new-game set-up.
#include <gtest/gtest.h>

#include "main_form.h"
#include "platform/headless_platform.h"

namespace quorbital {
namespace {

// Builds a form with empty data paths and an 800 x 600 screen, then runs NewGame. The layout
// values below depend on this screen size, such as the centred offset 325 and the ship at 400,
// 300.
class TablesTest : public ::testing::Test {
protected:
    TablesTest() : form(platform, GamePaths{"", ""}) {
        form.screenWidth = 800;
        form.screenHeight = 600;
        form.NewGame();
    }
    HeadlessPlatform platform;
    MainForm form;
};

TEST_F(TablesTest, GlyphMapSendsEachCharacterToItsCell) {
    const struct {
        char c;
        int32_t cell;
    } cases[] = {{'@', 0}, {'A', 1},  {'Z', 26}, {'0', 27}, {'9', 36},  {':', 37}, {' ', 39}, {'-', 44},
                 {'"', 48}, {'~', 51}, {'^', 55}, {'|', 56}, {'[', 57}, {']', 58}, {'!', 59}, {'a', 0},
                 {'=', 0},  {'#', 0}};
    // The cast to uint8_t indexes the table by byte value even where char is signed. Lower case,
    // '=' and '#' all fall to cell 0, the '@' cell.
    for (const auto& c : cases) EXPECT_EQ(form.glyphFrame[static_cast<uint8_t>(c.c)], c.cell) << c.c;
}

TEST_F(TablesTest, TrimsOfTheSmallFontAndTheirLargeAndYellowCopies) {
    const struct {
        char c;
        int32_t trim;
    } cases[] = {{'A', 0}, {'Z', 1}, {'L', 2}, {'0', 2}, {'1', 5}, {'J', 3}, {'^', 3},
                 {' ', 4}, {'*', 4}, {'!', 5}, {'|', 7}, {']', 7}, {'~', 0}, {'=', 1}, {'i', 0}};
    // Each small-font trim is doubled in the large font and copied unchanged to the yellow font.
    for (const auto& c : cases) {
        const auto code = static_cast<uint8_t>(c.c);
        EXPECT_EQ(form.glyphTrim[kFontSmall][code], c.trim) << c.c;
        EXPECT_EQ(form.glyphTrim[kFontLarge][code], 2 * c.trim) << c.c;
        EXPECT_EQ(form.glyphTrim[kFontYellow][code], c.trim) << c.c;
    }
}

TEST_F(TablesTest, LineWidthsCountTheStoredCharacters) {
    EXPECT_EQ(form.introLine[34], "finally:");
    EXPECT_EQ(form.introLineWidth[34], 150);  // lower-case "i" and "l" count as full cells
    // Centring on the 800-pixel screen: (800 - 150) / 2 = 325.
    EXPECT_EQ((form.screenWidth - form.introLineWidth[34]) / 2, 325);
    EXPECT_EQ(form.introLineWidth[0], 760);
    EXPECT_EQ(form.introLineWidth[4], 0);
    EXPECT_EQ(form.introLine[8], "To survive your yourney, ");
    EXPECT_EQ(form.endLine[39], "press <space> to continue");
    EXPECT_EQ(form.galaxyName[8], "- Lidaloco IV -");
    // Every width is even, so halving the space left on the 800-pixel screen for centring never
    // drops a pixel to rounding.
    for (int i = 0; i < kTextLines; ++i) EXPECT_EQ(form.introLineWidth[i] % 2, 0) << i;
}

TEST_F(TablesTest, DirectionsGalaxiesAndPoints) {
    const struct {
        int d, x, y;
    } dirs[] = {{0, 0, -8}, {4, 8, -8}, {8, 8, 0}, {16, 0, 8}, {24, -8, 0}, {31, -2, -8}};
    // The 32 directions turn clockwise from straight up, with y growing downward: 0 is (0, -8), 8
    // is right, 16 is down, 24 is left, and 31 is just short of up again.
    for (const auto& d : dirs) {
        EXPECT_EQ(form.dirX[d.d], d.x) << d.d;
        EXPECT_EQ(form.dirY[d.d], d.y) << d.d;
    }
    // The table has an entry at index 32, one past the last direction, and its x there is 0.
    EXPECT_EQ(form.dirX[32], 0);
    EXPECT_EQ(form.hullX[0][0], 32);  // the nose
    EXPECT_EQ(form.hullY[0][0], 3);
    EXPECT_EQ(form.hullX[31][7], 16);
    EXPECT_EQ(form.hullY[31][7], 54);
    EXPECT_EQ(form.galaxySetup[kAsteroidLarge][1], 0);
    EXPECT_EQ(form.galaxySetup[kAsteroidMedium][1], 1);
    EXPECT_EQ(form.galaxySetup[kRock][10], 10);
    EXPECT_EQ(form.galaxySetup[kAsteroidLarge][4], 2);
    // Points are set per object type: a large asteroid is worth ten times a rock.
    EXPECT_EQ(form.typePoints[kAsteroidLarge], 500);
    EXPECT_EQ(form.typePoints[kRock], 50);
    EXPECT_EQ(form.screenId, kScreenMenu);
}

// Score, ships, galaxy, blast mode, damage, the ship's x and one shot are changed first, so each
// check below shows that NewGame resets the value rather than keeping what the fixture left.
TEST_F(TablesTest, NewGameResetsThePlayerAndSetsUpTheRunTypes) {
    form.score = 123456;
    form.shipsLeft = 0;
    form.galaxy = 9;
    form.blastMode = 2;
    form.shipDamage = 77;
    form.objX[kShip][0] = 17;
    form.objActive[kShot][7] = kTrue;
    form.NewGame();
    EXPECT_EQ(form.score, 0);
    EXPECT_EQ(form.shipsLeft, 2);
    EXPECT_EQ(form.galaxy, 1);
    EXPECT_EQ(form.blastMode, 6);
    EXPECT_EQ(form.shipDamage, 0);
    EXPECT_EQ(form.entryState, 2);
    // The ship starts at the centre of the fixture's 800 x 600 screen.
    EXPECT_EQ(form.objX[kShip][0], 400);
    EXPECT_EQ(form.objY[kShip][0], 300);
    EXPECT_EQ(form.objFrame[kShip][0], 3);
    // The start velocity is random, x in 1 to 8 and y in 1 to 10, so only its bounds are checked
    // here.
    EXPECT_GE(form.objVX[kShip][0], 1);
    EXPECT_LE(form.objVX[kShip][0], 8);
    EXPECT_GE(form.objVY[kShip][0], 1);
    EXPECT_LE(form.objVY[kShip][0], 10);
    EXPECT_EQ(form.typeTop[kShot], 50);
    // Shot slots run from 0 through typeTop, 50 inclusive, and every one is inactive after the
    // reset.
    for (int i = 0; i <= 50; ++i) EXPECT_EQ(form.objActive[kShot][i], kFalse);
    EXPECT_EQ(form.objX[kMenuBox][0], 513);
    EXPECT_EQ(form.objY[kMenuBox][0], 214);
    EXPECT_EQ(form.objSheet[kFontYellow][0], 31);
    EXPECT_EQ(form.introY, 592);
    EXPECT_EQ(form.keyRepeatTicks, 5);
}

TEST_F(TablesTest, TheSameSeedGivesTheSameShip) {
    // With a fixed seed, both NewGame calls give the same velocity.
    platform.SetFixedSeed(42);
    form.NewGame();
    const int32_t vx = form.objVX[kShip][0], vy = form.objVY[kShip][0];
    form.NewGame();
    EXPECT_EQ(form.objVX[kShip][0], vx);
    EXPECT_EQ(form.objVY[kShip][0], vy);
}

}  // namespace
}  // namespace quorbital
