// The instructions and credits pages: drawn once on the information-page
// picture when chosen from the menu, and left until a select key.
#include "frontend/pages.h"

namespace quorbital {

namespace {

using enum PageFont;

// Scales are percentages of a font's own size, so 100 draws it unscaled.
constexpr int32_t kFullSize = 100;
// At 60 percent the two long footnote lines of the credits fit across the page and sit only 10
// pixels apart, at y 520 and 530.
constexpr int32_t kSmallPrint = 60;

// Each row gives x, y, font, scale percent and text, and rows are drawn in array order; the
// closing prompt names space, though the front-end timer leaves this page on space, Esc or Enter
// alike.
constexpr PageLine kInstructions[] = {
    {150, 15, Large, kFullSize, "*instructions*"},
    {20, 50, Small, kFullSize, "your mission: rescue mankind by clearing"},
    {20, 70, Small, kFullSize, "all astroids in 10 galaxies before you"},
    {20, 90, Small, kFullSize, "are detected by the mysterious iqlydano,"},
    {20, 110, Small, kFullSize, "the most deadly alien in the universe."},
    {20, 140, Yellow, kFullSize, "you can not destroy the iqlydano,"},
    {20, 160, Small, kFullSize, "unless you survive your yourney through"},
    {20, 180, Small, kFullSize, "all 10 galaxies, back to terranova: earth."},
    {20, 210, Small, kFullSize, "Some astriods contain minerals."},
    {20, 230, Small, kFullSize, "try to catch them, for your ship can"},
    {20, 250, Small, kFullSize, "convert their energy into extra power..."},
    {20, 280, Small, kFullSize, "play with skill and speed. spare as much"},
    {20, 300, Small, kFullSize, "ship replicas as possible: you'll need them..."},
    {20, 330, Yellow, kFullSize, "game keys"},
    {20, 350, Yellow, kFullSize, "left: rotate left"},
    {20, 370, Yellow, kFullSize, "up: forward"},
    {20, 390, Yellow, kFullSize, "ctrl: shoot!"},
    {20, 410, Yellow, kFullSize, "esc: main menu"},
    {400, 350, Yellow, kFullSize, "right: rotate right"},
    {400, 370, Yellow, kFullSize, "down: reverse"},
    {400, 390, Yellow, kFullSize, "space: pause/resume"},
    {20, 440, Small, kFullSize, "ship replica for each 20,000 points."},
    {20, 460, Small, kFullSize, "best players deserve a place in the top 20."},
    {20, 490, Small, kFullSize, "hint of wisdom: sometimes it's better"},
    {20, 510, Small, kFullSize, "to smash your ship into the astroids "},
    {20, 530, Small, kFullSize, "instead of trying to shoot them all..."},
    {165, 560, Small, kFullSize, "press <space> to continue"},
};

// Everything in Quorbital was made by its team: the code, the pictures (by
// the project's own picture generator) and the music (tracker modules from
// the same generator). The music is played by libopenmpt through SDL2_mixer.
constexpr PageLine kCredits[] = {
    {180, 15, Large, kFullSize, "*all credits*"},
    {40, 80, Small, kFullSize, "game design and development, sprites,"},
    {40, 100, Small, kFullSize, "testing, debugging and distribution:"},
    {265, 140, Yellow, kFullSize, "the quorbital team"},
    {220, 160, Yellow, kFullSize, "a game for linux, made with sdl2"},
    {265, 180, Yellow, kFullSize, "see the readme for more"},
    {40, 220, Small, kFullSize, "background pictures and artwork:"},
    {40, 250, Small, kFullSize, "quorbital's own picture generator,"},
    {40, 270, Small, kFullSize, "written by the team for this game"},
    {40, 320, Small, kFullSize, "sound engine libopenmpt:"},
    {40, 350, Small, kFullSize, "libopenmpt, played through sdl2 mixer"},
    {40, 370, Small, kFullSize, "free libraries by their own authors"},
    {40, 420, Small, kFullSize, "music composed for quorbital by the team"},
    {40, 450, Small, kFullSize, "made as tracker modules by the generator"},
    {40, 470, Small, kFullSize, "questions? see the readme and --help"},
    {42, 520, Small, kSmallPrint, "when something goes wrong, the game tells you what and where in a message."},
    {38, 530, Small, kSmallPrint, "the readme tells how to build, play and test it. --help lists the options."},
    {165, 560, Small, kFullSize, "press <space> to continue"},
};

}  // namespace

// The third argument of PrintText picks the small font with kTrue and the large one with kFalse,
// so Small and Large differ only there, while Yellow goes through PrintText2; the last argument
// kFalse draws rather than erases. A font outside the three cases draws nothing.
void DrawPageLine(MainForm& form, const PageLine& line) {
    GameText text(line.text);
    switch (line.font) {
        case Small: form.PrintText(line.x, line.y, kTrue, text, line.scale, kFalse); break;
        case Yellow: form.PrintText2(line.x, line.y, kTrue, text, line.scale, kFalse); break;
        case Large: form.PrintText(line.x, line.y, kFalse, text, line.scale, kFalse); break;
    }
}

// Nothing is erased first, so a later line overlapping an earlier one is drawn over it; the name
// entry relies on this by drawing the same lines over themselves every tick.
void DrawPageLines(MainForm& form, std::span<const PageLine> lines) {
    for (const PageLine& line : lines) DrawPageLine(form, line);
}

// The spans view static arrays, so they stay valid for the whole run and give the lines in the
// order DrawPageLines draws them.
std::span<const PageLine> InstructionsPageLines() { return kInstructions; }
std::span<const PageLine> CreditsPageLines() { return kCredits; }

// Both only draw into the picture: ShowPage puts the information-page background up before calling
// them and calls Refresh afterwards to show the result.
void MainForm::DrawInstructionsPage() { DrawPageLines(*this, kInstructions); }
void MainForm::DrawCreditsPage() { DrawPageLines(*this, kCredits); }

}  // namespace quorbital
