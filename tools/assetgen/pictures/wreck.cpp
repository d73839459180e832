// Wreck pieces of the ship, tumbling over 28 frames: a torn shard of hull
// skin with its orange trim (sheet 14) and a bent wing fragment, blue panel
// and silver skin folded along a seam (sheet 15).
#include <cmath>

#include "pictures/pictures.h"
#include "pictures/plate_model.h"
#include "pictures/sprite_rim.h"
#include "render/picture_catalogue.h"

namespace assetgen {
namespace {

// The ship's own materials, scuffed a little by the blast.
const Finish kSilver{{0.80f, 0.82f, 0.86f, 1}, 0.40f, 0.60f, 0.85f, 30, 0.40f};
const Finish kBluePanel{{0.24f, 0.36f, 0.68f, 1}, 0.40f, 0.70f, 0.55f, 30, 0.30f};
const Finish kBareBack{{0.40f, 0.37f, 0.35f, 1}, 0.30f, 0.70f, 0.20f, 12, 0.05f};
const Color kTrim{0.98f, 0.52f, 0.14f, 1};

constexpr float kThickness = 1.3f;

std::vector<Plate> SmallShard() {
    const std::vector<Point2> corners{{-12, -8}, {11, -6}, {7, 4}, {-1, 11}, {-10, 7}};
    Plate skin{TornOutline(corners, {true, false, false, false, false}, 2.0f, 14), {0, -1.0f, 0}, {1, 0, 0}, {0, 1, 0},
               kThickness, {kSilver, kBareBack, kTrim, 2.0f, 1401}, 0.035f, {{-8, -4}, {1, 9}}};
    return {skin};
}

std::vector<Plate> BentWingFragment() {
    constexpr float kFoldAngle = 0.65f;  // radians between the two halves
    const Vec3 fold{-3.0f, 0, 0};  // where the two halves meet
    Plate panel{TornOutline({{0, -13}, {20, -5}, {16, 13}, {0, 13}}, {true, false, false, true}, 2.2f, 15),
                fold, {1, 0, 0}, {0, 1, 0}, kThickness, {kBluePanel, kBareBack, kTrim, 1.8f, 1501},
                0.0f, {{8, -9}, {6, 13}}};
    Plate skin{TornOutline({{0, 13}, {0, -13}, {16, -10}, {12, 0}, {17, 9}}, {true, false, false, false, false},
                           2.2f, 16),
               fold, {-std::cos(kFoldAngle), 0, std::sin(kFoldAngle)}, {0, 1, 0}, kThickness,
               {kSilver, kBareBack, kTrim, 0.0f, 1502}, 0.02f, {{6, -12}, {6, 12}}};
    return {panel, skin};
}

struct Tumble {
    Vec3 axis;      // the spin axis, fixed while the piece flies
    Rotation pose;  // how the piece sits at frame 0
};

}  // namespace

Image MakeWreckSheet(int index) {
    const auto& info = quorbital::kSheets[static_cast<size_t>(index)];
    const bool small = index == 14;
    const std::vector<Plate> piece = small ? SmallShard() : BentWingFragment();
    // Spin axes leaning off the plates' normals: the pieces mostly show a
    // face and flip edge-on only briefly.
    const Tumble tumble = small ? Tumble{{0.55f, 0.3f, 0.8f}, AxisRotation({0.2f, 1, 0.3f}, 0.5f)}
                                : Tumble{{0.4f, 0.6f, 0.7f}, AxisRotation({1, 0.3f, 0}, 0.7f)};
    Image sheet(info.width(), info.height());
    for (int f = 0; f < info.frames; ++f) {
        // One full turn over the sheet, so the spin runs on without a jump.
        const Rotation spin = AxisRotation(tumble.axis, 2 * kPi * f / info.frames);
        const Image frame = RenderPlates(piece, Compose(tumble.pose, spin), info.frameWidth);
        sheet.Draw(WithDarkRim(frame), 0, f * info.frameHeight);
    }
    return sheet;
}

}  // namespace assetgen
