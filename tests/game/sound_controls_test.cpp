// The sound keys' effect on the settings.
#include <gtest/gtest.h>

#include "platform/sound_controls.h"

namespace quorbital::testing {
namespace {

TEST(SoundControls, VolumeStepsMoveBothTogetherWithinBoundsAndEndAMute) {
    Settings s;
    s.musicVolume = 95;
    s.soundVolume = 40;
    s.mute = true;
    // Stepping up from 95 and 40 clamps music at 100, gives sound 50 and clears the mute.
    StepVolume(s, kVolumeStep);
    EXPECT_EQ(s.musicVolume, 100);
    EXPECT_EQ(s.soundVolume, 50);
    EXPECT_FALSE(s.mute);
    // Six steps down take music from 100 to 40, while sound stops at 0 after five steps: each
    // volume is clamped on its own.
    for (int i = 0; i < 6; ++i) StepVolume(s, -kVolumeStep);
    EXPECT_EQ(s.musicVolume, 40);
    EXPECT_EQ(s.soundVolume, 0);
    ToggleMute(s);
    EXPECT_TRUE(s.mute);
    ToggleMute(s);
    EXPECT_FALSE(s.mute);
}

}  // namespace
}  // namespace quorbital::testing
