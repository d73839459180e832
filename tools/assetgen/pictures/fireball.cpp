#include "pictures/fireball.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "pictures/blue_noise.h"
#include "pictures/glow_field.h"

namespace assetgen {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kBorder = 10.0f;  // the cloud thins out this far from the frame's edge

float SmoothStep(float a, float b, float x) { return Smooth(std::clamp((x - a) / (b - a), 0.0f, 1.0f)); }

// Fast at first, then slowing: blasts punch out and then billow.
float Growth(float t) { return 0.12f + 0.88f * (1 - std::exp(-5 * t)) / (1 - std::exp(-5.0f)); }

struct CloudPoint {
    float density;  // > 0 inside the cloud, higher towards its heart
    float age;      // animation share since the densest lobe here ignited
};

// Lobes merge softly: the densest one leads, and the age of the fire is
// blended between neighbours so a late burst does not show a seam.
CloudPoint Cloud(float x, float y, const BlastStyle& s, float t) {
    constexpr float kSharpness = 6.0f;
    float best = -1, weights = 0, ages = 0;
    uint32_t lobeSeed = s.seed;
    for (const Lobe& lobe : s.lobes) {
        ++lobeSeed;
        const float age = (t - lobe.delay) / (1 - lobe.delay);
        if (age < 0) continue;
        const float grow = Growth(age);
        const float radius = s.radius * lobe.size * grow;
        const float px = x - lobe.dx * (0.4f + 0.6f * grow), py = y - lobe.dy * (0.4f + 0.6f * grow);
        const float u = std::hypot(px, py) / radius;
        if (1 - u + s.turbulence <= std::max(best, 0.0f) - 0.5f) continue;  // too far to matter
        const float billow = Fbm(px / radius * s.noiseScale + 7.3f, py / radius * s.noiseScale, 0.8f + age * 1.3f,
                                 lobeSeed, 4);
        const float d = 1 - u + (billow - 0.5f) * 2 * s.turbulence;
        best = std::max(best, d);
        const float w = std::exp(kSharpness * std::min(d, 1.5f));
        weights += w;
        ages += w * age;
    }
    return {best, weights > 0 ? ages / weights : 0};
}

// The fire burns from white through yellow to orange; at its coolest it is
// still a fiery orange, from which it turns to smoke.
const ColorRamp kFire{{0.82f, 0.28f, 0.05f, 1}, {0.98f, 0.45f, 0.07f, 1}, {1.0f, 0.62f, 0.15f, 1},
                      {1.0f, 0.85f, 0.40f, 1}, {1.0f, 0.98f, 0.88f, 1}};
const Color kEmber{0.92f, 0.40f, 0.08f, 1};
const Color kSmoke{0.40f, 0.34f, 0.29f, 1};  // grey-brown
constexpr float kEmbers = 0.3f;  // below this heat the fire glows out into smoke

float Heat(const CloudPoint& c, float billow, const BlastStyle& s) {
    const float fire = std::pow(std::clamp(1 - c.age / s.coolBy, 0.0f, 1.0f), 0.6f);
    // The heart of the cloud burns longest; the rim is first to turn to smoke.
    // Billows flicker hotter and cooler while it burns; cold smoke stays cold.
    const float flicker = (billow - 0.5f) * 0.6f * std::min(1.0f, fire * 3);
    return fire * (0.25f + 1.0f * std::clamp(c.density / 0.8f, 0.0f, 1.0f) + s.heatBias) + flicker;
}

// Smoke is lit from the upper left: lighter on that side of the cloud and
// where a billow thins towards the light, darker in the shade; tufts and
// hollows keep it soft, and it dulls as it ages.
Color SmokeColor(float density, float towardLight, float side, float billow, float t) {
    const float lit = std::clamp(0.8f + (density - towardLight) * 2.0f + 0.35f * side, 0.55f, 1.45f);
    return Scale(kSmoke, lit * (0.75f + 0.5f * billow) * (1 - 0.2f * t));
}

// How much of the cloud is drawn here, 0 to 1. The rim is soft and broken by
// the tufts; from `erodeFrom` on the whole cloud thins, the thin parts first,
// so the thick tufts are the last wisps left.
float Coverage(float density, float tufts, float thin) {
    const float rim = SmoothStep(0.0f, 0.3f, density + (tufts - 0.5f) * 0.3f);
    const float thick = std::clamp((tufts - 0.35f) / 0.3f, 0.0f, 1.0f);
    return rim * std::clamp(1 - thin * (1.4f - 1.0f * thick), 0.0f, 1.0f);
}

void SetInside(Image& sheet, int top, int size, int x, int y, const Color& c) {
    if (x < 1 || y < 1 || x >= size - 1 || y >= size - 1) return;
    sheet.Set(x, top + y, {c.r, c.g, c.b, 1});
}

// Sparks fly out as short streaks, white-hot heads with orange tails, and
// cool to red as they slow.
void PaintSparks(Image& sheet, int top, int size, float cx, float cy, const BlastStyle& s, float t) {
    constexpr int kTail = 5;
    for (const Spark& spark : s.sparks) {
        if (t >= spark.life) continue;
        const float k = t / spark.life;
        const float dist = s.radius * spark.speed * (0.15f + 1.1f * (1 - (1 - k) * (1 - k)));
        const float dx = std::cos(spark.angle), dy = std::sin(spark.angle);
        const Color head = Mix({1, 1, 0.85f, 1}, {1.0f, 0.55f, 0.1f, 1}, k);
        const int tail = k < 0.6f ? kTail : 3;  // slowing sparks leave shorter trails
        for (int i = 0; i < tail; ++i) {
            const int x = static_cast<int>(std::floor(cx + dx * (dist - i)));
            const int y = static_cast<int>(std::floor(cy + dy * (dist - i)));
            SetInside(sheet, top, size, x, y, Mix(head, {0.75f, 0.2f, 0.03f, 1}, static_cast<float>(i) / tail));
        }
    }
}

}  // namespace

