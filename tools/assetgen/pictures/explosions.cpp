// The explosions: three different puffs (sheets 9, 10, 11; 160 x 160, 24
// frames) that bloom and fade to smoke, and the big explosion (16; 200 x 200,
// 30 frames) with its shock ring, timed so that it still reads as a whole
// blast when the game stops it after 22 frames.

#include "pictures/fireball.h"
#include "pictures/pictures.h"
#include "render/picture_catalogue.h"

namespace assetgen {
namespace {

// A round orange fireball.
BlastStyle RoundPuff() {
    return {60, 0.42f, 1.9f, 0.55f, 0.48f, 0.0f, 901, {{0, 0, 1, 0}}, {}};
}

// A hot white-yellow flash throwing sparks.
BlastStyle SparkingPuff() {
    return {54, 0.36f, 2.3f, 0.50f, 0.45f, 0.25f, 1001, {{0, 0, 1, 0}, {10, -6, 0.55f, 0.12f}}, ScatterSparks(14, 1002)};
}

// A lumpy, redder blast of several bursts, leaving more smoke.
BlastStyle LumpyPuff() {
    return {50, 0.45f, 1.8f, 0.45f, 0.50f, -0.12f, 1101,
            {{0, 0, 1, 0}, {-16, 10, 0.7f, 0.10f}, {14, 12, 0.6f, 0.18f}, {4, -18, 0.65f, 0.25f}}, {}};
}

// The ship's or the alien's end: a large fireball with secondary bursts and
// flying sparks. Its fire burns for about 13 frames; its smoke has thinned
// to wisps by frame 21.
BlastStyle BigBlast() {
    return {72, 0.40f, 2.0f, 0.60f, 0.45f, 0.15f, 1601,
            {{0, 0, 1, 0}, {-22, -14, 0.55f, 0.06f}, {20, -18, 0.5f, 0.12f}, {6, 24, 0.55f, 0.09f}},
            ScatterSparks(22, 1602)};
}

// The lost ship's middle lands at (92, 102) of the big explosion's frame; the
// blast sits there, nudged towards the frame's centre so the ring fits.
constexpr float kBigCentreX = 96, kBigCentreY = 100;
constexpr int kBigReadableFrames = 22;  // the alien's death shows no more
constexpr float kRingReach = 92;

// Time of frame f of the big explosion: its whole life, down to thin smoke,
// plays in the readable frames; the rest lets the last wisps go.
float BigBlastTime(int f, int frames) {
    constexpr float kReadableShare = 0.96f;
    if (f < kBigReadableFrames) return kReadableShare * f / (kBigReadableFrames - 1);
    return kReadableShare + (1 - kReadableShare) * (f - kBigReadableFrames + 1) / (frames - kBigReadableFrames);
}

Image BigExplosionSheet() {
    // Wreckage flies clear of the fireball and cools as the smoke thins.
    const auto& info = quorbital::kSheets[16];
    Image sheet(info.width(), info.height());
    const BlastStyle style = BigBlast();
    constexpr int kRingFrames = 14;
    const std::vector<Spark> debris = ScatterDebris(16, 1604);
    for (int f = 0; f < info.frames; ++f) {
        const int top = f * info.frameHeight;
        const float t = BigBlastTime(f, info.frames);
        // The ring races out ahead of the fireball, fading as it goes.
        if (f < kRingFrames) {
            const float ring = (f + 1.0f) / kRingFrames;
            const float reach = 1 - (1 - ring) * (1 - ring);
            PaintShockRing(sheet, top, info.frameWidth, kBigCentreX, kBigCentreY, 14 + (kRingReach - 14) * reach,
                           ring * ring, 1603);
        }
        PaintBlast(sheet, top, info.frameWidth, kBigCentreX, kBigCentreY, style, t);
        PaintDebris(sheet, top, info.frameWidth, kBigCentreX, kBigCentreY, kRingReach, debris, t);
    }
    return sheet;
}

Image PuffSheet(const BlastStyle& style, int index) {
    const auto& info = quorbital::kSheets[static_cast<size_t>(index)];
    Image sheet(info.width(), info.height());
    const float centre = info.frameWidth / 2.0f;
    for (int f = 0; f < info.frames; ++f)
        PaintBlast(sheet, f * info.frameHeight, info.frameWidth, centre, centre, style,
                   static_cast<float>(f) / (info.frames - 1));
    return sheet;
}

}  // namespace

Image MakeExplosionSheet(int index) {
    switch (index) {
        case 9: return PuffSheet(RoundPuff(), index);
        case 10: return PuffSheet(SparkingPuff(), index);
        case 11: return PuffSheet(LumpyPuff(), index);
        default: return BigExplosionSheet();
    }
}

}  // namespace assetgen
