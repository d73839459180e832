// The game at its main menu on a headless platform that keeps the last frame
// it was shown, and ways to say what a frame should look like: a clean
// picture with only some texts on it, each at its place and in its font.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorbital::testing {

// Keeps a copy of every frame presented; the front end erases its moving
// texts after showing them, so the surface itself no longer holds them.
class ShownFramePlatform : public HeadlessPlatform {
public:
    void Present(const Surface& frame) override {
        HeadlessPlatform::Present(frame);
        shown = frame;
    }
    Surface shown;
};

enum class TextInk { Green, Yellow, Large };

struct ShownText {
    int32_t x;
    int32_t y;
    TextInk ink;
    std::string text;
    int32_t scale = 100;
};

// "" when both hold the same pixels, else how many differ and the first.
inline std::string FrameDifferences(const Surface& a, const Surface& b) {
    if (a.width != b.width || a.height != b.height) return "the surfaces differ in size";
    int count = 0, firstX = -1, firstY = -1;
    for (int32_t y = 0; y < a.height; ++y)
        for (int32_t x = 0; x < a.width; ++x)
            if (a.Row(y)[x] != b.Row(y)[x] && count++ == 0) firstX = x, firstY = y;
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + ")";
}

class FrontEndTest : public ::testing::Test {
protected:
    void StartGame(uint32_t seed = 0) {
        platform.SetFixedSeed(seed);
        platform.SetScriptedKeys(true);
        form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
        ASSERT_TRUE(StartUp(*form, platform));
        SoundsPlayed();  // a test may start several games on one platform
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) RunTimerTick(*form);
    }
    // A key goes down (the handler hears it) and stays down.
    void Press(int32_t key) {
        platform.SetScriptedKey(key, true);
        form->picDES_KeyDown(key);
    }
    void Release(int32_t key) { platform.SetScriptedKey(key, false); }
    // One press of a key for one tick, as a player taps it.
    void Tap(int32_t key) {
        Press(key);
        Tick();
        Release(key);
    }
    // Moves the box to a menu entry and selects it.
    void Choose(int32_t boxY) {
        form->menuBoxY = boxY;
        Tap(kKeySpace);
    }

    // The given background with only the given texts drawn on it.
    Surface Expected(int32_t background, const std::vector<ShownText>& texts) {
        const Surface des = form->picDES, pic = form->picPIC;
        form->ShowBackground(background);
        for (const ShownText& t : texts) {
            GameText text(t.text);
            if (t.ink == TextInk::Yellow) form->PrintText2(t.x, t.y, kTrue, text, t.scale, kFalse);
            else form->PrintText(t.x, t.y, t.ink == TextInk::Green ? kTrue : kFalse, text, t.scale, kFalse);
        }
        Surface expected = form->picDES;
        form->picDES = des;
        form->picPIC = pic;
        return expected;
    }

    // The top-20 page as it should show the table now in memory, with one row
    // in yellow (0: none).
    Surface ExpectedTop20(int32_t yellowRank) {
        std::vector<ShownText> texts = {{130, 15, TextInk::Large, "*top 20 players*"},
                                        {15, 70, TextInk::Green, "rank"},
                                        {110, 70, TextInk::Green, "name"},
                                        {540, 70, TextInk::Green, "galaxy"},
                                        {670, 70, TextInk::Green, "score"}};
        for (int32_t rank = 1; rank <= kTopRanks; ++rank) {
            const TextInk ink = rank == yellowRank ? TextInk::Yellow : TextInk::Green;
            const int32_t y = 80 + 22 * rank;
            char digits[16];
            std::snprintf(digits, sizeof digits, "%02d", rank);
            texts.push_back({15, y, ink, digits});
            texts.push_back({110, y, ink, std::string(form->topName[rank].View())});
            std::snprintf(digits, sizeof digits, "%02d", form->topGalaxy[rank]);
            texts.push_back({580, y, ink, digits});
            std::snprintf(digits, sizeof digits, "%07d", form->topScore[rank]);
            texts.push_back({670, y, ink, digits});
        }
        texts.push_back({165, 560, TextInk::Green, "press <space> to continue"});
        return Expected(11, texts);
    }

    std::vector<std::string> SoundsPlayed() {
        const char* names[256];
        const int n = platform.TakeSoundLog(names, 256);
        return std::vector<std::string>(names, names + n);
    }

    TempDir scores;
    ShownFramePlatform platform;
    std::unique_ptr<MainForm> form;
};

constexpr int32_t kPlayItY = 214;
constexpr int32_t kTopTwentyY = 237;
constexpr int32_t kInstructionsY = 260;
constexpr int32_t kAllCreditsY = 283;
constexpr int32_t kExitItY = 306;

}  // namespace quorbital::testing
