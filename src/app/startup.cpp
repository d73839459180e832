// The program's life from start to end: the splash, the main window's start-up
// sequence, and the unload that ends it.
#include <cstdio>

#include "main_form.h"
#include "render/picture_loader.h"

namespace quorbital {

namespace {

constexpr int32_t kPlayWidth = 800;   // the game is drawn for an 800 x 600 screen
constexpr int32_t kPlayHeight = 600;
constexpr int32_t kTitlePicture = 10;

constexpr const char* kProgramTitle = "Quorbital";
constexpr double kTitlePoints = 13.5;
constexpr int32_t kTitleHeight = 25;
constexpr double kLoadingPoints = 8.25;
constexpr int32_t kLoadingGap = 27;  // between the two labels

}  // namespace

MainForm::MainForm(Platform& p, GamePaths gamePaths) : platform(p), paths(std::move(gamePaths)) {}

MainForm::~MainForm() = default;

void MainForm::Randomize() { rng.Seed(platform.RandomSeed()); }

bool MainForm::Form1_Load() {
    // The main window's pictures come with it; without them there is no game.
    // They are checked now and decoded while the splash shows, as are the
    // sounds read.
    if (!StartLoadingPictures()) return false;
    PrepareMusic();
    ReadTop20();
    platform.HideCursor();

    int32_t titleWidth = 0, titleHeight = 0, loadingWidth = 0, loadingHeight = 0;
    platform.MeasureSplashText(kProgramTitle, kTitlePoints, titleWidth, titleHeight);
    platform.MeasureSplashText("loading, please wait...", kLoadingPoints, loadingWidth, loadingHeight);
    const int32_t titleTop = platform.ScreenHeight() / 2 - kTitleHeight;
    const int32_t titleLeft = platform.ScreenWidth() / 2 - titleWidth / 2;
    const SplashLabel labels[2] = {
        {kProgramTitle, kTitlePoints, 128, 128, 255, titleLeft, titleTop},
        {"loading, please wait...", kLoadingPoints, 170, 170, 170, titleLeft,
         titleTop + kTitleHeight + kLoadingGap},
    };
    platform.ShowSplash(labels, 2);
    return true;
}

void MainForm::Form1_Timer() {
    // A picture damaged inside its file ends the program here instead.
    if (!FinishLoadingPictures()) {
        programEnded = true;
        return;
    }
    MainForm_Load();
}

void MainForm::MainForm_Load() {
    // A second copy ends quietly, before it touches the display.
    if (!platform.AcquireInstanceLock()) {
        programEnded = true;
        return;
    }
    Randomize();
    perfFreq = platform.ClockFrequency();
    if (perfFreq == 0) {
        platform.ShowMessage("Sorry", "Sorry, this computer doesn't support high-resolution timers.",
                             MessageIcon::Critical);
        programEnded = true;
        exitStatus = 1;
        return;
    }
    platform.HideCursor();
    SwitchDisplayMode();
    if (programEnded) return;  // the display refused the game's mode
    SetupWindow();
    OpenMusic();
    NewGame();
    menuActive = kTrue;
    ShowBackground(kTitlePicture, 100);
    StopMusic();
    PlayMusic("G12.MUS");
    timer1Interval = 0;
    timer2Interval = 1;
    Refresh();
}

// The play area is 800 x 600 whatever the display does: after a switch to the
// game's own mode it fills the screen, otherwise the platform scales it up.
void MainForm::SetupWindow() {
    platform.OpenGameWindow(kPlayWidth, kPlayHeight);
    screenWidth = kPlayWidth;
    screenHeight = kPlayHeight;
    picDES.Resize(screenWidth, screenHeight);
    picPIC.Resize(screenWidth, screenHeight);
}

void MainForm::Unload() {
    if (programEnded) return;
    RestoreDisplayMode();
    platform.CloseGameWindow();
    timer1Interval = timer2Interval = timer3Interval = 0;
    programEnded = true;
}

}  // namespace quorbital
