// The front end's timer and the way out of the program.
#include "main_form.h"

namespace quorbital {

void MainForm::Timer2_Timer() {
    WaitSeconds(kTickWait);
    Refresh();
}

void MainForm::QuitGame() {
    StopMusic();
    CloseMusic();
    Unload();
}

}  // namespace quorbital
