// The top-20 file's format: 20 records of 30 bytes, each the name padded to
// 21 characters, the galaxy in two digits and ten times the score in seven,
// every byte scrambled by XOR with its position (from 1) modulo 57.
#pragma once

#include <cstdint>

#include "render/game_text.h"

namespace quorbital {

constexpr int32_t kTopRecordCount = 20;
constexpr int32_t kTopRecordSize = 30;
constexpr int32_t kTopFileSize = kTopRecordCount * kTopRecordSize;  // 600 bytes
constexpr int32_t kTopNameWidth = 21;
constexpr int32_t kTopScoreLimit = 999999;  // the most the seven-digit field holds

struct TopEntry {
    GameText name;
    int32_t galaxy = 0;
    int32_t score = 0;
};

// The same operation scrambles and unscrambles.
void ScrambleTop20(uint8_t* bytes, int32_t count);

// The 600 plain bytes of a table (ranks 1..20 in entries[0..19]).
void FormatTop20(const TopEntry* entries, uint8_t* out);

// Reads the plain bytes into entries. Returns how many records were read
// before the first one that is not a record (a field that is not a number, or
// the file ends); 20 when the whole table is sound.
int32_t ParseTop20(const uint8_t* bytes, int32_t count, TopEntry* entries);

// The table a new installation starts with.
void DefaultTop20(TopEntry* entries);

}  // namespace quorbital
