// The top-20 page: the twenty best results as one still page, read fresh from
// the file (unless the file could not take the latest result). Right after a
// name has been entered, that row is yellow.
#include "frontend/digits.h"
#include "frontend/pages.h"

namespace quorbital {

namespace {

using enum PageFont;

constexpr int32_t kFullSize = 100;
constexpr int32_t kPagePicture = 11;

constexpr PageLine kHeads[] = {
    {130, 15, Large, kFullSize, "*top 20 players*"},
    {15, 70, Small, kFullSize, "rank"},
    {110, 70, Small, kFullSize, "name"},
    {540, 70, Small, kFullSize, "galaxy"},
    {670, 70, Small, kFullSize, "score"},
};
constexpr PageLine kFoot = {165, 560, Small, kFullSize, "press <space> to continue"};

constexpr int32_t kRowsTop = 80;  // rank i sits at y 80 + 22 i
constexpr int32_t kRowStep = 22;
constexpr int32_t kRankX = 15;
constexpr int32_t kNameX = 110;
constexpr int32_t kGalaxyX = 580;
constexpr int32_t kScoreX = 670;
constexpr int32_t kRankDigits = 2;
constexpr int32_t kGalaxyDigits = 2;
constexpr int32_t kScoreDigits = 7;

}  // namespace

void MainForm::ShowTop20() {
    if (!top20Unsaved) ReadTop20();  // else the file would take the unsaved result away
    ShowBackground(kPagePicture);
    DrawPageLines(*this, kHeads);

    GameText number;
    for (int32_t rank = 1; rank <= kTopRanks; ++rank) {
        const int32_t y = kRowsTop + kRowStep * rank;
        // The new entry's row is yellow while its name has just been entered.
        auto print = entryState == 1 && rank == entryRank ? &MainForm::PrintText2 : &MainForm::PrintText;
        AssignDigits(number, rank, kRankDigits);
        (this->*print)(kRankX, y, kTrue, number, kFullSize, kFalse);
        (this->*print)(kNameX, y, kTrue, topName[rank], kFullSize, kFalse);
        AssignDigits(number, topGalaxy[rank], kGalaxyDigits);
        (this->*print)(kGalaxyX, y, kTrue, number, kFullSize, kFalse);
        AssignDigits(number, topScore[rank], kScoreDigits);
        (this->*print)(kScoreX, y, kTrue, number, kFullSize, kFalse);
    }
    DrawPageLine(*this, kFoot);
    Refresh();
}

}  // namespace quorbital
