/*
 * Applies the sound keys by changing the player's Settings in place.
 */
#include "platform/sound_controls.h"

#include <algorithm>

namespace quorbital {

void StepVolume(Settings& settings, int32_t step) {
    // Each channel is clamped on its own: music at 95 stepped by 10 gives 100.
    settings.musicVolume = std::clamp(settings.musicVolume + step, 0, kVolumeMax);
    settings.soundVolume = std::clamp(settings.soundVolume + step, 0, kVolumeMax);
    settings.mute = false;
}

void ToggleMute(Settings& settings) { settings.mute = !settings.mute; }

}  // namespace quorbital
