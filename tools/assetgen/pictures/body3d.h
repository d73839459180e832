// Small 3-D toolkit for the turning bodies (asteroids, rocks, crystals, the
// alien's eye): vectors, turning about an axis, the game's light from the
// upper left, and the pixel-to-view mapping of a sprite frame.
//
// View space: x to the right, y up, z towards the viewer; one unit is one
// pixel of the frame, the origin its centre.
#pragma once

#include <algorithm>
#include <cmath>

#include "image.h"
#include "pictures/vec3.h"

namespace assetgen::body3d {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using assetgen::Cross;
using assetgen::Dot;
using assetgen::Length;
using assetgen::Normalize;
using assetgen::Vec3;

// Turns v about the unit axis by angle radians (right-handed, Rodrigues).
inline Vec3 Rotate(Vec3 v, Vec3 axis, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1 - c));
}

// Two unit vectors that complete n to an orthonormal frame.
inline void Tangents(Vec3 n, Vec3& t1, Vec3& t2) {
    const Vec3 helper = std::fabs(n.x) < 0.8f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    t1 = Normalize(Cross(helper, n));
    t2 = Cross(n, t1);
}

// A turn given as axis and angle, applied as a whole.
struct Turn {
    Vec3 axis{0, 1, 0};
    float angle = 0;
    Vec3 Apply(Vec3 v) const { return Rotate(v, axis, angle); }
    Vec3 Undo(Vec3 v) const { return Rotate(v, axis, -angle); }
};

// Every picture of the game is lit from the upper left, a little from the front.
inline Vec3 LightDirection() { return Normalize({-0.62f, 0.6f, 0.5f}); }

// A faint fill light opposite the main one, for shapes in shadow.
inline Vec3 FillDirection() { return Normalize({0.7f, -0.5f, 0.5f}); }

// Lambert term of the game's light.
inline float Diffuse(Vec3 normal) { return std::max(0.0f, Dot(normal, LightDirection())); }

// Blinn-Phong highlight of the game's light seen from the front.
inline float Specular(Vec3 normal, float shininess) {
    const Vec3 half = Normalize(LightDirection() + Vec3{0, 0, 1});
    return std::pow(std::max(0.0f, Dot(normal, half)), shininess);
}

inline Color Add(Color a, Color b, float k) {
    return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, a.a};
}
inline Color Clamped(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            c.a};
}

// The view-space x and y of the centre of pixel (px, py) of a frame.
inline float ViewX(int px, int frameWidth) { return static_cast<float>(px) + 0.5f - 0.5f * frameWidth; }
inline float ViewY(int py, int frameHeight) { return 0.5f * frameHeight - (static_cast<float>(py) + 0.5f); }

// Darkens every drawn pixel of frame `frame` that touches a transparent one
// (or the frame's edge) towards `rim`: the crisp dark outline that keeps a
// colour-keyed sprite readable over any background.
void DarkenOutline(Image& sheet, int frame, int frameWidth, int frameHeight, const Color& rim,
                   float amount);

}  // namespace assetgen::body3d
