// Damage, splitting, minerals, puffs, and the gathering of free slots.
#include <cmath>
#include <set>

#include "play_scene.h"

namespace quorbital::testing {
namespace {

// Tests call ShotHitAsteroid, RamSplitAsteroid, GatherFreeSlots, SpawnPuffs and UpdatePuffs
// directly on a form set up in play with an empty sky.
class AsteroidTest : public PlayTest {
protected:
    // The speed bounds below assume galaxy 5, as their 5 / 3.0 term shows.
    void SetUp() override {
        StartPlay(6, 5);
        EmptySky();
    }
    // Shot s hits (t, i), as the shot loop calls it.
    void Hit(int32_t t, int32_t i, int32_t s = 4) {
        // ShotHitAsteroid takes the hitting shot from loopType and loopInst.
        form->loopType = kShot;
        form->loopInst = s;
        form->ShotHitAsteroid(t, i);
    }
    void Asteroid(int32_t t, int32_t i, int32_t x, int32_t y, int32_t hits, int32_t vx = 0, int32_t vy = 0) {
        Place(t, i, x, y, hits);
        // These sheets match the ones the split test expects pieces to get.
        form->objSheet[t][i] = t == kRock ? 8 : t + 3;
        form->objVX[t][i] = vx;
        form->objVY[t][i] = vy;
    }
};

TEST_F(AsteroidTest, AHitCostsAPointPushesTheAsteroidAndMakesPuffsUpLeftOfTheShot) {
    const struct {
        int32_t shotVX, shotVY, vx, vy, pushedVX, pushedVY;
    } cases[] = {
        {16, 0, 3, -2, 7, -1},     // 3.2 + 3 + 1, 0 - 2 + 1
        {-16, 0, -3, 2, -5, 3},    // -3.2 - 3 + 1
        {-12, -16, 0, 0, -1, -2},  // -2.4 + 1, -3.2 + 1
        {4, 12, -8, 5, -6, 8},     // 0.8 - 8 + 1, 2.4 + 5 + 1
    };
    for (const auto& c : cases) {
        EmptySky();
        Asteroid(kAsteroidLarge, 0, 300, 200, 3, c.vx, c.vy);
        // The shot at (350, 260) puts the puffs 80 up and left, at (270, 180).
        PlaceShot(4, 350, 260, c.shotVX, c.shotVY);
        Hit(kAsteroidLarge, 0);
        EXPECT_EQ(form->objHits[kAsteroidLarge][0], 2);
        EXPECT_EQ(form->objActive[kAsteroidLarge][0], kTrue);
        EXPECT_EQ(form->objVX[kAsteroidLarge][0], c.pushedVX);
        EXPECT_EQ(form->objVY[kAsteroidLarge][0], c.pushedVY);
        // Exactly two puffs appear, in slots 0 and 1.
        ASSERT_EQ(ActiveCount(kPuff), 2);
        for (int32_t p : {0, 1}) {
            EXPECT_EQ(form->objX[kPuff][p], 270);
            EXPECT_EQ(form->objY[kPuff][p], 180);
            // Puff speed is the pushed speed divided by 4 and rounded to the nearest.
            EXPECT_EQ(form->objVX[kPuff][p], static_cast<int32_t>(std::nearbyint(c.pushedVX / 4.0)));
            EXPECT_EQ(form->objVY[kPuff][p], static_cast<int32_t>(std::nearbyint(c.pushedVY / 4.0)));
            EXPECT_EQ(form->objFrame[kPuff][p], 0);
            EXPECT_GE(form->objSheet[kPuff][p], 9);
            EXPECT_LE(form->objSheet[kPuff][p], 11);
        }
    }
}

TEST_F(AsteroidTest, TheHitSoundWaitsForQuietButTheDamageDoesNot) {
    for (const int32_t since : {999, 35}) {
        Asteroid(kAsteroidLarge, 0, 300, 200, 3);
        PlaceShot(4, 350, 260, 16, 0);
        form->ticksSinceBigSound = since;
        Sounds();
        Hit(kAsteroidLarge, 0);
        EXPECT_EQ(form->objHits[kAsteroidLarge][0], 2);
        // At 35 ticks after a big sound the hit still costs a point but makes no sound.
        EXPECT_EQ(Sounds(), since == 999 ? std::vector<std::string>{"REXP.DAT"} : std::vector<std::string>{});
    }
}

// The last hit scores and bursts the asteroid into pieces of the next type
// at random points of its box (one more piece when enough slots are free); a
// rock only scores.
TEST_F(AsteroidTest, TheLastHitScoresAndSplitsIntoPiecesOfTheNextType) {
    const struct {
        int32_t type, points, minPieces, maxPieces, pieceHits, pieceSheet;
    } cases[] = {
        {kAsteroidLarge, 500, 2, 3, 3, 6},
        {kAsteroidMedium, 250, 4, 5, 2, 7},
        {kAsteroidSmall, 100, 10, 18, 1, 8},
        {kRock, 50, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Piece count, place and speed are random, so each type is split 20 times.
        for (uint32_t round = 0; round < 20; ++round) {
            EmptySky();
            form->score = 1000;
            Asteroid(c.type, 0, 200, 150, 1);
            PlaceShot(4, 260, 210, 16, 0);
            Hit(c.type, 0);
            EXPECT_EQ(form->objActive[c.type][0], kFalse);
            EXPECT_EQ(form->score, 1000 + c.points);
            EXPECT_GE(ActiveCount(kPuff), 1);
            if (c.type == kRock) continue;
            const int32_t p = c.type + 1;
            const int pieces = ActiveCount(p);
            EXPECT_GE(pieces, c.minPieces);
            EXPECT_LE(pieces, c.maxPieces);
            const int32_t size = form->typeWidth[c.type];
            for (int32_t i = 0; i <= form->typeTop[p]; ++i) {
                if (form->objActive[p][i] == kFalse) continue;
                // Pieces land inside the broken asteroid's box, from one past its corner to its
                // far edge.
                EXPECT_GE(form->objX[p][i], 201);
                EXPECT_LE(form->objX[p][i], 200 + size);
                EXPECT_GE(form->objY[p][i], 151);
                EXPECT_LE(form->objY[p][i], 150 + size);
                EXPECT_EQ(form->objHits[p][i], c.pieceHits);
                EXPECT_EQ(form->objWrapped[p][i], kFalse);
                EXPECT_EQ(std::abs(form->objFrameStep[p][i]), 1);
                EXPECT_GE(form->objFrame[p][i], 0);
                EXPECT_LT(form->objFrame[p][i], form->typeFrames[p]);
                EXPECT_EQ(form->objScale[p][i], 100);
                const bool mineral = form->objSheet[p][i] >= 19 && form->objSheet[p][i] <= 22;
                // Only rock pieces may use the mineral sheets.
                EXPECT_TRUE(form->objSheet[p][i] == c.pieceSheet || (p == kRock && mineral));
                // 1..8 plus the piece's and the galaxy's thirds; the slow drift is 1..3.
                const int32_t hi = static_cast<int32_t>(std::nearbyint(8 + p / 3.0 + 5 / 3.0));
                const int32_t lo = static_cast<int32_t>(std::nearbyint(1 + p / 3.0 + 5 / 3.0));
                for (int32_t v : {form->objVX[p][i], form->objVY[p][i]}) {
                    const int32_t a = std::abs(v);
                    // A mineral piece moves at no more than half the top speed, rounded up. Any
                    // other piece is in lo..hi or in the slow drift 1..3.
                    const bool fits = mineral ? a <= (hi + 1) / 2 : (a >= lo && a <= hi) || (v >= 1 && v <= 3);
                    EXPECT_TRUE(fits) << "speed " << v << " of type " << p;
                }
            }
        }
    }
}

TEST_F(AsteroidTest, ALargeAsteroidMakesTwoMediumOnesWhenFewSlotsAreFree) {
    const struct {
        int32_t top;
        std::set<int32_t> free;
        int pieces;
        int32_t newTop;
    } cases[] = {
        {-1, {}, 2, 1},          // no medium asteroid at all: the range grows by two
        {4, {}, 2, 6},           // none free
        {4, {2}, 2, 5},          // one free, one more added
        {4, {1, 3}, 2, 4},       // exactly two free: nothing added
        {4, {0, 1, 3}, 3, 4},    // three free: three pieces
    };
    for (const auto& c : cases) {
        EmptySky();
        for (int32_t i = 0; i <= c.top; ++i) {
            Asteroid(kAsteroidMedium, i, 0, 0, 3);
            if (c.free.count(i)) form->objActive[kAsteroidMedium][i] = kFalse;
        }
        // typeTop is set directly, since Asteroid does not change it.
        form->typeTop[kAsteroidMedium] = c.top;
        const int before = ActiveCount(kAsteroidMedium);
        Asteroid(kAsteroidLarge, 0, 300, 200, 1);
        PlaceShot(4, 350, 260, 16, 0);
        Hit(kAsteroidLarge, 0);
        EXPECT_EQ(ActiveCount(kAsteroidMedium) - before, c.pieces) << "top " << c.top;
        // typeTop grows only by the slots added past the old top.
        EXPECT_EQ(form->typeTop[kAsteroidMedium], c.newTop) << "top " << c.top;
    }
}

// GatherFreeSlots fills list lowest first and returns the index of its last entry, so
// list[0..last] are the slots. When too few free slots are found it extends typeTop, up to the
// last instance.
TEST_F(AsteroidTest, GatheringFreeSlotsTakesTheLowestFirstAndGrowsTheRange) {
    const struct {
        int32_t top;
        std::set<int32_t> free;
        int32_t n;
        std::vector<int32_t> slots;
        int32_t newTop;
    } cases[] = {
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, {0, 1}, 10},
        {10, {7}, 1, {7}, 10},
        {10, {}, 1, {11}, 11},
        {-1, {}, 3, {0, 1, 2}, 2},
        {5, {1, 4}, 3, {1, 4, 6}, 6},
        // The range stops at the last instance of the tables: fewer objects.
        {254, {}, 4, {255}, 255},
        {255, {}, 1, {}, 255},
        {253, {9}, 4, {9, 254, 255}, 255},
    };
    for (const auto& c : cases) {
        for (int32_t i = 0; i < kInstanceCount; ++i) form->objActive[kRock][i] = c.free.count(i) ? kFalse : kTrue;
        form->typeTop[kRock] = c.top;
        // The list is zeroed so that entries past last never hold stale slots.
        int32_t list[kSlotListSize] = {};
        const int32_t last = form->GatherFreeSlots(kRock, c.n, list);
        EXPECT_EQ(std::vector<int32_t>(list, list + (last + 1)), c.slots) << "top " << c.top << " n " << c.n;
        // A full table with top 255 returns last = -1 and an empty list.
        EXPECT_EQ(form->typeTop[kRock], c.newTop);
    }
}

TEST_F(AsteroidTest, NoPieceOrPuffIsMadeBeyondTheLastInstance) {
    // 251 rocks in 0..250 plus the full puff table leave room for only five rock pieces, in
    // 251..255.
    for (int32_t i = 0; i <= 250; ++i) Asteroid(kRock, i, 0, 0, 1);
    for (int32_t i = 0; i < kInstanceCount; ++i) Place(kPuff, i, 0, 0);
    Asteroid(kAsteroidSmall, 0, 300, 200, 1);
    PlaceShot(4, 350, 260, 16, 0);
    Hit(kAsteroidSmall, 0);
    EXPECT_EQ(form->typeTop[kRock], 255);
    EXPECT_EQ(ActiveCount(kRock), 256);
    EXPECT_EQ(form->typeTop[kPuff], 255);
    // The score still rises by 100 although most pieces and every puff found no slot.
    EXPECT_EQ(form->score, 100);
}

// Galaxy 1 should give about one mineral in 38 rocks and galaxy 10 about one in 20. The checks
// allow 40 percent either way.
TEST_F(AsteroidTest, MineralsComeOneInFortyLessTwicePerGalaxyAtHalfSpeed) {
    for (const int32_t galaxy : {1, 10}) {
        form->galaxy = galaxy;
        int rocks = 0, minerals = 0;
        for (int round = 0; round < 300; ++round) {
            // Every round starts from empty tables, so its rocks are counted once.
            ClearObjects();
            Asteroid(kAsteroidSmall, 0, 300, 200, 1);
            PlaceShot(4, 350, 260, 16, 0);
            Hit(kAsteroidSmall, 0);
            for (int32_t i = 0; i <= form->typeTop[kRock]; ++i) {
                if (form->objActive[kRock][i] == kFalse) continue;
                ++rocks;
                if (form->objSheet[kRock][i] >= 19) {
                    ++minerals;
                    EXPECT_LE(form->objSheet[kRock][i], 22);
                    // At galaxy 5 the top is round(8 + 5/3 + 5/3) = 11, and half of that rounded
                    // up is 6.
                    EXPECT_LE(std::abs(form->objVX[kRock][i]), 6);
                }
            }
        }
        const double expected = rocks / (40.0 - 2 * galaxy);
        EXPECT_GT(minerals, expected * 0.6) << "galaxy " << galaxy << ": " << minerals << " of " << rocks;
        EXPECT_LT(minerals, expected * 1.4) << "galaxy " << galaxy << ": " << minerals << " of " << rocks;
    }
}

TEST_F(AsteroidTest, ARammedAsteroidBreaksIntoTougherPiecesWithoutMinerals) {
    // At galaxy 10 the galaxy's third is 10 / 3, about 3.33. That rounds 1..8 to the 4..11 checked
    // below.
    form->galaxy = 10;
    for (const int32_t t : {kAsteroidLarge, kAsteroidMedium, kAsteroidSmall}) {
        for (int round = 0; round < 60; ++round) {
            ClearObjects();
            form->score = 0;
            Asteroid(t, 0, 300, 200, 1);
            form->RamSplitAsteroid(t, 0);
            EXPECT_EQ(form->score, form->typePoints[t]);
            EXPECT_EQ(ActiveCount(kPuff), 0);  // the ram makes its own puffs
            const int32_t p = t + 1;
            for (int32_t i = 0; i <= form->typeTop[p]; ++i) {
                if (form->objActive[p][i] == kFalse) continue;
                // Rammed pieces get 8 - p hits and the sheet t + 4 regardless of type, so no
                // mineral sheet appears.
                EXPECT_EQ(form->objHits[p][i], 8 - p);
                EXPECT_EQ(form->objSheet[p][i], t + 4);
                // 1..8 plus the galaxy's third, without the piece's own.
                for (int32_t v : {form->objVX[p][i], form->objVY[p][i]}) {
                    const int32_t a = std::abs(v);
                    EXPECT_TRUE((a >= 4 && a <= 11) || (v >= 1 && v <= 3)) << v;
                }
            }
        }
    }
}

TEST_F(AsteroidTest, APuffShowsItsFramesOnceAndMarksTheLoopNotQuiet) {
    // Two puffs at (100, 100) moving 2 right and 1 up per update.
    form->SpawnPuffs(100, 100, 2, -1);
    ASSERT_EQ(ActiveCount(kPuff), 2);
    for (int tick = 1; tick <= 24; ++tick) {
        form->UpdatePuffs();
        EXPECT_EQ(form->puffsActive, kTrue) << tick;
        // Each puff shows 23 updates and is gone after the 24th. puffsActive stays on through that
        // update.
        EXPECT_EQ(ActiveCount(kPuff), tick < 24 ? 2 : 0) << tick;
    }
    EXPECT_EQ(form->objX[kPuff][0], 100 + 24 * 2);
    EXPECT_EQ(form->objY[kPuff][0], 100 - 24);
    form->UpdatePuffs();
    // Only the update after the last puff ended finds none and turns puffsActive off.
    EXPECT_EQ(form->puffsActive, kFalse);
}

}  // namespace
}  // namespace quorbital::testing
