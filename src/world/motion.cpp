// Motion of the stars, the asteroids and rocks, the big explosions and the
// alien's shots. Each pass erases an object where it was drawn, then moves it.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kStarWrapMargin = 10;
constexpr int32_t kAlienShotMargin = 32;
constexpr int32_t kOrdinaryRockSheetsBelow = 10;  // sheets 19 to 22 are minerals

// A rock broken off an asteroid gets one crossing of a screen edge: it
// usually vanishes there (a mineral always does), and the rare survivor
// wraps for ever after. The galaxy's own rocks always wrap.
void EdgeRule(MainForm& f, int32_t t, int32_t i) {
    if (t != kRock || f.objWrapped[t][i] != kFalse) return;
    f.objActive[t][i] = kFalse;
    const int32_t c = Int(f.Rnd() * static_cast<double>(20 - f.galaxy) + 1);
    if (c == 1 && f.objSheet[t][i] < kOrdinaryRockSheetsBelow) {
        f.objActive[t][i] = kTrue;
        f.objHits[t][i] = 1;
    }
    f.objWrapped[t][i] = kTrue;
}

}  // namespace

// Step 21: the stars drift against the ship's heading, near ones faster,
// whether the ship moves or not.
void MainForm::UpdateStars() {
    const int32_t d = objFrame[kShip][0];
    for (loopInst = typeTop[kStar]; loopInst >= 0; --loopInst) {
        const int32_t i = loopInst;
        if (objActive[kStar][i] == kFalse) continue;
        EraseObject(kStar, i);
        objX[kStar][i] = Nearest(objX[kStar][i] - static_cast<double>(dirX[d]) / objVX[kStar][i]);
        objY[kStar][i] = Nearest(objY[kStar][i] - static_cast<double>(dirY[d]) / objVY[kStar][i]);
        if (objX[kStar][i] > screenWidth - kStarWrapMargin) {
            objX[kStar][i] = -kStarWrapMargin;
        } else if (objX[kStar][i] < -kStarWrapMargin) {
            objX[kStar][i] = screenWidth - kStarWrapMargin;
        }
        if (objY[kStar][i] > screenHeight - kStarWrapMargin) {
            objY[kStar][i] = -kStarWrapMargin;
        } else if (objY[kStar][i] < -kStarWrapMargin) {
            objY[kStar][i] = screenHeight - kStarWrapMargin;
        }
    }
}

// Step 32: asteroids, rocks and minerals spin, move and wrap. The galaxy is
// cleared when none of them was left to move.
void MainForm::UpdateAsteroids() {
    galaxyCleared = kTrue;
    for (loopType = kAsteroidLarge; loopType <= kRock; ++loopType) {
        const int32_t t = loopType;
        const int32_t w = typeWidth[t], h = typeHeight[t];
        for (loopInst = typeTop[t]; loopInst >= 0; --loopInst) {
            const int32_t i = loopInst;
            if (objActive[t][i] == kFalse) continue;
            galaxyCleared = kFalse;
            EraseObject(t, i);
            SpinObject(t, i);
            objX[t][i] += objVX[t][i];
            objY[t][i] += objVY[t][i];
            // Leaving on one side, it comes back with its far edge touching the other.
            if (objX[t][i] > screenWidth) {
                objX[t][i] = -w;
                EdgeRule(*this, t, i);
            } else if (objX[t][i] < -w) {
                objX[t][i] = screenWidth;
                EdgeRule(*this, t, i);
            }
            if (objY[t][i] > screenHeight) {
                objY[t][i] = -h;
                EdgeRule(*this, t, i);
            } else if (objY[t][i] < -h) {
                objY[t][i] = screenHeight;
                EdgeRule(*this, t, i);
            }
        }
    }
}

// Step 25: big explosions play once through, drifting.
void MainForm::UpdateBigExplosions() {
    for (loopInst = typeTop[kBigExplosion]; loopInst >= 0; --loopInst) {
        const int32_t i = loopInst;
        if (objActive[kBigExplosion][i] == kFalse) continue;
        EraseObject(kBigExplosion, i);
        objX[kBigExplosion][i] += objVX[kBigExplosion][i];
        objY[kBigExplosion][i] += objVY[kBigExplosion][i];
        objFrame[kBigExplosion][i] += objFrameStep[kBigExplosion][i];
        if (objFrame[kBigExplosion][i] >= typeFrames[kBigExplosion]) {
            objFrame[kBigExplosion][i] = 0;
            objActive[kBigExplosion][i] = kFalse;
        }
    }
}

// Step 29: the alien's shots fly straight until they are well off the screen.
void MainForm::UpdateAlienShots() {
    for (loopInst = typeTop[kAlienShot]; loopInst >= 0; --loopInst) {
        const int32_t i = loopInst;
        if (objActive[kAlienShot][i] == kFalse) continue;
        EraseObject(kAlienShot, i);
        objX[kAlienShot][i] += objVX[kAlienShot][i];
        objY[kAlienShot][i] += objVY[kAlienShot][i];
        const int32_t x = objX[kAlienShot][i], y = objY[kAlienShot][i];
        if (x > screenWidth + kAlienShotMargin || x < -kAlienShotMargin || y > screenHeight + kAlienShotMargin ||
            y < -kAlienShotMargin) {
            objActive[kAlienShot][i] = kFalse;
            objVX[kAlienShot][i] = 0;
            objVY[kAlienShot][i] = 0;
        }
    }
}

}  // namespace quorbital
