// A volume that glides: the audio thread scales samples by a gain that moves
// towards its target a little every sample frame, so turning the sound up,
// down or off never clicks.
#pragma once

#include <atomic>
#include <cstdint>

namespace quorbital {

// The gain for a volume in percent (0-100). Loudness is heard roughly as the
// square of the amplitude, so the steps of 10 % sound even.
float GainForVolume(int32_t percent);

class GainRamp {
public:
    // rampFrames: sample frames a change from silence to full takes.
    explicit GainRamp(int32_t rampFrames = 1);
    void SetRampFrames(int32_t rampFrames);
    // From any thread; the audio thread glides there.
    void SetTarget(float gain) { target_.store(gain, std::memory_order_relaxed); }
    float Target() const { return target_.load(std::memory_order_relaxed); }
    // Scales interleaved 16-bit samples in place. Only the audio thread calls it.
    void Apply(int16_t* samples, int32_t frames, int32_t channels);
    float Current() const { return current_; }

private:
    std::atomic<float> target_{1.0f};
    float current_ = 1.0f;
    float step_ = 1.0f;
};

}  // namespace quorbital
