#include "pictures/alien_rotor.h"

#include <algorithm>
#include <cmath>

#include "pictures/body3d.h"

namespace assetgen {

namespace {

using body3d::Vec3;

constexpr int kBlades = 3;
constexpr int kBolts = 6;
constexpr float kBoltRadius = 2.6f;

constexpr Color kBladeDark{0.03f, 0.2f, 0.07f, 1};
constexpr Color kBladeBright{0.45f, 0.96f, 0.4f, 1};
constexpr Color kBladeShine{0.85f, 1.0f, 0.8f, 1};
constexpr Color kHubDark{0.05f, 0.13f, 0.08f, 1};
constexpr Color kHubBright{0.46f, 0.64f, 0.5f, 1};
constexpr Color kBolt{0.78f, 0.86f, 0.66f, 1};

float WrapAngle(float a) {
    a = std::fmod(a + body3d::kPi, body3d::kTwoPi);
    if (a < 0) a += body3d::kTwoPi;
    return a - body3d::kPi;
}

Color Metal(Color dark, Color bright, Vec3 normal, float shininess, float shine) {
    // Polished metal mirrors a bright sky above a dark horizon as well as
    // the light; the sharp horizon is what makes it read as metal.
    const float sky = 0.2f + 0.8f * std::clamp(0.5f + 4 * normal.y, 0.0f, 1.0f);
    const float k = std::clamp(0.12f + 0.62f * body3d::Diffuse(normal) + 0.22f * sky, 0.0f, 1.0f);
    return body3d::Clamped(body3d::Add(Mix(dark, bright, k), kBladeShine, shine * body3d::Specular(normal, shininess)));
}

// One blade seen at radius rho and angle theta, its root at angle `root`.
bool PaintBlade(const RotorShape& shape, float rho, float theta, float root, Color& out) {
    const float t = (rho - shape.bladeRoot) / (shape.bladeTip - shape.bladeRoot);
    if (t < 0 || t > 1) return false;
    const float spine = root - shape.sweep * std::pow(t, 1.4f);
    const float across = WrapAngle(theta - spine) * rho;  // pixels, positive on the leading side
    // A scythe: broad curved leading side, narrow trailing side, a needle tip.
    const float width = shape.bladeWidth * std::pow(1 - t, 0.9f) * std::min(1.0f, 0.55f + 1.8f * t);
    const float half = across > 0 ? width : 0.4f * width;
    if (half <= 0 || std::fabs(across) >= half) return false;
    const float v = across / half;

    // A low ridge down the spine and a steep honed bevel along both edges.
    const float bevel = std::fabs(v) > 0.75f ? 6.0f * (std::fabs(v) - 0.75f) : 0.0f;
    const float tilt = 0.7f * v + std::copysign(bevel, v);
    const Vec3 aroundDir{-std::sin(theta), std::cos(theta), 0}, outDir{std::cos(theta), std::sin(theta), 0};
    const Vec3 normal = body3d::Normalize(aroundDir * tilt + outDir * (0.25f * t) + Vec3{0, 0, 1});
    const Color c = Metal(kBladeDark, kBladeBright, normal, 40, 1.0f);
    out = Scale(c, 0.6f + 0.4f * std::min(1.0f, t / 0.15f));  // in the ring's shadow at the root
    return true;
}

bool PaintHub(const RotorShape& shape, float x, float y, float rho, float spin, Color& out) {
    const float q = (rho - shape.hubMiddle) / shape.hubHalfWidth;
    if (std::fabs(q) >= 1) return false;
    for (int k = 0; k < kBolts; ++k) {
        const float angle = spin + body3d::kTwoPi * (static_cast<float>(k) + 0.5f) / kBolts;
        const float dx = x - shape.hubMiddle * std::cos(angle), dy = y - shape.hubMiddle * std::sin(angle);
        const float d = std::sqrt(dx * dx + dy * dy) / kBoltRadius;
        if (d >= 1) continue;
        const Vec3 dome{dx / kBoltRadius, dy / kBoltRadius, std::sqrt(1 - d * d)};
        out = Metal(Scale(kBolt, 0.25f), kBolt, dome, 20, 0.9f);
        return true;
    }
    // A rounded ring, like a torus seen from the front.
    const Vec3 outDir{x / rho, y / rho, 0};
    const Vec3 normal = body3d::Normalize(outDir * q + Vec3{0, 0, std::sqrt(1 - q * q)});
    Color c = Metal(kHubDark, kHubBright, normal, 24, 0.6f);
    if (std::fabs(q) > 0.85f) c = Mix(c, kHubDark, 0.7f);  // crisp seams where it meets eye and blades
    out = c;
    return true;
}

}  // namespace

bool PaintRotor(const RotorShape& shape, float x, float y, float spin, Color& out) {
    const float rho = std::sqrt(x * x + y * y);
    if (PaintHub(shape, x, y, rho, spin, out)) return true;
    const float theta = std::atan2(y, x);
    for (int i = 0; i < kBlades; ++i)
        if (PaintBlade(shape, rho, theta, spin + body3d::kTwoPi * static_cast<float>(i) / kBlades, out)) return true;
    return false;
}

}  // namespace assetgen
