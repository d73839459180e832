// Steps of the play tick whose rules come with the ship's collisions, the
// minerals, the alien and the ship's loss. They keep their places in the tick
// and do nothing yet.
#include "main_form.h"

namespace quorbital {

// Step 6: the alien fires its aimed shots once time has run out.
void MainForm::AlienFire() {}

// Step 28: the alien chases the ship, or drifts to the middle once angry.
void MainForm::UpdateAlien() {}

// Step 28: the beaten alien explodes in a ring of big explosions.
void MainForm::CheckAlienDeath() {}

// A shot on the alien: a push, or damage with the changed turbo shots.
void MainForm::ShotHitAlien() {}

// Step 33, galaxy 10 cleared: the final phase with the alien and its minerals.
void MainForm::FinalPhase() {}

}  // namespace quorbital
