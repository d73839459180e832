// Steps of the play tick whose rules come with the ship's collisions, the
// minerals, the alien and the ship's loss. They keep their places in the tick
// and do nothing yet.
#include "main_form.h"

namespace quorbital {

// Step 4: puts the clean background back under the ship's eight hull points.
void MainForm::RestoreHullPoints() {}

// Step 8: the ship's hull points against everything drawn: damage, rams,
// minerals collected, and the ship's destruction at the shield limit. Until
// then it only leaves the plain ship and the scratch offsets at 0, as the
// test always does, so the ship is not drawn where the last shot test left them.
void MainForm::HullTest() {
    objSheet[kShip][0] = 0;
    hitDX = 0;
    hitDY = 0;
}

// Step 6: the alien fires its aimed shots once time has run out.
void MainForm::AlienFire() {}

// Step 23: the power-up labels rise and fade.
void MainForm::UpdateLabels() {}

// Step 28: the alien chases the ship, or drifts to the middle once angry.
void MainForm::UpdateAlien() {}

// Step 28: the beaten alien explodes in a ring of big explosions.
void MainForm::CheckAlienDeath() {}

// A shot on the alien: a push, or damage with the changed turbo shots.
void MainForm::ShotHitAlien() {}

// Step 30: the wreck flies off; then a spare ship comes, or the game is over.
void MainForm::UpdateWreck() {}

// Step 33, galaxy 10 cleared: the final phase with the alien and its minerals.
void MainForm::FinalPhase() {}

}  // namespace quorbital
