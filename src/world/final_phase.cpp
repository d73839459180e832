// The end of galaxy 10: once its last asteroid is gone, the clock races, the
// alien comes, and magenta turbo-blast minerals drift in from the edges. They
// wrap for ever, so new ones come only when none is left on the screen.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kMineralSize = 36;
constexpr int32_t kMineralFrames = 28;
constexpr int32_t kFirstMinerals = 10;      // instances 0 to 9
constexpr int32_t kFirstRockTop = 10;
constexpr int32_t kLaterRockTop = 30;
constexpr int32_t kTurboMineralSheet = 22;
constexpr int32_t kMagentaCrystalSheet = 27;

enum EntrySide : int32_t { kFromLeft = 1, kFromRight = 2, kFromTop = 3, kFromBottom = 4 };

void MineralSizes(MainForm& f) {
    f.typeWidth[kRock] = kMineralSize;
    f.typeHeight[kRock] = kMineralSize;
    f.typeFrames[kRock] = kMineralFrames;
}

// A turbo-blast mineral on rock instance i, just beyond one edge of the screen.
void MakeFinalMineral(MainForm& f, int32_t i) {
    f.objActive[kRock][i] = kTrue;
    f.objWrapped[kRock][i] = kTrue;
    f.objX[kRock][i] = Int(f.Rnd() * static_cast<double>(f.screenWidth) + 1);
    f.objY[kRock][i] = Int(f.Rnd() * static_cast<double>(f.screenHeight) + 1);
    f.pick = IntAtMost(f.Rnd() * 4 + 1, 4);
    switch (f.pick) {
        case kFromLeft: f.objX[kRock][i] = -kMineralSize; break;
        case kFromRight: f.objX[kRock][i] = f.screenWidth; break;
        case kFromTop: f.objY[kRock][i] = -kMineralSize; break;
        default: f.objY[kRock][i] = f.screenHeight; break;
    }
    f.objHits[kRock][i] = 1;
    if (IntAtMost(f.Rnd() * 2 + 1, 2) == 1) {
        f.objFrameStep[kRock][i] = -IntAtMost(f.Rnd() + 1, 1);
    } else {
        f.objFrameStep[kRock][i] = IntAtMost(f.Rnd() + 1, 1);
    }
    f.objFrame[kRock][i] = Int(f.Rnd() * kMineralFrames);
    f.objVX[kRock][i] = IntAtMost(f.Rnd() * 3 + 1, 3);
    if (IntAtMost(f.Rnd() * 2 + 1, 2) == 1) f.objVX[kRock][i] = -f.objVX[kRock][i];
    f.objVY[kRock][i] = IntAtMost(f.Rnd() * 3 + 1, 3);
    if (IntAtMost(f.Rnd() * 2 + 1, 2) == 1) f.objVY[kRock][i] = -f.objVY[kRock][i];
    // In the final phase the turbo-blast minerals are magenta crystals.
    f.ReplaceSheetPicture(kTurboMineralSheet, kMagentaCrystalSheet);
    f.objSheet[kRock][i] = kTurboMineralSheet;
    f.objScale[kRock][i] = 100;
}

}  // namespace

// Step 33, galaxy 10, in a tick that found no asteroid, rock or mineral.
void MainForm::FinalPhase() {
    if (alienPhase == kFalse) {
        alienPhase = kTrue;
        galaxyCleared = kFalse;  // the phase has only begun
        MineralSizes(*this);
        typeTop[kRock] = kFirstRockTop;
        for (loopInst2 = 0; loopInst2 < kFirstMinerals; ++loopInst2) MakeFinalMineral(*this, loopInst2);
        return;
    }
    // All collected or shot: one more comes in about one tick in five.
    if (IntAtMost(Rnd() * 5 + 1, 5) != 1) return;
    MineralSizes(*this);
    typeTop[kRock] = kLaterRockTop;
    loopInst2 = IntAtMost(Rnd() * 9 + 1, 9);
    MakeFinalMineral(*this, loopInst2);
}

}  // namespace quorbital
