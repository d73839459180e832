// The game's arithmetic rules, shared by the play tick's steps:
//   Int(v)      the largest whole number not above v (a draw like
//               Int(Rnd * 8 + 1) is worked out in single precision);
//   Nearest(v)  v stored into a whole number: to the nearest, halves to even.
// Real divisions such as galaxy / 3 are worked out in double precision.
#pragma once

#include <cmath>
#include <cstdint>

namespace quorbital {

inline int32_t Int(float v) { return static_cast<int32_t>(std::floor(v)); }
inline int32_t Int(double v) { return static_cast<int32_t>(std::floor(v)); }

// std::nearbyint rounds in the current mode, which is to nearest-even.
inline int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace quorbital
