// The player's ship: firing, turning, thrust with wrap-around, and drawing and
// erasing its picture, which sits 2 pixels up and left of its position and is
// erased with a margin of 2 pixels all round.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kShotRingFirst = 1;  // the ship's shots use instances 1..49 of their type
constexpr int32_t kShotRingEnd = 50;
constexpr int32_t kMegaBlast = 2;      // the blast mode with its own shot sound
constexpr int32_t kShotNoseOffset = 21;  // from the ship's corner to a centred shot's corner
constexpr double kShotLead = 3.5;        // heading steps between the ship's middle and a new shot
constexpr int32_t kShotSpeedFactor = 2;
constexpr double kThrustFactor = 1.5;    // heading steps moved per tick with an arrow held
constexpr int32_t kWrapMargin = 40;      // how far the ship may leave the screen before it wraps
constexpr int32_t kShipMargin = 2;       // the ship's picture and erase box sit this far out

}  // namespace

// Step 10. Holding the fire key fires once every blastMode ticks; a fresh
// press fires in its first tick.
void MainForm::Fire() {
    if (ReadFireKey() == kFalse) {
        fireCount = blastMode - 1;
        return;
    }
    fireCount += 1;
    if (fireCount != blastMode) return;

    if (StrictQuietTest()) PlaySoundFx(blastMode == kMegaBlast ? "BLSH2.DAT" : "BLSH.DAT");

    fireCount = 0;
    shotSlot += 1;
    if (shotSlot == kShotRingEnd) shotSlot = kShotRingFirst;
    // The oldest shot gives up its slot, in flight or not.
    const int32_t s = shotSlot;
    const int32_t d = objFrame[kShip][0];
    objSheet[kShot][s] = blastMode / 2;
    objActive[kShot][s] = kTrue;
    objX[kShot][s] = Nearest(objX[kShip][0] + kShotNoseOffset + kShotLead * dirX[d]);
    objY[kShot][s] = Nearest(objY[kShip][0] + kShotNoseOffset + kShotLead * dirY[d]);
    objVX[kShot][s] = dirX[d] * kShotSpeedFactor;
    objVY[kShot][s] = dirY[d] * kShotSpeedFactor;
    objFrame[kShot][s] = 0;
    objFrameStep[kShot][s] = 1;
}

// Step 15. One heading step per tick; no inertia: the ship moves only while
// an arrow is held.
void MainForm::SteerShip() {
    int32_t& heading = objFrame[kShip][0];
    heading = ReadTurnKeys(heading);
    if (heading >= typeFrames[kShip]) {
        heading = 0;
    } else if (heading < 0) {
        heading = typeFrames[kShip] - 1;
    }
    const int32_t d = heading;

    const int32_t thrust = ReadThrustKeys();
    int32_t& x = objX[kShip][0];
    int32_t& y = objY[kShip][0];
    x = Nearest(x + kThrustFactor * dirX[d] * thrust);
    y = Nearest(y + kThrustFactor * dirY[d] * thrust);

    if (x > screenWidth - kWrapMargin) {
        x = -kWrapMargin;
    } else if (x < -kWrapMargin) {
        x = screenWidth - kWrapMargin;
    }
    if (y > screenHeight - kWrapMargin) {
        y = -kWrapMargin;
    } else if (y < -kWrapMargin) {
        y = screenHeight - kWrapMargin;
    }

    if (objActive[kShip][0] == kTrue) {
        // The sheet is the plain ship unless this tick's hull test chose a shield glow.
        const int32_t w = typeWidth[kShip], h = typeHeight[kShip];
        TransparentBlt(picDES, x + hitDX - kShipMargin, y + hitDY - kShipMargin, w * objScale[kShip][0] / 100,
                       h * objScale[kShip][0] / 100, picSRC[objSheet[kShip][0]], 0, d * h, w, h,
                       typeKeyColor[kShip]);
    }
}

// Step 24: the ship's box and a 2-pixel margin all round.
void MainForm::EraseShip() {
    const int32_t x = objX[kShip][0] + hitDX - kShipMargin;
    const int32_t y = objY[kShip][0] + hitDY - kShipMargin;
    BitBlt(picDES, x, y, typeWidth[kShip] * objScale[kShip][0] / 100 + 2 * kShipMargin,
           typeHeight[kShip] * objScale[kShip][0] / 100 + 2 * kShipMargin, picPIC, x, y);
}

}  // namespace quorbital
