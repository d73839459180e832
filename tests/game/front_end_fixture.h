// The game at its main menu on a headless platform that keeps the last frame
// it was shown, and ways to say what a frame should look like: a clean
// picture with only some texts on it, each at its place and in its font.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorbital::testing {

enum class TextInk { Green, Yellow, Large };

struct ShownText {
    int32_t x;
    int32_t y;
    TextInk ink;
    std::string text;
    int32_t scale = 100;
};

class FrontEndTest : public GameTest {
protected:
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
};

constexpr int32_t kPlayItY = 214;
constexpr int32_t kTopTwentyY = 237;
constexpr int32_t kInstructionsY = 260;
constexpr int32_t kAllCreditsY = 283;
constexpr int32_t kExitItY = 306;

}  // namespace quorbital::testing
