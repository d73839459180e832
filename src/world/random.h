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
        return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
    }

    // The generator's whole state (recordings check it).
    uint64_t State() const { return state_; }

private:
    uint64_t state_ = 0x853C49E6748FEA9Bull;
};

}  // namespace quorbital
