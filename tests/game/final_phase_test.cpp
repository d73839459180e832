// The end of galaxy 10: the phase that begins when its last asteroid is gone,
// with the racing clock and the magenta turbo-blast minerals.
#include <set>

#include "play_scene.h"

namespace quorbital::testing {
namespace {

// After FinalPhase, sheet 22 holds the same pixels as sheet 27.
constexpr int32_t kTurboSheet = 22;
constexpr int32_t kCrystalSheet = 27;

class FinalPhaseTest : public PlayTest {
protected:
    // EmptySky leaves no rock active, so any rock found afterwards was made by the phase.
    void SetUp() override {
        StartPlay(9, 10);
        EmptySky();
    }
    // A final-phase mineral: a spinning, wrapping magenta crystal just beyond
    // one edge, drifting 1 to 3 pixels per axis.
    void ExpectFinalMineral(int32_t i) {
        const MainForm& f = *form;
        SCOPED_TRACE("rock " + std::to_string(i));
        EXPECT_EQ(f.objActive[kRock][i], kTrue);
        EXPECT_EQ(f.objWrapped[kRock][i], kTrue);
        EXPECT_EQ(f.objHits[kRock][i], 1);
        EXPECT_EQ(f.objSheet[kRock][i], kTurboSheet);
        EXPECT_EQ(f.objScale[kRock][i], 100);
        EXPECT_EQ(std::abs(f.objFrameStep[kRock][i]), 1);
        EXPECT_GE(f.objFrame[kRock][i], 0);
        EXPECT_LE(f.objFrame[kRock][i], 27);
        for (const int32_t v : {f.objVX[kRock][i], f.objVY[kRock][i]}) {
            EXPECT_GE(std::abs(v), 1);
            EXPECT_LE(std::abs(v), 3);
        }
        const int32_t x = f.objX[kRock][i], y = f.objY[kRock][i];
        // -36 is one mineral width (36) beyond the left or top edge, and 800 or 600 is just past
        // the right or bottom edge. The other coordinate must lie within 1 to the screen size.
        const bool onSide = (x == -36 || x == 800) && y >= 1 && y <= 600;
        const bool onTopOrBottom = (y == -36 || y == 600) && x >= 1 && x <= 800;
        EXPECT_TRUE(onSide || onTopOrBottom) << x << ", " << y;
    }
    // Every mineral is 36 x 36 with 28 frames. The opening ten expect a typeTop of 10, while ones
    // that drift in later expect 30.
    void ExpectMineralType(int32_t top) {
        EXPECT_EQ(form->typeWidth[kRock], 36);
        EXPECT_EQ(form->typeHeight[kRock], 36);
        EXPECT_EQ(form->typeFrames[kRock], 28);
        EXPECT_EQ(form->typeTop[kRock], top);
    }
};

TEST_F(FinalPhaseTest, ItBeginsWithTenMagentaMineralsAndLeavesInstanceTenAlone) {
    form->galaxyCleared = kTrue;
    // Instance 10 is parked with x = 777, so any write to it by FinalPhase would show.
    form->objActive[kRock][10] = kFalse;
    form->objX[kRock][10] = 777;
    form->FinalPhase();
    EXPECT_EQ(form->alienPhase, kTrue);
    EXPECT_EQ(form->galaxyCleared, kFalse);
    ExpectMineralType(10);
    for (int32_t i = 0; i < 10; ++i) ExpectFinalMineral(i);
    EXPECT_EQ(form->objActive[kRock][10], kFalse);
    EXPECT_EQ(form->objX[kRock][10], 777);
    EXPECT_EQ(form->picSRC[kTurboSheet].pixels, form->picSRC[kCrystalSheet].pixels);
}

TEST_F(FinalPhaseTest, TheMineralsComeFromEverySideSpinningBothWays) {
    std::set<int> sides, spins;
    for (int round = 0; round < 6; ++round) {
        // Clearing alienPhase makes each call lay out a fresh wave of ten, giving 60 minerals over
        // six rounds to cover all sides and both spins.
        form->alienPhase = kFalse;
        form->FinalPhase();
        for (int32_t i = 0; i < 10; ++i) {
            const int32_t x = form->objX[kRock][i], y = form->objY[kRock][i];
            // Side 4 takes whatever is on none of the first three edges; by ExpectFinalMineral,
            // that means y == 600.
            sides.insert(x == -36 ? 1 : x == 800 ? 2 : y == -36 ? 3 : 4);
            spins.insert(form->objFrameStep[kRock][i]);
        }
    }
    EXPECT_EQ(sides.size(), 4u);
    EXPECT_EQ(spins, (std::set<int>{-1, 1}));
}

TEST_F(FinalPhaseTest, OnceNoneIsLeftOneMoreComesInAboutOneCallInFive) {
    // With alienPhase already set, FinalPhase only adds a mineral now and then instead of laying
    // out a wave.
    form->alienPhase = kTrue;
    std::set<int32_t> places;
    int made = 0;
    for (int n = 0; n < 1000; ++n) {
        form->FinalPhase();
        for (int32_t i = 0; i < kInstanceCount; ++i) {
            if (form->objActive[kRock][i] == kFalse) continue;
            ++made;
            places.insert(i);
            ExpectFinalMineral(i);
            ExpectMineralType(30);
            // Deactivating each new mineral keeps the sky empty for the next call, so every call
            // has the same chance. About one in five over 1000 calls is near 200, hence the bounds
            // 150 and 250.
            form->objActive[kRock][i] = kFalse;  // collected
        }
    }
    EXPECT_GT(made, 150);
    EXPECT_LT(made, 250);
    // New minerals take only instances 1 to 9, never 0 or 10.
    EXPECT_EQ(places, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Through the play tick: the last asteroid of galaxy 10 shot away.
TEST_F(FinalPhaseTest, ClearingGalaxyTenStartsThePhaseInTheSameTickAndTheAlienComesSoon) {
    form->timeUnits = 3;
    form->timeTicks = 0;
    // The sky is already empty, so this one tick clears galaxy 10 and starts the phase.
    Tick();
    EXPECT_EQ(form->galaxy, 10);
    EXPECT_EQ(form->alienPhase, kTrue);
    EXPECT_EQ(form->readyCount, -80);
    EXPECT_EQ(form->galaxyCleared, kFalse);
    EXPECT_EQ(ActiveCount(kRock), 10);
    EXPECT_EQ(form->timeTicks, 30) << "the clock races from the first tick";

    // 130 ticks a unit at 30 a tick: a unit ends every fifth tick.
    Tick(4 + 16 * 5);
    EXPECT_EQ(form->timeUnits, 20);
    Tick();
    // The alien arrives in the tick after these, while readyCount stays at -80 and the galaxy
    // stays 10, so clearing the sky does not lead on to another galaxy.
    EXPECT_EQ(form->objActive[kAlien][0], kTrue);
    EXPECT_EQ(form->readyCount, -80);
    EXPECT_EQ(form->galaxy, 10);
}

TEST_F(FinalPhaseTest, InThePhaseANewMineralDriftsInSoonAfterTheSkyIsEmpty) {
    form->alienPhase = kTrue;
    form->readyCount = -80;
    int ticks = 0;
    // Up to 100 ticks are allowed for the first drifting mineral; it must come alone and with the
    // later typeTop of 30.
    while (ActiveCount(kRock) == 0 && ticks < 100) {
        Tick();
        ++ticks;
    }
    ASSERT_EQ(ActiveCount(kRock), 1);
    EXPECT_EQ(form->galaxy, 10);
    EXPECT_EQ(form->typeTop[kRock], 30);
}

}  // namespace
}  // namespace quorbital::testing
