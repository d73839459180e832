// The front end's timer: every screen outside play is one of its frames. It
// scrolls the introduction under the main menu and the closing story, blinks
// the menu's highlight box, and acts on the select keys (space, Esc, Enter).
// The pages and the top-20 page are drawn once and stay while it waits.
#include "frontend/front_end.h"

namespace quorbital {

namespace {

constexpr int32_t kTitlePicture = 10;

bool AnySelectKeyDown(MainForm& form) {
    // All three are read every tick, whichever is down.
    const Flag space = form.ReadSpaceKey();
    const Flag esc = form.ReadEscKey();
    const Flag enter = form.ReadEnterKey();
    return space != kFalse || esc != kFalse || enter != kFalse;
}

void ActOnSelect(MainForm& form) {
    form.PlaySoundFx("MOT.DAT");
    form.keyRepeat = 0;
    switch (form.screenId) {
        case kScreenMenu: ChooseMenuEntry(form); break;
        case kScreenClosingText:
            form.screenId = kScreenGameEnded;
            form.EndGame();
            break;
        case kScreenGameEnded:
            // The top-20 page after a game: back to the menu and its music.
            form.ReturnToMenu();
            form.StopMusic();
            form.PlayMusic("G12.MUS");
            break;
        case kScreenTop20:
        case kScreenInstructions:
        case kScreenCredits: form.ReturnToMenu(); break;
        default: break;
    }
}

}  // namespace

void MainForm::Timer2_Timer() {
    // Drawn on the menu and the closing text only; the other screens are still.
    const bool onMenu = screenId == kScreenMenu;
    const bool onStory = screenId == kScreenClosingText;
    if (onMenu) DrawIntroduction(*this);
    if (onStory) DrawClosingStory(*this);
    if (onMenu) DrawMenuBox(*this);

    ShowFrameInWait(kTickWait);

    if (onMenu) {
        EraseMenuBox(*this);
        EraseIntroduction(*this);
    }
    if (onStory) EraseClosingStory(*this);

    // A key pressed after all were up acts at once. Held, it acts again only
    // once it has been held for as long as a person means to hold it, and
    // from then on every keyRepeatTicks ticks: an ordinary press lasts several
    // ticks and must act once.
    if (!AnySelectKeyDown(*this)) {
        keyRepeat = keyRepeatTicks - 1;
        selectKeyWasDown = false;
        return;
    }
    keyRepeat += 1;
    if (keyRepeat == keyRepeatTicks) {
        const bool firstOfPress = !selectKeyWasDown;
        ActOnSelect(*this);
        // Starting a game sets the counter up afresh; play hands the key back
        // through EndGame, which counts it as held.
        if (firstOfPress && timer2Interval != 0) keyRepeat = keyRepeatTicks - kKeyRepeatDelayTicks;
    }
    selectKeyWasDown = true;
}

void MainForm::ReturnToMenu() {
    menuActive = kTrue;
    timer1Interval = 0;
    timer2Interval = 1;
    ShowBackground(kTitlePicture);
    Refresh();
    screenId = kScreenMenu;
    // The introduction, the box and its blinking go on from where they were.
}

void MainForm::QuitGame() {
    StopMusic();
    CloseMusic();
    Unload();
}

}  // namespace quorbital
