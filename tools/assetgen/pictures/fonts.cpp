// The bitmap fonts (sheets 17, 18, 31) and the power-up labels (sheet 23).
//
// A font glyph is its body from font_glyphs.h, a dark outline around it and a
// light-from-the-top gradient on the body. The large font smooths the body to
// twice the size (Scale2x), so diagonals and chamfers stay clean, and draws a
// two-pixel outline.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/font_glyphs.h"
#include "pictures/pictures.h"

namespace assetgen {

namespace {

constexpr int kSmallW = 20, kSmallH = 15;
constexpr int kBodyTop = 2;  // first body row of a small cell

// A bit mask the size of one cell.
struct Mask {
    int w = 0, h = 0;
    std::vector<unsigned char> bits;
    Mask(int width, int height) : w(width), h(height), bits(static_cast<size_t>(width) * height, 0) {}
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && bits[static_cast<size_t>(y) * w + x]; }
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < w && y < h) bits[static_cast<size_t>(y) * w + x] = 1;
    }
};

const GlyphArt& FindArt(char ch) {
    for (const GlyphArt& art : kGlyphArt)
        if (art.ch == ch) return art;
    throw std::runtime_error(std::string("no glyph art for '") + ch + "'");
}

// The body of a character in a small cell.
Mask SmallBody(char ch) {
    const GlyphArt& art = FindArt(ch);
    const int width = 16 - 2 * art.trim;
    Mask mask(kSmallW, kSmallH);
    for (int row = 0; row < kGlyphRows; ++row) {
        if (static_cast<int>(std::strlen(art.rows[row])) != width)
            throw std::runtime_error(std::string("glyph '") + ch + "' has a row of the wrong width");
        for (int col = 0; col < width; ++col)
            if (art.rows[row][col] == '#') mask.set(art.trim + 2 + col, kBodyTop + row);
    }
    return mask;
}

// Scale2x (EPX): doubles a mask and rounds its stair steps.
Mask Scale2x(const Mask& m) {
    Mask out(m.w * 2, m.h * 2);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const bool p = m.at(x, y), a = m.at(x, y - 1), b = m.at(x + 1, y), c = m.at(x - 1, y),
                       d = m.at(x, y + 1);
            const bool e0 = (c == a && c != d && a != b) ? a : p;
            const bool e1 = (a == b && a != c && b != d) ? b : p;
            const bool e2 = (d == c && d != b && c != a) ? c : p;
            const bool e3 = (b == d && b != a && d != c) ? d : p;
            if (e0) out.set(2 * x, 2 * y);
            if (e1) out.set(2 * x + 1, 2 * y);
            if (e2) out.set(2 * x, 2 * y + 1);
            if (e3) out.set(2 * x + 1, 2 * y + 1);
        }
    return out;
}

// Pixels within `radius` of the body that are not body themselves.
Mask Outline(const Mask& body, int radius) {
    Mask out(body.w, body.h);
    const int r2 = radius * radius + (radius > 1 ? 1 : radius);  // 1: the 8 neighbours; 2: a round pen
    for (int y = 0; y < body.h; ++y)
        for (int x = 0; x < body.w; ++x) {
            if (body.at(x, y)) continue;
            bool near = false;
            for (int dy = -radius; dy <= radius && !near; ++dy)
                for (int dx = -radius; dx <= radius && !near; ++dx)
                    if (dx * dx + dy * dy <= r2 && body.at(x + dx, y + dy)) near = true;
            if (near) out.set(x, y);
        }
    return out;
}

struct Palette {
    Color top, bottom, highlight, edge;
};

