/*
 * Turns a string into polyline strokes and paints them as lettering. GlyphFor parses a character's
 * stroke text into segments in grid units. LayOut scales and places those segments in pixels
 * around a centre point and works out the ink box. DrawLettering visits the ink box plus a margin;
 * for each pixel it measures the distance to the nearest stroke, then paints shadow, glow, outline
 * and a shaded chrome face in that order, each one over the last. MeasureLettering runs the same
 * layout without painting, so the box it returns matches what is drawn.
 */
#include "pictures/title_lettering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "pictures/paint_tools.h"

namespace assetgen {

namespace {

// The typeface: for every character the strokes as polylines on a grid 4
// units wide (5 for M and W) and 6 high, y downwards; "|" separates strokes,
// a single point is a dot. Strokes have round ends, so the outer corners come
// out softly rounded and the cut corners give the squared, technical look.
struct GlyphSource {
    char code;
    const char* strokes;
};

// GlyphFor searches this table in order. Any character not listed, other than space, makes it
// throw.
constexpr GlyphSource kGlyphs[] = {
    {'A', "0,6 0,1 1,0 3,0 4,1 4,6 | 0,3.5 4,3.5"},
    {'B', "0,3 3,3 4,2 4,1 3,0 0,0 0,6 3,6 4,5 4,4 3,3"},
    {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
    {'D', "0,0 3,0 4,1 4,5 3,6 0,6 0,0"},
    {'E', "4,0 0,0 0,6 4,6 | 0,3 3,3"},
    {'F', "4,0 0,0 0,6 | 0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.5 2.5,3.5"},
    {'H', "0,0 0,6 | 4,0 4,6 | 0,3 4,3"},
    {'I', "0,0 0,6"},
    {'J', "4,0 4,5 3,6 1,6 0,5"},
    {'K', "0,0 0,6 | 4,0 1.5,3 0,3 | 1.5,3 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2.5,3 5,0 5,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2.5 3,3.5 0,3.5"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0 | 2.6,4.6 4.2,6.2"},
    {'R', "0,6 0,0 3,0 4,1 4,2.5 3,3.5 0,3.5 | 2.6,3.5 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0 | 2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1.2,6 2.5,2.5 3.8,6 5,0"},
    {'X', "0,0 4,6 | 4,0 0,6"},
    {'Y', "0,0 2,3 4,0 | 2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'!', "0,0 0,4 | 0,6"},
};
// A space has no strokes and advances this width plus the gap.
constexpr float kSpaceWidth = 2.0f;
constexpr float kGridHeight = 6.0f;

struct Point {
    float x, y;
};
struct Segment {
    Point a, b;
};

// The width is the largest x of any point, so a letter whose strokes all sit at x = 0 (I, !) has
// width 0 and advances by the gap alone.
struct Glyph {
    std::vector<Segment> segments;  // in grid units
    float width = 0;
};

// Reads "x,y" pairs with strtof; spaces are skipped and "|" closes a stroke. A stroke of a single
// point becomes a zero-length segment, which is drawn as a round dot. For example, "0,0 0,4 | 0,6"
// yields (0,0)-(0,4) and (0,6)-(0,6).
Glyph ParseGlyph(const char* source) {
    Glyph glyph;
    std::vector<Point> stroke;
    auto finish = [&] {
        if (stroke.size() == 1) glyph.segments.push_back({stroke[0], stroke[0]});
        for (size_t i = 1; i < stroke.size(); ++i) glyph.segments.push_back({stroke[i - 1], stroke[i]});
        stroke.clear();
    };
    const char* p = source;
    while (*p) {
        if (*p == ' ') { ++p; continue; }
        if (*p == '|') { finish(); ++p; continue; }
        char* end = nullptr;
        const float x = std::strtof(p, &end);
        // A number that is not followed by a comma makes the whole glyph source invalid.
        if (*end != ',') throw std::logic_error("bad glyph source");
        const float y = std::strtof(end + 1, &end);
        stroke.push_back({x, y});
        glyph.width = std::max(glyph.width, x);
        p = end;
    }
    finish();
    return glyph;
}

Glyph GlyphFor(char c) {
    if (c == ' ') return Glyph{{}, kSpaceWidth};
    for (const GlyphSource& g : kGlyphs)
        if (g.code == c) return ParseGlyph(g.strokes);
    throw std::logic_error(std::string("no display letter for '") + c + "'");
}

struct Layout {
    std::vector<Segment> segments;  // in pixels
    float unit = 0, radius = 0;
    TextBox ink{};
};

Layout LayOut(const std::string& text, float centreX, float centreY, const Lettering& style) {
    Layout layout;
    // The round stroke ends stick out half a stroke beyond the grid at the top and bottom, so 6 +
    // stroke units must fill the height. With the defaults, 80 / 7.1 ≈ 11.27 px per unit and a
    // radius of about 6.2 px.
    layout.unit = style.height / (kGridHeight + style.stroke);
    layout.radius = 0.5f * style.stroke * layout.unit;
    std::vector<Glyph> glyphs;
    // The count starts at one stroke width for the caps at both ends, and a gap is added only
    // between letters. For "HI" with the defaults this is 1.1 + 4 + 1.6 + 0 = 6.7 units.
    float inkUnits = style.stroke;
    for (size_t i = 0; i < text.size(); ++i) {
        glyphs.push_back(GlyphFor(text[i]));
        inkUnits += glyphs.back().width + (i + 1 < text.size() ? style.gap : 0);
    }
    const float u = layout.unit;
    layout.ink = {centreX - 0.5f * inkUnits * u, centreY - 0.5f * style.height,
                  centreX + 0.5f * inkUnits * u, centreY + 0.5f * style.height};
    // The pen starts one radius in from the left, so the left cap just touches ink.left.
    float penX = layout.ink.left + layout.radius;
    const float originY = layout.ink.top + layout.radius;
    for (const Glyph& g : glyphs) {
        for (const Segment& s : g.segments)
            layout.segments.push_back(
                {{penX + s.a.x * u, originY + s.a.y * u}, {penX + s.b.x * u, originY + s.b.y * u}});
        penX += (g.width + style.gap) * u;
    }
    return layout;
}

// Distance from p to the nearest stroke centre line, and the direction from
// that nearest point to p.
float NearestStroke(const std::vector<Segment>& segments, float px, float py, float& dirX, float& dirY) {
    float best = 1e30f, bx = 0, by = 0;
    for (const Segment& s : segments) {
        const float ex = s.b.x - s.a.x, ey = s.b.y - s.a.y;
        const float len2 = ex * ex + ey * ey;
        // A zero-length segment keeps t at 0, which measures the distance to the point itself.
        float t = len2 > 0 ? ((px - s.a.x) * ex + (py - s.a.y) * ey) / len2 : 0;
        t = Clamp01(t);
        const float dx = px - (s.a.x + t * ex), dy = py - (s.a.y + t * ey);
        const float d2 = dx * dx + dy * dy;
        if (d2 < best) { best = d2; bx = dx; by = dy; }
    }
    const float d = std::sqrt(best);
    // A pixel lying exactly on a centre line gets a zero direction, so the face there shades as
    // flat.
    dirX = d > 0 ? bx / d : 0;
    dirY = d > 0 ? by / d : 0;
    return d;
}

// The chrome: the colour the face reflects at height t (0 top, 1 bottom).
Color Reflection(const LetteringFinish& f, float t) {
    // The colour jumps from horizon to underHorizon at horizonAt, which gives the chrome its sharp
    // horizon line.
    if (t < f.horizonAt) return Mix(f.sky, f.horizon, SmoothStep(0.0f, f.horizonAt, t));
    return Mix(f.underHorizon, f.ground, SmoothStep(f.horizonAt, 1.0f, t));
}

Color FaceColour(const LetteringFinish& f, const Layout& layout, float y, float d, float dirX, float dirY) {
    const float r = layout.radius;
    // With the defaults, 6.2 × 0.45 ≈ 2.8 px of the half width is flat and the outer 3.4 px
    // slopes.
    const float flat = r * (1 - f.bevel);
    float nx = 0, ny = 0, nz = 1;
    if (d > flat && f.bevel > 0) {
        const float slope = 1.3f;
        // The normal leans outwards by atan(1.3) ≈ 52°; after normalising, nz ≈ 0.61.
        nx = dirX * slope; ny = dirY * slope;
        const float len = std::sqrt(nx * nx + ny * ny + 1);
        nx /= len; ny /= len; nz = 1 / len;
    }
    const float t = (y - layout.ink.top) / (layout.ink.bottom - layout.ink.top);
    // A bevel facing upwards (ny < 0) reflects colour from higher up the gradient than the flat
    // face beside it.
    Color c = Reflection(f, Clamp01(t + 0.45f * ny));
    // Light from the upper left: bevels facing it brighten, others darken.
    const float lx = -0.6f, ly = -0.6f, lz = 0.53f;
    // The light vector is about unit length (0.36 + 0.36 + 0.28). A flat face gets 0.53, which
    // scales its colour by 0.85.
    const float diffuse = nx * lx + ny * ly + nz * lz;
    c = Scale(c, 0.45f + 0.75f * std::max(0.0f, diffuse));
    // This is a Blinn half-vector between the light and a viewer on +z. The exponent 24 keeps the
    // glint tight, so it shows mainly on bevels that face the light.
    const float hz = lz + 1, hlen = std::sqrt(lx * lx + ly * ly + hz * hz);
    const float glint = std::pow(std::max(0.0f, (nx * lx + ny * ly + nz * hz) / hlen), 24.0f);
    return Add(c, Scale(Color{1, 1, 1, 1}, f.shine * glint));
}

}  // namespace

TextBox MeasureLettering(const std::string& text, float centreX, float centreY, const Lettering& style) {
    return LayOut(text, centreX, centreY, style).ink;
}

void DrawLettering(Image& image, const std::string& text, float centreX, float centreY, const Lettering& style) {
    const Layout layout = LayOut(text, centreX, centreY, style);
    const LetteringFinish& f = style.finish;
    const float r = layout.radius;
    // The margin covers the glow out to three radii (exp(-3) ≈ 5%), the outline, the shadow offset
    // and two spare pixels.
    const float margin = std::max(f.glowRadius * 3, f.outlineWidth) + std::max(f.shadowX, f.shadowY) + 2;
    const int x0 = static_cast<int>(layout.ink.left - margin), x1 = static_cast<int>(layout.ink.right + margin);
    const int y0 = static_cast<int>(layout.ink.top - margin), y1 = static_cast<int>(layout.ink.bottom + margin);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!image.Inside(x, y)) continue;
            // Distances are measured from pixel centres.
            const float px = x + 0.5f, py = y + 0.5f;
            float dirX, dirY, unusedX, unusedY;
            const float d = NearestStroke(layout.segments, px, py, dirX, dirY);
            if (f.shadowStrength > 0) {
                // The shadow is the stroke shape, outline included, measured from a point shifted
                // back by the offset, with a soft edge about a pixel and a half wide.
                const float ds = NearestStroke(layout.segments, px - f.shadowX, py - f.shadowY, unusedX, unusedY);
                const float shadow = Clamp01(r + f.outlineWidth + 1.5f - ds) * f.shadowStrength;
                Cover(image, x, y, Color{0, 0, 0, 1}, shadow);
            }
            if (f.glowStrength > 0 && d > r)
                AddLight(image, x, y, f.glow, f.glowStrength * std::exp(-(d - r) / f.glowRadius));
            // The outline covers everything out to the radius plus outlineWidth and fades over one
            // pixel. The face then paints over its inner part.
            Cover(image, x, y, f.outline, Clamp01(r + f.outlineWidth + 0.5f - d));
            // A pixel centre lying exactly on the edge (d = r) gets coverage 0.5, which
            // anti-aliases the rim.
            const float coverage = Clamp01(r + 0.5f - d);
            if (coverage > 0) Cover(image, x, y, FaceColour(f, layout, py, d, dirX, dirY), coverage);
        }
}

}  // namespace assetgen
