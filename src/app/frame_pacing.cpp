// Frame pacing: every tick waits a fixed time around the moment it shows its
// frame, so the game's speed is that wait plus the tick's own work.
#include <cmath>

#include "main_form.h"

namespace quorbital {

// Returns once at least `seconds` have passed since the call. The platform
// sleeps on the monotonic clock until just before the deadline and spins for
// the rest, so the wait is as exact as a busy loop without burning a core.
// No events are handled meanwhile.
void MainForm::WaitSeconds(double seconds) { WaitFrom(platform.ClockNow(), seconds); }

// The wait of a tick, with the frame shown inside it: the wait starts when
// the tick reaches it, the frame goes to the screen at once, and only the
// rest of the wait follows. Handing the frame to the screen is not the
// game's work, so it no longer lengthens the tick; a tick's own work still
// does. When showing takes the whole wait or longer, nothing more is waited.
void MainForm::ShowFrameInWait(double seconds) {
    const int64_t start = platform.ClockNow();
    Refresh();
    const int64_t shown = platform.ClockNow();
    WaitFrom(start, seconds);
    if (PaceStats* pace = platform.Pace()) pace->Waited(perfNow - shown);
}

// Returns once `seconds` have passed since the clock count `start`.
void MainForm::WaitFrom(int64_t start, double seconds) {
    waitElapsed = 0;
    perfStart = start;
    const int64_t deadline = perfStart + static_cast<int64_t>(std::ceil(seconds * static_cast<double>(perfFreq)));
    platform.WaitUntil(deadline);
    perfNow = platform.ClockNow();
    waitElapsed = static_cast<double>(perfNow - perfStart) / static_cast<double>(perfFreq);
}

}  // namespace quorbital
