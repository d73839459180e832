/*
 * Builds a 32 by 32 blue-noise threshold mask by void and cluster and tiles it over the plane.
 * Mask builds it once, as a function-local static, on first use. The build seeds a tenth of the
 * cells from a fixed-seed Random, relaxes them, then ranks every cell. BlueNoise returns each rank
 * scaled into (0, 1), so the mask is the same on every run.
 */
#include "pictures/blue_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "noise.h"

namespace assetgen {
namespace {

constexpr int kSize = 32;
constexpr int kCells = kSize * kSize;
constexpr float kSigma = 1.5f;  // the void-and-cluster filter's reach, pixels

// Void and cluster: every cell is ranked by how far it lies from the cells
// ranked before it, measured through a Gaussian on the wrapped-around tile.
class VoidAndCluster {
public:
    // Distances wrap round the tile, so an offset of 31 counts as 1 and the energy treats the tile
    // as a torus.
    VoidAndCluster() {
        for (int dy = 0; dy < kSize; ++dy)
            for (int dx = 0; dx < kSize; ++dx) {
                const int wx = std::min(dx, kSize - dx), wy = std::min(dy, kSize - dy);
                kernel_[static_cast<size_t>(dy * kSize + dx)] =
                    std::exp(-static_cast<float>(wx * wx + wy * wy) / (2 * kSigma * kSigma));
            }
    }

    std::vector<float> Thresholds() {
        SeedAndRelax();
        std::vector<int> rank(kCells, -1);
        const std::array<bool, kCells> seed = on_;
        const std::array<float, kCells> seedEnergy = energy_;
        // Rank the seed's cells from the tightest cluster down.
        int ones = Count();
        // The first cell removed gets the highest rank: with 102 seed cells, ranks run from 101
        // down to 0.
        for (int r = ones - 1; r >= 0; --r) {
            const int c = Extreme(true);
            Toggle(c);
            rank[static_cast<size_t>(c)] = r;
        }
        // Phase one emptied the tile, so the seed pattern and its energies are restored before
        // filling.
        on_ = seed;
        energy_ = seedEnergy;
        // Then fill the largest voids, one after another.
        for (int r = ones; r < kCells; ++r) {
            const int c = Extreme(false);
            Toggle(c);
            rank[static_cast<size_t>(c)] = r;
        }
        std::vector<float> out(kCells);
        // Rank 0 maps to 0.5/1024 and rank 1023 to 1023.5/1024, so thresholds never reach 0 or 1.
        for (int i = 0; i < kCells; ++i) out[static_cast<size_t>(i)] = (rank[static_cast<size_t>(i)] + 0.5f) / kCells;
        return out;
    }

private:
    // Adds or removes the cell's kernel over the whole tile, which takes 1024 updates per toggle.
    void Toggle(int cell) {
        const float sign = on_[static_cast<size_t>(cell)] ? -1.0f : 1.0f;
        on_[static_cast<size_t>(cell)] = !on_[static_cast<size_t>(cell)];
        const int cx = cell % kSize, cy = cell / kSize;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int dx = (x - cx + kSize) % kSize, dy = (y - cy + kSize) % kSize;
                energy_[static_cast<size_t>(y * kSize + x)] += sign * kernel_[static_cast<size_t>(dy * kSize + dx)];
            }
    }
    // The set cell with the most energy (tightest cluster) or the empty cell
    // with the least (largest void).
    int Extreme(bool set) const {
        int best = -1;
        for (int i = 0; i < kCells; ++i) {
            if (on_[static_cast<size_t>(i)] != set) continue;
            if (best < 0) { best = i; continue; }
            const float e = energy_[static_cast<size_t>(i)], b = energy_[static_cast<size_t>(best)];
            // The comparison is strict, so ties go to the lowest index; the result is -1 when no
            // cell matches.
            if (set ? e > b : e < b) best = i;
        }
        return best;
    }
    int Count() const { return static_cast<int>(std::count(on_.begin(), on_.end(), true)); }

    void SeedAndRelax() {
        Random random(4217);
        // Places kCells / 10 = 102 distinct cells; a draw that lands on a set cell is retried.
        for (int placed = 0; placed < kCells / 10;) {
            const int c = random.Int(0, kCells - 1);
            if (on_[static_cast<size_t>(c)]) continue;
            Toggle(c);
            ++placed;
        }
        // Moves the tightest cluster's cell into the largest void. It stops when the void found is
        // the cell just lifted, since then no move helps; the guard caps this at 4096 rounds.
        for (int guard = 0; guard < kCells * 4; ++guard) {
            const int cluster = Extreme(true);
            Toggle(cluster);
            const int gap = Extreme(false);
            Toggle(gap);
            if (gap == cluster) break;
        }
    }

    std::array<float, kCells> kernel_{};
    std::array<float, kCells> energy_{};
    std::array<bool, kCells> on_{};
};

const std::vector<float>& Mask() {
    static const std::vector<float> mask = VoidAndCluster().Thresholds();
    return mask;
}

}  // namespace

float BlueNoise(int x, int y) {
    // Wraps negatives as well: x = -1 gives 31.
    const int mx = ((x % kSize) + kSize) % kSize, my = ((y % kSize) + kSize) % kSize;
    return Mask()[static_cast<size_t>(my * kSize + mx)];
}

}  // namespace assetgen
