// Minerals: crystals carried by some rocks, collected by flying into them.
// Each kind gives the ship a power-up and 1000 points, and sends a label with
// the power-up's name floating up from the ship.
#include "main_form.h"
#include "world/ship_damage.h"

namespace quorbital {

namespace {

// The mineral's kind is its rock's sheet.
constexpr int32_t kShieldReload = 19;
constexpr int32_t kMegaBlastMineral = 20;
constexpr int32_t kShipReplica = 21;
constexpr int32_t kTurboBlastMineral = 22;

constexpr int32_t kMineralBonus = 1000;
constexpr int32_t kMegaBlastMode = 2;   // a shot every second tick
constexpr int32_t kTurboBlastMode = 4;  // a shot every fourth tick
constexpr int32_t kMostSparesForReplica = 10;  // a replica adds no ship beyond 11
constexpr int32_t kTurboShotSheet = 2;
constexpr int32_t kMagentaStarsSheet = 28;  // the only shots that can hurt the alien
constexpr int32_t kLabelRise = 2;        // pixels per tick
constexpr int32_t kLabelRiseLimit = 100; // a label goes once it has risen further

void ApplyPowerUp(MainForm& f, int32_t kind) {
    switch (kind) {
        case kShieldReload:
            f.shipDamage = 0;
            break;
        case kMegaBlastMineral:
            f.blastMode = kMegaBlastMode;
            f.fireCount = 0;  // so a held fire key waits a full interval
            break;
        case kShipReplica:
            if (f.shipsLeft <= kMostSparesForReplica) f.shipsLeft += 1;
            break;
        case kTurboBlastMineral:
            f.blastMode = kTurboBlastMode;
            f.fireCount = 0;
            // In the final phase the turbo shots turn into the magenta stars
            // that hurt the alien, and stay so for as long as the program runs.
            if (f.alienPhase != kFalse) {
                f.ReplaceSheetPicture(kTurboShotSheet, kMagentaStarsSheet);
                f.powerPicture = kTrue;
            }
            break;
        default:
            break;
    }
}

// The label of the power-up, starting on the ship. None is shown in the
// final phase. The slots are not reused within a galaxy; past the last
// instance of the tables no label is made at all, though the count goes on.
void MakeLabel(MainForm& f, int32_t kind) {
    const int32_t s = f.labelSlot;
    f.labelSlot += 1;
    if (s > kMaxTypeTop) return;
    f.objX[kPowerLabel][s] = f.objX[kShip][0];
    f.objY[kPowerLabel][s] = f.objY[kShip][0];
    f.objStartY[kPowerLabel][s] = f.objY[kShip][0];
    f.objVX[kPowerLabel][s] = 0;
    f.objVY[kPowerLabel][s] = -kLabelRise;
    f.objFrame[kPowerLabel][s] = kind - kShieldReload;
    f.objActive[kPowerLabel][s] = f.alienPhase != kFalse ? kFalse : kTrue;
}

}  // namespace

void CollectMineral(MainForm& f, int32_t k) {
    const int32_t kind = f.objSheet[kRock][k];
    f.ticksSinceBigSound = 0;
    f.PlaySoundFx("MINC.DAT");
    f.score += kMineralBonus;
    f.shipDamage -= 1;  // the touch that collected it costs nothing
    ApplyPowerUp(f, kind);
    f.objSheet[kShip][0] = 0;  // no shield glow for this touch
    f.objHits[kRock][k] = 0;
    MakeLabel(f, kind);
}

// Step 23: the labels rise 2 pixels a tick and go after 100.
void MainForm::UpdateLabels() {
    for (loopInst = typeTop[kPowerLabel]; loopInst >= 0; --loopInst) {
        const int32_t i = loopInst;
        if (objActive[kPowerLabel][i] == kFalse) continue;
        EraseObject(kPowerLabel, i);
        objX[kPowerLabel][i] += objVX[kPowerLabel][i];
        objY[kPowerLabel][i] += objVY[kPowerLabel][i];
        if (objStartY[kPowerLabel][i] - objY[kPowerLabel][i] > kLabelRiseLimit) objActive[kPowerLabel][i] = kFalse;
    }
}

}  // namespace quorbital
