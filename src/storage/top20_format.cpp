/*
 * Converts the top-20 table between TopEntry records and file bytes. Each record is the name
 * padded with spaces, two galaxy digits, and seven score digits holding the score times ten.
 */
#include "storage/top20_format.h"

#include <algorithm>

namespace quorbital {

namespace {

constexpr int32_t kScrambleModulus = 57;
constexpr int32_t kGalaxyDigits = 2;
constexpr int32_t kScoreDigits = 7;

void WriteDigits(int32_t value, int32_t digits, uint8_t* out) {
    // Fills from the right, so 7 in two digits is "07"; higher digits are dropped, which is why
    // FormatTop20 clamps first.
    for (int32_t i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<uint8_t>('0' + value % 10);
        value /= 10;
    }
}

bool ReadDigits(const uint8_t* in, int32_t digits, int32_t& value) {
    value = 0;
    for (int32_t i = 0; i < digits; ++i) {
        if (in[i] < '0' || in[i] > '9') return false;
        value = value * 10 + (in[i] - '0');
    }
    return true;
}

}  // namespace

// XOR with each byte's 1-based position modulo 57 undoes itself, so the same call scrambles and
// unscrambles.
void ScrambleTop20(uint8_t* bytes, int32_t count) {
    for (int32_t j = 1; j <= count; ++j) bytes[j - 1] ^= static_cast<uint8_t>(j % kScrambleModulus);
}

void FormatTop20(const TopEntry* entries, uint8_t* out) {
    for (int32_t k = 0; k < kTopRecordCount; ++k) {
        uint8_t* record = out + k * kTopRecordSize;
        const GameText& name = entries[k].name;
        for (int32_t c = 0; c < kTopNameWidth; ++c) record[c] = c < name.Length() ? name.Code(c) : ' ';
        WriteDigits(std::clamp(entries[k].galaxy, 0, 99), kGalaxyDigits, record + kTopNameWidth);
        // Scores beyond the field are kept at its largest value rather than
        // spilling into the next record.
        const int32_t score = std::clamp(entries[k].score, 0, kTopScoreLimit);
        // A score of 1234 is written as "0012340", and ParseTop20 reads its first six digits back
        // as 1234.
        WriteDigits(score * 10, kScoreDigits, record + kTopNameWidth + kGalaxyDigits);
    }
}

int32_t ParseTop20(const uint8_t* bytes, int32_t count, TopEntry* entries) {
    for (int32_t k = 0; k < kTopRecordCount; ++k) {
        const int32_t start = k * kTopRecordSize;
        // The last digit of the score (always 0) is not read.
        if (count < start + kTopRecordSize - 1) return k;
        const uint8_t* record = bytes + start;
        int32_t galaxy = 0, score = 0;
        if (!ReadDigits(record + kTopNameWidth, kGalaxyDigits, galaxy) ||
            !ReadDigits(record + kTopNameWidth + kGalaxyDigits, kScoreDigits - 1, score))
            return k;
        entries[k].name.Clear();
        for (int32_t c = 0; c < kTopNameWidth; ++c) entries[k].name.Append(static_cast<char>(record[c]));
        entries[k].galaxy = galaxy;
        entries[k].score = score;
    }
    return kTopRecordCount;
}

void DefaultTop20(TopEntry* entries) {
    constexpr const char* kNames[5] = {"turbo blaster zorgo", "orbital ultra nova", "quasar quick zeta",
                                       "rusty starcruiser", "nebula the drifter"};
    // Ranks 1-5, 6-10, 11-15, 16-18 and 19-20 share a name.
    constexpr int32_t kNameOfRank[kTopRecordCount] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                                      2, 2, 2, 2, 2, 3, 3, 3, 4, 4};
    for (int32_t rank = 1; rank <= kTopRecordCount; ++rank) {
        const int32_t fromBottom = kTopRecordCount + 1 - rank;
        TopEntry& e = entries[rank - 1];
        e.name.Assign(kNames[kNameOfRank[rank - 1]]);
        while (e.name.Length() < kTopNameWidth) e.name.Append(' ');  // as a read gives them
        // rank 1 has fromBottom 20: galaxy 10 and score 375 × 400 = 150000; rank 20 has galaxy 1
        // and score 375.
        e.galaxy = (fromBottom + 1) / 2;
        e.score = 375 * fromBottom * fromBottom;
    }
}

}  // namespace quorbital
