/*
 * Turns volume percents into gains and makes changes glide. SetTarget may be called from any
 * thread. Apply, on the audio thread, moves current_ one step_ towards the target in each sample
 * frame while it scales that frame.
 */
#include "platform/gain_ramp.h"

#include <algorithm>
#include <cmath>

namespace quorbital {

namespace {

constexpr int32_t kVolumeFull = 100;

}  // namespace

float GainForVolume(int32_t percent) {
    // A volume of 50 gives 0.5 and then a gain of 0.25.
    const float v = static_cast<float>(std::clamp(percent, 0, kVolumeFull)) / kVolumeFull;
    return v * v;
}

GainRamp::GainRamp(int32_t rampFrames) { SetRampFrames(rampFrames); }

// Zero or negative frame counts become 1, so the change happens in a single frame.
void GainRamp::SetRampFrames(int32_t rampFrames) { step_ = 1.0f / static_cast<float>(std::max(rampFrames, 1)); }

void GainRamp::Apply(int16_t* samples, int32_t frames, int32_t channels) {
    const float target = Target();
    // At full gain with nothing to glide, the samples are left untouched.
    if (current_ == target && target == 1.0f) return;
    for (int32_t f = 0; f < frames; ++f) {
        if (current_ < target) current_ = std::min(current_ + step_, target);
        else if (current_ > target) current_ = std::max(current_ - step_, target);
        for (int32_t c = 0; c < channels; ++c) {
            int16_t& s = samples[f * channels + c];
            s = static_cast<int16_t>(std::lround(static_cast<float>(s) * current_));
        }
    }
}

}  // namespace quorbital
