// The game's pace as measured while it runs (`--stats`): how long each tick
// took from start to start, how long showing a frame took, and how long the
// tick's own work took (the tick less its wait and its frames). Kept in
// fixed-size histograms made once, so that measuring allocates nothing while
// a game is played.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace quorbital {

// Durations in microseconds, to 10 microseconds up to a quarter of a second,
// and exact at the maximum.
class DurationHistogram {
public:
    DurationHistogram();
    void Add(int64_t micros);
    int64_t Count() const { return count_; }
    int64_t Max() const { return max_; }
    // The duration (to the bin's lower edge) that `share` (0 to 1) of the
    // samples do not exceed; 0 without samples.
    int64_t Percentile(double share) const;

private:
    std::vector<int64_t> bins_;  // one per 10 microseconds; the last holds all longer ones
    int64_t count_ = 0;
    int64_t max_ = 0;
};

class PaceStats {
public:
    // Starts the wall clock of the report.
    explicit PaceStats(int64_t clockFrequency);

    // Called by the platform and the game as things happen (clock counts).
    void FrameShown(int64_t counts);
    void Waited(int64_t counts);
    void TickRan(int64_t start, int64_t end);

    int64_t Ticks() const { return ticks_; }
    const DurationHistogram& Period() const { return period_; }
    const DurationHistogram& Present() const { return present_; }
    const DurationHistogram& Work() const { return work_; }

    // One line: ticks, median, 99th percentile and maximum of the period, the
    // present and the work, then the process's CPU time over the time since
    // the stats were made, and `extra` (what shows the frames) when given.
    std::string Report(const char* extra = nullptr) const;

private:
    int64_t Micros(int64_t counts) const;

    int64_t frequency_;
    std::chrono::steady_clock::time_point made_;
    int64_t ticks_ = 0;
    int64_t lastStart_ = -1;  // -1: the next tick has no period to measure
    int64_t shownInTick_ = 0;
    int64_t waitedInTick_ = 0;
    int waitsInTick_ = 0;
    DurationHistogram period_, present_, work_;
};

}  // namespace quorbital
