// Text drawing on synthetic font sheets: every cell is one solid colour, so
// the colour at a pixel tells which glyph landed there.
#include <gtest/gtest.h>

#include "main_form.h"
#include "platform/headless_platform.h"

namespace quorbital {
namespace {

constexpr uint16_t kBackground = 7;
uint16_t CellColour(int32_t cell) { return static_cast<uint16_t>(1000 + cell); }

class TextTest : public ::testing::Test {
protected:
    TextTest() : form(platform, GamePaths{"", ""}) {
        form.screenWidth = 800;
        form.screenHeight = 600;
        form.picDES.Resize(800, 600);
        form.picPIC.Resize(800, 600);
        for (auto* s : {&form.picDES, &form.picPIC})
            for (auto& p : s->pixels) p = kBackground;
        form.NewGame();
        MakeSheet(17, 20, 15, 60);
        MakeSheet(18, 40, 30, 58);
        MakeSheet(31, 20, 15, 60);
        for (int t : {kFontSmall, kFontLarge, kFontYellow}) form.typeKeyColor[t] = 0;
    }
    void MakeSheet(int index, int32_t w, int32_t h, int32_t cells) {
        Surface& s = form.picSRC[index];
        s.Resize(w, h * cells);
        for (int32_t y = 0; y < s.height; ++y)
            for (int32_t x = 0; x < w; ++x) s.Row(y)[x] = CellColour(y / h);
    }
    uint16_t At(int32_t x, int32_t y) const { return form.picDES.Row(y)[x]; }
    // The cell drawn at each x of row y, from x0 up to (not including) x1; -1 for background.
    std::vector<int32_t> Cells(int32_t y, int32_t x0, int32_t x1) const {
        std::vector<int32_t> out;
        for (int32_t x = x0; x < x1; ++x) out.push_back(At(x, y) == kBackground ? -1 : At(x, y) - 1000);
        return out;
    }

