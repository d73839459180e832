/*
 * Sits in front of another platform and runs the game's clock in one of two ways. Unpaced, the
 * clock is a counter that only WaitUntil moves forward. Scaled, the clock is the pair gameBase_
 * and realBase_ plus a speed, and each speed or pause change re-anchors that pair so the clock
 * never jumps. Present calls are timed with the steady clock.
 */
#include "replay/paced_platform.h"

#include <chrono>
#include <cmath>

namespace quorbital {

namespace {

int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

PacedPlatform::PacedPlatform(Platform& inner, Pace pace) : inner_(inner), pace_(pace) {
    realBase_ = RealNow();
    gameBase_ = 0;
}

int64_t PacedPlatform::RealNow() {
    const int64_t frequency = inner_.ClockFrequency();
    // A frequency of kNanos needs no conversion, and a zero or negative one is taken as
    // nanoseconds, so the division never sees it.
    if (frequency == kNanos || frequency <= 0) return inner_.ClockNow();
    return static_cast<int64_t>(static_cast<double>(inner_.ClockNow()) * (static_cast<double>(kNanos) / frequency));
}

int64_t PacedPlatform::ClockNow() {
    if (pace_ == Pace::Unpaced) return simulated_;
    if (paused_) return gameBase_;
    return gameBase_ + static_cast<int64_t>(static_cast<double>(RealNow() - realBase_) * speed_);
}

void PacedPlatform::WaitUntil(int64_t count) {
    if (pace_ == Pace::Unpaced) {
        if (count > simulated_) simulated_ = count;
        return;
    }
    if (paused_) return;
    // Rounding up keeps the real wait from ending before the game's clock reaches count: at speed
    // 2, a deadline 1001 ns past gameBase_ waits until 501 ns past realBase_.
    const int64_t real = realBase_ + static_cast<int64_t>(std::ceil(static_cast<double>(count - gameBase_) / speed_));
    const int64_t frequency = inner_.ClockFrequency();
    inner_.WaitUntil(frequency == kNanos || frequency <= 0
                         ? real
                         : static_cast<int64_t>(static_cast<double>(real) * frequency / static_cast<double>(kNanos)));
}

void PacedPlatform::SetSpeed(double speed) {
    // The clock is read at the old speed before speed_ changes, so it carries on from the value it
    // had just reached.
    gameBase_ = ClockNow();
    realBase_ = RealNow();
    speed_ = speed;
}

void PacedPlatform::SetPaused(bool paused) {
    if (paused == paused_) return;
    gameBase_ = ClockNow();
    realBase_ = RealNow();
    paused_ = paused;
}

void PacedPlatform::Present(const Surface& frame) {
    const int64_t start = SteadyNanos();
    inner_.Present(frame);
    const int64_t took = SteadyNanos() - start;
    presentTotal_ += took;
    // Only the reserved room is filled, so timing never grows the vector mid-run; the total still
    // counts every frame.
    if (presentNanos_.size() < presentNanos_.capacity()) presentNanos_.push_back(took);
}

}  // namespace quorbital
