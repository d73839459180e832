// The texts in the middle of the play screen: the galaxy caption with
// "get ready!", the game-over texts and the pause texts. Each is placed by
// the width it was designed with, centred on the screen.
#include "main_form.h"
#include "world/number_text.h"

namespace quorbital {

namespace {

constexpr int32_t kFullSize = 100;  // percent

// Widths the texts are centred by, and their heights above or below the
// middle of the screen.
constexpr int32_t kCaptionWidth = 270;
constexpr int32_t kCaptionAbove = 100;
constexpr int32_t kNameAbove = 60;
constexpr int32_t kNameGlyphWidth = 18;
constexpr int32_t kNameShift = 20;
constexpr int32_t kGetReadyWidth = 185;
constexpr int32_t kGetReadyAbove = 20;
constexpr int32_t kGameOverWidth = 330;
constexpr int32_t kGameOverAbove = 50;
constexpr int32_t kContinueWidth = 450;
constexpr int32_t kContinueAbove = 10;
constexpr int32_t kPausedWidth = 225;
constexpr int32_t kPausedAbove = 60;
constexpr int32_t kPauseLinesWidth = 540;
constexpr int32_t kResumeAbove = 10;
constexpr int32_t kMenuLineBelow = 10;

// "Galaxy n" in the large font, the galaxy's name and "get ready!".
void ReadyTexts(MainForm& form, Flag erase) {
    const int32_t w = form.picDES.width, h = form.picDES.height;
    GameText text("Galaxy ");
    AppendNumber(text, form.galaxy);
    form.PrintText((w - kCaptionWidth) / 2, h / 2 - kCaptionAbove, kFalse, text, kFullSize, erase);
    text = form.galaxyName[form.galaxy];
    const int32_t length = text.Length();
    form.PrintText((w - kNameGlyphWidth * length) / 2 - length + kNameShift, h / 2 - kNameAbove, kTrue, text,
                   kFullSize, erase);
    text.Assign("get ready!");
    form.PrintText((w - kGetReadyWidth) / 2, h / 2 - kGetReadyAbove, kTrue, text, kFullSize, erase);
}

void PauseTexts(MainForm& form, Flag erase) {
    const int32_t w = form.picDES.width, h = form.picDES.height;
    GameText text("Paused");
    form.PrintText((w - kPausedWidth) / 2, h / 2 - kPausedAbove, kFalse, text, kFullSize, erase);
    text.Assign("Press space to resume game or");
    form.PrintText((w - kPauseLinesWidth) / 2, h / 2 - kResumeAbove, kTrue, text, kFullSize, erase);
    text.Assign("esc to return to the main menu");
    form.PrintText((w - kPauseLinesWidth) / 2, h / 2 + kMenuLineBelow, kTrue, text, kFullSize, erase);
}

// "game over" drawn or erased; the line under it is only ever drawn.
void GameOverTexts(MainForm& form, Flag eraseGameOver) {
    const int32_t w = form.picDES.width, h = form.picDES.height;
    GameText text("game over");
    form.PrintText((w - kGameOverWidth) / 2, h / 2 - kGameOverAbove, kFalse, text, kFullSize, eraseGameOver);
    text.Assign("press <space> to continue");
    form.PrintText((w - kContinueWidth) / 2, h / 2 - kContinueAbove, kTrue, text, kFullSize, kFalse);
}

}  // namespace

// The caption is drawn in every tick of the get-ready phase and erased in the
// same order at its end.
void MainForm::DrawReadyTexts() { ReadyTexts(*this, kFalse); }
void MainForm::EraseReadyTexts() { ReadyTexts(*this, kTrue); }

// Drawn in every pass of the pause loop, erased once when play resumes.
void MainForm::DrawPauseTexts() { PauseTexts(*this, kFalse); }
void MainForm::ErasePauseTexts() { PauseTexts(*this, kTrue); }

void MainForm::DrawGameOverTexts() { GameOverTexts(*this, kFalse); }

// "game over" goes and comes back every tick; "press <space> to continue" is
// drawn again over itself and stays until the game is left.
void MainForm::GameOverEraseStep() { GameOverTexts(*this, kTrue); }

}  // namespace quorbital
