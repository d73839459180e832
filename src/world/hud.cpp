// The bottom line of the play screen: spare ships, the shield, the time left
// before the alien comes (or the warning that it is here) and the score; and
// the extra ship that every 20,000 points earn.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "main_form.h"
#include "world/number_text.h"

namespace quorbital {

namespace {

constexpr int32_t kBottomLineAbove = 25;  // the line's top, measured up from the screen's bottom
constexpr int32_t kShipsX = 10;
constexpr int32_t kShieldX = 200;
constexpr int32_t kTimeX = 450;
constexpr int32_t kAlienNearX = 465;
constexpr int32_t kScoreFromRight = 120;
constexpr int32_t kFullSize = 100;  // percent
constexpr int32_t kScoreDigits = 7;

// The bars are their word followed by 3 red, 5 orange and 12 green segments;
// a shorter bar is the same text cut from the right, so the green goes first.
constexpr std::string_view kShieldBar = "shield]]][[[[[||||||||||||";
constexpr std::string_view kTimeBar = "time]]][[[[[||||||||||||";
constexpr double kDamagePerSegment = 5.0;
constexpr int32_t kLastTimeUnit = 19;  // above it the alien is near
constexpr char kShipSymbol = '^';
constexpr int32_t kMostShipSymbols = GameText::kCapacity;

constexpr int32_t kBonusStep = 20000;  // points between two extra ships
constexpr int32_t kMostSpareShips = 11;

// The first n characters of a bar, n kept within the bar.
void CutBar(GameText& text, std::string_view bar, int32_t n) {
    n = std::clamp(n, 0, static_cast<int32_t>(bar.size()));
    text.Assign(bar.substr(0, static_cast<size_t>(n)));
}

void ShieldBarText(GameText& text, int32_t damage) {
    CutBar(text, kShieldBar, static_cast<int32_t>(std::nearbyint(26 - damage / kDamagePerSegment)));
}

void TimeBarText(GameText& text, int32_t timeUnits) { CutBar(text, kTimeBar, 24 - timeUnits); }

void SpareShipsText(GameText& text, int32_t ships) {
    text.Clear();
    for (int32_t i = 0; i < std::min(ships, kMostShipSymbols); ++i) text.Append(kShipSymbol);
}

void ScoreText(GameText& text, int32_t score) {
    text.Clear();
    AppendNumber(text, score, kScoreDigits);
}

}  // namespace

// Every 20,000 points above the score of the last award; a big jump of the
// score still gives one ship only, and the count starts again from there.
void MainForm::AwardExtraShip() {
    if (score - bonusBase < kBonusStep) return;
    ticksSinceBigSound = 0;
    PlaySoundFx("NIEL.DAT");
    bonusBase = score;
    if (shipsLeft < kMostSpareShips) shipsLeft += 1;
}

void MainForm::DrawHud() {
    const int32_t y = picDES.height - kBottomLineAbove;
    GameText text;
    if (shipsLeft != -1) {
        SpareShipsText(text, shipsLeft);
        PrintText(kShipsX, y, kTrue, text, kFullSize, kFalse);
    }
    if (shipLost == kFalse) {
        ShieldBarText(text, shipDamage);
    } else {
        text.Assign("shield");
    }
    PrintText(kShieldX, y, kTrue, text, kFullSize, kFalse);
    if (timeUnits <= kLastTimeUnit) {
        TimeBarText(text, timeUnits);
        PrintText(kTimeX, y, kTrue, text, kFullSize, kFalse);
    } else {
        text.Assign("alien near!");
        PrintText(kAlienNearX, y, kTrue, text, kFullSize, kFalse);
        SwitchAlienOn();
    }
    ScoreText(text, score);
    PrintText(picDES.width - kScoreFromRight, y, kTrue, text, kFullSize, kFalse);
}

// Once time is up the alien is put back every tick, whatever switched it off,
// until it is beaten or its death is under way.
void MainForm::SwitchAlienOn() {
    constexpr int32_t kDeathClock = 90;
    if (alienHits <= 2 * alienToughness && alienClock <= kDeathClock) objActive[kAlien][0] = kTrue;
}

// The shield is always erased in its bar form: a lost ship has no damage, so
// the full bar's box also covers the bare word. The time bar is left alone:
// it is redrawn in place every tick and erased only when a unit ends.
void MainForm::EraseHud() {
    const int32_t y = picDES.height - kBottomLineAbove;
    GameText text;
    if (shipsLeft != -1) {
        SpareShipsText(text, shipsLeft);
        PrintText(kShipsX, y, kTrue, text, kFullSize, kTrue);
    }
    ShieldBarText(text, shipDamage);
    PrintText(kShieldX, y, kTrue, text, kFullSize, kTrue);
    ScoreText(text, score);
    PrintText(picDES.width - kScoreFromRight, y, kTrue, text, kFullSize, kTrue);
}

// At the end of a time unit: the bar as it was drawn in this tick, then the
// warning if the alien is already here.
void MainForm::EraseTimeBar() {
    const int32_t y = picDES.height - kBottomLineAbove;
    GameText text;
    TimeBarText(text, timeUnits);
    PrintText(kTimeX, y, kTrue, text, kFullSize, kTrue);
    if (timeUnits > kLastTimeUnit) {
        text.Assign("alien near!");
        PrintText(kAlienNearX, y, kTrue, text, kFullSize, kTrue);
    }
}

}  // namespace quorbital
