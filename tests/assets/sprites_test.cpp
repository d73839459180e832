// The sprite sheets of the ship, its wreck, the shots, the stars, the menu
// box and the explosions: layout and keying as the game reads them, and the
// few properties of each animation that the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sprite_sheet_pixels.h"

namespace {

using sprite_test::LoadSheet;
using sprite_test::Sheet;

constexpr int kPaintedSheets[] = {0, 12, 13, 14, 15, 1, 2, 3, 28, 29, 24, 30, 9, 10, 11, 16};

TEST(SpriteSheets, LayoutKeyAndNoInvisibleInk) {
    for (int index : kPaintedSheets) {
        const Sheet s = LoadSheet(index);
        ASSERT_TRUE(s.Loaded()) << "sheet " << index << " is " << s.picture.width << " x " << s.picture.height;
        EXPECT_TRUE(s.IsKey(s.Pixel(0, 0, 0))) << "sheet " << index << " top-left is not its key";
        for (int f = 0; f < s.info.frames; ++f) {
            EXPECT_GT(s.OpaqueCount(f), 0) << "sheet " << index << " frame " << f << " is empty";
            int black = 0;
            for (int y = 0; y < s.info.frameHeight; ++y)
                for (int x = 0; x < s.info.frameWidth; ++x) {
                    const uint8_t* p = s.Pixel(f, x, y);
                    // Drawn but black on the 16-bit screen: it would vanish.
                    if (!s.IsKey(p) && (p[0] >> 3) == 0 && (p[1] >> 2) == 0 && (p[2] >> 3) == 0) ++black;
                }
            EXPECT_EQ(black, 0) << "sheet " << index << " frame " << f;
        }
    }
}

// Pixels that differ between two frames, drawn or not, and the drawn ones
// of either.
struct Change {
    int differ = 0, either = 0;
};

Change Compare(const Sheet& s, int a, int b) {
    Change c;
    for (int y = 0; y < s.info.frameHeight; ++y)
        for (int x = 0; x < s.info.frameWidth; ++x) {
            const bool pa = s.Opaque(a, x, y), pb = s.Opaque(b, x, y);
            const uint8_t *qa = s.Pixel(a, x, y), *qb = s.Pixel(b, x, y);
            c.differ += pa != pb || qa[0] != qb[0] || qa[1] != qb[1] || qa[2] != qb[2] ? 1 : 0;
            c.either += pa || pb ? 1 : 0;
        }
    return c;
}

// Looping animations: every step changes the picture, and the step from the
// last frame back to the first is no bigger a jump than the others.
TEST(SpriteSheets, LoopingAnimationsMoveAndWrapSmoothly) {
    for (int index : {1, 2, 3, 28, 14, 15}) {
        const Sheet s = LoadSheet(index);
        ASSERT_TRUE(s.Loaded()) << index;
        const int n = s.info.frames;
        int largest = 0;
        for (int f = 0; f + 1 < n; ++f) {
            const Change c = Compare(s, f, f + 1);
            EXPECT_GT(c.differ, 0) << "sheet " << index << " frames " << f << " and " << f + 1 << " are the same";
            largest = std::max(largest, c.differ);
        }
        EXPECT_LE(Compare(s, n - 1, 0).differ, largest * 3 / 2) << "sheet " << index << " jumps at the wrap";
    }
}

// Tumbling wreck: a frame's silhouette overlaps the next one's.
TEST(SpriteSheets, WreckTumblesWithoutJumps) {
    for (int index : {14, 15}) {
        const Sheet s = LoadSheet(index);
        ASSERT_TRUE(s.Loaded()) << index;
        for (int f = 0; f < s.info.frames; ++f) {
            const int next = (f + 1) % s.info.frames;
            int both = 0, either = 0;
            for (int y = 0; y < s.info.frameHeight; ++y)
                for (int x = 0; x < s.info.frameWidth; ++x) {
                    both += s.Opaque(f, x, y) && s.Opaque(next, x, y) ? 1 : 0;
                    either += s.Opaque(f, x, y) || s.Opaque(next, x, y) ? 1 : 0;
                }
            EXPECT_GT(both * 4, either) << "sheet " << index << " frame " << f << " to " << next;
        }
    }
}

TEST(SpriteSheets, MenuBoxIsAHollowFrame) {
    const Sheet s = LoadSheet(30);
    ASSERT_TRUE(s.Loaded());
    const int w = s.info.frameWidth, h = s.info.frameHeight;
    int inside = 0;
    for (int y = 8; y < h - 8; ++y)
        for (int x = 8; x < w - 8; ++x) inside += s.Opaque(0, x, y) ? 1 : 0;
    EXPECT_EQ(inside, 0);
    // The bar runs round all four sides, just inside the outline.
    for (int x = 8; x < w - 8; ++x) {
        EXPECT_TRUE(s.Opaque(0, x, 3)) << "top at " << x;
        EXPECT_TRUE(s.Opaque(0, x, h - 4)) << "bottom at " << x;
    }
    for (int y = 8; y < h - 8; ++y) {
        EXPECT_TRUE(s.Opaque(0, 3, y)) << "left at " << y;
        EXPECT_TRUE(s.Opaque(0, w - 4, y)) << "right at " << y;
    }
}

// Centre pixel of each star glint, in the order white, blue, cyan, orange, grey.
TEST(SpriteSheets, StarGlintsInTheirColours) {
    const Sheet s = LoadSheet(24);
    ASSERT_TRUE(s.Loaded());
    auto centre = [&](int f) { return s.Pixel(f, 3, 3); };
    auto edge = [&](int f) { return s.Pixel(f, 3, 1); };  // a ray, where the tint shows
    EXPECT_GT(centre(0)[0], 200);
    EXPECT_GT(edge(1)[2], edge(1)[0] + 40);              // blue
    EXPECT_GT(std::min(edge(2)[1], edge(2)[2]), edge(2)[0] + 40);  // cyan
    EXPECT_GT(edge(3)[0], edge(3)[2] + 60);              // orange
    EXPECT_LT(centre(4)[0], centre(0)[0]);               // grey is dimmer than white
    EXPECT_LT(std::abs(edge(4)[0] - edge(4)[2]), 24);
}

struct Glow {
    int area = 0;
    double brightness = 0;  // mean of r + g + b over drawn pixels
};

Glow Measure(const Sheet& s, int f) {
    Glow g;
    double sum = 0;
    for (int y = 0; y < s.info.frameHeight; ++y)
        for (int x = 0; x < s.info.frameWidth; ++x)
            if (s.Opaque(f, x, y)) {
                const uint8_t* p = s.Pixel(f, x, y);
                sum += p[0] + p[1] + p[2];
                ++g.area;
            }
    g.brightness = g.area ? sum / g.area : 0;
    return g;
}

struct BlastCase {
    int sheet;
    int shown;  // frames the game shows at the least
};

// Explosions bloom to their full size early, burn bright first and end as
// thin, dim smoke within the frames the game shows.
TEST(SpriteSheets, ExplosionsBloomAndFade) {
    for (const BlastCase bc : {BlastCase{9, 24}, BlastCase{10, 24}, BlastCase{11, 24}, BlastCase{16, 22}}) {
        const Sheet s = LoadSheet(bc.sheet);
        ASSERT_TRUE(s.Loaded()) << bc.sheet;
        int peak = 0, peakFrame = 0;
        double brightest = 0;
        for (int f = 0; f < bc.shown; ++f) {
            const Glow g = Measure(s, f);
            if (g.area > peak) { peak = g.area; peakFrame = f; }
            brightest = std::max(brightest, g.brightness);
        }
        const Glow last = Measure(s, bc.shown - 1);
        EXPECT_LT(Measure(s, 0).area, peak / 4) << bc.sheet << ": no bloom";
        EXPECT_LT(peakFrame, bc.shown * 3 / 4) << bc.sheet;
        EXPECT_LT(last.area, peak / 3) << bc.sheet << ": smoke does not thin";
        EXPECT_LT(last.brightness, brightest / 2) << bc.sheet << ": does not cool";
    }
}

// Share of the drawn pixels within `reach` of the frame's centre whose four
// neighbours are all drawn: near 1 for a solid blob, low for smoke thinned by
// a dither.
double SolidShare(const Sheet& s, int f, double reach) {
    int drawn = 0, solid = 0;
    for (int y = 0; y < s.info.frameHeight; ++y)
        for (int x = 0; x < s.info.frameWidth; ++x) {
            if (!s.Opaque(f, x, y)) continue;
            if (std::hypot(x - s.info.frameWidth / 2.0, y - s.info.frameHeight / 2.0) > reach) continue;
            ++drawn;
            if (s.Opaque(f, x - 1, y) && s.Opaque(f, x + 1, y) && s.Opaque(f, x, y - 1) && s.Opaque(f, x, y + 1)) ++solid;
        }
    return drawn ? static_cast<double>(solid) / drawn : 0;
}

// Without alpha, smoke fades by coverage: over the last third of what the
// game shows it loses pixels every frame and ends as scattered wisps, not as
// a solid disc.
TEST(SpriteSheets, ExplosionsDissolveIntoWisps) {
    for (const BlastCase bc : {BlastCase{9, 24}, BlastCase{10, 24}, BlastCase{11, 24}, BlastCase{16, 22}}) {
        const Sheet s = LoadSheet(bc.sheet);
        ASSERT_TRUE(s.Loaded()) << bc.sheet;
        for (int f = bc.shown * 2 / 3; f + 1 < bc.shown; ++f)
            EXPECT_LT(Measure(s, f + 1).area, Measure(s, f).area) << bc.sheet << ": frame " << f + 1 << " not thinner";
        const double everywhere = s.info.frameWidth;
        EXPECT_GT(SolidShare(s, bc.shown / 4, 30), 0.8) << bc.sheet << ": the fireball itself is holed";
        EXPECT_LT(SolidShare(s, bc.shown - 1, everywhere), 0.35) << bc.sheet << ": the smoke ends as a blob";
    }
}

// The big explosion's shock ring runs far ahead of the fireball early on.
TEST(SpriteSheets, BigExplosionThrowsAShockRing) {
    const Sheet s = LoadSheet(16);
    ASSERT_TRUE(s.Loaded());
    const int f = 6;
    int far = 0;
    for (int y = 0; y < s.info.frameHeight; ++y)
        for (int x = 0; x < s.info.frameWidth; ++x)
            if (s.Opaque(f, x, y) && std::hypot(x - 96.0, y - 100.0) > 70) ++far;
    EXPECT_GT(far, 150);
}

}  // namespace
