// The generated font sheets (17, 18, 31) and the label sheet (23): sizes, key
// colours, which cells hold ink, and that every glyph's ink stays inside its
// trimmed width, which is what keeps text evenly spaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "render/png_file.h"

namespace {

using quorbital::RgbPicture;

RgbPicture Load(int sheet) {
    char name[32];
    std::snprintf(name, sizeof name, "/pictures/src%02d.png", sheet);
    RgbPicture pic;
    std::string error;
    EXPECT_TRUE(quorbital::ReadPng(std::string(QUORBITAL_DATA_DIR) + name, pic, error)) << error;
    return pic;
}

struct Rgb {
    int r, g, b;
};

Rgb At(const RgbPicture& p, int x, int y) {
    const uint8_t* q = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
    return {q[0], q[1], q[2]};
}

bool IsKey(const Rgb& c, const Rgb& key) { return c.r == key.r && c.g == key.g && c.b == key.b; }

// Cell characters of the small and large sheets, and glyphTrim of fontSmall.
constexpr char kSmallCells[] = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:; ()?+-'.,\"<>~/\\*^|[]!";
constexpr char kLargeCells[] = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:; ()?+-'.,\"<>=/\\*^|!";

int Trim(char c) {
    if (c == 'Z') return 1;
    if (std::strchr("LX<>023456789", c)) return 2;
    if (std::strchr("J()\"^", c)) return 3;
    if (std::strchr(" /\\*", c)) return 4;
    if (std::strchr("I1:;'.,!", c)) return 5;
    if (std::strchr("|[]", c)) return 7;
    if (c == '=') return 1;
    return 0;
}

struct FontCase {
    int sheet, scale;
    const char* cells;
    Rgb key;
};

const FontCase kFonts[] = {
    {17, 1, kSmallCells, {4, 2, 4}},
    {31, 1, kSmallCells, {0, 0, 0}},
    {18, 2, kLargeCells, {4, 2, 4}},
};

TEST(FontSheets, SizesAndKeys) {
    for (const FontCase& f : kFonts) {
        const RgbPicture pic = Load(f.sheet);
        const int cells = static_cast<int>(std::strlen(f.cells));
        EXPECT_EQ(pic.width, 20 * f.scale) << f.sheet;
        EXPECT_EQ(pic.height, 15 * f.scale * cells) << f.sheet;
        if (pic.rgb.empty()) continue;
        EXPECT_TRUE(IsKey(At(pic, 0, 0), f.key)) << f.sheet;
    }
}

// Ink in every cell but the space, and only inside the trimmed columns
// r .. W-1-r (the large font's trims are doubled) and rows 1 .. H-2.
TEST(FontSheets, InkInsideTrimmedCells) {
    for (const FontCase& f : kFonts) {
        const RgbPicture pic = Load(f.sheet);
        const int w = 20 * f.scale, h = 15 * f.scale;
        const int cells = static_cast<int>(std::strlen(f.cells));
        if (pic.height != h * cells) continue;
        for (int cell = 0; cell < cells; ++cell) {
            const char ch = f.cells[cell];
            const int r = Trim(ch) * f.scale;
            int ink = 0, outside = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (IsKey(At(pic, x, cell * h + y), f.key)) continue;
                    ++ink;
                    if (x < r || x > w - 1 - r || y < f.scale || y > h - 1 - f.scale) ++outside;
                }
            if (ch == ' ') EXPECT_EQ(ink, 0) << "sheet " << f.sheet << " space";
            else EXPECT_GT(ink, 10 * f.scale * f.scale) << "sheet " << f.sheet << " cell " << cell << " '" << ch << "'";
            EXPECT_EQ(outside, 0) << "sheet " << f.sheet << " cell " << cell << " '" << ch << "'";
        }
    }
}

// The gauge bars keep their colours in both small sheets.
TEST(FontSheets, GaugeBarColours) {
    for (int sheet : {17, 31}) {
        const RgbPicture pic = Load(sheet);
        if (pic.height != 900) continue;
        const Rgb key = sheet == 17 ? Rgb{4, 2, 4} : Rgb{0, 0, 0};
        long sum[3][3] = {};
        for (int bar = 0; bar < 3; ++bar)
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 20; ++x) {
                    const Rgb c = At(pic, x, (56 + bar) * 15 + y);
                    if (IsKey(c, key)) continue;
                    sum[bar][0] += c.r; sum[bar][1] += c.g; sum[bar][2] += c.b;
                }
        EXPECT_GT(sum[0][1], 2 * sum[0][0]) << sheet << ": '|' green";
        EXPECT_GT(sum[0][1], 2 * sum[0][2]) << sheet << ": '|' green";
        EXPECT_GT(sum[1][0], sum[1][1]) << sheet << ": '[' orange";
        EXPECT_GT(sum[1][1], 2 * sum[1][2]) << sheet << ": '[' orange";
        EXPECT_GT(2 * sum[1][1], sum[1][0]) << sheet << ": '[' orange";
        EXPECT_GT(sum[2][0], 3 * sum[2][1]) << sheet << ": ']' red";
        EXPECT_GT(sum[2][0], 3 * sum[2][2]) << sheet << ": ']' red";
    }
}

TEST(LabelSheet, FourCaptions) {
    const RgbPicture pic = Load(23);
    EXPECT_EQ(pic.width, 100);
    EXPECT_EQ(pic.height, 80);
    if (pic.height != 80) return;
    EXPECT_TRUE(IsKey(At(pic, 0, 0), {0, 0, 0}));
    for (int frame = 0; frame < 4; ++frame) {
        int ink = 0, border = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x)
                if (!IsKey(At(pic, x, frame * 20 + y), {0, 0, 0})) {
                    ++ink;
                    if (x == 0 || x == 99 || y == 0 || y == 19) ++border;
                }
        EXPECT_GT(ink, 150) << "frame " << frame;
        EXPECT_EQ(border, 0) << "frame " << frame << " touches its edge";
    }
}

// Labels rise over each other. Every letter pixel is ringed by drawn pixels,
// and everything drawn is either a bright letter or its dark outline, so a
// label on top cuts its letters cleanly out of one beneath.
TEST(LabelSheet, LettersCarryOneDarkOutline) {
    const RgbPicture pic = Load(23);
    if (pic.height != 80) return;
    const Rgb key{0, 0, 0};
    for (int frame = 0; frame < 4; ++frame) {
        auto drawn = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < 100 && y < 20 && !IsKey(At(pic, x, frame * 20 + y), key);
        };
        int letters = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x) {
                if (!drawn(x, y)) continue;
                const Rgb c = At(pic, x, frame * 20 + y);
                const int bright = std::max({c.r, c.g, c.b});
                EXPECT_TRUE(bright >= 150 || bright <= 60) << "frame " << frame << " (" << x << ", " << y << ")";
                if (bright < 150) continue;
                ++letters;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        EXPECT_TRUE(drawn(x + dx, y + dy)) << "frame " << frame << " (" << x << ", " << y << ") bare";
            }
        EXPECT_GT(letters, 150) << "frame " << frame;
    }
}

}  // namespace
