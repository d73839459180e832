// Galaxy set-up: what each of the ten galaxies starts with.
#include <cmath>

#include "play_scene.h"

namespace quorbital::testing {
namespace {

// One row of the expected start of a galaxy: how many of each object type it begins with, the hits
// that break each asteroid size, and the tune it switches to.
struct GalaxyStart {
    int32_t galaxy;
    int32_t count[4];  // large, medium, small asteroids, rocks
    int32_t hits[3];   // large, medium, small
    const char* tune;  // nullptr: the tune playing goes on
};

// Galaxy 4, for example, starts with 2 large asteroids, no medium or small ones and 5 rocks, and
// its large asteroids take 7 hits.
constexpr GalaxyStart kGalaxyStarts[] = {
    {1, {0, 1, 2, 5}, {6, 3, 2}, "G56.MUS"},    {2, {0, 2, 4, 5}, {6, 4, 2}, nullptr},
    {3, {0, 3, 5, 5}, {6, 4, 3}, nullptr},      {4, {2, 0, 0, 5}, {7, 4, 3}, "G34.MUS"},
    {5, {2, 1, 5, 5}, {8, 5, 3}, nullptr},      {6, {2, 3, 0, 5}, {8, 5, 4}, nullptr},
    {7, {2, 2, 2, 10}, {8, 5, 4}, "G78.MUS"},   {8, {2, 3, 5, 10}, {9, 6, 4}, nullptr},
    {9, {3, 2, 5, 10}, {10, 6, 4}, nullptr},    {10, {3, 5, 5, 10}, {10, 6, 4}, "G91.MUS"},
};

// The parameter is one GalaxyStart, so the test below runs once for each of the ten rows.
class GalaxySetupTest : public PlayTest, public ::testing::WithParamInterface<GalaxyStart> {};

// Just outside one edge, anywhere along it.
::testing::AssertionResult WaitsOutsideOneEdge(const MainForm& f, int32_t t, int32_t i) {
    // An object w wide waits just off the left edge at x == -w or just off the right edge at x ==
    // screenWidth. The other coordinate must lie within 1 to the screen size, so corners and
    // far-away spots fail.
    const int32_t x = f.objX[t][i], y = f.objY[t][i], w = f.typeWidth[t], h = f.typeHeight[t];
    const bool alongX = x >= 1 && x <= f.screenWidth, alongY = y >= 1 && y <= f.screenHeight;
    if (((x == -w || x == f.screenWidth) && alongY) || ((y == -h || y == f.screenHeight) && alongX))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "type " << t << " instance " << i << " at (" << x << ", " << y << ")";
}

// |v| from the range, or else the slow drift of 1 to 3 to the right or down.
bool AsteroidSpeedFits(int32_t v, int32_t galaxy, bool slowAllowed) {
    // For galaxy 4, lo = nearbyint(2.33) = 2 and hi = nearbyint(9.33) = 9; for galaxy 9 they are 4
    // and 11.
    const int32_t lo = static_cast<int32_t>(std::nearbyint(1 + galaxy / 3.0));
    const int32_t hi = static_cast<int32_t>(std::nearbyint(8 + galaxy / 3.0));
    // The slow drift passes only when slowAllowed is true, and only for positive values, so a slow
    // leftward or upward speed fails.
    return (std::abs(v) >= lo && std::abs(v) <= hi) || (slowAllowed && v >= 1 && v <= 3);
}

TEST_P(GalaxySetupTest, AsteroidsRocksStarsAndPoolsAsTheGalaxyStarts) {
    const GalaxyStart& g = GetParam();
    // Each galaxy gets its own fixed seed, 12 to 21, so the random placements differ between cases
    // but repeat from run to run.
    StartGame(11 + static_cast<uint32_t>(g.galaxy));
    MainForm& f = *form;
    // NewGame runs first. The ship is then moved, hidden and given a frame, and a shot is switched
    // on, so the checks below show what StartGalaxy does with them.
    f.NewGame();
    f.objX[kShip][0] = 123;
    f.objY[kShip][0] = 234;
    f.objFrame[kShip][0] = 17;
    f.objActive[kShip][0] = kFalse;
    f.objActive[kShot][7] = kTrue;
    // G12.MUS is playing beforehand, so a galaxy whose row names no tune must leave it playing.
    f.PlayMusic("G12.MUS");
    f.galaxy = g.galaxy;
    f.StartGalaxy();

    for (int32_t k = 0; k < 4; ++k) {
        const int32_t t = kAsteroidLarge + k;
        // typeTop holds the highest index in use, so a count of 0 gives -1 and the loop below
        // checks nothing.
        ASSERT_EQ(f.typeTop[t], g.count[k] - 1) << "type " << t;
        for (int32_t i = 0; i <= f.typeTop[t]; ++i) {
            EXPECT_EQ(f.objActive[t][i], kTrue);
            EXPECT_TRUE(WaitsOutsideOneEdge(f, t, i));
            EXPECT_GE(f.objFrame[t][i], 0);
            EXPECT_LT(f.objFrame[t][i], f.typeFrames[t]);
            EXPECT_EQ(std::abs(f.objFrameStep[t][i]), 1);
            EXPECT_EQ(f.objScale[t][i], 100);
            if (t == kRock) {
                EXPECT_EQ(f.objSheet[t][i], 25);
                EXPECT_EQ(f.objWrapped[t][i], kTrue);
                EXPECT_GE(f.objHits[t][i], 1);
                // The hit limit truncates while the speed bounds round: for galaxy 4, static_cast
                // of 2.33 gives 2, so rocks take 1 or 2 hits.
                EXPECT_LE(f.objHits[t][i], static_cast<int32_t>(g.galaxy / 3.0 + 1));
                // For galaxy 4, rock speeds on each axis lie between nearbyint(2.33) = 2 and
                // nearbyint(7.33) = 7, either way.
                const int32_t lo = static_cast<int32_t>(std::nearbyint(g.galaxy / 3.0 + 1));
                const int32_t hi = static_cast<int32_t>(std::nearbyint(g.galaxy / 3.0 + 6));
                for (int32_t v : {f.objVX[t][i], f.objVY[t][i]}) {
                    EXPECT_GE(std::abs(v), lo);
                    EXPECT_LE(std::abs(v), hi);
                }
            } else {
                EXPECT_EQ(f.objSheet[t][i], t + 3);
                EXPECT_EQ(f.objWrapped[t][i], kFalse);
                EXPECT_EQ(f.objHits[t][i], g.hits[k]);
                // At most one axis drifts slowly.
                const bool slowX = !AsteroidSpeedFits(f.objVX[t][i], g.galaxy, false);
                const bool slowY = !AsteroidSpeedFits(f.objVY[t][i], g.galaxy, false);
                EXPECT_TRUE(AsteroidSpeedFits(f.objVX[t][i], g.galaxy, true)) << f.objVX[t][i];
                EXPECT_TRUE(AsteroidSpeedFits(f.objVY[t][i], g.galaxy, true)) << f.objVY[t][i];
                EXPECT_FALSE(slowX && slowY);
            }
        }
    }

    // The stars are on screen, each with its depth.
    ASSERT_EQ(f.typeTop[kStar], 100);
    // The 101 stars lie within 800 × 600 and move as far down as right, 1 to 5 each tick.
    for (int32_t i = 0; i <= 100; ++i) {
        EXPECT_EQ(f.objActive[kStar][i], kTrue);
        EXPECT_GE(f.objX[kStar][i], 1);
        EXPECT_LE(f.objX[kStar][i], 800);
        EXPECT_GE(f.objY[kStar][i], 1);
        EXPECT_LE(f.objY[kStar][i], 600);
        EXPECT_GE(f.objVX[kStar][i], 1);
        EXPECT_LE(f.objVX[kStar][i], 5);
        EXPECT_EQ(f.objVY[kStar][i], f.objVX[kStar][i]);
        EXPECT_LT(f.objFrame[kStar][i], 5);
    }

    // Empty pools for what the play makes, and the alien away.
    const struct {
        // top is the highest index of each pool. A sheet of -1 means the puffs may use any sheet
        // from 9 to 11; the pools must hold nothing active.
        int32_t type, top, width, height, frames, sheet;
    } pools[] = {{kPuff, 10, 160, 160, 24, -1},       {kWreckSmall, 20, 36, 36, 28, 14},
                 {kWreckLarge, 20, 48, 48, 28, 15},    {kBigExplosion, 100, 200, 200, 30, 16},
                 {kPowerLabel, 40, 100, 20, 2, 23},    {kAlien, 0, 200, 200, 60, 26},
                 {kAlienShot, 50, 32, 32, 0, 29}};
    for (const auto& p : pools) {
        EXPECT_EQ(f.typeTop[p.type], p.top) << p.type;
        EXPECT_EQ(f.typeWidth[p.type], p.width) << p.type;
        EXPECT_EQ(f.typeHeight[p.type], p.height) << p.type;
        EXPECT_EQ(f.typeFrames[p.type], p.frames) << p.type;
        for (int32_t i = 0; i <= p.top; ++i) {
            EXPECT_EQ(f.objActive[p.type][i], kFalse) << p.type << " " << i;
            if (p.sheet >= 0) EXPECT_EQ(f.objSheet[p.type][i], p.sheet);
            else EXPECT_TRUE(f.objSheet[p.type][i] >= 9 && f.objSheet[p.type][i] <= 11);
        }
    }
    // The alien is inactive, yet it already waits at an edge.
    EXPECT_TRUE(WaitsOutsideOneEdge(f, kAlien, 0));
    EXPECT_EQ(f.typeKeyColor[kPuff], 0u);

    // The ship is present again, where and as it was; the shots are left alone.
    EXPECT_EQ(f.objActive[kShip][0], kTrue);
    EXPECT_EQ(f.objX[kShip][0], 123);
    EXPECT_EQ(f.objY[kShip][0], 234);
    EXPECT_EQ(f.objFrame[kShip][0], 17);
    EXPECT_EQ(f.objActive[kShot][7], kTrue);

    // The galaxy's variables.
    EXPECT_EQ(f.readyCount, 1);
    // For galaxy 4 a time unit lasts 4 × 10 + 30 = 70 ticks.
    EXPECT_EQ(f.timeUnitLength, g.galaxy * 10 + 30);
    EXPECT_GE(f.alienFireGap, 10);
    EXPECT_LE(f.alienFireGap, 19);
    EXPECT_EQ(f.ticksSinceBigSound, 999);
    EXPECT_EQ(f.ticksSinceShipLost, 999);
    EXPECT_EQ(f.alienToughness, 50);
    // A row without a tune expects G12.MUS, which was playing before StartGalaxy.
    EXPECT_STREQ(f.musicFile, g.tune ? g.tune : "G12.MUS");
}

// Names each case after its galaxy, from Galaxy1 to Galaxy10.
INSTANTIATE_TEST_SUITE_P(EveryGalaxy, GalaxySetupTest, ::testing::ValuesIn(kGalaxyStarts),
                         [](const auto& info) { return "Galaxy" + std::to_string(info.param.galaxy); });

TEST_F(PlayTest, TheGalaxyResetsWhatTheLastOneLeft) {
    StartPlay(5, 3);
    MainForm& f = *form;
    // These fields are set to what a finished galaxy could leave, so each one must be reset.
    f.shipLost = kTrue;
    f.gameOver = kTrue;
    f.timeUnits = 20;
    f.alienHits = 77;
    f.typeFrames[kBigExplosion] = 22;
    f.typeTop[kAsteroidSmall] = 200;
    f.galaxy = 4;
    f.StartGalaxy();
    EXPECT_EQ(f.shipLost, kFalse);
    EXPECT_EQ(f.gameOver, kFalse);
    EXPECT_EQ(f.timeUnits, 0);
    EXPECT_EQ(f.alienHits, 0);
    EXPECT_EQ(f.typeFrames[kBigExplosion], 30);
    // Galaxy 4 starts with no small asteroids, so their typeTop goes from 200 back to -1.
    EXPECT_EQ(f.typeTop[kAsteroidSmall], -1);
}

}  // namespace
}  // namespace quorbital::testing
