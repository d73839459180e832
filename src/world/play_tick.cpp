// The play tick: one frame of the game. The first half draws every object
// over the clean background, tests the ship against the pixels just drawn,
// fires, steers, waits and shows the frame; the second half erases every
// object where it was drawn, moves it, runs the shots' hit test and decides
// the galaxy's progress. Collisions are read back from the frame, so the
// order of the steps below is part of the game's rules.
#include "main_form.h"

namespace quorbital {

namespace {

constexpr int32_t kQuietCounterLimit = 1000;  // the sound guard's counters stop here

void CountUp(int32_t& ticks) {
    if (ticks < kQuietCounterLimit) ++ticks;
}

}  // namespace

// Long sounds are heard out: most effects play only a while after the last
// big sound and the last loss of the ship.
bool MainForm::QuietTest() { return ticksSinceBigSound > bigSoundQuiet && ticksSinceShipLost > shipLostQuiet; }

// ...and some only once every explosion puff has finished as well.
bool MainForm::StrictQuietTest() { return QuietTest() && puffsActive == kFalse; }

void MainForm::Timer1_Timer() {
    // First half: draw, collide, steer, show. Everything is drawn on picDES.
    DrawType(kStar);                                                        // 2
    DrawType(kPuff);                                                        // 3
    if (shipLost == kFalse) RestoreHullPoints();                            // 4
    if (readyCount == 0 || alienPhase == kTrue) {                           // 5
        for (int32_t t = kRock; t >= kAsteroidLarge; --t) DrawType(t);      //   minerals and rocks first
    }
    if (timeUnits > 19) {                                                   // 6
        AlienFire();
        DrawType(kAlienShot);
    }
    if (timeUnits > 19) DrawType(kAlien);
    CountUp(ticksSinceBigSound);                                            // 7
    CountUp(ticksSinceShipLost);
    if (shipLost == kFalse) HullTest();                                     // 8
    if (alienHits > 2 * alienToughness || shipLost == kTrue) {              // 9
        DrawType(kBigExplosion);
        if (shipLost == kTrue) {
            DrawType(kWreckSmall);
            DrawType(kWreckLarge);
        }
    }
    if (shipLost == kFalse) Fire();                                         // 10
    if (readyCount > 0) GetReadyStep();                                     // 11
    DrawType(kShot);                                                        // 12
    AwardExtraShip();                                                       // 13
    DrawHud();                                                              // 14
    if (shipLost == kFalse) SteerShip();                                    // 15
    DrawType(kPowerLabel);                                                  // 16
    if (gameOver != kFalse) DrawGameOverTexts();                            // 17
    ShowFrameInWait(kTickWait);                                             // 18, 19
    if (paused != kFalse) PauseLoop();                                      // 20

    // Second half: erase, move, decide.
    UpdateStars();                                                          // 21
    EraseHud();                                                             // 22
    UpdateLabels();                                                         // 23
    if (shipLost == kFalse) EraseShip();                                    // 24
    if (alienHits > 2 * alienToughness || shipLost == kTrue) UpdateBigExplosions();  // 25
    UpdateShots();                                                          // 26
    UpdatePuffs();                                                          // 27
    if (timeUnits > 19) UpdateAlien();                                      // 28
    CheckAlienDeath();
    UpdateAlienShots();                                                     // 29
    if (shipLost == kTrue) UpdateWreck();                                   // 30
    if (gameOver != kFalse) GameOverEraseStep();                            // 31
    UpdateAsteroids();                                                      // 32
    GalaxyTail();                                                           // 33 to 35
}

// Step 11: "get ready!" shows for the first frames of a galaxy; when the
// phase is over its texts go and normal play begins.
void MainForm::GetReadyStep() {
    DrawReadyTexts();
    readyCount += 1;
    if (readyCount > readyLength) {
        EraseReadyTexts();
        readyCount = 0;
        galaxyCleared = kFalse;
    }
}

}  // namespace quorbital
