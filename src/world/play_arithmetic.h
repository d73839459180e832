// The game's arithmetic rules, shared by the play tick's steps:
//   Int(v)      the largest whole number not above v (a draw like
//               Int(Rnd * 8 + 1) is worked out in single precision);
//   Nearest(v)  v stored into a whole number: to the nearest, halves to even.
// Real divisions such as galaxy / 3 are worked out in double precision.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorbital {

inline int32_t Int(float v) { return static_cast<int32_t>(std::floor(v)); }
inline int32_t Int(double v) { return static_cast<int32_t>(std::floor(v)); }

// A draw Int(Rnd * k + c) gives c to c + k - 1. Worked out in single
// precision, the sum rounds up to c + k itself at Rnd's very largest values
// (a ninth speed, a mineral picture past the last), so a draw is written
// with its largest value and held to it.
inline int32_t IntAtMost(float v, int32_t largest) { return std::min(Int(v), largest); }

// std::nearbyint rounds in the current mode, which is to nearest-even.
inline int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace quorbital
