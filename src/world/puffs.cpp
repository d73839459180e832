// Explosion puffs: one or two at every hit, each shown once through its
// frames. While any runs, the strict sound guard holds the shot sounds back.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kFirstPuffSheet = 9;  // sheets 9, 10 and 11
constexpr int32_t kPuffSheets = 3;

}  // namespace

// Two puffs when two slots are free, else one, with corner (x, y) and
// speed (vx, vy).
void MainForm::SpawnPuffs(int32_t x, int32_t y, int32_t vx, int32_t vy) {
    const int32_t last = GatherFreeSlots(kPuff, 1, blastSlots);
    for (int32_t k = 0; k <= last; ++k) {
        const int32_t s = blastSlots[k];
        objActive[kPuff][s] = kTrue;
        objX[kPuff][s] = x;
        objY[kPuff][s] = y;
        objFrameStep[kPuff][s] = 1;
        objFrame[kPuff][s] = 0;
        objVX[kPuff][s] = vx;
        objVY[kPuff][s] = vy;
        objSheet[kPuff][s] = Int(Rnd() * kPuffSheets) + kFirstPuffSheet;
        objScale[kPuff][s] = 100;
    }
}

// Step 27.
void MainForm::UpdatePuffs() {
    puffsActive = kFalse;
    for (loopInst = typeTop[kPuff]; loopInst >= 0; --loopInst) {
        const int32_t i = loopInst;
        if (objActive[kPuff][i] == kFalse) continue;
        puffsActive = kTrue;
        EraseObject(kPuff, i);
        objX[kPuff][i] += objVX[kPuff][i];
        objY[kPuff][i] += objVY[kPuff][i];
        objFrame[kPuff][i] += objFrameStep[kPuff][i];
        if (objFrame[kPuff][i] >= typeFrames[kPuff]) {
            objFrame[kPuff][i] = 0;
            objActive[kPuff][i] = kFalse;
        }
    }
}

}  // namespace quorbital
