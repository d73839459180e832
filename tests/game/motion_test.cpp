// Stars, asteroids and rocks, big explosions and alien shots on the move.
#include "play_scene.h"

namespace quorbital::testing {
namespace {

// Each test starts in play with no asteroids or rocks left, since UpdateAsteroids straight after
// SetUp reports the galaxy cleared, so only what a test places moves or counts.
class MotionTest : public PlayTest {
protected:
    void SetUp() override {
        StartPlay(8, 1);
        EmptySky();
    }
    // Places instance i of type t and gives it a velocity. Stars keep their depth in both velocity
    // fields, so the star test passes depth twice.
    void Moving(int32_t t, int32_t i, int32_t x, int32_t y, int32_t vx, int32_t vy) {
        Place(t, i, x, y);
        form->objVX[t][i] = vx;
        form->objVY[t][i] = vy;
    }
};

TEST_F(MotionTest, StarsDriftAgainstTheHeadingByTheirDepthAndWrap) {
    // Each tick a star moves 8 / depth against the ship's heading, rounded to nearest with ties to
    // even. Heading 0 moves it 8 down, 8 moves it left, 16 up, 24 right. The trailing numbers are
    // the unwrapped positions: past 790 or below -10 across, or past 590 or below -10 down, a star
    // jumps to the opposite limit. Exactly 590 stays, as 582 + 8 shows.
    const struct {
        int32_t heading, depth, x, y, toX, toY;
    } cases[] = {
        {0, 1, 100, 100, 100, 108},   // straight up: the stars fall 8 a tick
        {0, 3, 100, 100, 100, 103},   // 8 / 3 to the nearest
        {4, 2, 100, 100, 96, 104},
        {1, 4, 100, 100, 100, 102},   // 2 / 4 = 0.5 goes to the even 0
        {24, 1, 783, 100, -10, 100},     // 791
        {8, 1, -3, 100, 790, 100},    // -11
        {16, 1, 100, -3, 100, 590},
        {0, 1, 100, 583, 100, -10},   // 591
        {0, 1, 100, 582, 100, 590},
    };
    for (const auto& c : cases) {
        form->objFrame[kShip][0] = c.heading;
        Moving(kStar, 0, c.x, c.y, c.depth, c.depth);
        form->UpdateStars();
        EXPECT_EQ(form->objX[kStar][0], c.toX) << c.heading << " " << c.depth;
        EXPECT_EQ(form->objY[kStar][0], c.toY) << c.heading << " " << c.depth;
    }
}

TEST_F(MotionTest, AsteroidsWrapWithTheirFarEdgeTouchingTheOtherSide) {
    // A large asteroid wraps once x goes below -160 or above 800, landing at 800 or -160. Exactly
    // -160 or 800 stays. The medium's bounds follow from -128 and the small's from -80, so each
    // reappears with its far edge at the other side.
    const struct {
        int32_t type, x, y, vx, vy, toX, toY;
    } cases[] = {
        {kAsteroidLarge, -158, 100, -3, 0, 800, 100},  // -161
        {kAsteroidLarge, -157, 100, -3, 0, -160, 100},
        {kAsteroidLarge, 798, 100, 3, 0, -160, 100},   // 801
        {kAsteroidLarge, 797, 100, 3, 0, 800, 100},
        {kAsteroidSmall, 100, 598, 0, 3, 100, -80},
        {kAsteroidSmall, 100, -79, 0, -2, 100, 600},
        {kAsteroidMedium, 799, 599, 2, 2, -128, -128},
    };
    for (const auto& c : cases) {
        EmptySky();
        Moving(c.type, 0, c.x, c.y, c.vx, c.vy);
        form->UpdateAsteroids();
        EXPECT_EQ(form->objX[c.type][0], c.toX) << c.type << " " << c.x;
        EXPECT_EQ(form->objY[c.type][0], c.toY) << c.type << " " << c.y;
        EXPECT_EQ(form->objActive[c.type][0], kTrue);
    }
}

TEST_F(MotionTest, AsteroidsSpinBothWaysRoundTheirFrames) {
    // The frame step is added modulo the type's frame count: 32 for large, 64 for medium, 28 for
    // rocks.
    const struct {
        int32_t type, frame, step, to;
    } cases[] = {
        {kAsteroidLarge, 0, -1, 31}, {kAsteroidLarge, 31, 1, 0}, {kAsteroidMedium, 63, 1, 0},
        {kAsteroidMedium, 0, -1, 63}, {kRock, 27, 1, 0}, {kRock, 5, -1, 4},
    };
    for (const auto& c : cases) {
        EmptySky();
        Moving(c.type, 0, 300, 300, 0, 0);
        form->objFrame[c.type][0] = c.frame;
        form->objFrameStep[c.type][0] = c.step;
        form->UpdateAsteroids();
        EXPECT_EQ(form->objFrame[c.type][0], c.to) << c.type << " " << c.frame;
    }
}

// UpdateAsteroids sets galaxyCleared when it moves nothing. Any active rock, mineral sheets
// included, clears the flag again.
TEST_F(MotionTest, TheGalaxyIsClearedWhenNothingIsLeftToMove) {
    form->UpdateAsteroids();
    EXPECT_EQ(form->galaxyCleared, kTrue);
    Moving(kRock, 3, 300, 300, 1, 1);
    form->objSheet[kRock][3] = 21;  // a mineral keeps the galaxy going too
    form->UpdateAsteroids();
    EXPECT_EQ(form->galaxyCleared, kFalse);
}

// A split rock leaving the screen for the first time vanishes, except one in
// 20 - galaxy; a mineral always vanishes; the galaxy's own rocks wrap for ever.
TEST_F(MotionTest, SplitRocksUsuallyVanishAtTheirFirstEdge) {
    // Expected survivors are 2000 / (20 - galaxy): about 105 in galaxy 1 and 200 in galaxy 10. The
    // bounds allow 40% either way for chance.
    for (const int32_t galaxy : {1, 10}) {
        form->galaxy = galaxy;
        int survivors = 0;
        const int rounds = 2000;
        for (int round = 0; round < rounds; ++round) {
            ClearObjects();
            Moving(kRock, 0, 799, 300, 5, 0);
            form->objWrapped[kRock][0] = kFalse;
            form->objSheet[kRock][0] = 8;
            form->objHits[kRock][0] = 3;
            form->UpdateAsteroids();
            // The rock is marked wrapped whether or not it survives. A survivor has its hits reset
            // to 1 and lands at -36, as 804 is past the right edge.
            EXPECT_EQ(form->objWrapped[kRock][0], kTrue);
            if (form->objActive[kRock][0] == kTrue) {
                ++survivors;
                EXPECT_EQ(form->objHits[kRock][0], 1);
                EXPECT_EQ(form->objX[kRock][0], -36);
            }
        }
        const double expected = rounds / (20.0 - galaxy);
        EXPECT_GT(survivors, expected * 0.6) << "galaxy " << galaxy;
        EXPECT_LT(survivors, expected * 1.4) << "galaxy " << galaxy;
    }
    // Sheets 19 to 22 are the four minerals; each is tried 50 times.
    for (int round = 0; round < 200; ++round) {
        ClearObjects();
        Moving(kRock, 0, 10, -30, 0, -10);
        form->objWrapped[kRock][0] = kFalse;
        form->objSheet[kRock][0] = 19 + round % 4;
        form->UpdateAsteroids();
        EXPECT_EQ(form->objActive[kRock][0], kFalse);
    }
    // An already wrapped rock leaving at the top, at y -40, wraps to 600 with no draw.
    Moving(kRock, 0, 10, -30, 0, -10);
    form->objWrapped[kRock][0] = kTrue;
    form->UpdateAsteroids();
    EXPECT_EQ(form->objActive[kRock][0], kTrue);
    EXPECT_EQ(form->objY[kRock][0], 600);
}

TEST_F(MotionTest, ARockCrossingTwoEdgesAtOnceDrawsItsChanceOnce) {
    Moving(kRock, 0, 799, 599, 5, 5);
    form->objWrapped[kRock][0] = kFalse;
    form->objSheet[kRock][0] = 8;
    // A copy of the generator advanced once. Matching the game's next Rnd to the copy's second
    // value proves the update drew exactly once, though both x and y wrapped.
    Random expected = form->rng;
    expected.Next();
    form->UpdateAsteroids();
    EXPECT_EQ(form->Rnd(), expected.Next());
    EXPECT_EQ(form->objX[kRock][0], -36);
    EXPECT_EQ(form->objY[kRock][0], -36);
}

TEST_F(MotionTest, BigExplosionsPlayOnceThroughWhileTheShipIsLost) {
    // Each update adds the velocity and the frame step. After 29 updates the frame is 29 and still
    // shown; the 30th update retires it and resets the frame to 0.
    Moving(kBigExplosion, 2, 100, 100, 1, 2);
    form->objFrameStep[kBigExplosion][2] = 1;
    form->UpdateBigExplosions();
    EXPECT_EQ(form->objX[kBigExplosion][2], 101);
    EXPECT_EQ(form->objY[kBigExplosion][2], 102);
    EXPECT_EQ(form->objFrame[kBigExplosion][2], 1);
    for (int i = 0; i < 28; ++i) form->UpdateBigExplosions();
    EXPECT_EQ(form->objActive[kBigExplosion][2], kTrue);
    form->UpdateBigExplosions();
    EXPECT_EQ(form->objActive[kBigExplosion][2], kFalse);
    EXPECT_EQ(form->objFrame[kBigExplosion][2], 0);

    // In play, with the ship flying and the alien not beaten, it stands still.
    Moving(kBigExplosion, 2, 100, 100, 1, 2);
    // Tick moves nothing while the ship flies. Once it is lost with no spare ship, each of the
    // three ticks moves the explosion 1 across.
    Tick(3);
    EXPECT_EQ(form->objX[kBigExplosion][2], 100);
    form->shipLost = kTrue;
    form->shipsLeft = 0;  // no spare ship: it stays lost
    Tick(3);
    EXPECT_EQ(form->objX[kBigExplosion][2], 103);
}

TEST_F(MotionTest, AlienShotsFlyUntilWellOffTheScreen) {
    // The cases test the position after the move. A shot goes once x is beyond 832 or below -32,
    // or y beyond 632 or below -32. It still moves on that tick, and its velocity is zeroed.
    const struct {
        int32_t x, y, vx, vy;
        bool stays;
    } cases[] = {
        {828, 300, 4, 0, true},  {829, 300, 4, 0, false}, {-28, 300, -4, 0, true}, {-29, 300, -4, 0, false},
        {300, 620, 0, 12, true}, {300, 621, 0, 12, false}, {300, -20, 0, -12, true}, {300, -21, 0, -12, false},
    };
    for (const auto& c : cases) {
        Moving(kAlienShot, 7, c.x, c.y, c.vx, c.vy);
        form->UpdateAlienShots();
        EXPECT_EQ(form->objX[kAlienShot][7], c.x + c.vx);
        EXPECT_EQ(form->objY[kAlienShot][7], c.y + c.vy);
        EXPECT_EQ(form->objActive[kAlienShot][7] == kTrue, c.stays) << c.x << ", " << c.y;
        if (!c.stays) EXPECT_EQ(form->objVX[kAlienShot][7] | form->objVY[kAlienShot][7], 0);
    }
}

TEST_F(MotionTest, EveryObjectIsErasedWhereItWasDrawn) {
    // One of each moving kind drawn over the background, then a tick's
    // second half leaves nothing of them behind.
    SolidSheet(5, kStone);
    // Solid sheets make every drawn pixel differ from the background, so any leftover shows in the
    // comparison.
    SolidSheet(24, kStone);
    SolidSheet(29, kStone);
    Moving(kAsteroidLarge, 0, 100, 100, 3, 2);
    form->objSheet[kAsteroidLarge][0] = 5;
    Moving(kStar, 0, 500, 100, 2, 2);
    form->objSheet[kStar][0] = 24;
    Moving(kAlienShot, 1, 600, 400, -5, 3);
    form->objSheet[kAlienShot][1] = 29;
    // Draw everything first, then let each update erase and move. picDES must match the clean
    // picture afterwards.
    for (int t : {kAsteroidLarge, kStar, kAlienShot}) form->DrawType(t);
    form->UpdateStars();
    form->UpdateAlienShots();
    form->UpdateAsteroids();
    EXPECT_EQ(form->picDES.pixels, form->picPIC.pixels);
}

}  // namespace
}  // namespace quorbital::testing