std::vector<Spark> ScatterSparks(int count, uint32_t seed) {
    Random random(seed);
    std::vector<Spark> sparks;
    for (int i = 0; i < count; ++i)
        sparks.push_back({random.Range(0, kTau), random.Range(0.7f, 1.25f), random.Range(0.35f, 0.7f)});
    return sparks;
}

void PaintBlast(Image& sheet, int top, int size, float cx, float cy, const BlastStyle& style, float t) {
    // The cloud on a grid of every second pixel, smooth enough to be
    // interpolated; the smoke's lighting then looks a few pixels towards the
    // light without working the cloud out again.
    constexpr int kGrid = 2;
    const int cells = size / kGrid + 2;
    std::vector<CloudPoint> grid(static_cast<size_t>(cells) * cells);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i)
            grid[static_cast<size_t>(j) * cells + i] = Cloud(i * kGrid + 0.5f - cx, j * kGrid + 0.5f - cy, style, t);
    std::vector<CloudPoint> cloud(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int i = x / kGrid, j = y / kGrid;
            const float fx = static_cast<float>(x % kGrid) / kGrid, fy = static_cast<float>(y % kGrid) / kGrid;
            auto at = [&](int a, int b) { return grid[static_cast<size_t>(b) * cells + a]; };
            auto lerp = [](const CloudPoint& a, const CloudPoint& b, float k) {
                return CloudPoint{a.density + (b.density - a.density) * k, a.age + (b.age - a.age) * k};
            };
            CloudPoint c = lerp(lerp(at(i, j), at(i + 1, j), fx), lerp(at(i, j + 1), at(i + 1, j + 1), fx), fy);
            const float edge = std::min(std::min(x + 0.5f, size - x - 0.5f), std::min(y + 0.5f, size - y - 0.5f));
            c.density -= 0.4f * (1 - std::clamp(edge / kBorder, 0.0f, 1.0f));
            cloud[static_cast<size_t>(y) * size + x] = c;
        }
    constexpr int kLightStep = 2;  // pixels up and left
    const float thin = SmoothStep(style.erodeFrom, 1.0f, t);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const CloudPoint& c = cloud[static_cast<size_t>(y) * size + x];
            if (c.density <= -0.15f) continue;
            const float px = x + 0.5f - cx, py = y + 0.5f - cy;
            const float tufts = Fbm(px * 0.07f, py * 0.07f, t * 2.5f, style.seed + 77, 4);
            const float heat = Heat(c, tufts, style);
            // Flame glows solid; only smoke thins out.
            const float glow = SmoothStep(kEmbers, kEmbers + 0.3f, heat);
            if (!Covered(x, y, Coverage(c.density, tufts, thin * (1 - glow)))) continue;
            Color col = kFire.At((heat - kEmbers) / (1 - kEmbers));
            if (heat < kEmbers) {
                const int lx = std::max(0, x - kLightStep), ly = std::max(0, y - kLightStep);
                const float toward = cloud[static_cast<size_t>(ly) * size + lx].density;
                const float side = std::clamp(-(px + py) / (1.41f * style.radius), -1.0f, 1.0f);
                col = Mix(SmokeColor(c.density, toward, side, tufts, t), kEmber,
                          SmoothStep(0.0f, 1.0f, std::max(0.0f, heat) / kEmbers));
            }
            sheet.Set(x, top + y, {col.r, col.g, col.b, 1});
        }
    PaintSparks(sheet, top, size, cx, cy, style, t);
}

