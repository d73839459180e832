/*
 * Measures the pace from clock counts. FrameShown and Waited add up, within the current tick, the
 * time spent presenting and waiting. TickRan, called with the tick's start and end, converts the
 * start-to-start gap and the remaining work into microseconds and files them in the histograms.
 * Report reads percentiles from the histograms and compares CPU time with wall time.
 */
#include "platform/pace_stats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace quorbital {

namespace {

constexpr int64_t kBinMicros = 10;            // the histograms' resolution
constexpr int64_t kHistogramBins = 25000;     // a quarter of a second; longer ones share the last bin

double Ms(int64_t micros) { return static_cast<double>(micros) / 1000.0; }

void Describe(char* out, size_t size, const char* what, const DurationHistogram& h) {
    std::snprintf(out, size, "%s median %.2f ms, p99 %.2f ms, max %.2f ms", what, Ms(h.Percentile(0.5)),
                  Ms(h.Percentile(0.99)), Ms(h.Max()));
}

}  // namespace

// There are 25,001 bins: 25,000 of 10 microseconds each, plus one for everything longer.
DurationHistogram::DurationHistogram() : bins_(static_cast<size_t>(kHistogramBins) + 1, 0) {}

void DurationHistogram::Add(int64_t micros) {
    micros = std::max<int64_t>(micros, 0);
    // Negative durations count as 0. A duration of 1,234 microseconds goes to bin 123, and 300,000
    // goes to the last bin, 25,000.
    ++bins_[static_cast<size_t>(std::min(micros / kBinMicros, kHistogramBins))];
    ++count_;
    max_ = std::max(max_, micros);
}

int64_t DurationHistogram::Percentile(double share) const {
    if (count_ == 0) return 0;
    // share * count is rounded up to a whole sample, with at least one. With 200 samples, 0.99
    // asks for the 198th.
    const auto wanted = std::max<int64_t>(1, static_cast<int64_t>(share * static_cast<double>(count_) + 0.999999));
    int64_t seen = 0;
    for (size_t i = 0; i < bins_.size(); ++i) {
        seen += bins_[i];
        if (seen >= wanted)
            return i + 1 == bins_.size() ? max_ : std::min(static_cast<int64_t>(i) * kBinMicros, max_);
    }
    return max_;
}

PaceStats::PaceStats(int64_t clockFrequency) : frequency_(clockFrequency), made_(std::chrono::steady_clock::now()) {}

int64_t PaceStats::Micros(int64_t counts) const {
    // Counts become microseconds: at 1,000,000,000 counts per second, 16,666,667 counts is 16,666
    // microseconds. Without a clock frequency every duration is 0.
    return frequency_ > 0 ? counts * 1000000 / frequency_ : 0;
}

void PaceStats::FrameShown(int64_t counts) {
    present_.Add(Micros(counts));
    shownInTick_ += counts;
}

void PaceStats::Waited(int64_t counts) {
    waitedInTick_ += counts;
    ++waitsInTick_;
}

// A tick that sat in the pause loop waited once per pass; neither it nor the
// tick after it says anything about the pace of play.
void PaceStats::TickRan(int64_t start, int64_t end) {
    ++ticks_;
    // More than one wait means the tick sat in the pause loop.
    const bool plain = waitsInTick_ <= 1;
    if (plain) {
        if (lastStart_ >= 0) period_.Add(Micros(start - lastStart_));
        // Work is the tick's length less its frames and waits.
        work_.Add(Micros(end - start - shownInTick_ - waitedInTick_));
    }
    // After a paused tick, -1 keeps the next tick from measuring a period that spans the pause.
    lastStart_ = plain ? start : -1;
    shownInTick_ = waitedInTick_ = 0;
    waitsInTick_ = 0;
}

std::string PaceStats::Report(const char* extra) const {
    const double cpuSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - made_).count();
    char period[96], present[96], work[96], line[512];
    Describe(period, sizeof period, "tick period", period_);
    Describe(present, sizeof present, "present", present_);
    Describe(work, sizeof work, "tick work", work_);
    const double share = wallSeconds > 0 ? 100.0 * cpuSeconds / wallSeconds : 0.0;
    // extra is appended after "; " only when it is given.
    std::snprintf(line, sizeof line, "%lld ticks; %s; %s; %s; CPU %.2f s in %.2f s (%.0f %% of a core)%s%s",
                  static_cast<long long>(ticks_), period, present, work, cpuSeconds, wallSeconds, share,
                  extra ? "; " : "", extra ? extra : "");
    return line;
}

}  // namespace quorbital
