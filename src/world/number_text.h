// Numbers written into a GameText in place, so the heads-up display can show
// the score and the galaxy without building strings during play.
#pragma once

#include <cstdint>

#include "render/game_text.h"

namespace quorbital {

// Appends value in decimal digits, padded with leading zeros to at least
// minDigits digits; a negative value gets its minus sign before the zeros.
inline void AppendNumber(GameText& text, int64_t value, int32_t minDigits = 1) {
    constexpr int32_t kMostDigits = 20;
    char digits[kMostDigits];
    int32_t count = 0;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && count < kMostDigits);
    while (count < minDigits && count < kMostDigits) digits[count++] = '0';
    if (value < 0) text.Append('-');
    while (count > 0) text.Append(digits[--count]);
}

}  // namespace quorbital
