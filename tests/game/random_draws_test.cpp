// Random draws at the very top of Rnd: a draw Int(Rnd * k + c), worked out in
// single precision, must still give no more than c + k - 1 when Rnd gives its
// largest value, 1 - 2^-24 (a ninth speed, a fire gap of 20, a mineral that
// shows the label sheet were the faults).
#include <cmath>

#include "play_scene.h"
#include "world/play_arithmetic.h"
#include "world/ship_damage.h"

namespace quorbital::testing {
namespace {

class RandomDrawTest : public PlayTest {
protected:
    bool OffScreen(int32_t t, int32_t i) const {
        const MainForm& f = *form;
        return f.objX[t][i] < 0 || f.objX[t][i] >= f.screenWidth || f.objY[t][i] < 0 ||
               f.objY[t][i] >= f.screenHeight;
    }
    // A small asteroid burst by a shot.
    void BurstSmallAsteroid() {
        ClearObjects();
        Place(kAsteroidSmall, 0, 300, 200, 1);
        form->objSheet[kAsteroidSmall][0] = 7;
        PlaceShot(4, 350, 260, 16, 0);
        form->loopType = kShot;
        form->loopInst = 4;
        form->ShotHitAsteroid(kAsteroidSmall, 0);
    }
};

TEST(RandomDrawEdge, TheLargestValueIsTheOneTheGeneratorCanGive) {
    EXPECT_EQ(Random::kLargest, std::nextafter(1.0f, 0.0f));
    // The sums the faults came from, as the game works them out.
    EXPECT_EQ(Int(Random::kLargest * 8 + 1), 9);
    EXPECT_EQ(Int(Random::kLargest * 10 + 10), 20);
    EXPECT_EQ(Int(Random::kLargest * 4 + 19), 23);
    Random r;
    r.ForceLargest(1);
    EXPECT_EQ(r.Next(), Random::kLargest);
}

// Every value the largest: every draw gives the top of its range, no more.
TEST_F(RandomDrawTest, WithEveryValueTheLargestEachDrawStopsAtTheTopOfItsRange) {
    StartPlay();
    form->rng.ForceLargest(1);
    form->NewGame();
    EXPECT_EQ(form->objVX[kShip][0], 8);
    EXPECT_EQ(form->objVY[kShip][0], 10);

    for (int32_t galaxy = 1; galaxy <= kGalaxies; ++galaxy) {
        SCOPED_TRACE(galaxy);
        form->galaxy = galaxy;
        form->StartGalaxy();
        EXPECT_EQ(form->alienFireGap, 19);
        const int32_t fastest = static_cast<int32_t>(std::nearbyint(8 + galaxy / 3.0));
        for (int32_t t = kAsteroidLarge; t <= kRock; ++t) {
            for (int32_t i = 0; i <= form->typeTop[t]; ++i) {
                if (form->objActive[t][i] == kFalse) continue;
                // The fourth edge, the bottom: every object waits off the screen.
                EXPECT_EQ(form->objY[t][i], form->screenHeight) << t << " " << i;
                EXPECT_TRUE(OffScreen(t, i)) << t << " " << i;
                if (t != kRock) EXPECT_EQ(form->objVX[t][i], fastest) << t << " " << i;
                EXPECT_EQ(form->objFrameStep[t][i], 1);
            }
        }
        for (int32_t t : {kPuff, kWreckSmall, kWreckLarge}) {
            for (int32_t i = 0; i <= form->typeTop[t]; ++i) {
                EXPECT_EQ(form->objVX[t][i], 8) << t << " " << i;
                EXPECT_EQ(form->objVY[t][i], 8) << t << " " << i;
            }
        }
        for (int32_t i = 0; i <= form->typeTop[kStar]; ++i) EXPECT_EQ(form->objVX[kStar][i], 5);
    }

    // A small asteroid bursts into 17 rocks at most, each turning one frame a tick.
    form->galaxy = 1;
    BurstSmallAsteroid();
    EXPECT_EQ(ActiveCount(kRock), 17);
    for (int32_t i = 0; i <= form->typeTop[kRock]; ++i) {
        if (form->objActive[kRock][i] == kFalse) continue;
        EXPECT_EQ(form->objFrameStep[kRock][i], 1);
        EXPECT_EQ(std::abs(form->objVX[kRock][i]), static_cast<int32_t>(std::nearbyint(8 + 5 / 3.0 + 1 / 3.0)));
    }

    // A lost ship leaves 20 pieces of each kind, at most 7 pixels a tick.
    EmptySky();
    form->objActive[kShip][0] = kTrue;
    DestroyShip(*form);
    for (int32_t t : {kWreckSmall, kWreckLarge}) {
        EXPECT_EQ(ActiveCount(t), 20) << t;
        for (int32_t i = 0; i < 20; ++i) {
            EXPECT_LE(std::abs(form->objVX[t][i]), 7);
            EXPECT_LE(std::abs(form->objVY[t][i]), 7);
        }
    }
}

// Half the values the largest, the others as they come: the mineral picture is
// drawn right after the chance that gives a rock its mineral, so only a mix
// puts the largest value there. It stays one of the four mineral pictures.
TEST_F(RandomDrawTest, AMineralDrawnAtTheLargestValueIsStillAMineral) {
    StartPlay(3, kGalaxies);
    form->rng.ForceLargest(2);
    int minerals = 0, lastKind = 0;
    for (int round = 0; round < 400; ++round) {
        BurstSmallAsteroid();
        for (int32_t i = 0; i <= form->typeTop[kRock]; ++i) {
            if (form->objActive[kRock][i] == kFalse || form->objSheet[kRock][i] == 8) continue;
            ++minerals;
            EXPECT_GE(form->objSheet[kRock][i], 19);
            EXPECT_LE(form->objSheet[kRock][i], 22);
            if (form->objSheet[kRock][i] == 22) ++lastKind;
        }
    }
    EXPECT_GT(minerals, 20);
    EXPECT_GT(lastKind, 5);  // the edge was reached, and more often than chance alone gives
}

}  // namespace
}  // namespace quorbital::testing
