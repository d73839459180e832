// The ship's loss: when the shield gives out the ship becomes a big explosion
// and two clouds of wreck pieces. Once every piece has left the screen a
// spare ship takes its place in the middle, or, with none left, the game is over.
#include "main_form.h"
#include "world/play_arithmetic.h"
#include "world/ship_damage.h"

namespace quorbital {

namespace {

constexpr int32_t kExplosionLeft = 60;  // the big explosion's corner, from the ship's
constexpr int32_t kExplosionUp = 70;
constexpr int32_t kWreckSpread = 32;    // pieces start anywhere over the ship's picture
constexpr int32_t kStartDirection = 3;
constexpr int32_t kOrdinaryBlast = 6;
constexpr int32_t kShipCentring = 32;   // where a new game puts the ship, too

// One wreck piece (t, i) flying off from around (x, y) at 4 to 7 pixels a
// tick on at least one axis; now and then one axis is nearly still.
void LaunchPiece(MainForm& f, int32_t t, int32_t i, int32_t x, int32_t y) {
    f.objX[t][i] = x - kWreckSpread + Int(f.Rnd() * static_cast<double>(f.typeWidth[kShip]) + 1);
    f.objY[t][i] = y - kWreckSpread + Int(f.Rnd() * static_cast<double>(f.typeHeight[kShip]) + 1);
    f.objActive[t][i] = kTrue;
    f.objFrameStep[t][i] = IntAtMost(f.Rnd() * 2 + 1, 2) == 1 ? -1 : 1;
    f.objFrame[t][i] = Int(f.Rnd() * static_cast<double>(f.typeFrames[t]));
    f.objVX[t][i] = IntAtMost(f.Rnd() * 4 + 1, 4) + 3;
    f.objVY[t][i] = IntAtMost(f.Rnd() * 4 + 1, 4) + 3;
    const int32_t slowAxis = IntAtMost(f.Rnd() * 4 + 1, 4);
    if (slowAxis == 1) f.objVX[t][i] = Int(f.Rnd() * 2);
    if (slowAxis == 2) f.objVY[t][i] = Int(f.Rnd() * 2);
    if (IntAtMost(f.Rnd() * 2 + 1, 2) == 1) f.objVX[t][i] = -f.objVX[t][i];
    if (IntAtMost(f.Rnd() * 2 + 1, 2) == 1) f.objVY[t][i] = -f.objVY[t][i];
}

// Wreck piece (t, i): spins, moves, and is gone once beyond an edge. Only
// the speed along the edge it crossed is stopped.
void MovePiece(MainForm& f, int32_t t, int32_t i) {
    f.EraseObject(t, i);
    f.SpinObject(t, i);
    f.objX[t][i] += f.objVX[t][i];
    f.objY[t][i] += f.objVY[t][i];
    if (f.objX[t][i] > f.screenWidth || f.objX[t][i] < -f.typeWidth[t]) {
        f.objActive[t][i] = kFalse;
        f.objVX[t][i] = 0;
    }
    if (f.objY[t][i] > f.screenHeight || f.objY[t][i] < -f.typeHeight[t]) {
        f.objActive[t][i] = kFalse;
        f.objVY[t][i] = 0;
    }
}

// A spare ship in the middle of the screen, as at the start of a game, with
// a full shield and the ordinary shot.
void ReplaceShip(MainForm& f) {
    f.shipLost = kFalse;
    f.objActive[kShip][0] = kTrue;
    f.objX[kShip][0] = (f.screenWidth - f.typeWidth[kShip]) / 2 + kShipCentring;
    f.objY[kShip][0] = (f.screenHeight - f.typeHeight[kShip]) / 2 + kShipCentring;
    f.objFrame[kShip][0] = kStartDirection;
    f.blastMode = kOrdinaryBlast;
    f.shipsLeft -= 1;
}

}  // namespace

void DestroyShip(MainForm& f) {
    const int32_t x = f.objX[kShip][0], y = f.objY[kShip][0];
    f.shipDamage = 0;
    f.shipLost = kTrue;
    f.ticksSinceShipLost = 0;
    f.objActive[kShip][0] = kFalse;

    f.objActive[kBigExplosion][0] = kTrue;
    f.objScale[kBigExplosion][0] = 100;
    f.objFrame[kBigExplosion][0] = 0;
    f.objX[kBigExplosion][0] = x - kExplosionLeft;
    f.objY[kBigExplosion][0] = y - kExplosionUp;
    f.objVX[kBigExplosion][0] = 0;
    f.objVY[kBigExplosion][0] = 0;

    // 11 to 20 pieces of each kind, on the lowest instances whatever they held.
    for (int32_t t = kWreckSmall; t <= kWreckLarge; ++t) {
        const int32_t last = IntAtMost(f.Rnd() * 10 + 10, 19);
        for (int32_t i = 0; i <= last; ++i) LaunchPiece(f, t, i, x, y);
    }

    f.ticksSinceBigSound = 0;
    f.PlaySoundFx("SHEX.DAT");
}

// Step 30. A piece still counts in the tick it leaves, so the new ship (or
// the end of the game) comes in the tick after the last one has gone.
void MainForm::UpdateWreck() {
    bool allGone = true;
    for (loopType = kWreckSmall; loopType <= kWreckLarge; ++loopType) {
        for (loopInst = typeTop[loopType]; loopInst >= 0; --loopInst) {
            if (objActive[loopType][loopInst] == kFalse) continue;
            allGone = false;
            MovePiece(*this, loopType, loopInst);
        }
    }
    if (!allGone) return;
    if (shipsLeft < 1) {
        gameOver = kTrue;  // the ship stays lost; nothing more to do here
    } else {
        ReplaceShip(*this);
    }
}

}  // namespace quorbital
