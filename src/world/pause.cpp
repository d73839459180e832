// The pause: the tick that showed the frame stays here, handing control to
// the system once per pass so that the key handler can resume the game. Nothing
// moves meanwhile; the pause texts are shown over the last frame.
#include "main_form.h"

namespace quorbital {

void MainForm::PauseLoop() {
    while (paused != kFalse) {
        DrawPauseTexts();
        // The key handler runs in here and may clear `paused`. When the program
        // is to end, the loop lets go so the tick can finish.
        if (!DoEvents()) break;
        // A frame's rest per pass, so that a paused game does not keep the
        // processor busy showing the same picture.
        ShowFrameInWait(kTickWait);
    }
    ErasePauseTexts();
}

}  // namespace quorbital
