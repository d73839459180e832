/*
 * Draws the spiked ball by marching straight rays down the z axis through a 3-D distance field: a
 * sphere joined with twelve tapered cones along tilted icosahedron directions. Shape returns the
 * nearest surface and how far out along a spike it lies. NormalAt takes the gradient of Shape, and
 * ShadeBall brightens spikes towards their tips. Each pixel averages 4 x 4 rays, and the finished
 * frame gets the dark rim.
 */
#include "pictures/spiked_ball.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pictures/lit_surface.h"
#include "pictures/sprite_rim.h"

namespace assetgen {
namespace {

constexpr float kBall = 7.4f;       // radius of the ball
constexpr float kSpikeBase = 4.8f;  // spikes start inside the ball
constexpr float kSpikeTip = 14.6f;  // and reach almost to the frame's edge
constexpr float kSpikeWidth = 2.7f; // radius of a spike where it starts

// The twelve corners of an icosahedron, tipped so that the outline shows
// spikes all round and a few point at the viewer.
std::array<Vec3, 12> SpikeDirections() {
    const float g = 1.618034f;
    const std::array<Vec3, 12> raw{{{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                                    {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}}};
    std::array<Vec3, 12> out;
    const float a = 0.35f, b = 0.6f;
    for (size_t i = 0; i < raw.size(); ++i) {
        Vec3 v = Normalize(raw[i]);
        v = {v.x * std::cos(a) - v.z * std::sin(a), v.y, v.x * std::sin(a) + v.z * std::cos(a)};
        v = {v.x, v.y * std::cos(b) - v.z * std::sin(b), v.y * std::sin(b) + v.z * std::cos(b)};
        out[i] = v;
    }
    return out;
}

struct Hit {
    float distance;
    float spikeReach;  // 0 on the ball, up to 1 at a spike's tip
};

Hit Shape(Vec3 p, const std::array<Vec3, 12>& spikes) {
    Hit best{std::sqrt(Dot(p, p)) - kBall, 0};
    for (const Vec3& a : spikes) {
        const float t = Dot(p, a);
        // Points whose projection on this spike's axis is below 3.8 are skipped for it.
        if (t < kSpikeBase - 1) continue;
        const Vec3 axis = p - a * t;
        const float q = std::sqrt(Dot(axis, axis));
        // 2.7 up to t = 4.8, tapering linearly to 0 at t = 14.6.
        const float radius = kSpikeWidth * std::clamp((kSpikeTip - t) / (kSpikeTip - kSpikeBase), 0.0f, 1.0f);
        float d = (q - radius) * 0.97f;  // the cone's side, slightly under-stepped
        // Past the tip, the nearest surface is the tip point itself.
        if (t > kSpikeTip) d = std::sqrt(Dot(p - a * kSpikeTip, p - a * kSpikeTip));
        // Union by minimum; reach is 0 within the ball's radius, and t = 11 gives (11 - 7.4) / 7.2
        // = 0.5.
        if (d < best.distance) best = {d, std::clamp((t - kBall) / (kSpikeTip - kBall), 0.0f, 1.0f)};
    }
    return best;
}

Vec3 NormalAt(Vec3 p, const std::array<Vec3, 12>& spikes) {
    constexpr float e = 0.05f;
    return Normalize({Shape({p.x + e, p.y, p.z}, spikes).distance - Shape({p.x - e, p.y, p.z}, spikes).distance,
                      Shape({p.x, p.y + e, p.z}, spikes).distance - Shape({p.x, p.y - e, p.z}, spikes).distance,
                      Shape({p.x, p.y, p.z + e}, spikes).distance - Shape({p.x, p.y, p.z - e}, spikes).distance});
}

const Finish kShell{{0.30f, 0.85f, 0.22f, 1}, 0.38f, 0.70f, 0.9f, 24, 0.25f};

// The spikes glow hotter towards their tips.
Color ShadeBall(Vec3 normal, float reach) {
    Color c = ShadeFinish(kShell, normal);
    const float glow = std::sqrt(reach);
    // glow = sqrt(reach), so reach 0.25 adds 0.175, 0.225 and 0.04 to red, green and blue before
    // clamping at 1.
    return {std::min(1.0f, c.r + 0.35f * glow), std::min(1.0f, c.g + 0.45f * glow), std::min(1.0f, c.b + 0.08f * glow), 1};
}

}  // namespace

Image MakeSpikedBall(int size) {
    const std::array<Vec3, 12> spikes = SpikeDirections();
    constexpr int kSub = 4;
    Image frame(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color sum{0, 0, 0, 0};
            int covered = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    // Each ray starts one unit beyond the farthest tip and moves towards -z.
                    Vec3 p{x + (i + 0.5f) / kSub - size / 2.0f, y + (j + 0.5f) / kSub - size / 2.0f, kSpikeTip + 1};
                    // A ray that runs out of steps or passes the back tip counts as a miss.
                    for (int step = 0; step < 64 && p.z > -kSpikeTip - 1; ++step) {
                        const Hit h = Shape(p, spikes);
                        if (h.distance < 0.02f) {
                            const Color c = ShadeBall(NormalAt(p, spikes), h.spikeReach);
                            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                            ++covered;
                            break;
                        }
                        // The 0.02 floor keeps the ray moving where the distance is tiny or
                        // negative.
                        p.z -= std::max(h.distance, 0.02f);
                    }
                }
            // At least 8 of the 16 rays must hit, and the colour averages only the hits.
            if (covered * 2 >= kSub * kSub) frame.Set(x, y, {sum.r / covered, sum.g / covered, sum.b / covered, 1});
        }
    return WithDarkRim(frame);
}

}  // namespace assetgen
