#include "pictures/rock_body.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"

namespace assetgen {

namespace {

using body3d::kTwoPi;
using body3d::Turn;
using body3d::Vec3;

struct Crater {
    Vec3 centre;  // on the unit sphere
    float size;   // radius as a chord of the unit sphere
};

// Height of a crater at t = distance from its centre / its radius: a bowl
// with a raised lip that fades out beyond the rim.
float CraterProfile(float t) {
    constexpr float kLipHeight = 0.3f, kLipWidth = 0.3f;
    const float bowl = t < 1 ? t * t - 1 : 0;
    const float lip = (t - 1) / kLipWidth;
    return bowl + kLipHeight * std::exp(-lip * lip);
}

inline float SignedFbm(Vec3 p, uint32_t seed, int octaves) {
    return 2 * Fbm(p.x, p.y, p.z, seed, octaves) - 1;
}

struct SurfacePoint {
    float radius;  // distance of the surface from the centre, body units
    float crater;  // crater share of the relief (negative in a bowl)
};

// The body's surface as a radius for each direction of its own space.
class RockShape {
public:
    explicit RockShape(const RockLook& look) : look_(look) {
        Random random(look.seed * 7919u + 17u);
        for (int i = 0; i < look.craters; ++i) {
            const float z = random.Range(-1, 1), angle = random.Range(0, kTwoPi);
            const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
            craters_.push_back({{ring * std::cos(angle), ring * std::sin(angle), z},
                                random.Range(look.craterMin, look.craterMax)});
        }
    }

    SurfacePoint At(Vec3 u) const {
        float crater = 0;
        for (const Crater& c : craters_) {
            const Vec3 d = u - c.centre;
            const float reach = 2 * c.size;
            if (body3d::Dot(d, d) > reach * reach) continue;
            crater += look_.craterDepth * c.size * CraterProfile(body3d::Length(d) / c.size);
        }
        const float relief = look_.lumps * SignedFbm(u * look_.lumpScale, look_.seed, 3) +
                             look_.rough * SignedFbm(u * look_.roughScale, look_.seed + 17, look_.roughOctaves) +
                             crater;
        return {Ellipsoid(u) * (1 + relief), crater};
    }

    // Surface normal at direction u, from the slope of the radius along two
    // tangents `step` apart (a small arc).
    Vec3 Normal(Vec3 u, float radius, float step) const {
        Vec3 t1, t2;
        body3d::Tangents(u, t1, t2);
        const float r1 = At(body3d::Normalize(u + t1 * step)).radius;
        const float r2 = At(body3d::Normalize(u + t2 * step)).radius;
        const Vec3 slope = (t1 * (r1 - radius) + t2 * (r2 - radius)) * (1 / step);
        return body3d::Normalize(u - slope * (look_.relief / radius));
    }

private:
    float Ellipsoid(Vec3 u) const {
        const Vec3& s = look_.stretch;
        const float x = u.x / s.x, y = u.y / s.y, z = u.z / s.z;
        return 1 / std::sqrt(x * x + y * y + z * z);
    }

