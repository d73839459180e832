// The keyboard: six polling procedures for the ticks, and the key handler
// that takes single presses between ticks.
#include "main_form.h"

namespace quorbital {

namespace {

constexpr int32_t kMenuTopY = 214;     // the box on PLAY IT
constexpr int32_t kMenuBottomY = 306;  // the box on EXIT IT
constexpr int32_t kMenuStep = 23;

bool IsNameKey(int32_t key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == kKeySpace;
}

}  // namespace

int32_t MainForm::ReadTurnKeys(int32_t& dir) {
    if (platform.IsKeyDown(kKeyLeft)) dir -= 1;
    if (platform.IsKeyDown(kKeyRight)) dir += 1;
    return dir;
}

int32_t MainForm::ReadThrustKeys() {
    if (platform.IsKeyDown(kKeyDown)) return -1;
    if (platform.IsKeyDown(kKeyUp)) return 1;
    return 0;
}

Flag MainForm::ReadFireKey() { return platform.IsKeyDown(kKeyCtrl) ? kTrue : kFalse; }
Flag MainForm::ReadEscKey() { return platform.IsKeyDown(kKeyEsc) ? kTrue : kFalse; }
Flag MainForm::ReadEnterKey() { return platform.IsKeyDown(kKeyEnter) ? kTrue : kFalse; }
Flag MainForm::ReadSpaceKey() { return platform.IsKeyDown(kKeySpace) ? kTrue : kFalse; }

void MainForm::picDES_KeyDown(int32_t keyCode) {
    if (menuActive != kFalse) {
        // The front end: the menu box, leaving, and typing a name.
        if (keyCode == kKeyEsc) {
            if (menuActive == kTrue && screenId == kScreenMenu) QuitGame();
        } else if (keyCode == kKeyUp) {
            if (screenId == kScreenMenu) {
                PlaySoundFx("MOE.DAT");
                menuBoxY -= kMenuStep;
                if (menuBoxY < kMenuTopY) menuBoxY = kMenuBottomY;
            }
        } else if (keyCode == kKeyDown) {
            if (screenId == kScreenMenu) {
                PlaySoundFx("MOE.DAT");
                menuBoxY += kMenuStep;
                if (menuBoxY > kMenuBottomY) menuBoxY = kMenuTopY;
            }
        } else if (IsNameKey(keyCode)) {
            if (entryState == 1 && entryName.Length() < kEntryNameMax) {
                PlaySoundFx("MOE.DAT");
                entryName.Append(static_cast<char>(keyCode));
            }
        } else if (keyCode == kKeyBackspace) {
            if (entryState == 1 && !entryName.Empty()) {
                PlaySoundFx("MOE.DAT");
                entryName.RemoveLast();
            }
        }
        return;
    }
    // Play: space pauses and resumes; Esc while paused hands back to the front end.
    if (keyCode == kKeySpace) {
        if (gameOver == kFalse) {
            if (paused != kFalse) {
                paused = kFalse;
            } else if (readyCount == 0) {
                paused = kTrue;
            }
        }
    } else if (keyCode == kKeyEsc) {
        if (paused == kTrue) {
            paused = kFalse;
            menuActive = kTrue;
        }
    }
}

}  // namespace quorbital

namespace quorbital {

bool MainForm::DoEvents() {
    if (eventPump) return eventPump->DoEvents();
    if (!platform.PumpEvents()) return false;
    int32_t key = 0;
    while (!programEnded && platform.NextKeyDown(key)) picDES_KeyDown(key);
    // A game left in the background pauses as if space had been pressed.
    if (platform.TakeFocusLost() && PausesInBackground()) picDES_KeyDown(kKeySpace);
    return !programEnded;
}

// Space pauses only in play and toggles: a paused game must stay paused. The
// key handler itself refuses where the rules refuse a pause.
bool MainForm::PausesInBackground() const { return !programEnded && menuActive == kFalse && paused == kFalse; }

}  // namespace quorbital
