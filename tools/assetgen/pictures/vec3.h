// Three-component vectors for the lit 3-D bodies the painters render.
#pragma once

#include <cmath>

namespace assetgen {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed cross product: Cross(x, y) = z.
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
// A zero vector returns +z instead of dividing by zero, so callers still get a unit normal that
// faces the viewer.
inline Vec3 Normalize(Vec3 a) {
    const float len = Length(a);
    return len > 0 ? a * (1.0f / len) : Vec3{0, 0, 1};
}

}  // namespace assetgen
