// The main menu: its blinking highlight box and what each of its five entries
// does. The entries themselves are painted on the title picture, one under the
// other, level with the five positions of the box.
#include "frontend/front_end.h"
#include "render/surface.h"

namespace quorbital {

namespace {

constexpr int32_t kBoxX = 513;
constexpr int32_t kBoxWidth = 230;
constexpr int32_t kBoxHeight = 35;
constexpr int32_t kBoxShownTicks = 2;  // then hidden until the counter passes boxBlinkMax
constexpr int32_t kFirstEntryY = 214;
constexpr int32_t kEntryStep = 23;
constexpr int32_t kFirstGalaxyPicture = 0;
constexpr int32_t kPagePicture = 11;

// The entries from top to bottom.
enum MenuEntry : int32_t { kPlayIt = 0, kTopTwenty = 1, kInstructions = 2, kAllCredits = 3, kExitIt = 4 };

void RestoreBoxRectangle(MainForm& form) {
    BitBlt(form.picDES, kBoxX, form.menuBoxY, kBoxWidth, kBoxHeight, form.picPIC, kBoxX, form.menuBoxY);
}

void PlayIt(MainForm& form) {
    form.menuActive = kFalse;
    form.timer2Interval = 0;
    form.timer1Interval = 1;
    form.StopMusic();
    form.ShowBackground(kFirstGalaxyPicture);
    form.Refresh();
    form.NewGame();
    form.StartGalaxy();  // it starts the galaxy's music
}

void ShowPage(MainForm& form, void (MainForm::*drawPage)()) {
    form.ShowBackground(kPagePicture);
    (form.*drawPage)();
    form.Refresh();
}

}  // namespace

void DrawMenuBox(MainForm& form) {
    form.objY[kMenuBox][0] = form.menuBoxY;
    form.boxBlink += 1;
    if (form.boxBlink > kBoxShownTicks) {
        RestoreBoxRectangle(form);
    } else {
        form.DrawObject(kMenuBox, 0);
    }
    if (form.boxBlink > form.boxBlinkMax) form.boxBlink = 0;
}

void EraseMenuBox(MainForm& form) { RestoreBoxRectangle(form); }

void ChooseMenuEntry(MainForm& form) {
    form.screenId = (form.menuBoxY - kFirstEntryY) / kEntryStep;
    switch (form.screenId) {
        case kPlayIt: PlayIt(form); break;
        case kTopTwenty:
            // Not while a new entry waits for its name (the page would show it unnamed).
            if (form.entryState == 2) form.ShowTop20();
            break;
        case kInstructions: ShowPage(form, &MainForm::DrawInstructionsPage); break;
        case kAllCredits: ShowPage(form, &MainForm::DrawCreditsPage); break;
        case kExitIt: form.QuitGame(); break;
        default: break;
    }
}

}  // namespace quorbital
