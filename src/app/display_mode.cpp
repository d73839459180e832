// The display mode: the game switches to 800 x 600, 16 bits, 75 Hz where the
// display lists that mode, and puts the old mode back when it ends.
#include "main_form.h"

namespace quorbital {

namespace {

constexpr int16_t kGameWidth = 800;
constexpr int16_t kGameHeight = 600;
constexpr int16_t kGameDepth = 16;
constexpr int16_t kGameRefresh = 75;

// Pairs a result code from ChangeMode with the text and icon shown for it.
struct ChangeMessage {
    int32_t result;
    const char* text;
    MessageIcon icon;
};

// A result not listed here shows nothing, and the game goes on.
constexpr ChangeMessage kChangeMessages[] = {
    {kDispChangeRestart, "The computer must be restarted in order for the graphics mode to work",
     MessageIcon::Question},
    {kDispChangeFailed, "The display driver failed the specified graphics mode", MessageIcon::Critical},
    {kDispChangeBadMode, "The graphics mode is not supported", MessageIcon::Critical},
    {kDispChangeNotUpdated, "Unable to write settings to the registry", MessageIcon::Critical},
    {kDispChangeBadFlags, "An invalid set of flags was passed in Graphics Mode", MessageIcon::Critical},
};

}  // namespace

int16_t MainForm::GetScreenWidth() { return static_cast<int16_t>(platform.ScreenWidth()); }

int16_t MainForm::GetScreenHeight() { return static_cast<int16_t>(platform.ScreenHeight()); }

// Only 4, 8, 16, 24 and 32 pass through; any other depth reports 0, which never equals kGameDepth,
// so the switch is tried.
int16_t MainForm::GetColorDepth() {
    const int32_t bits = platform.CurrentMode().bitsPerPixel;
    switch (bits) {
        case 4: case 8: case 16: case 24: case 32: return static_cast<int16_t>(bits);
        default: return 0;
    }
}

// The rate of the last listed mode with the current size and depth: not
// necessarily the one the display runs at.
void MainForm::GetRefreshRate(int32_t& rate) {
    const DisplayMode current = platform.CurrentMode();
    // Stores the current size and depth, which IsCurrentMode compares against, so this must come
    // before the loop.
    modeWidth = current.width;
    modeHeight = current.height;
    modeDepth = current.bitsPerPixel;
    rate = 0;
    DisplayMode mode;
    // Enumerates until EnumMode fails. Each later match overwrites rate, so the last listed match
    // wins; modes under 4 bits are skipped, and rate stays 0 when nothing matches.
    for (int32_t i = 0; platform.EnumMode(i, mode); ++i) {
        Flag isCurrent = kFalse;
        IsCurrentMode(mode, isCurrent);
        if (mode.bitsPerPixel >= 4 && isCurrent) rate = mode.refreshRate;
    }
}

void MainForm::IsCurrentMode(const DisplayMode& mode, Flag& result) {
    result = (mode.bitsPerPixel == modeDepth && mode.width == modeWidth && mode.height == modeHeight) ? kTrue
                                                                                                      : kFalse;
}

void MainForm::ChangeResolution(int16_t width, int16_t height, int16_t depth, int16_t refresh) {
    DisplayMode mode;
    // Takes the first listed mode that matches all four values exactly; if none does, nothing
    // changes and nothing is shown.
    for (int32_t i = 0; platform.EnumMode(i, mode); ++i) {
        if (mode.width != width || mode.height != height || mode.bitsPerPixel != depth ||
            mode.refreshRate != refresh)
            continue;
        const int32_t result = platform.ChangeMode(mode);
        for (const ChangeMessage& m : kChangeMessages) {
            if (m.result != result) continue;
            // On a listed failure, the window is closed, all three timers are stopped and the
            // program ends with status 1.
            platform.ShowMessage("Quorbital", m.text, m.icon);
            // The program ends at once.
            platform.CloseGameWindow();
            timer1Interval = timer2Interval = timer3Interval = 0;
            programEnded = true;
            exitStatus = 1;
        }
        // Returns after the first exact match, whether the change worked or not.
        return;
    }
}

void MainForm::SwitchDisplayMode() {
    int32_t rate = 0;
    GetRefreshRate(rate);
    // Nothing is changed or saved when the display already runs 800 x 600 at 16 bits and 75 Hz.
    if (GetScreenWidth() == kGameWidth && GetScreenHeight() == kGameHeight && GetColorDepth() == kGameDepth &&
        rate == kGameRefresh)
        return;
    // These are the values RestoreDisplayMode compares against and returns to.
    savedDepth = GetColorDepth();
    savedWidth = GetScreenWidth();
    savedHeight = GetScreenHeight();
    GetRefreshRate(rate);
    savedRefresh = static_cast<int16_t>(rate);
    ChangeResolution(kGameWidth, kGameHeight, kGameDepth, kGameRefresh);
}

void MainForm::RestoreDisplayMode() {
    int32_t rate = 0;
    GetRefreshRate(rate);
    // Nothing is changed when the display already matches the saved mode.
    if (GetScreenHeight() == savedHeight && GetScreenWidth() == savedWidth && GetColorDepth() == savedDepth &&
        rate == savedRefresh)
        return;
    ChangeResolution(savedWidth, savedHeight, savedDepth, savedRefresh);
}

}  // namespace quorbital
