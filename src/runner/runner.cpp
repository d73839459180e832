#include "runner/runner.h"

namespace quorbital {

namespace {

constexpr double kSplashSeconds = 3.0;
constexpr double kSplashPollSeconds = 0.01;
constexpr double kIdleSeconds = 0.001;

int64_t SecondsToCounts(Platform& platform, double seconds) {
    return static_cast<int64_t>(seconds * static_cast<double>(platform.ClockFrequency()));
}

}  // namespace

InputContext CurrentInputContext(const MainForm& form) {
    InputContext context;
    if (form.timer1Interval != 0) {
        context.mode = InputMode::Play;
    } else if (form.timer3Interval != 0 && form.entryState == 1) {
        context.mode = InputMode::NameEntry;
        context.nameLength = form.entryName.Length();
        context.nameMax = kEntryNameMax;
    }
    return context;
}

bool RunTimerTick(MainForm& form) {
    // A tick never starts while another one runs (the pause loop lets events
    // through, but not ticks).
    if (form.tickRunning) return false;
    void (MainForm::*tick)() = nullptr;
    if (form.timer1Interval != 0) {
        tick = &MainForm::Timer1_Timer;
    } else if (form.timer2Interval != 0) {
        tick = &MainForm::Timer2_Timer;
    } else if (form.timer3Interval != 0) {
        tick = &MainForm::Timer3_Timer;
    }
    if (!tick) return false;
    form.tickRunning = true;
    PaceStats* pace = form.platform.Pace();
    const int64_t start = pace ? form.platform.ClockNow() : 0;
    (form.*tick)();
    if (pace) pace->TickRan(start, form.platform.ClockNow());
    form.tickRunning = false;
    return true;
}

bool StartUp(MainForm& form, Platform& platform) {
    // The splash's three seconds count from the start: opening the window and
    // the renderer, which can take half a second without a GPU, happen inside
    // them, as does decoding the pictures. The window keeps answering meanwhile.
    const int64_t end = platform.ClockNow() + SecondsToCounts(platform, kSplashSeconds);
    if (!form.Form1_Load()) return false;
    while (platform.ClockNow() < end) {
        if (!platform.PumpEvents()) return false;
        int32_t ignored;
        while (platform.NextKeyDown(ignored)) {
        }
        const int64_t next = platform.ClockNow() + SecondsToCounts(platform, kSplashPollSeconds);
        platform.WaitUntil(next < end ? next : end);
    }
    form.Form1_Timer();
    return !form.programEnded;
}

int RunLive(MainForm& form, Platform& platform) {
    if (!StartUp(form, platform)) return form.exitStatus;
    return PlayUntilEnd(form, platform);
}

int PlayUntilEnd(MainForm& form, Platform& platform) {
    while (!form.programEnded) {
        platform.SetInputContext(CurrentInputContext(form));
        if (!form.DoEvents()) {
            // The window was closed or the system asked us to stop.
            form.Unload();
            break;
        }
        if (form.programEnded) break;
        if (!RunTimerTick(form)) platform.WaitUntil(platform.ClockNow() + SecondsToCounts(platform, kIdleSeconds));
    }
    return form.exitStatus;
}

}  // namespace quorbital
