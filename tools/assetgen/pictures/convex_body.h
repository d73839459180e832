// Flat-faced bodies (crystals, broken-off rock): the space inside a set of
// planes, cast exactly along the view direction, so each face is a crisp
// facet and each edge a sharp line.
#pragma once

#include <functional>
#include <vector>

#include "pictures/body3d.h"

namespace assetgen {

struct ConvexFace {
    body3d::Vec3 normal;  // unit, pointing out
    float distance = 0;   // the body holds the points p with dot(normal, p) <= distance
};

class ConvexBody {
public:
    // Returns the new face's index.
    int AddFace(body3d::Vec3 normal, float distance);
    // Files down the edge between faces a and b by `cut` (body units), making
    // a narrow bevel facet that catches the light.
    int AddBevel(int a, int b, float cut);
    // Moves the body so the mean of its corners sits at the centre, which
    // keeps a lopsided body from wobbling across its frame as it turns.
    void Recentre();
    // The corners, where three faces meet on the body.
    std::vector<body3d::Vec3> Corners() const;

    // The faces turned by `orient` and scaled into pixels.
    std::vector<ConvexFace> Placed(const std::function<body3d::Vec3(body3d::Vec3)>& orient, float scale) const;

private:
    std::vector<ConvexFace> faces_;
};

// How far from the centre the corners reach on the picture once turned by
// `orient` (body units).
float ReachOnPicture(const std::vector<body3d::Vec3>& corners,
                     const std::function<body3d::Vec3(body3d::Vec3)>& orient);

struct ConvexHit {
    bool hit = false;
    int face = -1;             // index of the face seen
    body3d::Vec3 point;        // view space
    float edgeDistance = 1e9f; // pixels to the nearest facet edge inside the outline
};

// Casts the view ray through (x, y) against faces already placed in view space.
ConvexHit CastConvex(const std::vector<ConvexFace>& placed, float x, float y);

}  // namespace assetgen
