// The end of a game: the final score is ranked against the top 20. A score
// that enters the table gets an empty row at its rank and the name entry
// follows; any other score leads straight to the top-20 page.
#include "frontend/front_end.h"

namespace quorbital {

namespace {

constexpr int32_t kEndOfGamePicture = 13;
constexpr int32_t kLastGalaxy = 10;  // the galaxy after the last one counts as the last

}  // namespace

void MainForm::EndGame() {
    timer1Interval = 0;
    timer2Interval = 0;
    menuActive = kTrue;
    ShowBackground(kEndOfGamePicture);
    if (screenId == kScreenGameEnded) {
        StopMusic();
        PlayMusic("GTT.MUS");
    }
    if (!top20Unsaved) ReadTop20();  // a result the file could not take stays in the table

    entryName.Clear();
    entryBlink = 0;
    entryState = 2;
    entryRank = 0;
    entryGalaxy = 0;
    // From the bottom up, so the rank found last is the best one the score
    // reaches; a score equal to an entry's ranks above it.
    for (int32_t rank = kTopRanks; rank >= 1; --rank) {
        if (score >= topScore[rank]) {
            entryState = 1;
            entryRank = rank;
            entryGalaxy = galaxy > kLastGalaxy ? kLastGalaxy : galaxy;
        }
    }

    if (entryState == 1) {
        // Make room: everything from the new rank down moves one row, and the
        // old last entry drops out. The file is written once the name is in.
        for (int32_t rank = kTopRanks; rank > entryRank; --rank) {
            topName[rank] = topName[rank - 1];
            topGalaxy[rank] = topGalaxy[rank - 1];
            topScore[rank] = topScore[rank - 1];
        }
        topName[entryRank].Clear();
        topGalaxy[entryRank] = entryGalaxy;
        topScore[entryRank] = score;
        // Enter may still be down from the select that ended the closing
        // story: then it confirms a name only once it has been let go.
        entryEnterHeld = ReadEnterKey() != kFalse;
        timer3Interval = 1;
        return;
    }
    // The key that ended the game (space, Esc, a select on the closing story)
    // may still be down when the page shows: it counts as held there.
    keyRepeat = keyRepeatTicks - kKeyRepeatDelayTicks;
    timer2Interval = 1;
    ShowTop20();
}

}  // namespace quorbital
