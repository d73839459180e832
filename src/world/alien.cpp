// The alien in play: it hunts the ship while it is whole, drifts to the
// middle of the screen once angry, takes hits only from the changed turbo
// shots, and explodes a while after it is beaten.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kAlienHalf = 100;        // half the eye's 200 pixels
constexpr int32_t kOrdinaryBlast = 6;      // blastMode without a power-up
constexpr int32_t kDeathClock = 90;        // ticks from its defeat to its explosion
constexpr int32_t kDeathPoints = 10000;
constexpr int32_t kDeathBlasts = 20;       // big explosions 0 to 19
constexpr int32_t kDeathBlastSize = 200;
constexpr int32_t kDeathBlastFrames = 22;
constexpr int32_t kDeathBlastSheet = 16;
constexpr int32_t kDeathSpread = 300;      // the explosions cover a square around the eye
constexpr int32_t kDeathSpreadLeft = 120;
constexpr int32_t kDeathSpreadUp = 130;

// One axis of the drift to the middle: closer by 2 to 6 pixels, then a
// jitter around the spot.
void DriftTowards(MainForm& f, int32_t& pos, double target) {
    if (pos <= target) pos += IntAtMost(f.Rnd() * 5 + 2, 6);
    if (pos > target) pos -= IntAtMost(f.Rnd() * 5 + 2, 6);
}

// One axis of the hunt: a step of 1 to 3 pixels plus a third of the galaxy
// number, towards the ship (dir 1) or away from it (dir -1).
void StepAxis(MainForm& f, int32_t& pos, int32_t shipPos, int32_t dir) {
    if (shipPos == pos) return;
    const double s = IntAtMost(f.Rnd() * 3 + 1, 3) + f.galaxy / 3.0;
    const int32_t towards = shipPos > pos ? 1 : -1;
    pos = Nearest(pos + towards * dir * s);
}

}  // namespace

// Step 28, once time is up.
void MainForm::UpdateAlien() {
    if (objActive[kAlien][0] == kFalse) return;
    EraseObject(kAlien, 0);
    int32_t& x = objX[kAlien][0];
    int32_t& y = objY[kAlien][0];

    if (alienHits > alienToughness) {
        // Angry: it stares from the middle of the screen and no longer turns.
        DriftTowards(*this, x, screenWidth / 2.0 - kAlienHalf);
        DriftTowards(*this, y, screenHeight / 2.0 - kAlienHalf);
        return;
    }

    SpinObject(kAlien, 0);

    // It hunts the ship, keeps away from where it was lost, and waits when
    // the game is over.
    int32_t dir = 0;
    if (shipLost == kFalse) {
        dir = 1;
    } else if (gameOver == kFalse) {
        dir = -1;
    }
    if (dir == 0) return;
    StepAxis(*this, x, objX[kShip][0], dir);
    StepAxis(*this, y, objY[kShip][0], dir);
}

// The shot of the shot loop (loopInst) has hit the alien. Only in a quiet
// tick does it count: the changed turbo shots hurt it while a power-up is on,
// anything else only pushes it.
void MainForm::ShotHitAlien() {
    const int32_t s = loopInst;
    if (QuietTest()) {
        if (powerPicture != kFalse && blastMode != kOrdinaryBlast) {
            PlaySoundFx("EEXP.DAT");
            alienHits += 1;
        } else {
            PlaySoundFx("REXP.DAT");
            objX[kAlien][0] = Nearest(objVX[kShot][s] * 2.0 / blastMode + objX[kAlien][0] - 1);
            objY[kAlien][0] = Nearest(objVY[kShot][s] * 2.0 / blastMode + objY[kAlien][0] - 1);
        }
    }
    // Puffs centred on the shot, drifting with the alien.
    SpawnPuffs(Nearest(objX[kShot][s] - typeWidth[kPuff] / 2.0 + 10),
               Nearest(objY[kShot][s] - typeHeight[kPuff] / 2.0 + 10), Nearest(objVX[kAlien][0] / 2.0),
               Nearest(objVY[kAlien][0] / 2.0));
}

// Step 28, in every tick: the beaten alien bursts once its clock passes the
// mark, in a cloud of big explosions.
void MainForm::CheckAlienDeath() {
    if (objActive[kAlien][0] != kTrue || alienHits <= 2 * alienToughness || alienClock <= kDeathClock) return;
    objActive[kAlien][0] = kFalse;
    ticksSinceShipLost = 0;  // its long sound is heard out
    PlaySoundFx("SHEX.DAT");
    score += kDeathPoints;

    typeWidth[kBigExplosion] = kDeathBlastSize;
    typeHeight[kBigExplosion] = kDeathBlastSize;
    typeFrames[kBigExplosion] = kDeathBlastFrames;
    for (int32_t i = 0; i < kDeathBlasts; ++i) {
        objFrameStep[kBigExplosion][i] = 1;
        objSheet[kBigExplosion][i] = kDeathBlastSheet;
        objScale[kBigExplosion][i] = 100;
        objActive[kBigExplosion][i] = kTrue;
        objFrame[kBigExplosion][i] = IntAtMost(Rnd() * 10 + 1, 10);
        const int32_t dx = IntAtMost(Rnd() * static_cast<float>(kDeathSpread) + 1, kDeathSpread);
        objX[kBigExplosion][i] = Nearest(dx + objX[kAlien][0] - kDeathSpreadLeft);
        const int32_t dy = IntAtMost(Rnd() * static_cast<float>(kDeathSpread) + 1, kDeathSpread);
        objY[kBigExplosion][i] = Nearest(dy + objY[kAlien][0] - kDeathSpreadUp);
        objVX[kBigExplosion][i] = Int(Rnd() * 4);
        objVY[kBigExplosion][i] = Int(Rnd() * 4);
    }
}

}  // namespace quorbital
