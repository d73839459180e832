// The game's one random generator: uniform single-precision values in [0, 1),
// the same sequence for the same seed on every machine.
#pragma once

#include <cstdint>

namespace quorbital {

class Random {
public:
    void Seed(uint32_t seed) { state_ = 0x853C49E6748FEA9Bull ^ (static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull); }

    // A value in [0, 1) with 24 bits of precision, the most a float holds exactly.
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        const uint32_t xorshifted = static_cast<uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
        const uint32_t rot = static_cast<uint32_t>(state_ >> 59u);
        const uint32_t bits = (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
        if (largestOneIn_ != 0 && bits % largestOneIn_ == 0) return kLargest;
        return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
    }

    // The generator's whole state (recordings check it).
    uint64_t State() const { return state_; }

    // The largest value it gives, 1 - 2^-24: where draws meet the top of
    // their ranges.
    static constexpr float kLargest = 16777215.0f / 16777216.0f;
    // For tests: from now on about one value in n is kLargest (every value
    // for 1; 0 turns it off), so that rare edges turn up in every run.
    void ForceLargest(uint32_t n) { largestOneIn_ = n; }

private:
    uint64_t state_ = 0x853C49E6748FEA9Bull;
    uint32_t largestOneIn_ = 0;
};

}  // namespace quorbital
