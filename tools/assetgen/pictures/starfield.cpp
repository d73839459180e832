/*
 * Paints star fields, star clusters and distant galaxies by adding light into an Image. PaintStars
 * lays down faint and medium points, PaintBrightStars adds large crossed stars, and
 * PaintStarCluster scatters points and a few crossed stars around a centre; all of them draw
 * through PaintPoint or PaintBrightStar. Each painter seeds its own Random. StarColour draws from
 * the same stream as the placement, so any change in the order or number of draws moves every
 * later star.
 */
#include "pictures/starfield.h"

#include <cmath>

#include "noise.h"
#include "pictures/paint_tools.h"

namespace assetgen {

namespace {

// A star's colour from a random temperature; warmth tips the field towards
// yellow and orange suns.
Color StarColour(Random& random, float warmth) {
    const Color blue{0.72f, 0.82f, 1.0f, 1}, white{1, 1, 1, 1}, yellow{1.0f, 0.9f, 0.72f, 1},
        orange{1.0f, 0.72f, 0.48f, 1};
    // Example: a uniform draw of 0.4 with warmth 0.5 gives 0.3 + 0.25 - 0.12 = 0.43, which falls
    // in the white-to-yellow band at (0.43 - 0.33) / 0.42 ≈ 0.24. With warmth 0, t stays below
    // 0.63, so no star turns orange.
    const float t = Clamp01(random.Uniform() * 0.75f + warmth * 0.5f - 0.12f);
    // The three bands meet at 0.33 and 0.75 with equal colours, so the scale has no jumps.
    if (t < 0.33f) return Mix(blue, white, t / 0.33f);
    if (t < 0.75f) return Mix(white, yellow, (t - 0.33f) / 0.42f);
    return Mix(yellow, orange, (t - 0.75f) / 0.25f);
}

// A random spot for a star, drawn towards the band when the field has one.
void PickPlace(Random& random, const StarFieldStyle& s, float width, float maxY, float& x, float& y,
               bool inBand) {
    // This is rejection sampling with at most 40 tries. If every try is rejected, the last spot
    // drawn is kept, so a star is always placed.
    for (int tries = 0; tries < 40; ++tries) {
        x = random.Range(0, width);
        y = random.Range(0, maxY);
        if (!inBand || !s.band) return;
        // Spots where StarBandWeight is higher pass this test more often, which is what crowds
        // stars into the band.
        if (random.Uniform() < StarBandWeight(*s.band, x, y)) return;
    }
}


}  // namespace

void PaintPoint(Image& image, float x, float y, const Color& c, float intensity, float sigma) {
    // The window reaches 3 sigma. For sigma 0.45, ceil(1.35) = 2, so a 5 x 5 block of pixels is
    // lit.
    const int reach = static_cast<int>(std::ceil(sigma * 3));
    // Only the window is centred on the rounded pixel; the falloff uses the exact position, so
    // sub-pixel offsets still show.
    const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
    const float norm = 1.0f / (2 * sigma * sigma);
    for (int py = iy - reach; py <= iy + reach; ++py)
        for (int px = ix - reach; px <= ix + reach; ++px) {
            const float dx = px - x, dy = py - y;
            // The profile is not normalised: intensity is the peak value, so the total light grows
            // with sigma squared.
            AddLight(image, px, py, c, intensity * std::exp(-(dx * dx + dy * dy) * norm));
        }
}


void PaintBrightStar(Image& image, float x, float y, const Color& colour, float size) {
    // For size 1 the window reaches 16 pixels on each side, enough for the rays of length 9.
    const int reach = static_cast<int>(14 * size) + 2;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const float core = 0.8f * size, glow = 3.5f * size, spike = 9.0f * size;
    for (int py = iy - reach; py <= iy + reach; ++py)
        for (int px = ix - reach; px <= ix + reach; ++px) {
            const float dx = px - x, dy = py - y, d = std::sqrt(dx * dx + dy * dy);
            float k = 1.6f * std::exp(-(d * d) / (2 * core * core));
            k += 0.22f * std::exp(-d / glow);
            // The cross: thin rays along both axes, fading with distance.
            k += 0.5f * std::exp(-std::fabs(dx) / spike) * std::exp(-dy * dy / 0.5f);
            k += 0.5f * std::exp(-std::fabs(dy) / spike) * std::exp(-dx * dx / 0.5f);
            // This fades the sum out between 60% of reach and reach itself, so the square window
            // leaves no visible edge.
            AddLight(image, px, py, colour, k * SmoothStep(static_cast<float>(reach), reach * 0.6f, d));
        }
}

void PaintStars(Image& image, const StarFieldStyle& s) {
    Random random(s.seed);
    const float calmY = static_cast<float>(s.calmFromY), width = static_cast<float>(image.width());
    for (int i = 0; i < s.faint; ++i) {
        float x, y;
        // Faint stars use the full image height. Every odd index is pulled towards the band, so
        // half of them crowd into it.
        PickPlace(random, s, width, static_cast<float>(image.height()), x, y, i % 2 == 1);
        const float u = random.Uniform();
        // Squaring u keeps most faint stars dim. For example, u = 0.5 gives 0.22 × 0.4375 ≈ 0.096.
        float intensity = s.faintLevel * (0.25f + 0.75f * u * u);
        if (y > calmY) intensity *= s.calmLevel;
        PaintPoint(image, x, y, StarColour(random, s.warmth), intensity, 0.45f);
    }
    for (int i = 0; i < s.medium; ++i) {
        float x, y;
        // Medium stars are placed only above calmY, and one in three of them is pulled towards the
        // band.
        PickPlace(random, s, width, calmY, x, y, i % 3 == 1);
        const float u = random.Uniform();
        const float intensity = 0.35f + 0.65f * u * u * u;
        // The same u sets both the intensity and the width, so brighter points are also larger.
        PaintPoint(image, x, y, StarColour(random, s.warmth), intensity, 0.5f + 0.35f * u);
    }
}

void PaintBrightStars(Image& image, const StarFieldStyle& s) {
    // Using a separate seed means that changing the faint or medium counts does not move the
    // bright stars.
    Random random(s.seed + 1000);
    for (int i = 0; i < s.bright; ++i) {
        const float x = random.Range(20, image.width() - 20.0f);
        const float y = random.Range(20, static_cast<float>(s.calmFromY) - 70);
        const Color c = StarColour(random, s.warmth);
        PaintBrightStar(image, x, y, c, random.Range(0.8f, 1.5f));
    }
}

void PaintStarCluster(Image& image, float x, float y, float radius, int count, uint32_t seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Crowded towards the middle.
        const float angle = random.Range(0, 6.2832f), r = radius * std::pow(random.Uniform(), 1.5f);
        const float sx = x + r * std::cos(angle), sy = y + r * std::sin(angle);
        const Color c = StarColour(random, 0.1f);
        // The first eighth of the stars are drawn as bright crossed stars, so a count below 8
        // gives none.
        if (i < count / 8)
            PaintBrightStar(image, sx, sy, c, random.Range(0.6f, 1.2f));
        else
            PaintPoint(image, sx, sy, c, random.Range(0.3f, 0.9f), random.Range(0.45f, 0.8f));
    }
}

