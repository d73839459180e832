// A fingerprint of the game's state, taken by recordings every 100 ticks and
// compared when they are played back: the first difference stops the replay.
//
// The 64 bits are four 16-bit lanes, one per group of fields, so that a
// mismatch also tells which group went astray.
#pragma once

#include <cstdint>

#include "main_form.h"

namespace quorbital {

enum class StateGroup : int { Objects = 0, Game = 1, FrontEnd = 2, Random = 3 };
constexpr int kStateGroupCount = 4;

// What each group holds, as a message names it.
const char* StateGroupName(StateGroup group);

uint64_t StateHash(const MainForm& form);

// The first group whose lane differs between two hashes, or -1 when equal.
int FirstDifferingGroup(uint64_t expected, uint64_t actual);

}  // namespace quorbital
