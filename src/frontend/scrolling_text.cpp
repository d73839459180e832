// The two texts that scroll up the screen one pixel per tick: the introduction
// under the main menu and the closing story after the victory. Each line is
// drawn only below an edge; a band of the clean picture restored at the edge
// makes the lines appear to slide out from under it.
#include "frontend/front_end.h"

namespace quorbital {

namespace {

constexpr int32_t kLineSpacing = 30;
constexpr int32_t kIntroEdgeY = 335;   // just below the menu entries
constexpr int32_t kStoryEdgeY = 435;   // below the CONGRATULATIONS! picture
constexpr int32_t kEdgeSpaces = 75;    // 75 small spaces are wider than the screen
constexpr int32_t kStartAbove = 8;     // both texts start just above the bottom
constexpr int32_t kIntroEndAbove = 1530;  // the introduction starts again from there
constexpr int32_t kStoryRestAbove = 1200; // the closing story stops there, its last line on screen
constexpr int32_t kFullSize = 100;

enum class Ink { Green, Yellow };

void DrawLines(MainForm& form, GameText* lines, const int32_t* widths, int32_t top, int32_t edgeY, Ink ink) {
    for (int32_t i = 0; i < kTextLines; ++i) {
        const int32_t y = top + kLineSpacing * i;
        if (y <= edgeY) continue;
        const int32_t x = (form.screenWidth - widths[i]) / 2;
        if (ink == Ink::Yellow) {
            form.PrintText2(x, y, kTrue, lines[i], kFullSize, kFalse);
        } else {
            form.PrintText(x, y, kTrue, lines[i], kFullSize, kFalse);
        }
    }
    GameText edge;
    for (int32_t k = 0; k < kEdgeSpaces; ++k) edge.Append(' ');
    form.PrintText(0, edgeY, kTrue, edge, kFullSize, kTrue);
}

// Erases exactly the lines DrawLines drew (the text has not moved since).
void EraseLines(MainForm& form, GameText* lines, const int32_t* widths, int32_t top, int32_t edgeY) {
    for (int32_t i = 0; i < kTextLines; ++i) {
        const int32_t y = top + kLineSpacing * i;
        if (y <= edgeY) continue;
        form.PrintText((form.screenWidth - widths[i]) / 2, y, kTrue, lines[i], kFullSize, kTrue);
    }
}

}  // namespace

void DrawIntroduction(MainForm& form) {
    DrawLines(form, form.introLine, form.introLineWidth, form.introY, kIntroEdgeY, Ink::Yellow);
}

void EraseIntroduction(MainForm& form) {
    EraseLines(form, form.introLine, form.introLineWidth, form.introY, kIntroEdgeY);
    form.introY -= 1;
    if (form.introY < form.screenHeight - kIntroEndAbove) form.introY = form.screenHeight - kStartAbove;
}

void DrawClosingStory(MainForm& form) {
    DrawLines(form, form.endLine, form.endLineWidth, form.endY, kStoryEdgeY, Ink::Green);
}

void EraseClosingStory(MainForm& form) {
    EraseLines(form, form.endLine, form.endLineWidth, form.endY, kStoryEdgeY);
    form.endY -= 1;
    if (form.endY < form.screenHeight - kStoryRestAbove) form.endY += 1;
}

}  // namespace quorbital