// Paints one glyph (body + outline) into the sheet at cell row `cell`.
void PaintGlyph(Image& sheet, int cell, const Mask& body, int scale, const Palette& pal) {
    const Mask edge = Outline(body, scale);
    const int oy = cell * body.h;
    const float top = kBodyTop * scale, bottom = (kBodyTop + kGlyphRows) * scale - 1;
    for (int y = 0; y < body.h; ++y)
        for (int x = 0; x < body.w; ++x) {
            if (body.at(x, y)) {
                const float t = std::clamp((y - top) / (bottom - top), 0.0f, 1.0f);
                Color c = Mix(pal.top, pal.bottom, t * t * 0.6f + t * 0.4f);
                if (!body.at(x, y - 1)) c = Mix(c, pal.highlight, 0.6f);             // lit top edge
                else if (scale > 1 && !body.at(x, y - 2)) c = Mix(c, pal.highlight, 0.3f);
                if (!body.at(x, y + 1)) c = Scale(c, 0.8f);                          // shaded underside
                sheet.Set(x, oy + y, c);
            } else if (edge.at(x, y)) {
                const float t = std::clamp(static_cast<float>(y) / body.h, 0.0f, 1.0f);
                sheet.Set(x, oy + y, Scale(pal.edge, 1.2f - 0.5f * t));
            }
        }
}

// An upright gauge bar: a rounded, lit column of `color`, cols x0..x1 and
// rows y0..y1, with a dark rim on its right and at its ends so that a row of
// bars reads as one gauge with thin gaps.
void PaintBar(Image& sheet, int cell, int cellH, int x0, int x1, int y0, int y1, int rim, const Color& color) {
    const int oy = cell * cellH;
    const Color dark = Scale(color, 0.22f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const bool isRim = x > x1 - rim || y < y0 + rim || y > y1 - rim;
            if (isRim) {
                sheet.Set(x, oy + y, dark);
                continue;
            }
            const float u = (x - x0 + 0.5f) / (x1 - rim - x0 + 1);  // 0..1 across the lit part
            const float v = static_cast<float>(y - y0 - rim) / std::max(1, y1 - y0 - 2 * rim);
            const float round = 1.0f - 1.6f * (u - 0.35f) * (u - 0.35f);
            Color c = Scale(color, std::clamp(round * (1.05f - 0.35f * v), 0.2f, 1.2f));
            if (u < 0.45f && y < y0 + rim + 2 * rim) c = Mix(c, {1, 1, 1, 1}, 0.35f);
            c.r = std::min(c.r, 1.0f); c.g = std::min(c.g, 1.0f); c.b = std::min(c.b, 1.0f);
            sheet.Set(x, oy + y, c);
        }
}

const Palette kGreen{{0.72f, 1.00f, 0.62f, 1}, {0.05f, 0.55f, 0.12f, 1}, {0.92f, 1.00f, 0.88f, 1},
                     {0.02f, 0.15f, 0.04f, 1}};
const Palette kYellow{{1.00f, 1.00f, 0.70f, 1}, {0.92f, 0.66f, 0.02f, 1}, {1.00f, 1.00f, 0.92f, 1},
                      {0.18f, 0.10f, 0.01f, 1}};
const Color kBarGreen{0.25f, 0.95f, 0.22f, 1};
const Color kBarOrange{1.00f, 0.58f, 0.08f, 1};
const Color kBarRed{0.95f, 0.14f, 0.10f, 1};

// ---------------------------------------------------------------- labels --

// A 5 x 9 caption face for the labels (strokes one pixel; the painter
// doubles the upright strokes, so each letter is 6 x 9 on the sheet).
struct LabelArt {
    char ch;
    const char* rows[9];
};

