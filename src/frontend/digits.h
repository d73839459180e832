// Numbers shown with a fixed number of digits and leading zeros, written into
// a text in place so that nothing is allocated.
#pragma once

#include <cstdint>

#include "render/game_text.h"

namespace quorbital {

// At least `digits` digits; a larger number keeps all of its own.
inline void AssignDigits(GameText& text, int32_t value, int32_t digits) {
    char reversed[16];
    int32_t n = 0;
    int64_t rest = value < 0 ? -static_cast<int64_t>(value) : value;
    do {
        reversed[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    while (n < digits) reversed[n++] = '0';
    text.Clear();
    if (value < 0) text.Append('-');
    while (n > 0) text.Append(reversed[--n]);
}

}  // namespace quorbital