void PaintDistantGalaxy(Image& image, const DistantGalaxy& g) {
    const int reach = static_cast<int>(g.size * 1.7f) + 2;
    const float ca = std::cos(g.angle), sa = std::sin(g.angle);
    // This picks the noise slice for the clumps from the seed, so galaxies with different seeds
    // get different clump patterns.
    const float pz = static_cast<float>(g.seed % 97);
    for (int py = static_cast<int>(g.y) - reach; py <= static_cast<int>(g.y) + reach; ++py)
        for (int px = static_cast<int>(g.x) - reach; px <= static_cast<int>(g.x) + reach; ++px) {
            const float dx = px - g.x, dy = py - g.y;
            // These lines rotate into the galaxy's frame and scale the minor axis by tilt, so that
            // r = 1 is the rim of the visible disc.
            const float u = (dx * ca + dy * sa) / g.size, v = (-dx * sa + dy * ca) / (g.size * g.tilt);
            const float r = std::sqrt(u * u + v * v);
            if (r > 1.7f) continue;
            // The disc fades from r = 1 out to r = 1.7, which is also the cut-off above and the
            // edge of the reach window.
            const float edge = SmoothStep(1.7f, 1.0f, r);
            Color c;
            if (g.spiral) {
                const float theta = std::atan2(v, u);
                // The logarithm makes the arms a logarithmic spiral, and the factor 2 gives two
                // arms. Adding 0.06 avoids log(0) at the centre.
                const float phase = 2 * (theta - g.twist * std::log(r + 0.06f));
                const float arms = 0.3f + 0.7f * std::pow(0.5f + 0.5f * std::cos(phase), 2.5f);
                const float clumps = 0.6f + 0.8f * ValueNoise(u * 9, v * 9, pz, g.seed);
                const float disc = std::exp(-r * g.falloff) * arms * clumps;
                const float bulge = std::exp(-(r * r) / 0.02f);
                c = Add(Scale(g.arms, disc), Scale(g.core, 1.3f * bulge));
            } else {
                const float body = std::exp(-r * 3.5f) + 0.8f * std::exp(-(r * r) / 0.012f);
                c = Scale(g.core, body);
            }
            // A tilted disc gets a dust lane along its near side.
            const float lane = g.spiral ? 1 - 0.5f * (1 - g.tilt) * std::exp(-(v + 0.12f) * (v + 0.12f) / 0.01f) : 1;
            AddLight(image, px, py, c, g.brightness * edge * lane);
        }
}

}  // namespace assetgen