    const RockLook& look_;
    std::vector<Crater> craters_;
};

// The outline of one frame: the body's radius along each direction of the
// picture plane, in body units, sampled finely enough for the biggest frame.
class Outline {
public:
    Outline(const RockShape& shape, const Turn& turn, int bins) : radius_(static_cast<size_t>(bins)) {
        for (int k = 0; k < bins; ++k) {
            const float angle = kTwoPi * static_cast<float>(k) / static_cast<float>(bins);
            radius_[static_cast<size_t>(k)] = shape.At(turn.Undo({std::cos(angle), std::sin(angle), 0})).radius;
        }
    }
    float At(float angle) const {
        const float bins = static_cast<float>(radius_.size());
        float pos = angle / kTwoPi * bins;
        if (pos < 0) pos += bins;
        const int k0 = static_cast<int>(pos) % static_cast<int>(radius_.size());
        const int k1 = (k0 + 1) % static_cast<int>(radius_.size());
        const float t = pos - std::floor(pos);
        return radius_[static_cast<size_t>(k0)] * (1 - t) + radius_[static_cast<size_t>(k1)] * t;
    }
    float Max() const { return *std::max_element(radius_.begin(), radius_.end()); }
    float Mean() const {
        float sum = 0;
        for (float r : radius_) sum += r;
        return sum / static_cast<float>(radius_.size());
    }

private:
    std::vector<float> radius_;
};

Color Albedo(const RockLook& look, Vec3 u, float crater) {
    constexpr float kContrast = 2.2f, kSpeckleScale = 40.0f;
    const float wander = std::clamp(0.5f + kContrast * (Fbm(u.x * look.colourScale, u.y * look.colourScale,
                                                            u.z * look.colourScale, look.seed + 29, 4) - 0.5f),
                                    0.0f, 1.0f);
    const Vec3 s = u * kSpeckleScale;
    const float grain = 1 + look.speckle * (2 * ValueNoise(s.x, s.y, s.z, look.seed + 41) - 1);
    // Crater floors hold dust and shadow: darker the deeper they go.
    const float floor = 1 - look.craterShade * std::clamp(-crater / (look.craterDepth * look.craterMax), 0.0f, 1.0f);
    return Scale(Mix(look.dark, look.light, wander), grain * floor);
}

Color Lit(const RockLook& look, Color albedo, Vec3 normal) {
    const float bounce = std::max(0.0f, body3d::Dot(normal, body3d::FillDirection()));
    const float brightness = look.ambient + look.fill * bounce + (1 - look.ambient) * body3d::Diffuse(normal);
    Color c = Scale(albedo, brightness);
    c = body3d::Add(c, look.light, look.specular * body3d::Specular(normal, look.shininess));
    return body3d::Clamped(c);
}

struct FramePlan {
    const RockShape& shape;
    const RockLook& look;
    Turn turn;
    const Outline& outline;
    float scale;  // pixels per body unit
    int size;
};

// Raycasts one frame: each pixel inside the outline is mapped onto the
// visible half of the body by its share of the outline radius in its
// direction, which keeps the outline exact and the relief in place.
void PaintFrame(const FramePlan& plan, Image& sheet, int frame) {
    const float step = 0.6f / (plan.scale * plan.outline.Max());  // about half a pixel of arc
    for (int py = 0; py < plan.size; ++py)
        for (int px = 0; px < plan.size; ++px) {
            const float x = body3d::ViewX(px, plan.size), y = body3d::ViewY(py, plan.size);
            const float rho = std::sqrt(x * x + y * y), angle = std::atan2(y, x);
            const float edge = plan.scale * plan.outline.At(angle);
            if (rho >= edge) continue;
            const float share = rho / edge;
            const Vec3 view{share * std::cos(angle), share * std::sin(angle), std::sqrt(1 - share * share)};
            const Vec3 u = plan.turn.Undo(view);
            const SurfacePoint surface = plan.shape.At(u);
            const Vec3 normal = plan.turn.Apply(plan.shape.Normal(u, surface.radius, step));
            sheet.Set(px, frame * plan.size + py, Lit(plan.look, Albedo(plan.look, u, surface.crater), normal));
        }
}

}  // namespace

Image PaintRockBody(const RockLook& look, int frameSize, int frames) {
    const RockShape shape(look);
    const int bins = 8 * frameSize;
    std::vector<Turn> turns;
    std::vector<Outline> outlines;
    float widest = 0, mean = 0;
    for (int f = 0; f < frames; ++f) {
        turns.push_back({look.axis, kTwoPi * static_cast<float>(f) / static_cast<float>(frames)});
        outlines.emplace_back(shape, turns.back(), bins);
        widest = std::max(widest, outlines.back().Max());
        mean += outlines.back().Mean() / static_cast<float>(frames);
    }
    // As big as asked, but never cut by the frame's edge in any frame.
    constexpr float kMargin = 1.5f;  // pixels kept clear round the frame
    const float size = static_cast<float>(frameSize);
    const float scale = std::min(look.reach * size / mean, (0.5f * size - kMargin) / widest);
    Image sheet(frameSize, frameSize * frames);
    for (int f = 0; f < frames; ++f) {
        PaintFrame({shape, look, turns[static_cast<size_t>(f)], outlines[static_cast<size_t>(f)], scale, frameSize},
                   sheet, f);
        body3d::DarkenOutline(sheet, f, frameSize, frameSize, look.rim, 0.7f);
    }
    return sheet;
}

}  // namespace assetgen
