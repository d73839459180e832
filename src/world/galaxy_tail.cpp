// The end of every play tick: the pause after a cleared galaxy and the change
// to the next one, the time limit that brings the alien, and the ways out of
// play (Esc, space after game over, the victory over the alien).
#include <cmath>

#include "main_form.h"

namespace quorbital {

namespace {

constexpr int32_t kLastGalaxy = 10;
constexpr int32_t kLastTimeUnit = 19;         // above it the alien is near
constexpr int32_t kFinalPhaseTimeRate = 30;   // clock ticks per tick in the final phase
constexpr int32_t kVictoryClock = 280;        // ticks from the alien's defeat to the closing text
constexpr int32_t kClosingBackground = 12;

}  // namespace

void MainForm::GalaxyTail() {
    // The pause after a cleared galaxy counts up from half the get-ready
    // length; the next galaxy begins when it reaches -1.
    if (galaxyCleared == kTrue && readyCount == 0) {
        readyCount = -static_cast<int32_t>(std::nearbyint(readyLength / 2.0));
    }
    if (galaxyCleared == kTrue && galaxy != kLastGalaxy) {
        readyCount += 1;
        if (readyCount == -1) {
            ShowBackground(galaxy);  // backgrounds are numbered from 0: galaxy n is played on n - 1
            galaxy += 1;
            StartGalaxy();
            readyCount = 1;
        }
    } else if (galaxyCleared == kTrue && galaxy == kLastGalaxy) {
        FinalPhase();
    }

    // The time limit: the clock stands still while the caption shows and
    // during the pause after a galaxy, and races in the final phase.
    if (readyCount == 0) {
        timeTicks += 1;
    } else if (alienPhase == kTrue) {
        timeTicks += kFinalPhaseTimeRate;
    }
    if (timeTicks >= timeUnitLength) {
        timeTicks = 0;
        EraseTimeBar();
        if (timeUnits <= kLastTimeUnit) timeUnits += 1;
    }

    // Leaving play. Esc forfeits the score; the steps after an exit still run
    // in this tick, and EndGame's stop of the play timer counts from the next.
    if (ReadEscKey() != kFalse && paused == kFalse && gameOver == kFalse) {
        score = 0;
        screenId = kScreenGameEnded;
        EndGame();
    }
    if (ReadSpaceKey() != kFalse && gameOver == kTrue) {
        screenId = kScreenGameEnded;
        EndGame();
    }
    if (alienHits > 2 * alienToughness && alienClock > kVictoryClock) {
        menuActive = kTrue;
        screenId = kScreenClosingText;
        timer1Interval = 0;
        timer2Interval = 1;
        ShowBackground(kClosingBackground);
        StopMusic();
        PlayMusic("GGO.MUS");
        Refresh();
    }
}

}  // namespace quorbital
