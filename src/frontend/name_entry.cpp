// The name entry after a score that made the top 20: the rank in big digits
// and the name being typed, centred, with a blinking cursor. The key handler
// does the typing; this timer draws, and on Enter stores the name.
#include "frontend/digits.h"
#include "frontend/front_end.h"
#include "frontend/pages.h"

namespace quorbital {

namespace {

using enum PageFont;

constexpr int32_t kFullSize = 100;
constexpr PageLine kAboveRank[] = {
    {90, 15, Large, kFullSize, "*congratulations*"},
    {200, 100, Small, kFullSize, "your ranking is number"},
};
constexpr PageLine kBelowRank[] = {
    {200, 250, Small, kFullSize, "type in your name and"},
    {165, 270, Small, kFullSize, "press <enter> to continue"},
};
constexpr int32_t kRankX = 290;
constexpr int32_t kRankY = 150;
constexpr int32_t kRankSize = 300;  // two large digits of 120 x 90
constexpr int32_t kRankDigits = 2;
constexpr int32_t kNameCentreX = 390;
constexpr int32_t kNameY = 300;
constexpr int32_t kHalfCell = 10;         // half the small font's cell
constexpr int32_t kCursorShownBelow = 4;  // the cursor shows while the counter is 1 to 3
constexpr int32_t kBlinkPeriod = 8;

// One line, so that it reads as well on a terminal as in a message box.
void TellScoreNotSaved(MainForm& form, const std::string& reason) {
    const std::string text = "Your score could not be saved to " + form.paths.scoresFile + ": " + reason +
                             ". The old top-20 file is unchanged; your score stays in the table until you "
                             "quit the game.";
    form.platform.ShowMessage("Quorbital", text.c_str(), MessageIcon::Critical);
}

}  // namespace

void MainForm::Timer3_Timer() {
    // The fixed texts are drawn over themselves every tick and never erased.
    DrawPageLines(*this, kAboveRank);
    GameText text;
    AssignDigits(text, entryRank, kRankDigits);
    PrintText(kRankX, kRankY, kFalse, text, kRankSize, kFalse);
    DrawPageLines(*this, kBelowRank);

    // Half the name's width, so that it sits centred.
    entryName.ToUpper();
    int32_t halfWidth = 0;
    for (int32_t c = 0; c < entryName.Length(); ++c)
        halfWidth += kHalfCell - glyphTrim[kFontSmall][entryName.Code(c)];
    const int32_t nameX = kNameCentreX - halfWidth;

    entryBlink += 1;
    text = entryName;
    text.Append(entryBlink < kCursorShownBelow ? '|' : ' ');
    PrintText(nameX, kNameY, kTrue, text, kFullSize, kFalse);
    if (entryBlink == kBlinkPeriod) entryBlink = 0;

    // The frame is shown once, as the wait begins: nothing is drawn during
    // the wait, so showing it again after would only repeat the same picture.
    ShowFrameInWait(kTickWait);

    text = entryName;
    text.Append(' ');
    PrintText(nameX, kNameY, kTrue, text, kFullSize, kTrue);

    const bool enterDown = ReadEnterKey() != kFalse;
    if (!enterDown) entryEnterHeld = false;
    if (enterDown && !entryEnterHeld) {
        PlaySoundFx("MOT.DAT");
        topName[entryRank] = entryName;
        const SaveResult saved = WriteTop20();
        top20Unsaved = !saved.saved;  // then the page below keeps the table in memory
        menuActive = kTrue;
        ShowTop20();  // the new row in yellow, while entryState is still 1
        if (!saved.saved) TellScoreNotSaved(*this, saved.reason);
        entryState = 2;
        keyRepeat = keyRepeatTicks - kKeyRepeatDelayTicks;  // Enter still down counts as held on the page
        timer3Interval = 0;
        timer2Interval = 1;  // screenId stays 6: the next select key goes to the menu
    }
}

}  // namespace quorbital
