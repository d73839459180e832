// A long game with random keys: nothing breaks, whatever the player does.
// Run it under the address and undefined-behaviour sanitizers as well
// (-DQUORBITAL_SANITIZE=ON).
#include <random>

#include "play_scene.h"

namespace quorbital::testing {
namespace {

// Between ticks and in every pass of the pause loop: the keys change at
// random, a freshly pressed key reaches the key handler, and now and then the
// scene is made harder.
class RandomPlayer : public EventPump {
public:
    RandomPlayer(MainForm& form, HeadlessPlatform& platform, uint32_t seed)
        : form_(form), platform_(platform), random_(seed) {}

    bool DoEvents() override {
        ++passes;
        static constexpr int32_t kKeys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyCtrl, kKeySpace};
        for (int32_t key : kKeys) {
            // Space is tapped rarely: it pauses and resumes.
            const int chance = key == kKeySpace ? 400 : 12;
            if (Roll(chance)) Set(key, !down_[key]);
        }
        if (down_[kKeySpace] && Roll(3)) Set(kKeySpace, false);
        return true;
    }

    int passes = 0;

private:
    bool Roll(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }
    void Set(int32_t key, bool down) {
        down_[key] = down;
        platform_.SetScriptedKey(key, down);
        if (down) form_.picDES_KeyDown(key);
    }

    MainForm& form_;
    HeadlessPlatform& platform_;
    std::mt19937 random_;
    bool down_[256] = {};
};

class SoakTest : public PlayTest {
protected:
    // A crowd of the galaxy's own rocks all over the screen, filling the rock
    // table to its last instance: every split and mineral then has to find
    // room in a full table. (Filling it by play alone depends on the luck of
    // the random keys and on how the pictures' pixels meet.)
    void Crowd(std::mt19937& random) {
        std::uniform_int_distribution<int32_t> x(0, 760), y(0, 560), v(-6, 6);
        for (int32_t i = 0; i <= kMaxTypeTop; ++i) {
            Place(kRock, i, x(random), y(random), 2);
            form->objSheet[kRock][i] = 25;
            form->objVX[kRock][i] = v(random);
            form->objVY[kRock][i] = v(random);
            form->objFrameStep[kRock][i] = 1;
        }
    }

    void ExpectTablesInBounds(int tick) {
        const MainForm& f = *form;
        for (int32_t t = 0; t < kTypeCount; ++t) {
            ASSERT_GE(f.typeTop[t], -1) << "type " << t << " at tick " << tick;
            ASSERT_LE(f.typeTop[t], kMaxTypeTop) << "type " << t << " at tick " << tick;
        }
        ASSERT_GE(f.shotSlot, 0);
        ASSERT_LE(f.shotSlot, 49);
        ASSERT_GE(f.objFrame[kShip][0], 0);
        ASSERT_LT(f.objFrame[kShip][0], kDirections);
        for (int32_t t = kAsteroidLarge; t <= kRock; ++t)
            for (int32_t i = 0; i <= f.typeTop[t]; ++i)
                if (f.objActive[t][i] != kFalse) ASSERT_GE(f.objHits[t][i], 1) << t << " " << i;
    }
};

TEST_F(SoakTest, ThousandsOfTicksOfRandomPlayKeepEveryTableInBounds) {
    constexpr int kTicks = 20000;
    constexpr int kChangeEvery = 2500;
    StartPlay(2024, 1);
    std::mt19937 random(77);
    RandomPlayer player(*form, platform, 99);
    form->eventPump = &player;
    int galaxiesSeen = 1;
    int32_t highestRock = -1;
    for (int tick = 1; tick <= kTicks; ++tick) {
        player.DoEvents();
        RunTimerTick(*form);
        ExpectTablesInBounds(tick);
        if (form->shipsLeft < 1) form->shipsLeft = 2;  // ships are lost and replaced, but the game goes on
        if (HasFatalFailure()) break;
        highestRock = std::max(highestRock, form->typeTop[kRock]);
        if (tick % kChangeEvery == 0) {
            // The next galaxy, a faster blast, and sometimes a crowd.
            form->galaxy = form->galaxy % kGalaxies + 1;
            form->StartGalaxy();
            form->blastMode = 2 + 2 * (tick / kChangeEvery % 3);
            if (tick / kChangeEvery % 2 == 0) Crowd(random);
            ++galaxiesSeen;
        }
    }
    form->eventPump = nullptr;
    EXPECT_GE(galaxiesSeen, 8);
    EXPECT_GT(form->score, 0);
    // The crowds did fill the rock table.
    EXPECT_EQ(highestRock, kMaxTypeTop);
}

}  // namespace
}  // namespace quorbital::testing
