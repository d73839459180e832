// The player's sound keys: F7 and F8 step the overall volume, F9 mutes.
#pragma once

#include <cstdint>

#include "storage/settings_file.h"

namespace quorbital {

constexpr int32_t kVolumeStep = 10;  // percent per press of F7 or F8

// Moves music and effects together by step percent (within 0-100). Changing
// the volume also ends a mute: the player wants to hear the change.
void StepVolume(Settings& settings, int32_t step);

void ToggleMute(Settings& settings);

}  // namespace quorbital
