// The alien's fire: once time is up it counts ticks to its next shot and
// sends energy balls from near the middle of its eye towards the quarter of
// the screen where the ship is. An angry alien fires in every tick.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kShotRingSize = 50;      // alien shots use instances 1 to 49 as a ring
constexpr int32_t kMuzzleOffset = 90;      // from the alien's corner to near its middle
constexpr int32_t kGapBase = 35;           // the longest gap shrinks by 3 ticks a galaxy
constexpr int32_t kGapPerGalaxy = 3;

}  // namespace

// Step 6, in every tick once time is up, whatever the alien itself is doing.
void MainForm::AlienFire() {
    alienClock += 1;
    if (alienClock != alienFireGap) return;

    // A shot in every tick would drown everything: at the shortest gap the
    // sound comes with about one shot in three.
    if (StrictQuietTest()) {
        if (alienFireGap == 1) {
            if (IntAtMost(Rnd() * 3 + 1, 3) == 1) PlaySoundFx("ENSH.DAT");
        } else {
            PlaySoundFx("ENSH.DAT");
        }
    }

    const bool angry = alienHits > alienToughness;
    const bool beaten = alienHits > 2 * alienToughness;
    // A beaten alien's clock runs on: it measures the time to its death.
    if (!beaten) alienClock = 0;
    if (angry) {
        alienFireGap = 1;
    } else {
        alienFireGap = Int(Rnd() * static_cast<double>(kGapBase - kGapPerGalaxy * galaxy) + 1);
    }

    alienShotSlot += 1;
    if (alienShotSlot == kShotRingSize) alienShotSlot = 1;
    const int32_t s = alienShotSlot;  // taken whether or not it is still in flight
    const int32_t muzzleX = objX[kAlien][0] + kMuzzleOffset;
    const int32_t muzzleY = objY[kAlien][0] + kMuzzleOffset;
    objActive[kAlienShot][s] = kTrue;
    objX[kAlienShot][s] = muzzleX;
    objY[kAlienShot][s] = muzzleY;
    objVX[kAlienShot][s] = Int(Rnd() * 5 + 3 + galaxy / 2.0);
    objVY[kAlienShot][s] = Int(Rnd() * 5 + 3 + galaxy / 2.0);
    // Now and then one axis is slowed, so the shots do not all fly diagonally.
    const int32_t slowed = IntAtMost(Rnd() * 3 + 1, 3);
    if (slowed == 1) {
        objVX[kAlienShot][s] = Int(Rnd() * 6);
    } else if (slowed == 2) {
        objVY[kAlienShot][s] = Int(Rnd() * 6);
    }
    // Aimed at the quarter around the ship's corner.
    if (muzzleX >= objX[kShip][0]) objVX[kAlienShot][s] = -objVX[kAlienShot][s];
    if (muzzleY >= objY[kShip][0]) objVY[kAlienShot][s] = -objVY[kAlienShot][s];
}

}  // namespace quorbital
