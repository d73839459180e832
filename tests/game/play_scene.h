// A game in play, as the menu starts it (new game, galaxy set-up, play
// timer), and tools for small hand-made scenes on it: an empty sky, objects
// placed by hand, plain backgrounds and single-colour sheets, so that a test
// shows its fault in a few pixels.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorbital::testing {

// Lets a fixed number of passes through (between ticks and in the pause
// loop), delivering the keys a test queued; then asks the pause loop to stop.
class CountingPump : public EventPump {
public:
    explicit CountingPump(MainForm& form) : form_(form) {}
    bool DoEvents() override {
        ++passes;
        if (pressAtPass > 0 && passes == pressAtPass) form_.picDES_KeyDown(keyToPress);
        return passes < passLimit;
    }
    int passes = 0;
    int passLimit = 1000;
    int pressAtPass = 0;
    int32_t keyToPress = 0;

private:
    MainForm& form_;
};

class PlayTest : public GameTest {
protected:
    static constexpr Colour kSky = Rgb(0, 0, 96);      // plain background of hand-made scenes
    static constexpr Colour kStone = Rgb(200, 120, 40);  // a single-colour sprite

    // A game started as the menu starts it, on the galaxy's background.
    void StartPlay(uint32_t seed = 1, int32_t galaxy = 1) {
        StartGame(seed);
        form->NewGame();
        form->galaxy = galaxy;
        form->ShowBackground(galaxy - 1);
        form->StartGalaxy();
        form->menuActive = kFalse;
        form->timer2Interval = 0;
        form->timer1Interval = 1;
    }

    // Normal play with nothing in the sky: no asteroids, rocks, stars or
    // puffs, the get-ready phase over, and a plain background.
    void EmptySky() {
        ClearObjects();
        PlainBackground(kSky);
    }
    void ClearObjects() {
        for (int32_t t = kAsteroidLarge; t <= kAlienShot; ++t) {
            if (t == kFontSmall || t == kFontLarge) continue;
            for (int32_t i = 0; i < kInstanceCount; ++i) form->objActive[t][i] = kFalse;
        }
        form->readyCount = 0;
        form->galaxyCleared = kFalse;
    }

    void PlainBackground(Colour c) {
        const uint16_t v = ColourTo565(c);
        std::fill(form->picPIC.pixels.begin(), form->picPIC.pixels.end(), v);
        std::fill(form->picDES.pixels.begin(), form->picDES.pixels.end(), v);
    }

    // Every pixel of the sheet in one colour: wherever the sprite is drawn, it
    // covers its whole box.
    void SolidSheet(int32_t sheet, Colour c) {
        std::fill(form->picSRC[sheet].pixels.begin(), form->picSRC[sheet].pixels.end(), ColourTo565(c));
    }

    // An active, still object at (x, y); the type's range is widened to hold it.
    void Place(int32_t t, int32_t i, int32_t x, int32_t y, int32_t hits = 1) {
        MainForm& f = *form;
        f.objActive[t][i] = kTrue;
        f.objX[t][i] = x;
        f.objY[t][i] = y;
        f.objVX[t][i] = 0;
        f.objVY[t][i] = 0;
        f.objFrame[t][i] = 0;
        f.objFrameStep[t][i] = 0;
        f.objScale[t][i] = 100;
        f.objHits[t][i] = hits;
        f.objWrapped[t][i] = kTrue;
        if (f.typeTop[t] < i) f.typeTop[t] = i;
    }

    // A shot of the ship's ring at (x, y) flying at (vx, vy).
    void PlaceShot(int32_t s, int32_t x, int32_t y, int32_t vx, int32_t vy) {
        Place(kShot, s, x, y);
        form->objVX[kShot][s] = vx;
        form->objVY[kShot][s] = vy;
        form->objFrameStep[kShot][s] = 1;
        form->objSheet[kShot][s] = 3;
    }

    int ActiveCount(int32_t t) const {
        int n = 0;
        for (int32_t i = 0; i <= form->typeTop[t]; ++i) n += form->objActive[t][i] != kFalse ? 1 : 0;
        return n;
    }

    // The sound effects played since the last call.
    std::vector<std::string> Sounds() {
        const std::vector<const char*> names = platform.TakeSoundLog();
        return {names.begin(), names.end()};
    }
};

}  // namespace quorbital::testing
