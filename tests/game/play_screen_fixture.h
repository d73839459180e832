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

// "" when the two surfaces hold the same pixels, else how many differ and
// the first of them.
inline std::string Differences(const Surface& a, const Surface& b) {
    if (a.width != b.width || a.height != b.height) return "the surfaces differ in size";
    int count = 0, firstX = -1, firstY = -1;
    for (int32_t y = 0; y < a.height; ++y) {
        for (int32_t x = 0; x < a.width; ++x) {
            if (a.Row(y)[x] == b.Row(y)[x]) continue;
            if (count++ == 0) firstX = x, firstY = y;
        }
    }
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + ")";
}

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

// Sound effects played since the last call.
inline std::vector<std::string> SoundsPlayed(Platform& platform) {
    const char* names[256];
    const int n = platform.TakeSoundLog(names, 256);
    return std::vector<std::string>(names, names + n);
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
    std::vector<std::string> SoundsPlayed() { return testing::SoundsPlayed(platform); }
};

// The headless platform keeping the last frame the game presented.
class FrameKeepingPlatform : public HeadlessPlatform {
public:
    void Present(const Surface& frame) override {
        HeadlessPlatform::Present(frame);
        shown = frame;
    }
    Surface shown;
};

// A whole game started from the menu as a player starts it, played by ticks.
class PlayRunTest : public ::testing::Test {
protected:
    void StartPlay(uint32_t seed = 5) {
        platform.SetFixedSeed(seed);
        platform.SetScriptedKeys(true);
        form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
        ASSERT_TRUE(StartUp(*form, platform));
        Tick(2);
        Press(kKeyEnter);  // PLAY IT, where the menu box starts
        Tick();
        Release(kKeyEnter);
        ASSERT_EQ(form->timer1Interval, 1);
        SoundsPlayed(platform);
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) RunTimerTick(*form);
    }
    void Press(int32_t key) {
        platform.SetScriptedKey(key, true);
        form->picDES_KeyDown(key);
    }
    void Release(int32_t key) { platform.SetScriptedKey(key, false); }
    double ShareShown(const PlacedText& t) { return testing::ShareShown(*form, platform.shown, t); }
    // Takes every asteroid, rock and mineral away, as if the last was shot.
    void ClearGalaxy() {
        for (int32_t t = kAsteroidLarge; t <= kRock; ++t)
            for (int32_t i = 0; i <= form->typeTop[t]; ++i) form->objActive[t][i] = kFalse;
    }

    TempDir scores;
    FrameKeepingPlatform platform;
    std::unique_ptr<MainForm> form;
};

}  // namespace quorbital::testing
