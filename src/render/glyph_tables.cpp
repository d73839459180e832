// Which font cell draws each character, and how much of each side of the cell
// a character gives up so that narrow letters sit close together.
#include "main_form.h"

namespace quorbital {

namespace {

struct CellRun {
    const char* characters;
    int32_t firstCell;
};

// Cells of the characters other than "@", letters and digits.
constexpr CellRun kSymbolCells[] = {
    {":; ()?+-", 37},
    {"'.,\"", 45},
    {"<>~", 49},
    {"/\\*^", 52},
    {"|[]!", 56},
};

struct TrimRun {
    const char* characters;
    int32_t trim;  // pixels of the small font's cell cut from each side
};

constexpr TrimRun kSmallTrims[] = {
    {"Z", 1},
    {"LX<>023456789", 2},
    {"J()\"^", 3},
    {" /\\*", 4},
    {"I1:;'.,!", 5},
    {"|[]", 7},
    {"=", 1},
};

}  // namespace

void MainForm::FillGlyphTables() {
    for (int32_t& cell : glyphFrame) cell = 0;  // unknown characters draw "@"
    for (int c = 'A'; c <= 'Z'; ++c) glyphFrame[c] = c - 64;
    for (int c = '0'; c <= '9'; ++c) glyphFrame[c] = c - 21;
    for (const CellRun& run : kSymbolCells)
        for (int k = 0; run.characters[k] != 0; ++k)
            glyphFrame[static_cast<uint8_t>(run.characters[k])] = run.firstCell + k;

    for (int t = 0; t < kTypeCount; ++t)
        for (int32_t& trim : glyphTrim[t]) trim = 0;
    for (const TrimRun& run : kSmallTrims) {
        for (int k = 0; run.characters[k] != 0; ++k) {
            const uint8_t code = static_cast<uint8_t>(run.characters[k]);
            glyphTrim[kFontSmall][code] = run.trim;
            glyphTrim[kFontLarge][code] = 2 * run.trim;  // the large font is twice the size
            glyphTrim[kFontYellow][code] = run.trim;
        }
    }
}

}  // namespace quorbital
