// Volume changes glide instead of jumping, so they never click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/gain_ramp.h"

namespace quorbital::testing {
namespace {

// A steady level of 30000 makes each step of the fall easy to bound: at 100 frames, 30000 / 100 =
// 300 per frame.
constexpr int16_t kLoud = 30000;

TEST(GainRamp, AChangeGlidesToItsTargetWithoutAJump) {
    constexpr int32_t kRamp = 100;
    GainRamp ramp(kRamp);
    std::vector<int16_t> stereo(2 * 300, kLoud);  // a steady full-scale level
    ramp.SetTarget(0.0f);
    ramp.Apply(stereo.data(), 300, 2);
    // The first output frame is compared with the unscaled level, so a jump at the very first
    // frame counts as well.
    int largestStep = std::abs(kLoud - stereo[0]);
    for (size_t i = 2; i < stereo.size(); i += 2) {
        largestStep = std::max(largestStep, std::abs(stereo[i] - stereo[i - 2]));
        // The samples are interleaved left and right, so i and i + 1 are the two channels of one
        // frame; the size is even, so i + 1 stays in range.
        EXPECT_EQ(stereo[i], stereo[i + 1]) << "both channels move together";
    }
    // Falling from 30000 to 0 over 100 frames allows about 300 per frame, and the + 1 leaves room
    // for rounding.
    EXPECT_LE(largestStep, kLoud / kRamp + 1) << "no click";
    // A ramp of 100 frames is over by frame 100, whose left sample sits at index 2 × 100 = 200.
    EXPECT_EQ(stereo[2 * kRamp], 0) << "silent once the ramp is over";
    EXPECT_EQ(stereo.back(), 0);
    EXPECT_EQ(ramp.Current(), 0.0f);

    std::vector<int16_t> more(50, kLoud);
    // The ramp goes on from the gain it ended at, 0, so this mono block rises toward 0.25 × 30000
    // = 7500 and never passes it.
    ramp.SetTarget(GainForVolume(50));
    ramp.Apply(more.data(), 50, 1);
    EXPECT_GT(more.back(), more.front());
    EXPECT_LT(more.back(), kLoud / 4 + 1);
}

TEST(GainRamp, FullVolumeLeavesSamplesAlone) {
    GainRamp ramp(64);
    std::vector<int16_t> samples = {-32768, -1, 0, 1, 32767};
    const auto before = samples;
    // With no SetTarget the gain stays at full, so even the extreme values come back unchanged.
    ramp.Apply(samples.data(), 5, 1);
    EXPECT_EQ(samples, before);
}

TEST(GainRamp, VolumeStepsAreEvenToTheEar) {
    EXPECT_EQ(GainForVolume(0), 0.0f);
    EXPECT_EQ(GainForVolume(100), 1.0f);
    // Halfway on the volume scale gives a quarter of the gain, not a half.
    EXPECT_FLOAT_EQ(GainForVolume(50), 0.25f);
    // Volumes outside 0 to 100 are clamped to the nearest end.
    EXPECT_EQ(GainForVolume(-5), 0.0f);
    EXPECT_EQ(GainForVolume(250), 1.0f);
}

}  // namespace
}  // namespace quorbital::testing

