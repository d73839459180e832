// The alien's great eye: a lit white ball with red veins, a golden iris and a
// dark pupil, staring straight out of the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"
#include "noise.h"

namespace assetgen {

class AlienEye {
public:
    AlienEye(float radius, float irisRadius, uint32_t seed);

    float radius() const { return radius_; }
    // Colour at view point (x, y) (pixels from the eye's centre, y up), which
    // must lie inside the eye, with the pupil opened to pupilRadius pixels.
    Color At(float x, float y, float pupilRadius) const;

private:
    float Vein(float x, float y) const;
    Color Sclera(float x, float y) const;
    Color Iris(float x, float y, float pupilRadius) const;
    void GrowVein(Random& random, float x, float y, float heading, float thickness, int steps, int depth);
    void PaintVein(float x0, float y0, float x1, float y1, float thickness);

    float radius_;
    float irisRadius_;
    uint32_t seed_;
    int mapSize_;
    std::vector<float> veins_;  // vein strength 0..1 over the eye's square, one value a pixel
};

}  // namespace assetgen
