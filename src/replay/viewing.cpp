/*
 * Plays a recorded script through RunScript with one of two watchers: a ReplayViewer, which reads
 * keys between ticks and holds the last frame while paused, or a Timedemo, which brackets each
 * tick with steady-clock readings and subtracts the platform's present time. A Timedemo expects
 * Started, then TickStarts/TickEnds pairs, then Finished, before Report reads its totals.
 * ScriptTicks sizes the timing buffers before the run, and BestReplayFile finds the replay behind
 * the top-20 file's best entry.
 */
#include "replay/viewing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "replay/replay_files.h"

namespace quorbital {

namespace {

// Bounds for the replay speed: TakeKeys halves or doubles it and clamps here, so from x8 another +
// stays at x8.
constexpr double kSlowest = 0.5;
constexpr double kFastest = 8.0;
constexpr double kPausedRestSeconds = 0.016;
constexpr int64_t kMostTimedTicks = 50'000'000;  // room for timings: about a week of play

int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Spread {
    double median = 0, p99 = 0, max = 0;  // microseconds
};

// Takes the samples by value so sorting leaves the caller's vector in recorded order. Each
// percentile picks the sorted sample at index q*(n-1), truncated: with 101 samples the median is
// index 50 and p99 index 99; with one sample all three figures are that sample.
Spread SpreadOf(std::vector<int64_t> nanos) {
    Spread s;
    if (nanos.empty()) return s;
    std::sort(nanos.begin(), nanos.end());
    const auto at = [&](double q) { return nanos[static_cast<size_t>(q * static_cast<double>(nanos.size() - 1))] / 1000.0; };
    s.median = at(0.5);
    s.p99 = at(0.99);
    s.max = nanos.back() / 1000.0;
    return s;
}

}  // namespace

int WatchOrTime(MainForm& form, PacedPlatform& platform, const Script& script, bool timedemo, bool shown) {
    if (!timedemo) {
        ReplayViewer viewer(platform);
        return RunScript(form, platform, script, stdout, &viewer);
    }
    Timedemo timing(platform, ScriptTicks(script));
    const int status = RunScript(form, platform, script, stdout, &timing);
    std::printf("%s\n", timing.Report(shown).c_str());
    return status;
}

std::string BestReplayFile(const std::string& scoresFile) {
    int32_t score = 0, galaxy = 0;
    if (!ReadTopEntry(scoresFile, score, galaxy)) {
        std::fprintf(stderr, "quorbital: cannot read the top 20 in %s\n", scoresFile.c_str());
        return "";
    }
    std::string error;
    const std::string file = BestReplay(ReplaysFolder(), score, galaxy, error);
    if (file.empty()) std::fprintf(stderr, "quorbital: %s\n", error.c_str());
    return file;
}

int64_t ScriptTicks(const Script& script) {
    int64_t ticks = 0;
    for (const ScriptCommand& c : script.commands)
        if (c.op == ScriptOp::Tick) ticks += c.numbers[0];
    return ticks;
}

Timedemo::Timedemo(PacedPlatform& platform, int64_t expectedTicks) : platform_(platform) {
    // Room for the expected ticks plus 16, kept between 16 and kMostTimedTicks; TickEnds stores
    // samples only while they fit the capacity, so the vector never grows during the run.
    tickNanos_.reserve(static_cast<size_t>(std::clamp<int64_t>(expectedTicks + 16, 16, kMostTimedTicks)));
    platform_.ReservePresentTimes(static_cast<size_t>(std::clamp<int64_t>(3 * expectedTicks + 16, 16, kMostTimedTicks)));
}

void Timedemo::Started(MainForm&) {
    // Only what a tick does is timed: no copies of frames or lists of sounds.
    platform_.KeepFrames(false);
    platform_.SetSoundLog(false);
    runStart_ = SteadyNanos();
}

void Timedemo::TickStarts(MainForm&) {
    // Counts every call, nested passes included; only the outermost call starts a measurement.
    ++ticks_;
    if (inTick_) return;  // a pass of the pause loop inside the tick being timed
    inTick_ = true;
    presentAtStart_ = platform_.PresentTotal();
    tickStart_ = SteadyNanos();
}

void Timedemo::TickEnds(MainForm&) {
    if (!inTick_) return;
    inTick_ = false;
    // Elapsed time of the tick minus the present time added up during it: 900000 ns elapsed with
    // PresentTotal up by 700000 leaves 200000 ns of work.
    const int64_t took = SteadyNanos() - tickStart_ - (platform_.PresentTotal() - presentAtStart_);
    if (tickNanos_.size() < tickNanos_.capacity()) tickNanos_.push_back(took);
}

void Timedemo::Finished(MainForm&) { runEnd_ = SteadyNanos(); }

std::string Timedemo::Report(bool withPresent) const {
    const double seconds = static_cast<double>(runEnd_ - runStart_) / 1e9;
    const Spread work = SpreadOf(tickNanos_);
    char line[320];
    int n = std::snprintf(line, sizeof line,
                          "ticks %lld, %.2f s, %.0f ticks/s, tick work median %.0f us, p99 %.0f us, max %.0f us",
                          static_cast<long long>(ticks_), seconds, seconds > 0 ? static_cast<double>(ticks_) / seconds : 0.0,
                          work.median, work.p99, work.max);
    if (withPresent && n > 0 && static_cast<size_t>(n) < sizeof line) {
        const Spread present = SpreadOf(platform_.PresentTimes());
        std::snprintf(line + n, sizeof line - static_cast<size_t>(n),
                      ", present median %.0f us, p99 %.0f us, max %.0f us", present.median, present.p99, present.max);
    }
    return line;
}

bool ReplayViewer::TakeKeys() {
    int32_t key = 0;
    while (platform_.NextKeyDown(key)) {
        if (key == kKeyEsc) return false;
        if (key == kKeySpace) platform_.SetPaused(!platform_.Paused());
        if (key == kKeyPlus || key == kKeyMinus) {
            // Doubles or halves, then clamps: from x1, + gives x2, x4, x8, and at x0.5 another -
            // stays at x0.5.
            const double speed = std::clamp(key == kKeyPlus ? platform_.Speed() * 2 : platform_.Speed() / 2, kSlowest, kFastest);
            platform_.SetSpeed(speed);
            std::fprintf(stderr, "quorbital: replay at x%g\n", speed);
        }
    }
    return true;
}

bool ReplayViewer::KeepGoing(MainForm&) {
    if (!TakeKeys()) return false;
    Platform& real = platform_.inner();
    // While paused no tick runs; each pass pumps events, reads keys, shows the last frame through
    // the inner platform and rests, until space unpauses or Esc or a closed window returns false.
    while (platform_.Paused()) {
        // The last frame stays up and the window keeps answering.
        if (!platform_.PumpEvents() || !TakeKeys()) return false;
        if (!platform_.LastFrame().pixels.empty()) real.Present(platform_.LastFrame());
        real.WaitUntil(real.ClockNow() + static_cast<int64_t>(kPausedRestSeconds * static_cast<double>(real.ClockFrequency())));
    }
    return true;
}

}  // namespace quorbital
