// Watching and timing replays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "replay/paced_platform.h"
#include "runner/script_runner.h"

namespace quorbital {

// Times every tick of a replay run as fast as it can go: the tick's own
// work, without the time spent showing its frames.
class Timedemo : public ScriptRunWatcher {
public:
    Timedemo(PacedPlatform& platform, int64_t expectedTicks);
    bool PrivateScores() override { return true; }
    void Started(MainForm& form) override;
    void TickStarts(MainForm& form) override;
    void TickEnds(MainForm& form) override;
    void Finished(MainForm& form) override;
    // "ticks 52340, 4.21 s, 12432 ticks/s, tick work median 61 us, p99 190 us, max 420 us"
    std::string Report(bool withPresent) const;

private:
    PacedPlatform& platform_;
    std::vector<int64_t> tickNanos_;
    int64_t ticks_ = 0;
    int64_t tickStart_ = 0, presentAtStart_ = 0;
    bool inTick_ = false;
    int64_t runStart_ = 0, runEnd_ = 0;
};

// A replay in the window: Esc leaves, space pauses, + and - change the speed
// (x0.5 to x8). Every other key is ignored: the game only gets the recording's.
class ReplayViewer : public ScriptRunWatcher {
public:
    explicit ReplayViewer(PacedPlatform& platform) : platform_(platform) {}
    bool PrivateScores() override { return true; }
    bool KeepGoing(MainForm& form) override;

private:
    bool TakeKeys();  // false on Esc
    PacedPlatform& platform_;
};

// Plays a replay: watched in the window, or timed (printing one line of
// timings). Returns the exit status: 3 when a check finds the game elsewhere.
int WatchOrTime(MainForm& form, PacedPlatform& platform, const Script& script, bool timedemo, bool shown);

// The replay of the top-20 file's best entry, or "" after saying why not.
std::string BestReplayFile(const std::string& scoresFile);

// The ticks a script runs, to make room for their timings beforehand.
int64_t ScriptTicks(const Script& script);

}  // namespace quorbital
