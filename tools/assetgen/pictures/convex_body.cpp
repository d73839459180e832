#include "pictures/convex_body.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using body3d::Vec3;

int ConvexBody::AddFace(Vec3 normal, float distance) {
    faces_.push_back({body3d::Normalize(normal), distance});
    return static_cast<int>(faces_.size()) - 1;
}

int ConvexBody::AddBevel(int a, int b, float cut) {
    const ConvexFace& fa = faces_[static_cast<size_t>(a)];
    const ConvexFace& fb = faces_[static_cast<size_t>(b)];
    const Vec3 sum = fa.normal + fb.normal;
    // Every point of the shared edge lies at this distance along the bisector.
    const float edge = (fa.distance + fb.distance) / body3d::Length(sum);
    return AddFace(sum, edge - cut);
}

namespace {

float Determinant(Vec3 a, Vec3 b, Vec3 c) { return body3d::Dot(a, body3d::Cross(b, c)); }

}  // namespace

std::vector<Vec3> ConvexBody::Corners() const {
    // The meeting points of three faces that lie inside all the others.
    constexpr float kParallel = 1e-6f, kSlack = 1e-4f;
    std::vector<Vec3> corners;
    const size_t n = faces_.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                const ConvexFace &a = faces_[i], &b = faces_[j], &c = faces_[k];
                const float det = Determinant(a.normal, b.normal, c.normal);
                if (std::fabs(det) < kParallel) continue;
                const Vec3 corner = (body3d::Cross(b.normal, c.normal) * a.distance +
                                     body3d::Cross(c.normal, a.normal) * b.distance +
                                     body3d::Cross(a.normal, b.normal) * c.distance) *
                                    (1 / det);
                bool inside = true;
                for (const ConvexFace& f : faces_)
                    if (body3d::Dot(f.normal, corner) > f.distance + kSlack * (1 + f.distance)) {
                        inside = false;
                        break;
                    }
                if (inside) corners.push_back(corner);
            }
    return corners;
}

void ConvexBody::Recentre() {
    const std::vector<Vec3> corners = Corners();
    if (corners.empty()) return;
    Vec3 mean;
    for (const Vec3& c : corners) mean = mean + c;
    mean = mean * (1.0f / static_cast<float>(corners.size()));
    for (ConvexFace& f : faces_) f.distance -= body3d::Dot(f.normal, mean);
}

std::vector<ConvexFace> ConvexBody::Placed(const std::function<Vec3(Vec3)>& orient, float scale) const {
    std::vector<ConvexFace> placed;
    placed.reserve(faces_.size());
    for (const ConvexFace& f : faces_) placed.push_back({orient(f.normal), f.distance * scale});
    return placed;
}

float ReachOnPicture(const std::vector<Vec3>& corners, const std::function<Vec3(Vec3)>& orient) {
    float reach = 0;
    for (const Vec3& corner : corners) {
        const Vec3 p = orient(corner);
        reach = std::max(reach, std::sqrt(p.x * p.x + p.y * p.y));
    }
    return reach;
}

ConvexHit CastConvex(const std::vector<ConvexFace>& placed, float x, float y) {
    // Along the ray (x, y, z), faces towards the viewer cap z from above and
    // faces away from below; the ray meets the body where the lowest cap is.
    constexpr float kEdgeOn = 1e-5f;
    std::vector<float> caps(placed.size(), 1e9f);
    float top = 1e9f, bottom = -1e9f;
    int seen = -1;
    for (size_t i = 0; i < placed.size(); ++i) {
        const ConvexFace& f = placed[i];
        const float room = f.distance - f.normal.x * x - f.normal.y * y;
        if (std::fabs(f.normal.z) < kEdgeOn) {
            if (room < 0) return {};
            continue;
        }
        const float z = room / f.normal.z;
        if (f.normal.z < 0) {
            bottom = std::max(bottom, z);
            continue;
        }
        caps[i] = z;
        if (z < top) {
            top = z;
            seen = static_cast<int>(i);
        }
    }
    if (seen < 0 || top < bottom) return {};
    ConvexHit hit{true, seen, {x, y, top}, 1e9f};
    // The depth gap to another front face closes at the difference of their
    // slopes: that gives the distance to their shared edge on the picture.
    const Vec3 a = placed[static_cast<size_t>(seen)].normal;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (static_cast<int>(i) == seen || caps[i] >= 1e9f) continue;
        const Vec3 b = placed[i].normal;
        const float gx = a.x / a.z - b.x / b.z, gy = a.y / a.z - b.y / b.z;
        const float slope = std::sqrt(gx * gx + gy * gy);
        if (slope > 0) hit.edgeDistance = std::min(hit.edgeDistance, (caps[i] - top) / slope);
    }
    return hit;
}

}  // namespace assetgen
