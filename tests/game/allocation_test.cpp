// Nothing is allocated while a game is played: every object lives in the
// fixed tables, every text in a fixed-size buffer.
#include <atomic>
#include <cstdlib>
#include <new>

#include "game_fixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// Counts the allocations of this test program while `counting` is on.
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quorbital::testing {
namespace {

TEST_F(GameTest, PlayingAllocatesNothing) {
    StartGame(9);
    platform.SetSoundLog(false);  // the test's own log would allocate
    Tick(2);
    Tap(kKeyEnter);  // PLAY IT
    ASSERT_EQ(form->timer1Interval, 1);
    Tick(200);       // past the galaxy's caption

    counting = true;
    const int32_t keys[] = {kKeyLeft, kKeyUp, kKeyCtrl, kKeyRight, kKeyDown};
    for (int tick = 0; tick < 3000 && form->timer1Interval == 1; ++tick) {
        const int32_t key = keys[(tick / 37) % 5];
        platform.SetScriptedKey(key, (tick / 11) % 3 != 0);
        if (tick % 500 == 499) form->timeUnits = 20;  // the alien comes and fires
        RunTimerTick(*form);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace quorbital::testing
