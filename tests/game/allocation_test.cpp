// Nothing is allocated while a game is played: every object lives in the
// fixed tables, every text in a fixed-size buffer.
#include <atomic>
#include <cstdlib>
#include <new>

#include "game_fixture.h"
#include "live_player.h"
#include "replay/recording.h"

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

// The same with the game recorded, as every game played in a window is: the
// recorder's buffer is made before play and the replay written after it.
TEST(RecordedPlay, AllocatesNothing) {
    TempDir dir;
    PlayerPlatform platform;
    platform.SetSoundLog(false);
    MainForm form(platform, GamePaths{QUORBITAL_DATA_DIR, dir.File("dtt.dat")});
    ShortGames player(platform, form, 1, 3200);
    int ticksCounted = 0;
    player.during = [&](int tick) {
        counting = tick > 200 && tick < 3200 && form.timer1Interval == 1;
        ticksCounted += counting ? 1 : 0;
        if (tick % 500 == 499) form.timeUnits = 20;  // the alien comes and fires
    };
    platform.beforePump = [&] { player.Step(); };
    allocations = 0;
    const int status = RunLiveRecorded(form, platform, RecordingTarget{"", dir.path()});
    counting = false;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(player.played(), 1);
    EXPECT_GT(ticksCounted, 2900);
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace quorbital::testing