    HeadlessPlatform platform;
    MainForm form;
};

TEST_F(TextTest, RankAtFifteenDrawsFourCellsAndErasesToTheFinalPen) {
    GameText text("rank");
    form.PrintText(15, 40, kTrue, text, 100, kFalse);
    EXPECT_EQ(text, "RANK");  // the caller's text is upper case afterwards
    for (auto [x, cell] : {std::pair{15, 18}, {34, 18}, {35, 1}, {55, 14}, {75, 11}, {94, 11}})
        EXPECT_EQ(At(x, 40), CellColour(cell)) << "x " << x;
    EXPECT_EQ(At(95, 40), kBackground);
    EXPECT_EQ(At(15, 54), CellColour(18));
    EXPECT_EQ(At(15, 55), kBackground);

    // The erase restores x 15 to 109 (the final pen, 95, as width) and 15 rows.
    for (auto& p : form.picDES.pixels) p = 1;
    form.PrintText(15, 40, kTrue, text, 100, kTrue);
    EXPECT_EQ(At(15, 40), kBackground);
    EXPECT_EQ(At(109, 54), kBackground);
    EXPECT_EQ(At(110, 40), 1);
    EXPECT_EQ(At(14, 40), 1);
    EXPECT_EQ(At(15, 55), 1);
}

TEST_F(TextTest, TrimsShiftNarrowGlyphsLeftAndShortenTheAdvance) {
    GameText text("I1");
    form.PrintText(0, 0, kTrue, text, 100, kFalse);
    // "I" (trim 5) lands at -5, "1" at 5; the pen ends at 20.
    EXPECT_EQ(At(0, 0), CellColour(9));
    EXPECT_EQ(At(4, 0), CellColour(9));
    EXPECT_EQ(At(5, 0), CellColour(28));
    EXPECT_EQ(At(24, 0), CellColour(28));
    EXPECT_EQ(At(25, 0), kBackground);
}

TEST_F(TextTest, GaugeBarsAdvanceSixPixelsEach) {
    GameText text("shield]]][[[[[||||||||||||");
    form.PrintText(200, 575, kTrue, text, 100, kFalse);
    // "SHIELD": S, H, E and D advance 20, I 10 and L 16: the first bar's pen is at 306.
    const int32_t firstBar = 200 + 4 * 20 + 10 + 16;
    auto barAt = [&](int k) { return At(firstBar + 6 * k + 3 - 7, 575) - 1000; };
    for (int k = 0; k < 3; ++k) EXPECT_EQ(barAt(k), 58) << k;  // "]" red
    for (int k = 3; k < 8; ++k) EXPECT_EQ(barAt(k), 57) << k;  // "[" orange
    for (int k = 8; k < 20; ++k) EXPECT_EQ(barAt(k), 56) << k;  // "|" green
}

TEST_F(TextTest, LowerCaseDrawsLikeUpperCaseAndUnknownCodesDrawTheAtSign) {
    GameText lower("game over"), upper("GAME OVER");
    form.PrintText(10, 10, kTrue, lower, 100, kFalse);
    const auto first = Cells(10, 0, 250);
    form.PrintText(10, 10, kTrue, lower, 100, kTrue);
    form.PrintText(10, 10, kTrue, upper, 100, kFalse);
    EXPECT_EQ(Cells(10, 0, 250), first);
    GameText odd("{");
    form.PrintText(300, 100, kTrue, odd, 100, kFalse);
    EXPECT_EQ(At(300, 100), CellColour(0));
}

TEST_F(TextTest, LargeFontDoublesCellAndTrimAndScalesWithoutScalingTheTrim) {
    GameText text("I1");
    form.PrintText(100, 100, kFalse, text, 100, kFalse);
    EXPECT_EQ(At(100 - 10, 100), CellColour(9));   // trim 10 in the large font
    EXPECT_EQ(At(100 + 10, 100), CellColour(28));  // advance 40 - 20
    EXPECT_EQ(At(100 + 49, 100), CellColour(28));
    EXPECT_EQ(At(100 + 50, 100), kBackground);

    // At 300 % a digit is 120 x 90 and advances 112: its trim of 4 is not scaled.
    GameText rank("07");
    form.PrintText(290, 150, kFalse, rank, 300, kFalse);
    EXPECT_EQ(At(286, 150), CellColour(27));
    EXPECT_EQ(At(397, 150 + 89), CellColour(27));
    EXPECT_EQ(At(398, 150), CellColour(34));  // the pen moved 112, to 402, less the trim
    EXPECT_EQ(At(517, 150 + 89), CellColour(34));
    EXPECT_EQ(At(518, 150), kBackground);
    EXPECT_EQ(At(398, 240), kBackground);
}

TEST_F(TextTest, YellowVariantUsesTheYellowSheetOnlyForTheSmallFont) {
    for (int32_t y = 0; y < form.picSRC[31].height; ++y) form.picSRC[31].Row(y)[0] = 3;
    GameText text("A");
    form.PrintText2(0, 0, kTrue, text, 100, kFalse);
    EXPECT_EQ(At(0, 0), 3);
    form.PrintText2(0, 100, kFalse, text, 100, kFalse);
    EXPECT_EQ(At(0, 100), CellColour(1));  // the large font is shared
}

TEST_F(TextTest, EmptyTextDrawsNothingAndItsEraseRestoresXPixels) {
    for (auto& p : form.picDES.pixels) p = 1;
    GameText empty;
    form.PrintText(30, 20, kTrue, empty, 100, kFalse);
    EXPECT_EQ(At(30, 20), 1);
    form.PrintText(30, 20, kTrue, empty, 100, kTrue);
    EXPECT_EQ(At(30, 20), kBackground);
    EXPECT_EQ(At(59, 34), kBackground);
    EXPECT_EQ(At(60, 20), 1);
}

}  // namespace
}  // namespace quorbital
