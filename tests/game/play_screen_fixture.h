// The play screen in tests: a started game with galaxy 1's background, ways
// to say what the play surface should show (the clean background with only
// some texts on it), and a whole game played tick by tick with every frame it
// presents kept for a look.
#pragma once

#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorbital::testing {

// A text as the game should place it: left edge, top, font, the text.
struct PlacedText {
    int32_t x;
    int32_t y;
    bool small;
    std::string text;
};

// The clean background with only the given texts drawn on it.
inline Surface WithOnly(MainForm& form, const std::vector<PlacedText>& texts) {
    const Surface shown = form.picDES;
    form.picDES = form.picPIC;
    for (const PlacedText& t : texts) {
        GameText text(t.text);
        form.PrintText(t.x, t.y, t.small ? kTrue : kFalse, text, 100, kFalse);
    }
    Surface expected = form.picDES;
    form.picDES = shown;
    return expected;
}

// The share of a text's pixels (where the text alone differs from the clean
// background) that a frame shows in the text's colours: 1 when the text is
// there whole, near 0 when it is gone.
inline double ShareShown(MainForm& form, const Surface& frame, const PlacedText& t) {
    const Surface alone = WithOnly(form, {t});
    int textPixels = 0, shown = 0;
    for (size_t i = 0; i < alone.pixels.size(); ++i) {
        if (alone.pixels[i] == form.picPIC.pixels[i]) continue;
        ++textPixels;
        if (frame.pixels[i] == alone.pixels[i]) ++shown;
    }
    return textPixels == 0 ? 0.0 : static_cast<double>(shown) / textPixels;
}

class PlayScreenTest : public GameTest {
protected:
    // Galaxy 1's background on both surfaces, the play timer running and the
    // front end out of the way; nothing drawn on it yet.
    void SetUp() override {
        StartGame(3);
        form->timer2Interval = 0;
        form->timer1Interval = 1;
        form->menuActive = kFalse;
        form->screenId = kScreenMenu;
        form->ShowBackground(0);
    }
    Surface WithOnly(const std::vector<PlacedText>& texts) { return testing::WithOnly(*form, texts); }
};

// A whole game started from the menu as a player starts it, played by ticks.
class PlayRunTest : public GameTest {
protected:
    void StartPlay(uint32_t seed = 5) {
        StartGame(seed);
        Tick(2);
        Press(kKeyEnter);  // PLAY IT, where the menu box starts
        Tick();
        Release(kKeyEnter);
        ASSERT_EQ(form->timer1Interval, 1);
        SoundsPlayed();
    }
    double ShareShown(const PlacedText& t) { return testing::ShareShown(*form, Shown(), t); }
    // Takes every asteroid, rock and mineral away, as if the last was shot.
    void ClearGalaxy() {
        for (int32_t t = kAsteroidLarge; t <= kRock; ++t)
            for (int32_t i = 0; i <= form->typeTop[t]; ++i) form->objActive[t][i] = kFalse;
    }
};

}  // namespace quorbital::testing
