/*
 * Paints a lit planet over an existing picture. For each pixel near the disc it builds the
 * sphere's screen normal, turns it into the planet's frame by tilt and spin, and colours it with
 * one of three surface painters driven by 3-D noise at that surface point. A hazy rim and an outer
 * glow on the sunward side are added around it. A ring is laid in two passes, its far half before
 * the sphere and its near half after, so the sphere hides the back of the ring while the front
 * crosses the sphere. All shading uses one fixed light and its half-vector.
 */
#include "pictures/planet.h"

#include <cmath>

#include "noise.h"
#include "pictures/paint_tools.h"

namespace assetgen {

namespace {

struct Vec3 {
    float x, y, z;
};

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Normalise(const Vec3& v) {
    const float len = std::sqrt(Dot(v, v));
    return {v.x / len, v.y / len, v.z / len};
}

// Light comes from the upper left and a little from in front (y grows down).
const Vec3 kLight = Normalise({-0.62f, -0.55f, 0.56f});
// Length of the light's on-screen part, used to turn a pixel's direction from the centre into a
// cosine against the light's on-screen direction.
const float kLightFlat = std::sqrt(kLight.x * kLight.x + kLight.y * kLight.y);
// Half-vector between the light and a viewer on +z, used only for the sea glint.
const Vec3 kHalfway = Normalise({kLight.x, kLight.y, kLight.z + 1.0f});

// Turns a point of the sphere as seen on screen into the planet's own frame.
Vec3 ToSurface(const PlanetStyle& s, const Vec3& n) {
    // Turns first in the screen plane by the tilt, then about the tilted vertical axis by the
    // spin, so spin moves the surface under the fixed light.
    const float ct = std::cos(s.tilt), st = std::sin(s.tilt);
    const Vec3 t{n.x * ct + n.y * st, -n.x * st + n.y * ct, n.z};
    const float cs = std::cos(s.spin), ss = std::sin(s.spin);
    return {t.x * cs + t.z * ss, t.y, -t.x * ss + t.z * cs};
}

Color OceanWorld(const PlanetStyle& s, const Vec3& p, const Vec3& n, float lit) {
    const float f = 1.7f;
    const float wx = Fbm(p.x * f, p.y * f, p.z * f, s.seed + 5, 3) - 0.5f;
    const float wy = Fbm(p.x * f + 4, p.y * f + 1, p.z * f + 3, s.seed + 6, 3) - 0.5f;
    // Height is sampled at a point shifted by two slower noises, which bends coastlines instead of
    // leaving round blobs.
    const float h = Fbm(p.x * 1.8f + wx, p.y * 1.8f + wy, p.z * 1.8f, s.seed, 5);
    const float coast = SmoothStep(s.seaLevel - 0.09f, s.seaLevel, h);
    // The coast shading ramps over 0.09 below sea level, but land and sea swap within 0.003,
    // keeping the shoreline nearly sharp.
    const float landMix = SmoothStep(s.seaLevel - 0.003f, s.seaLevel + 0.003f, h);
    const Color sea = Mix(s.deep, s.shallow, coast * coast);
    const float height = SmoothStep(s.seaLevel, s.seaLevel + 0.2f, h);
    const float dry = Fbm(p.x * 4, p.y * 4, p.z * 4, s.seed + 7, 3);
    const Color ground = Mix(s.lowland, s.highland, Clamp01(height * 0.8f + (dry - 0.45f) * 1.5f));
    Color surface = Mix(sea, ground, landMix);

    // Latitude is height in the planet frame, jittered by the dry noise, so ice caps between 0.8
    // and 0.86 get ragged edges.
    const float latitude = std::fabs(p.y) + 0.12f * (dry - 0.5f);
    surface = Mix(surface, s.ice, SmoothStep(0.8f, 0.86f, latitude));

    // Clouds: swirled noise, lit like the ground but brighter.
    const float cx = Fbm(p.x * 2.5f + 9, p.y * 2.5f, p.z * 2.5f, s.seed + 8, 3) - 0.5f;
    // Sampled at twice the frequency along y, which stretches clouds into streaks along the
    // latitudes.
    const float cloud = Fbm(p.x * 4.0f + 2.5f * cx, p.y * 8.0f + 1.5f * cx, p.z * 4.0f, s.seed + 9, 6);
    // Two overlapping ramps give dense cores with thin fringes; clouds 0 removes them entirely.
    const float cover = (0.75f * SmoothStep(0.56f, 0.7f, cloud) + 0.25f * SmoothStep(0.45f, 0.6f, cloud)) * s.clouds;

    Color c = Scale(surface, lit);
    // Sunlight glints on open water.
    const float glint = std::pow(std::max(0.0f, Dot(n, kHalfway)), 90.0f) * (1 - landMix) * (1 - cover);
    c = Add(c, Scale(Color{1.0f, 0.95f, 0.85f, 1}, 0.5f * glint));
    c = Mix(c, Scale(Color{0.92f, 0.95f, 1.0f, 1}, 0.02f + lit * 0.85f), cover);

    if (s.cityLights > 0) {
        // 1 where the surface faces away from the light by more than -0.15, 0 above 0.05.
        const float night = 1 - SmoothStep(-0.15f, 0.05f, Dot(n, kLight));
        // The eighth power of fine noise leaves only scattered bright specks as towns.
        const float towns = std::pow(ValueNoise(p.x * 60, p.y * 60, p.z * 60, s.seed + 10), 8.0f);
        c = Add(c, Scale(Color{1.0f, 0.7f, 0.35f, 1}, s.cityLights * night * towns * landMix * (1 - cover)));
    }
    return c;
}

Color BandedWorld(const PlanetStyle& s, const Vec3& p, float lit) {
    const float swirl = Fbm(p.x * 3, p.y * 3, p.z * 3, s.seed + 3, 4) - 0.5f;
    // Stripes run along the planet's latitude, about seven per unit of height, wobbled by the
    // swirl noise.
    const float band = p.y * 7.0f + swirl * 1.6f;
    const float t = 0.5f + 0.5f * std::sin(band * 2.3f) * std::cos(band * 0.9f + 1.0f);
    const float fine = Fbm(p.x * 2, p.y * 22, p.z * 2, s.seed + 4, 3);
    // t sweeps deep to shallow, then towards lowland in its upper range.
    Color c = Mix(Mix(s.deep, s.shallow, SmoothStep(0.1f, 0.6f, t)), s.lowland, SmoothStep(0.55f, 0.95f, t));
    c = Scale(c, 0.8f + 0.4f * fine);
    return Scale(c, lit);
}

Color RockyWorld(const PlanetStyle& s, const Vec3& p, float lit) {
    const float plains = Fbm(p.x * 2.2f, p.y * 2.2f, p.z * 2.2f, s.seed + 30, 4);
    const float grit = Fbm(p.x * 14, p.y * 14, p.z * 14, s.seed + 31, 3);
    // Plains noise above about 0.54 turns highland into the dark deep colour.
    Color c = Mix(s.highland, s.deep, SmoothStep(0.5f, 0.58f, plains));
    c = Scale(c, 0.8f + 0.4f * grit);
    return Scale(c, lit);
}

// The ring's density and whether the point lies on its near half.
float RingDensity(const PlanetStyle& s, float dx, float dy, bool& front) {
    const PlanetRing& r = s.ring;
    const float ca = std::cos(r.angle), sa = std::sin(r.angle);
    // Rotates into the ring's axes and divides v by flatten, turning the ellipse into a circle of
    // radius rho; v > 0 is treated as the near half.
    const float u = dx * ca + dy * sa, v = (-dx * sa + dy * ca) / r.flatten;
    const float rho = std::sqrt(u * u + v * v);
    front = v > 0;
    // Offset in ring half-widths; with radius 1.8 and width 0.3, rho 2.25 gives off 1.5, the
    // cut-off.
    const float off = (rho - r.radius) / r.width;
    if (std::fabs(off) > 1.5f) return 0;
    float density = std::exp(-off * off * 2.0f);
    if (r.grooves > 0) {
        const float rings = ValueNoise(rho * 40.0f, 0.5f, 0.5f, s.seed + 20);
        density *= 1 - r.grooves * SmoothStep(0.45f, 0.7f, rings);
        // With grooves, the band also fades from 0.8 to 1.0 half-widths so the cut edge is soft.
        density *= SmoothStep(1.0f, 0.8f, std::fabs(off));
    }
    return density * r.opacity;
}

void PaintRingHalf(Image& image, const PlanetStyle& s, bool frontHalf) {
    // Bounding square in pixels out to 1.5 half-widths; Cover skips points off the image.
    const float reach = (s.ring.radius + s.ring.width * 1.5f) * s.radius;
    for (int py = static_cast<int>(s.y - reach); py <= static_cast<int>(s.y + reach); ++py)
        for (int px = static_cast<int>(s.x - reach); px <= static_cast<int>(s.x + reach); ++px) {
            bool front = false;
            const float density = RingDensity(s, (px - s.x) / s.radius, (py - s.y) / s.radius, front);
            if (front != frontHalf || density <= 0) continue;
            Cover(image, px, py, Scale(s.ring.colour, s.brightness), density);
        }
}

void PaintSphere(Image& image, const PlanetStyle& s) {
    const float glowReach = 0.12f;
    // Covers the glow out to 1.24 radii plus two pixels of margin.
    const int reach = static_cast<int>(s.radius * (1 + glowReach * 2)) + 2;
    for (int py = static_cast<int>(s.y) - reach; py <= static_cast<int>(s.y) + reach; ++py)
        for (int px = static_cast<int>(s.x) - reach; px <= static_cast<int>(s.x) + reach; ++px) {
            if (!image.Inside(px, py)) continue;
            const float dx = (px - s.x) / s.radius, dy = (py - s.y) / s.radius;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The sunward side of the air glows beyond the edge of the disc.
            const float towardsLight = (dx * kLight.x + dy * kLight.y) / (std::max(r, 1e-4f) * kLightFlat);
            const float side = SmoothStep(-0.55f, 0.8f, towardsLight);
            if (r >= 1) {
                // Glow falls off exponentially with a scale of 0.042 radii, stronger sunward, and
                // is faded to zero at 1.24 radii.
                const float glow = std::exp(-(r - 1) / (glowReach * 0.35f)) * (0.08f + 0.6f * side);
                AddLight(image, px, py, s.atmosphere, glow * s.brightness * SmoothStep(1 + glowReach * 2, 1, r));
                // Pixels within one pixel outside the disc still reach the surface pass, whose
                // coverage softens the edge.
                if (r > 1 + 1.0f / s.radius) continue;
            }
            // Clamped so points just past the rim get nz 0 instead of a NaN.
            const float nz = std::sqrt(std::max(0.0f, 1 - r * r));
            const Vec3 n{dx, dy, nz};
            const float diffuse = Dot(n, kLight);
            const float lit = std::pow(SmoothStep(-0.1f, 1.0f, diffuse), 1.3f);
            const Vec3 p = ToSurface(s, n);
            Color c = s.kind == PlanetKind::Ocean    ? OceanWorld(s, p, n, lit)
                      : s.kind == PlanetKind::Banded ? BandedWorld(s, p, lit)
                                                     : RockyWorld(s, p, lit);
            // Haze thickens towards the rim, bright on the lit side.
            const float rim = std::pow(1 - nz, 2.2f);
            c = Mix(c, Scale(s.atmosphere, 0.15f + 0.85f * SmoothStep(-0.3f, 0.6f, diffuse)), 0.75f * rim);
            c = Scale(c, s.brightness);
            // Pixels inside the disc: with radius 150 and r = 1.002, coverage is -0.3 + 0.5 = 0.2;
            // exactly on the rim it is 0.5.
            const float coverage = Clamp01((1 - r) * s.radius + 0.5f);
            Cover(image, px, py, c, coverage);
        }
}

}  // namespace

void PaintPlanet(Image& image, const PlanetStyle& style) {
    // A ring radius of 0 means no ring, so both ring passes are skipped.
    const bool ringed = style.ring.radius > 0;
    if (ringed) PaintRingHalf(image, style, false);
    PaintSphere(image, style);
    if (ringed) PaintRingHalf(image, style, true);
}

}  // namespace assetgen
