// Small shading kit for the ship, its wreck and the shots: the fixed
// screen light (upper left, towards the viewer) and a polished-metal model.
// The light never turns with a sprite, so every frame is lit after the
// sprite's own normals have been turned onto the screen.
#pragma once

#include <algorithm>
#include <cmath>

#include "image.h"
#include "pictures/vec3.h"

namespace assetgen {

// Screen axes: x right, y down, z towards the viewer.
inline Vec3 LightDirection() { return Normalize({-0.62f, -0.62f, 0.72f}); }
inline constexpr float kPi = 3.14159265f;

// Turns a vector clockwise on the screen by `radians` (x right, y down).
inline Vec3 TurnOnScreen(Vec3 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

struct Finish {
    Color base;           // the paint or bare metal
    float ambient;        // light that reaches the shadowed side
    float diffuse;        // matte share
    float specular;       // strength of the light's hot spot
    float shininess;      // tightness of the hot spot
    float reflection;     // share of the mirrored sky on chrome
};

// A cool sky mirrored in chrome: bright towards the light, deep blue below.
inline Color MirroredSky(Vec3 reflected) {
    const float toward = std::clamp(0.5f + 0.5f * Dot(reflected, LightDirection()), 0.0f, 1.0f);
    const Color low{0.08f, 0.10f, 0.18f, 1}, mid{0.45f, 0.52f, 0.66f, 1}, high{1.0f, 0.98f, 0.92f, 1};
    return toward < 0.6f ? Mix(low, mid, toward / 0.6f) : Mix(mid, high, (toward - 0.6f) / 0.4f);
}

// Lights a surface point with screen-space normal n.
inline Color ShadeFinish(const Finish& f, Vec3 n) {
    const Vec3 light = LightDirection();
    const Vec3 view{0, 0, 1};
    const float lambert = std::max(0.0f, Dot(n, light));
    const Vec3 half = Normalize(light + view);
    const float shine = f.specular * std::pow(std::max(0.0f, Dot(n, half)), f.shininess);
    const Vec3 reflected = n * (2 * Dot(n, view)) - view;
    const Color sky = MirroredSky(reflected);
    const float matte = f.ambient + f.diffuse * lambert;
    Color c{f.base.r * matte, f.base.g * matte, f.base.b * matte, 1};
    c = Mix(c, Color{sky.r * f.base.r * 1.6f, sky.g * f.base.g * 1.6f, sky.b * f.base.b * 1.6f, 1},
            f.reflection);
    return {std::min(1.0f, c.r + shine), std::min(1.0f, c.g + shine), std::min(1.0f, c.b + shine), 1};
}

}  // namespace assetgen
