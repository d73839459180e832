// Flat shapes for the sprite models: signed distances (negative inside) to
// polygons, capsules and ellipses, in pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

struct Point2 {
    float x = 0, y = 0;
};

inline float SegmentDistance(Point2 p, Point2 a, Point2 b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float len2 = abx * abx + aby * aby;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / len2, 0.0f, 1.0f) : 0;
    const float dx = p.x - (a.x + t * abx), dy = p.y - (a.y + t * aby);
    return std::sqrt(dx * dx + dy * dy);
}

// Even-odd inside test and distance to the nearest edge, signed.
inline float PolygonDistance(Point2 p, const std::vector<Point2>& poly) {
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point2 a = poly[i], b = poly[j];
        best = std::min(best, SegmentDistance(p, a, b));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

inline float CapsuleDistance(Point2 p, Point2 a, Point2 b, float radius) {
    return SegmentDistance(p, a, b) - radius;
}

// Approximate: exact on the axes, good enough for shading bands.
inline float EllipseDistance(Point2 p, Point2 centre, float rx, float ry) {
    const float u = (p.x - centre.x) / rx, v = (p.y - centre.y) / ry;
    return (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
}

}  // namespace assetgen
