// Deterministic randomness for the generators: a seeded generator and smooth
// value noise. Everything the generator draws depends only on these seeds.
#pragma once

#include <cmath>
#include <cstdint>

namespace assetgen {

class Random {
public:
    // The seed is scaled and offset into the state, so equal seeds always replay the same
    // sequence.
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        // Steps the state by a fixed increment, wrapping modulo 2^64, then scrambles the new state
        // with xor-shifts and multiplies.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Takes the top 24 bits over 2^24. A float holds them exactly, so results are multiples of
    // 1/16777216 in [0, 1) and never 1.
    float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    // Int(14, 26) gives 14 + Next() % 13; lo must not exceed hiInclusive.
    int Int(int lo, int hiInclusive) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiInclusive - lo + 1)); }

private:
    uint64_t state_;
};

// Hash of integer lattice coordinates to [0, 1).
inline float Hash3(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x27d4eb2dU;
    h ^= static_cast<uint32_t>(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xc2b2ae35U;
    h = (h << 11) | (h >> 21);
    h ^= static_cast<uint32_t>(z) * 0x165667b1U;
    h ^= h >> 15; h *= 0x2c1b3c6dU; h ^= h >> 12; h *= 0x297a2d39U; h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// 3t^2 - 2t^3 has zero slope at both ends, so cells join without creases; Smooth(0.25) = 0.15625.
inline float Smooth(float t) { return t * t * (3 - 2 * t); }

// Trilinear value noise in [0, 1).
inline float ValueNoise(float x, float y, float z, uint32_t seed) {
    // Uses floor, not truncation: x = -0.3 gives cell -1 and fraction 0.7.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y)),
              zi = static_cast<int>(std::floor(z));
    const float fx = Smooth(x - xi), fy = Smooth(y - yi), fz = Smooth(z - zi);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float c[2][2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) c[dz][dy][dx] = Hash3(xi + dx, yi + dy, zi + dz, seed);
    const float x00 = lerp(c[0][0][0], c[0][0][1], fx), x01 = lerp(c[0][1][0], c[0][1][1], fx);
    const float x10 = lerp(c[1][0][0], c[1][0][1], fx), x11 = lerp(c[1][1][0], c[1][1][1], fx);
    return lerp(lerp(x00, x01, fy), lerp(x10, x11, fy), fz);
}

// Fractal sum of octaves, normalised to [0, 1).
inline float Fbm(float x, float y, float z, uint32_t seed, int octaves = 5) {
    float sum = 0, amp = 1, norm = 0, freq = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave doubles the frequency, halves the weight and offsets the seed by 131.
        sum += amp * ValueNoise(x * freq, y * freq, z * freq, seed + static_cast<uint32_t>(i) * 131u);
        norm += amp;
        amp *= 0.5f;
        freq *= 2.0f;
    }
    // norm is the sum of the weights, 1.9375 for five octaves, which makes this a weighted
    // average.
    return sum / norm;
}

}  // namespace assetgen