void PaintShockRing(Image& sheet, int top, int size, float cx, float cy, float r, float fade, uint32_t seed) {
    // The wave is a glowing band that trails a soft glow inwards; it fades by
    // dimming and by losing coverage evenly all round, never by breaking into
    // dashes.
    const float width = 1.5f + 2.5f * fade;
    const Color hot = Mix({0.88f, 0.94f, 1.0f, 1}, {1.0f, 0.62f, 0.2f, 1}, std::min(1.0f, fade * 1.4f));
    const float strength = 1.0f - 0.8f * fade;
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            const float px = x + 0.5f - cx, py = y + 0.5f - cy;
            const float d = std::hypot(px, py);
            if (std::abs(d - r) > 5 * width + 4) continue;
            const float ux = px / std::max(d, 0.01f), uy = py / std::max(d, 0.01f);
            // A slight wobble and shimmer along the ring keep it from looking drawn with compasses.
            const float wobble = (ValueNoise(ux * 3 + 10, uy * 3 + 10, r * 0.03f, seed) - 0.5f) * 3;
            const float shimmer = 0.8f + 0.4f * ValueNoise(ux * 9 + 20, uy * 9 + 20, r * 0.05f, seed + 1);
            const float off = (d - r - wobble) / (d < r + wobble ? width * 2.2f : width);
            const float band = std::exp(-off * off);
            if (!Covered(x, y, band * strength * shimmer * 1.3f - 0.08f)) continue;
            const Color c = Mix(Scale(hot, 0.5f), hot, band);
            sheet.Set(x, top + y, {c.r, c.g, c.b, 1});
        }
}

std::vector<Spark> ScatterDebris(int count, uint32_t seed) {
    Random random(seed);
    std::vector<Spark> chunks;
    for (int i = 0; i < count; ++i)
        chunks.push_back({random.Range(0, kTau), random.Range(0.8f, 1.3f), random.Range(0.6f, 0.95f)});
    return chunks;
}

void PaintDebris(Image& sheet, int top, int size, float cx, float cy, float reach, const std::vector<Spark>& chunks,
                 float t) {
    for (size_t n = 0; n < chunks.size(); ++n) {
        const Spark& chunk = chunks[n];
        if (t >= chunk.life) continue;
        const float k = t / chunk.life;
        const float dist = reach * chunk.speed * (0.1f + 0.9f * (1 - (1 - k) * (1 - k) * (1 - k)));
        const float x = cx + std::cos(chunk.angle) * dist, y = cy + std::sin(chunk.angle) * dist;
        // A dark fragment glowing hot on the side facing the blast, cooling as it flies.
        const Color body = Mix({0.45f, 0.38f, 0.33f, 1}, {0.30f, 0.26f, 0.24f, 1}, k);
        const Color glow = Mix({1.0f, 0.8f, 0.4f, 1}, {0.8f, 0.25f, 0.05f, 1}, k);
        const int big = n % 3 == 0 ? 3 : 2;
        const int bx = static_cast<int>(std::floor(x)), by = static_cast<int>(std::floor(y));
        for (int j = 0; j < big; ++j)
            for (int i = 0; i < 2 + (big == 3 && j == 1 ? 1 : 0); ++i) SetInside(sheet, top, size, bx + i, by + j, body);
        const int hx = bx - static_cast<int>(std::lround(std::cos(chunk.angle)));
        const int hy = by - static_cast<int>(std::lround(std::sin(chunk.angle)));
        SetInside(sheet, top, size, hx, hy, glow);
    }
}

}  // namespace assetgen
