// The alien: a huge staring eye in a green metal rotor whose three blades
// turn once round it over the sheet. The eye itself never turns; its pupil
// widens and narrows once over the same loop.
#include <cmath>

#include "pictures/alien_eye.h"
#include "pictures/alien_rotor.h"
#include "pictures/body3d.h"
#include "pictures/pictures.h"
#include "render/picture_catalogue.h"

namespace assetgen {

namespace {

constexpr int kSheet = 26;
constexpr float kEyeRadius = 58;
constexpr float kIrisRadius = 26;
constexpr float kPupilRadius = 10;
constexpr float kPupilPulse = 1.5f;  // pixels either way
constexpr uint32_t kEyeSeed = 2626;
constexpr Color kOutline{0.02f, 0.1f, 0.03f, 1};

}  // namespace

Image MakeAlienSheet() {
    const auto& info = quorbital::kSheets[kSheet];
    const int size = info.frameWidth;
    const AlienEye eye(kEyeRadius, kIrisRadius, kEyeSeed);
    const RotorShape rotor;
    Image sheet(size, size * info.frames);
    for (int f = 0; f < info.frames; ++f) {
        const float phase = body3d::kTwoPi * static_cast<float>(f) / static_cast<float>(info.frames);
        const float pupil = kPupilRadius + kPupilPulse * std::sin(phase);
        for (int py = 0; py < size; ++py)
            for (int px = 0; px < size; ++px) {
                const float x = body3d::ViewX(px, size), y = body3d::ViewY(py, size);
                Color c;
                if (x * x + y * y < kEyeRadius * kEyeRadius)
                    c = eye.At(x, y, pupil);
                else if (!PaintRotor(rotor, x, y, phase, c))
                    continue;
                sheet.Set(px, f * size + py, c);
            }
        body3d::DarkenOutline(sheet, f, size, size, kOutline, 0.75f);
    }
    return sheet;
}

}  // namespace assetgen
