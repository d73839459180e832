// Shots in flight and the pixel test that finds what they hit.
#include "play_scene.h"

namespace quorbital::testing {
namespace {

class ShotTest : public PlayTest {
protected:
    void SetUp() override {
        StartPlay(4, 5);
        EmptySky();
        for (int sheet : {5, 6, 7, 26}) SolidSheet(sheet, kStone);
    }
    // An asteroid as the first half of the tick leaves it: drawn on the frame.
    void DrawnAsteroid(int32_t t, int32_t i, int32_t x, int32_t y, int32_t hits) {
        Place(t, i, x, y, hits);
        form->objSheet[t][i] = t + 3;
        form->DrawObject(t, i);
    }
    // The contact test of shot s, as the shot loop runs it.
    void Contact(int32_t s) {
        form->loopType = kShot;
        form->loopInst = s;
        form->ShotContactTest(s);
    }
};

TEST_F(ShotTest, FliesAnimatesAndLeavesBeyondATwentyPixelMargin) {
    const struct {
        int32_t x, y, vx, vy;
        bool stays;
    } cases[] = {
        {804, 300, 16, 0, true},   {805, 300, 16, 0, false}, {-4, 300, -16, 0, true}, {-5, 300, -16, 0, false},
        {300, 604, 0, 16, true},   {300, 605, 0, 16, false}, {300, -8, 0, -12, true}, {300, -9, 0, -12, false},
    };
    for (const auto& c : cases) {
        PlaceShot(5, c.x, c.y, c.vx, c.vy);
        form->objFrame[kShot][5] = 15;
        form->UpdateShots();
        EXPECT_EQ(form->objActive[kShot][5] == kTrue, c.stays) << c.x << ", " << c.y;
        EXPECT_EQ(form->objX[kShot][5], c.x + c.vx);
        EXPECT_EQ(form->objY[kShot][5], c.y + c.vy);
        EXPECT_EQ(form->objFrame[kShot][5], 0);
        if (!c.stays) EXPECT_EQ(form->objVX[kShot][5] | form->objVY[kShot][5], 0);
    }
}

TEST_F(ShotTest, OnlyAnAsteroidWhoseBoxHoldsTheShotsCornerIsLookedAt) {
    const struct {
        int32_t dx, dy;
        bool hit;
    } cases[] = {{0, 50, false}, {1, 50, true}, {50, 0, false}, {50, 1, true}, {159, 50, true}, {150, 159, true}};
    for (const auto& c : cases) {
        EmptySky();
        DrawnAsteroid(kAsteroidLarge, 0, 100, 100, 5);
        PlaceShot(9, 100 + c.dx, 100 + c.dy, 0, 0);
        Contact(9);
        EXPECT_EQ(form->objHits[kAsteroidLarge][0], c.hit ? 4 : 5) << c.dx << ", " << c.dy;
        EXPECT_EQ(form->objActive[kShot][9] == kFalse, c.hit);
    }
}

// Beyond the screen's right edge the frame and the sheet both read as no
// colour, and no colour matches no colour.
TEST_F(ShotTest, ReadsOffTheScreenAndOffTheSheetMatch) {
    for (const auto& [x, hit] : {std::pair{780, true}, std::pair{781, false}}) {
        EmptySky();
        DrawnAsteroid(kAsteroidLarge, 0, 620, 300, 5);  // covers x 620..779
        form->picDES.Row(360)[x + 10] = ColourTo565(Rgb(255, 255, 255));  // something under the middle probe
        PlaceShot(9, x, 350, 0, 0);
        Contact(9);
        EXPECT_EQ(form->objHits[kAsteroidLarge][0], hit ? 4 : 5) << x;
    }
}

TEST_F(ShotTest, FliesOnOverTransparentPartsPuffsAndOtherThings) {
    // The left half of the asteroid's picture is transparent.
    Surface& sheet = form->picSRC[5];
    for (int32_t y = 0; y < sheet.height; ++y)
        for (int32_t x = 0; x < 80; ++x) sheet.Row(y)[x] = ColourTo565(form->typeKeyColor[kAsteroidLarge]);
    DrawnAsteroid(kAsteroidLarge, 0, 100, 100, 5);
    PlaceShot(9, 110, 150, 0, 0);
    Contact(9);
    EXPECT_EQ(form->objActive[kShot][9], kTrue);

    // A puff under the shot, and an asteroid whose box does not hold it.
    SolidSheet(9, Rgb(250, 250, 0));
    Place(kPuff, 0, 400, 300);
    form->objSheet[kPuff][0] = 9;
    form->DrawObject(kPuff, 0);
    PlaceShot(10, 450, 350, 0, 0);
    Contact(10);
    EXPECT_EQ(form->objActive[kShot][10], kTrue);
    EXPECT_EQ(form->objHits[kAsteroidLarge][0], 5);
}

TEST_F(ShotTest, OneShotHitsEveryAsteroidUnderItAndIsGoneOnce) {
    DrawnAsteroid(kAsteroidLarge, 0, 100, 100, 5);
    DrawnAsteroid(kAsteroidLarge, 1, 150, 120, 5);
    DrawnAsteroid(kAsteroidMedium, 0, 180, 180, 4);
    PlaceShot(9, 200, 200, 0, 0);
    Contact(9);
    EXPECT_EQ(form->objHits[kAsteroidLarge][0], 4);
    EXPECT_EQ(form->objHits[kAsteroidLarge][1], 4);
    EXPECT_EQ(form->objHits[kAsteroidMedium][0], 3);
    EXPECT_EQ(form->objActive[kShot][9], kFalse);
    EXPECT_EQ(ActiveCount(kPuff), 6);  // two puffs for each hit
}

TEST_F(ShotTest, PiecesOfAHitAreExaminedByTheSameShot) {
    // Rock sheets larger than their frames: every read inside a rock's box finds stone.
    for (int sheet : {8, 19, 20, 21, 22}) {
        form->picSRC[sheet].Resize(100, 36 * 28 + 100);
        SolidSheet(sheet, kStone);
    }
    DrawnAsteroid(kAsteroidSmall, 0, 300, 300, 1);
    PlaceShot(9, 340, 340, 0, 0);
    Contact(9);
    ASSERT_EQ(form->objActive[kAsteroidSmall][0], kFalse);
    int pieces = 0, underShot = 0;
    for (int32_t i = 0; i <= form->typeTop[kRock]; ++i) {
        ++pieces;
        const int32_t dx = 340 - form->objX[kRock][i], dy = 340 - form->objY[kRock][i];
        const bool inBox = dx > 0 && dx <= 36 && dy > 0 && dy <= 36;
        underShot += inBox ? 1 : 0;
        EXPECT_EQ(form->objActive[kRock][i] == kFalse, inBox) << "rock " << i;
    }
    EXPECT_GE(pieces, 10);
    EXPECT_GE(underShot, 1);
    EXPECT_EQ(form->score, 100 + 50 * underShot);
}

TEST_F(ShotTest, ThePresentAlienIsReadWithoutABox) {
    for (const Flag active : {kTrue, Flag{1}}) {
        EmptySky();
        Place(kAlien, 0, 300, 300);
        form->objSheet[kAlien][0] = 26;
        form->DrawObject(kAlien, 0);
        form->objActive[kAlien][0] = active;
        PlaceShot(9, 290, 350, 0, 0);  // left of the alien's box: only its right probes touch it
        Contact(9);
        EXPECT_EQ(form->objActive[kShot][9] == kFalse, active == kTrue) << active;
    }
}

TEST_F(ShotTest, AShotFlyingIntoAnAsteroidHitsItInTheTickItArrives) {
    Place(kAsteroidLarge, 0, 500, 200, 5);
    form->objSheet[kAsteroidLarge][0] = 5;
    PlaceShot(3, 420, 250, 16, 0);
    Tick(4);  // corners at 436, 452, 468, 484: not yet inside the box
    EXPECT_EQ(form->objHits[kAsteroidLarge][0], 5);
    EXPECT_EQ(form->objActive[kShot][3], kTrue);
    Tick();  // 500: on the edge, still outside
    EXPECT_EQ(form->objHits[kAsteroidLarge][0], 5);
    Tick();  // 516
    EXPECT_EQ(form->objHits[kAsteroidLarge][0], 4);
    EXPECT_EQ(form->objActive[kShot][3], kFalse);
    EXPECT_EQ(form->objVX[kAsteroidLarge][0], 4);  // nearest(16 * 0.2 + 0 + 1)
}

}  // namespace
}  // namespace quorbital::testing
