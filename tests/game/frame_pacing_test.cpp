// Frame pacing on the headless platform's simulated clock: showing a frame
// takes as long as the test says, work takes as long as the test advances
// the clock, and the tick's period is read off the clock.
#include "play_scene.h"

namespace quorbital::testing {
namespace {

constexpr int64_t kMs = 1000000;  // clock counts of the headless platform
constexpr int64_t kTickWaitCounts = 12 * kMs;

struct PacingCase {
    const char* name;
    int64_t workBefore;   // the tick's own work before it reaches the wait
    int64_t presentCost;  // showing the frame
    int64_t expectedPeriod;
};

TEST(FramePacing, ShowingTheFrameIsInsideTheWaitAndWorkIsNot) {
    const PacingCase cases[] = {
        {"instant screen", 0, 0, 12 * kMs},
        {"slow screen", 0, 5 * kMs, 12 * kMs},
        {"screen as slow as the wait", 0, 12 * kMs, 12 * kMs},
        {"screen slower than the wait", 0, 20 * kMs, 20 * kMs},
        {"busy tick", 30 * kMs, 5 * kMs, 42 * kMs},
        {"busy tick, slower screen", 30 * kMs, 20 * kMs, 50 * kMs},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlatform platform;
        platform.presentCost = c.presentCost;
        MainForm form(platform, GamePaths{"", ""});
        form.perfFreq = platform.ClockFrequency();
        const int64_t start = platform.ClockNow();
        platform.Advance(c.workBefore);
        form.ShowFrameInWait(kTickWait);
        EXPECT_EQ(platform.ClockNow() - start, c.expectedPeriod);
        EXPECT_EQ(platform.presentCount, 1);
        EXPECT_EQ(form.perfStart, start + c.workBefore);  // the wait starts where the tick reaches it
        EXPECT_GE(form.waitElapsed, kTickWait);
    }
}

// Every timer and the pause loop: with a screen that takes 5 ms to show a
// frame, a tick that does no work of its own still takes exactly the 12 ms
// wait, and shows its frame once.
class TickPeriodTest : public PlayTest {
protected:
    void SetUp() override {
        StartPlay();
        platform.presentCost = 5 * kMs;
    }
    int64_t TimedTick() {
        const int64_t start = platform.ClockNow();
        const int presents = platform.presentCount;
        Tick();
        EXPECT_EQ(platform.presentCount - presents, 1);
        return platform.ClockNow() - start;
    }
    void Run(int timer) {
        form->timer1Interval = timer == 1 ? 1 : 0;
        form->timer2Interval = timer == 2 ? 1 : 0;
        form->timer3Interval = timer == 3 ? 1 : 0;
    }
};

TEST_F(TickPeriodTest, PlayTick) {
    Run(1);
    EXPECT_EQ(TimedTick(), kTickWaitCounts);
    EXPECT_EQ(TimedTick(), kTickWaitCounts);
}

TEST_F(TickPeriodTest, MenuTick) {
    Run(2);
    form->menuActive = kTrue;
    form->screenId = kScreenMenu;
    EXPECT_EQ(TimedTick(), kTickWaitCounts);
    EXPECT_EQ(TimedTick(), kTickWaitCounts);
}

TEST_F(TickPeriodTest, NameEntryTick) {
    Run(3);
    form->menuActive = kTrue;
    form->entryState = 1;
    EXPECT_EQ(TimedTick(), kTickWaitCounts);
    EXPECT_EQ(TimedTick(), kTickWaitCounts);
}

TEST_F(TickPeriodTest, EachPassOfThePauseLoop) {
    Run(1);
    CountingPump pump(*form);
    pump.passLimit = 4;  // the fourth pass hears the program end
    form->eventPump = &pump;
    form->paused = kTrue;
    const int64_t start = platform.ClockNow();
    Tick();
    form->eventPump = nullptr;
    // The tick's own frame and then one for each of the three passes that went on.
    EXPECT_EQ(platform.ClockNow() - start, 4 * kTickWaitCounts);
}

}  // namespace
}  // namespace quorbital::testing
