// Bitmap-font text: every text on screen is drawn glyph by glyph from a font
// sheet, and erased by copying the clean background back over it.
#include "main_form.h"

namespace quorbital {

void MainForm::PrintText(int32_t x, int32_t y, Flag small, GameText& text, int32_t scale, Flag erase) {
    PrintWithFont(small != kFalse ? kFontSmall : kFontLarge, x, y, text, scale, erase);
}

void MainForm::PrintText2(int32_t x, int32_t y, Flag small, GameText& text, int32_t scale, Flag erase) {
    PrintWithFont(small != kFalse ? kFontYellow : kFontLarge, x, y, text, scale, erase);
}

// Each glyph is drawn shifted left by its trim, and the pen moves on by the
// scaled cell less twice the trim; the trim itself is never scaled.
void MainForm::PrintWithFont(int32_t font, int32_t x, int32_t y, GameText& text, int32_t scale, Flag erase) {
    const int32_t cellW = typeWidth[font], cellH = typeHeight[font];
    const int32_t w = cellW * scale / 100, h = cellH * scale / 100;
    text.ToUpper();
    int32_t pen = x;
    for (int32_t c = 0; c < text.Length(); ++c) {
        const uint8_t code = text.Code(c);
        const int32_t trim = glyphTrim[font][code];
        const int32_t left = pen - trim;
        if (erase == kFalse) {
            TransparentBlt(picDES, left, y, w, h, picSRC[objSheet[font][0]], 0, glyphFrame[code] * cellH, cellW,
                           cellH, typeKeyColor[font]);
        }
        pen = left + w - trim;
    }
    // The erased band reaches to the final pen position scaled once more: at
    // 100 % it also restores x pixels to the right of the text.
    if (erase != kFalse) BitBlt(picDES, x, y, pen * scale / 100, h, picPIC, x, y);
}

}  // namespace quorbital
