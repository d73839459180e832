// The ship's shots, 16 looping frames of 20 x 20 each: a pulsing red ring
// (sheet 1), a spinning orange crescent (2), a twinkling yellow star (3) and
// its magenta twin (28); and the alien's green spiked ball (29).
#include <cmath>

#include "pictures/glow_field.h"
#include "pictures/pictures.h"
#include "pictures/spiked_ball.h"
#include "render/picture_catalogue.h"

namespace assetgen {
namespace {

constexpr int kShotSize = 20;
constexpr int kShotFrames = 16;
constexpr float kCentre = kShotSize / 2.0f;
constexpr float kTau = 6.2831853f;

// Soft step: 1 well inside a shape (sdf negative), 0 well outside.
float Inside(float sdf, float softness) { return 1 / (1 + std::exp(sdf / softness)); }

// Turn of the animation, 0 up to (not including) 1.
float Phase(int frame) { return static_cast<float>(frame) / kShotFrames; }

// A ring that breathes in and out, with a hot spark running around it.
float RingField(float x, float y, int frame) {
    const float dx = x - kCentre, dy = y - kCentre;
    const float r = std::hypot(dx, dy);
    const float radius = 5.6f + 0.7f * std::sin(kTau * Phase(frame) * 2);
    const float band = std::exp(-((r - radius) / 1.5f) * ((r - radius) / 1.5f));
    float gap = std::atan2(dy, dx) - kTau * Phase(frame);
    gap = std::remainder(gap, kTau);
    const float spark = std::exp(-gap * gap / 0.35f);
    return band * (0.75f + 0.45f * spark);
}

// A disc bitten by a second one: the bite turns once round over the loop.
float CrescentField(float x, float y, int frame) {
    const float angle = kTau * Phase(frame);
    const float dx = x - kCentre, dy = y - kCentre;
    const float outer = std::hypot(dx, dy) - 7.2f;
    const float bite = 6.4f - std::hypot(dx - 3.4f * std::cos(angle), dy - 3.4f * std::sin(angle));
    return Inside(std::max(outer, bite), 0.7f);
}

// A star of `points` spikes that turns by one spike over the loop and
// twinkles twice, with a white core.
float StarField(float x, float y, int frame, int points) {
    const float dx = x - kCentre, dy = y - kCentre;
    const float r = std::hypot(dx, dy);
    const float turn = kTau * Phase(frame) / points;
    const float spike = std::pow(std::fabs(std::cos((std::atan2(dy, dx) - turn) * points / 2)), 3.0f);
    const float reach = 7.8f + 1.2f * std::sin(kTau * Phase(frame) * 2);
    const float edge = 2.6f + (reach - 2.6f) * spike;
    return Inside(r - edge, 0.8f) * 0.85f + 0.5f * std::exp(-r * r / 5.0f);
}

const ColorRamp kRed{{0.40f, 0.02f, 0.02f, 1}, {0.85f, 0.08f, 0.04f, 1}, {1.0f, 0.45f, 0.30f, 1}, {1, 0.95f, 0.9f, 1}};
const ColorRamp kOrange{{0.45f, 0.14f, 0.0f, 1}, {1.0f, 0.48f, 0.04f, 1}, {1.0f, 0.80f, 0.35f, 1}, {1, 1, 0.9f, 1}};
const ColorRamp kYellow{{0.45f, 0.30f, 0.0f, 1}, {1.0f, 0.82f, 0.08f, 1}, {1.0f, 1.0f, 0.60f, 1}, {1, 1, 1, 1}};
const ColorRamp kMagenta{{0.36f, 0.0f, 0.30f, 1}, {0.95f, 0.15f, 0.80f, 1}, {1.0f, 0.65f, 1.0f, 1}, {1, 1, 1, 1}};

template <typename Field>
Image ShotSheet(const Field& field, const ColorRamp& ramp, float threshold, float full) {
    Image sheet(kShotSize, kShotSize * kShotFrames);
    for (int f = 0; f < kShotFrames; ++f)
        PaintGlow(sheet, f * kShotSize, kShotSize, kShotSize, [&](float x, float y) { return field(x, y, f); },
                  ramp, threshold, full);
    return sheet;
}

}  // namespace

Image MakeShotSheet(int index) {
    switch (index) {
        case 1: return ShotSheet(RingField, kRed, 0.25f, 1.1f);
        case 2: return ShotSheet(CrescentField, kOrange, 0.3f, 1.0f);
        case 3: return ShotSheet([](float x, float y, int f) { return StarField(x, y, f, 5); }, kYellow, 0.3f, 1.2f);
        case 28: return ShotSheet([](float x, float y, int f) { return StarField(x, y, f, 6); }, kMagenta, 0.3f, 1.2f);
        default: return MakeSpikedBall(quorbital::kSheets[29].frameWidth);
    }
}

}  // namespace assetgen