// clang-format off
constexpr LabelArt kLabelArt[] = {
    {'A', {".###.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "#...#", "####.", "#...#", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "#....", "####.", "#....", "#....", "#....", "#####"}},
    {'G', {".###.", "#...#", "#....", "#....", "#.###", "#...#", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "#...#"}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "#...#", "####.", "#....", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#", "#...#"}},
    {'S', {".###.", "#...#", "#....", "#....", ".###.", "....#", "....#", "#...#", ".###."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
};
// clang-format on

// Letters stand two pixels apart, so every letter keeps its own outline all
// round; the longest caption then just fits inside its frame's border.
constexpr int kLabelW = 100, kLabelH = 20, kLabelRows = 9, kLabelGap = 2, kLabelSpace = 4;

const LabelArt& FindLabelArt(char ch) {
    for (const LabelArt& art : kLabelArt)
        if (art.ch == ch) return art;
    throw std::runtime_error(std::string("no label art for '") + ch + "'");
}

// The caption's letters as a mask of one label frame, centred.
Mask LabelBody(const char* text) {
    // Lay out at x = 0 first to measure.
    std::vector<std::pair<int, const LabelArt*>> placed;
    int pen = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == ' ') { pen += kLabelSpace; continue; }
        const LabelArt& art = FindLabelArt(*p);
        placed.push_back({pen, &art});
        pen += static_cast<int>(std::strlen(art.rows[0])) + 1 + kLabelGap;  // +1: the doubled stroke
    }
    const int width = pen - kLabelGap;
    const int x0 = (kLabelW - width) / 2, y0 = (kLabelH - kLabelRows) / 2;
    Mask mask(kLabelW, kLabelH);
    for (const auto& [px, art] : placed)
        for (int row = 0; row < kLabelRows; ++row)
            for (int col = 0; art->rows[row][col]; ++col)
                if (art->rows[row][col] == '#') {
                    mask.set(x0 + px + col, y0 + row);
                    mask.set(x0 + px + col + 1, y0 + row);
                }
    return mask;
}

// Labels rise over each other and over every background. Each letter is
// ringed by the same one-pixel outline (two below, where the next label up
// overlaps it most), so dark that any letter drawn on top
// cuts cleanly out of whatever lies beneath, and the counters and gaps are
// filled by it, so the letters of a label underneath never show through
// between the letters of the one on top.
void PaintLabel(Image& sheet, int frame, const char* text, const Color& color) {
    const Mask body = LabelBody(text);
    const Mask ring1 = Outline(body, 1);
    const int oy = frame * kLabelH;
    const Color white{1, 1, 1, 1};
    const Color outline = Mix({0.05f, 0.04f, 0.07f, 1}, color, 0.12f);
    int top = kLabelH, bottom = 0;
    for (int y = 0; y < kLabelH; ++y)
        for (int x = 0; x < kLabelW; ++x)
            if (body.at(x, y)) { top = std::min(top, y); bottom = std::max(bottom, y); }
    for (int y = 0; y < kLabelH; ++y)
        for (int x = 0; x < kLabelW; ++x) {
            if (body.at(x, y)) {
                const float t = static_cast<float>(y - top) / std::max(1, bottom - top);
                sheet.Set(x, oy + y, Mix(Mix(color, white, 0.6f), Mix(color, white, 0.05f), t));
            } else if (ring1.at(x, y) || body.at(x, y - 2)) {  // the outline, a pixel deeper below
                sheet.Set(x, oy + y, outline);
            }
        }
}

}  // namespace

Image MakeFontSheet(int index) {
    const bool large = index == 18;
    const int scale = large ? 2 : 1;
    const char* cells = large ? kLargeCells : kSmallCells;
    const int count = static_cast<int>(std::strlen(cells));
    const Palette& pal = index == 31 ? kYellow : kGreen;
    const int w = kSmallW * scale, h = kSmallH * scale;
    Image sheet(w, h * count);
    for (int cell = 0; cell < count; ++cell) {
        const char ch = cells[cell];
        if (ch == ' ') continue;
        const bool bar = ch == '|' || ch == '[' || ch == ']';
        if (bar) {
            // Trim 7 (14 large): the bar fills the six columns of its advance.
            const Color color = large ? Mix(pal.top, pal.bottom, 0.45f)
                                : ch == '|' ? kBarGreen : ch == '[' ? kBarOrange : kBarRed;
            PaintBar(sheet, cell, h, 7 * scale, 13 * scale - 1, 1 * scale, 14 * scale - 1, scale, color);
            continue;
        }
        const Mask small = SmallBody(ch);
        PaintGlyph(sheet, cell, large ? Scale2x(small) : small, scale, pal);
    }
    return sheet;
}

Image MakeLabelSheet() {
    Image sheet(kLabelW, kLabelH * 4);
    PaintLabel(sheet, 0, "SHIELD RELOAD", {0.72f, 0.38f, 1.00f, 1});  // violet
    PaintLabel(sheet, 1, "MEGA BLAST", {1.00f, 0.25f, 0.20f, 1});     // red
    PaintLabel(sheet, 2, "SHIP REPLICA", {0.30f, 0.55f, 1.00f, 1});   // blue
    PaintLabel(sheet, 3, "TURBO BLAST", {1.00f, 0.60f, 0.12f, 1});    // orange
    return sheet;
}

}  // namespace assetgen
