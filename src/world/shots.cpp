// The player's shots in flight, and how they find what they hit. Nothing is
// computed from shapes: five pixels under the shot are compared between the
// frame just drawn and the clean background, and where they differ, the
// asteroid responsible is found by reading its own sprite sheet at the same
// spot. Asteroids have not moved since they were drawn in this tick, so where
// one shows, the frame holds exactly its sheet's colours.
#include "main_form.h"

namespace quorbital {

namespace {

constexpr int32_t kShotMargin = 20;  // how far a shot may leave the screen before it is gone

// Offsets of the five probe points from the shot's corner: the four corners
// one pixel beyond its 20 x 20 frame, and the middle.
struct Probe {
    int32_t dx, dy;
};
constexpr Probe kProbes[5] = {{0, 0}, {20, 0}, {0, 20}, {20, 20}, {10, 10}};

// Is object (hitType, hitInst) the one showing under the probes? Its sheet
// is read at the probes' places relative to the object's corner (hitDX,
// hitDY) in its current frame; reads may run into the next frame or off the
// sheet, and are used as they come.
bool SheetMatches(const MainForm& f, const Colour (&probeColors)[5]) {
    const int32_t t = f.hitType, i = f.hitInst;
    const Surface& sheet = f.picSRC[f.objSheet[t][i]];
    const int32_t firstRow = f.objFrame[t][i] * f.typeHeight[t];
    for (int k = 0; k < 5; ++k) {
        if (GetPixel(sheet, f.hitDX + kProbes[k].dx, firstRow + f.hitDY + kProbes[k].dy) == probeColors[k])
            return true;
    }
    return false;
}

}  // namespace

// Step 26: every shot, from the top instance down, is erased, moved,
// animated, and tested at its new place.
void MainForm::UpdateShots() {
    loopType = kShot;
    for (loopInst = typeTop[kShot]; loopInst >= 0; --loopInst) {
        const int32_t s = loopInst;
        if (objActive[kShot][s] == kFalse) continue;
        EraseObject(kShot, s);
        objX[kShot][s] += objVX[kShot][s];
        objY[kShot][s] += objVY[kShot][s];
        objFrame[kShot][s] += objFrameStep[kShot][s];
        if (objFrame[kShot][s] >= typeFrames[kShot]) objFrame[kShot][s] = 0;

        const int32_t x = objX[kShot][s], y = objY[kShot][s];
        if (x > screenWidth + kShotMargin || x < -kShotMargin || y > screenHeight + kShotMargin ||
            y < -kShotMargin) {
            objActive[kShot][s] = kFalse;
            objVX[kShot][s] = 0;
            objVY[kShot][s] = 0;
            continue;
        }
        ShotContactTest(s);
    }
}

void MainForm::ShotContactTest(int32_t s) {
    const int32_t x = objX[kShot][s], y = objY[kShot][s];
    Colour* const probeColor[5] = {&probeColor1, &probeColor2, &probeColor3, &probeColor4, &probeColor5};
    bool differs = false;
    for (int k = 0; k < 5; ++k) {
        *probeColor[k] = GetPixel(picDES, x + kProbes[k].dx, y + kProbes[k].dy);
        if (*probeColor[k] != GetPixel(picPIC, x + kProbes[k].dx, y + kProbes[k].dy)) differs = true;
    }
    if (!differs) return;  // only background under the shot

    const Colour colors[5] = {probeColor1, probeColor2, probeColor3, probeColor4, probeColor5};
    bool spent = false;
    // Pieces made by a hit belong to a type searched later, so the same shot
    // examines them in this same pass.
    for (hitType = kAsteroidLarge; hitType <= kRock; ++hitType) {
        for (hitInst = typeTop[hitType]; hitInst >= 0; --hitInst) {
            if (objActive[hitType][hitInst] == kFalse) continue;
            hitDX = x - objX[hitType][hitInst];
            hitDY = y - objY[hitType][hitInst];
            // Only objects whose unscaled box holds the shot's corner are read.
            if (hitDX <= 0 || hitDX > typeWidth[hitType] || hitDY <= 0 || hitDY > typeHeight[hitType]) continue;
            if (!SheetMatches(*this, colors)) continue;
            ShotHitAsteroid(hitType, hitInst);
            spent = true;
        }
    }

    // The alien is read wherever it is, without a box, whenever it is present.
    hitType = kAlien;
    hitInst = 0;
    if (objActive[kAlien][0] == kTrue) {
        hitDX = x - objX[kAlien][0];
        hitDY = y - objY[kAlien][0];
        if (SheetMatches(*this, colors)) {
            ShotHitAlien();
            spent = true;
        }
    }

    if (spent) objActive[kShot][s] = kFalse;
}

}  // namespace quorbital
