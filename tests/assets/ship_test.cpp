// The ship's sheets (0 plain, 12 violet shield, 13 orange shield): the eight
// touch points of every heading lie on the drawn outline, each frame points
// where its heading says, and the frames turn smoothly from one to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sprite_sheet_pixels.h"

namespace {

using sprite_test::LoadSheet;
using sprite_test::Sheet;

// One turn of the ship is 32 headings of 11.25 degrees each (32 × 11.25 = 360), so frame d points
// d × 11.25 degrees clockwise from straight up; frame 8, for example, points at 90 degrees, to the
// right.
constexpr int kHeadings = 32;
// Each heading is a 64 by 64 frame, and its centre (32, 32) is the pivot used by Bearing and by
// the rotation in FramesTurnSmoothly.
constexpr int kFrame = 64;
constexpr double kTurnDegrees = 11.25;
constexpr double kPi = 3.14159265358979;

struct HullPoint {
    int x, y;
};

// The touch points the game samples around the ship, per heading.
constexpr HullPoint kHull[kHeadings][8] = {
    {{32, 3}, {41, 17}, {22, 18}, {48, 33}, {15, 35}, {51, 49}, {13, 50}, {32, 53}},
    {{37, 4}, {24, 18}, {45, 23}, {15, 32}, {47, 37}, {9, 45}, {27, 53}, {47, 53}},
    {{43, 6}, {27, 16}, {46, 25}, {16, 28}, {7, 40}, {46, 40}, {24, 52}, {43, 55}},
    {{49, 8}, {31, 15}, {17, 25}, {48, 27}, {6, 36}, {45, 42}, {20, 50}, {39, 57}},
    {{53, 11}, {34, 15}, {17, 22}, {49, 31}, {6, 32}, {42, 45}, {17, 47}, {34, 58}},
    {{37, 16}, {56, 16}, {20, 20}, {6, 26}, {49, 34}, {14, 44}, {39, 48}, {28, 58}},
    {{23, 18}, {38, 18}, {8, 20}, {59, 20}, {47, 38}, {12, 41}, {35, 49}, {23, 57}},
    {{11, 16}, {26, 16}, {43, 19}, {60, 27}, {11, 36}, {46, 40}, {32, 49}, {18, 55}},
    {{14, 13}, {30, 16}, {46, 22}, {11, 32}, {61, 32}, {46, 42}, {29, 49}, {14, 52}},
    {{19, 9}, {34, 17}, {47, 25}, {11, 28}, {60, 37}, {42, 45}, {11, 48}, {26, 48}},
    {{23, 7}, {37, 17}, {12, 24}, {49, 28}, {59, 44}, {8, 45}, {24, 47}, {41, 47}},
    {{28, 6}, {40, 18}, {14, 20}, {49, 31}, {6, 39}, {20, 45}, {38, 48}, {56, 49}},
    {{33, 6}, {17, 17}, {43, 21}, {6, 34}, {49, 35}, {20, 43}, {35, 49}, {53, 53}},
    {{38, 7}, {20, 15}, {45, 23}, {6, 29}, {48, 38}, {17, 40}, {32, 50}, {49, 57}},
    {{43, 8}, {24, 13}, {7, 24}, {46, 26}, {17, 38}, {46, 41}, {27, 48}, {43, 59}},
    {{48, 11}, {28, 12}, {9, 19}, {47, 30}, {16, 36}, {45, 44}, {25, 49}, {38, 61}},
    {{32, 12}, {12, 14}, {51, 14}, {16, 32}, {48, 32}, {21, 46}, {42, 47}, {32, 61}},
    {{16, 11}, {36, 11}, {55, 19}, {16, 29}, {49, 34}, {19, 45}, {39, 48}, {26, 61}},
    {{20, 8}, {40, 12}, {57, 24}, {17, 25}, {48, 37}, {17, 42}, {35, 50}, {20, 60}},
    {{25, 6}, {44, 14}, {18, 23}, {58, 28}, {16, 38}, {46, 40}, {32, 50}, {15, 57}},
    {{30, 5}, {47, 17}, {21, 20}, {58, 34}, {15, 35}, {44, 43}, {29, 49}, {11, 53}},
    {{35, 6}, {23, 19}, {49, 20}, {14, 32}, {58, 37}, {44, 44}, {28, 48}, {7, 49}},
    {{40, 7}, {27, 16}, {51, 24}, {15, 29}, {5, 44}, {55, 44}, {22, 47}, {39, 47}},
    {{45, 9}, {29, 16}, {15, 25}, {53, 28}, {3, 38}, {19, 45}, {37, 48}, {53, 49}},
    {{49, 12}, {33, 15}, {18, 22}, {3, 32}, {53, 32}, {18, 43}, {33, 48}, {49, 52}},
    {{37, 16}, {53, 16}, {22, 19}, {3, 27}, {53, 37}, {17, 40}, {30, 49}, {45, 55}},
    {{22, 18}, {39, 18}, {55, 20}, {4, 21}, {15, 36}, {51, 41}, {27, 48}, {40, 57}},
    {{7, 16}, {26, 16}, {42, 19}, {57, 25}, {15, 33}, {49, 44}, {23, 46}, {36, 58}},
    {{10, 11}, {29, 15}, {45, 22}, {14, 29}, {59, 30}, {20, 43}, {47, 47}, {30, 59}},
    {{15, 8}, {31, 14}, {45, 23}, {15, 26}, {58, 35}, {19, 42}, {44, 50}, {26, 58}},
    {{20, 5}, {35, 15}, {17, 24}, {47, 27}, {17, 39}, {57, 40}, {40, 52}, {21, 56}},
    {{26, 4}, {39, 17}, {19, 22}, {48, 30}, {16, 37}, {54, 45}, {36, 53}, {16, 54}},
};

// Whether a drawn (or, with want false, a transparent) pixel lies within
// `reach` pixels of p, measured straight.
bool Within(const Sheet& s, int frame, HullPoint p, double reach, bool want) {
    // Scans the square of side 2r + 1 and keeps only the offsets inside the circle; with reach 2
    // that is 13 of the 25 offsets. It returns at the first pixel whose opacity matches want.
    const int r = static_cast<int>(std::ceil(reach));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= reach * reach && s.Opaque(frame, p.x + dx, p.y + dy) == want) return true;
    return false;
}

// The sheet is loaded on the first call only, and every test after that shares the same object.
const Sheet& Plain() {
    static const Sheet sheet = LoadSheet(0);
    return sheet;
}

// Angle clockwise from straight up, in degrees, of a point seen from the
// frame's centre.
double Bearing(double x, double y) {
    // Passing the x offset first and the upward offset second makes the angle run clockwise from
    // up: (40, 32) gives atan2(8, 0) = 90. Negative results are moved into [0, 360).
    double deg = std::atan2(x - kFrame / 2.0, kFrame / 2.0 - y) * 180 / kPi;
    return deg < 0 ? deg + 360 : deg;
}

double AngleGap(double a, double b) {
    // Gives the shorter way round the circle: for 350 and 10, d is 340 and the result is 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// A point counts as being on the outline when a drawn pixel lies within 2 px of it and a
// transparent pixel lies within 3 px, so it is neither off the hull nor buried inside it.
TEST(ShipSheet, HullPointsLieOnTheOutline) {
    const Sheet& s = Plain();
    ASSERT_TRUE(s.Loaded());
    for (int d = 0; d < kHeadings; ++d)
        for (int i = 0; i < 8; ++i) {
            const HullPoint p = kHull[d][i];
            EXPECT_TRUE(Within(s, d, p, 2.0, true)) << "heading " << d << " point " << i << " is off the hull";
            EXPECT_TRUE(Within(s, d, p, 3.0, false)) << "heading " << d << " point " << i << " is deep inside";
        }
}

TEST(ShipSheet, NoseTipOfTheUprightFrame) {
    const Sheet& s = Plain();
    ASSERT_TRUE(s.Loaded());
    // top stays at kFrame until a hit. The break ends the row scan, and the outer condition stops
    // the scan over rows. A blank frame leaves top at 64 and topX at -1, so both checks below
    // fail.
    int top = kFrame, topX = -1;
    for (int y = 0; y < kFrame && top == kFrame; ++y)
        for (int x = 0; x < kFrame; ++x)
            if (s.Opaque(0, x, y)) { top = y; topX = x; break; }
    // This agrees with the first touch point of heading 0, kHull[0][0] = {32, 3}.
    EXPECT_NEAR(top, 3, 1);
    EXPECT_NEAR(topX, 32, 1);
}

// The hull's long axis (from the second moments of its pixels) lies along the
// heading, and the nose is the end of that axis that reaches farther out.
TEST(ShipSheet, EachFramePointsAlongItsHeading) {
    const Sheet& s = Plain();
    ASSERT_TRUE(s.Loaded());
    for (int d = 0; d < kHeadings; ++d) {
        std::vector<std::pair<double, double>> pts;
        double mx = 0, my = 0;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x)
                if (s.Opaque(d, x, y)) {
                    // Offsets are taken from pixel centres to the frame centre, so pixel (0, 0)
                    // becomes (-31.5, -31.5).
                    pts.push_back({x + 0.5 - kFrame / 2.0, y + 0.5 - kFrame / 2.0});
                    mx += pts.back().first;
                    my += pts.back().second;
                }
        ASSERT_FALSE(pts.empty()) << d;
        mx /= static_cast<double>(pts.size());
        my /= static_cast<double>(pts.size());
        double xx = 0, yy = 0, xy = 0;
        for (const auto& [x, y] : pts) {
            xx += (x - mx) * (x - mx);
            yy += (y - my) * (y - my);
            xy += (x - mx) * (y - my);
        }
        // Half of atan2(2·Sxy, Sxx − Syy) is the direction of greatest spread, in screen
        // coordinates with y pointing down. It fixes a line but not which end of it is the nose;
        // sign below chooses the end.
        const double axis = 0.5 * std::atan2(2 * xy, xx - yy);  // radians from +x
        const double ux = std::cos(axis), uy = std::sin(axis);
        double ahead = 0, behind = 0;
        for (const auto& [x, y] : pts) {
            // Projections are measured from the frame centre, not from the centroid, so ahead and
            // behind are how far the hull reaches along each end of the axis.
            ahead = std::max(ahead, x * ux + y * uy);
            behind = std::max(behind, -(x * ux + y * uy));
        }
        const double sign = ahead >= behind ? 1 : -1;
        // Feeding the centre plus the signed unit vector to Bearing converts the direction into
        // the heading's own measure; a vector of (0, -1) gives 0, which is heading 0.
        const double nose = Bearing(kFrame / 2.0 + sign * ux, kFrame / 2.0 + sign * uy);
        // A 3 degree tolerance is about a quarter of one 11.25 degree step.
        EXPECT_LT(AngleGap(nose, d * kTurnDegrees), 3.0) << "heading " << d;
    }
}

// Frame d + 1 is frame d turned by one step: their silhouettes overlap once
// the earlier one is turned on, for every step including 31 back to 0.
TEST(ShipSheet, FramesTurnSmoothly) {
    const Sheet& s = Plain();
    ASSERT_TRUE(s.Loaded());
    const double a = kTurnDegrees * kPi / 180, c = std::cos(a), sn = std::sin(a);
    for (int d = 0; d < kHeadings; ++d) {
        // The modulo wraps heading 31 back to 0, so the loop closing is checked too.
        const int next = (d + 1) % kHeadings;
        int differ = 0, either = 0;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) {
                const double px = x + 0.5 - kFrame / 2.0, py = y + 0.5 - kFrame / 2.0;
                // The pixel's offset is turned back one step, the inverse of a clockwise turn in
                // y-down coordinates, to find where it sat in frame d. floor picks the pixel that
                // contains that point.
                const int bx = static_cast<int>(std::floor(kFrame / 2.0 + c * px + sn * py));
                const int by = static_cast<int>(std::floor(kFrame / 2.0 - sn * px + c * py));
                const bool now = s.Opaque(next, x, y), before = s.Opaque(d, bx, by);
                differ += now != before ? 1 : 0;
                either += now || before ? 1 : 0;
            }
        // differ counts pixels that are in one silhouette but not the other; either counts their
        // union. With a union of 1200, for example, at most 149 pixels may differ (integer
        // division).
        EXPECT_LT(differ, either / 8) << "from heading " << d << " to " << next;
    }
}

struct ShieldCase {
    int sheet;
    bool violet;  // else orange
};

// The shielded sheets show the very same ship and only add the glow around
// it, in their own colour.
TEST(ShipSheet, ShieldsWrapTheSameShip) {
    const Sheet& plain = Plain();
    ASSERT_TRUE(plain.Loaded());
    // Each shield sheet is loaded here as a local copy, not cached the way Plain is.
    for (const ShieldCase sc : {ShieldCase{12, true}, ShieldCase{13, false}}) {
        const Sheet s = LoadSheet(sc.sheet);
        ASSERT_TRUE(s.Loaded()) << sc.sheet;
        for (int d = 0; d < kHeadings; ++d) {
            int glow = 0, ship = 0, sameShip = 0;
            double r = 0, g = 0, b = 0;
            for (int y = 0; y < kFrame; ++y)
                for (int x = 0; x < kFrame; ++x) {
                    // Every pixel of the plain ship must match the shield sheet exactly; pixels
                    // that are drawn only in the shield sheet count as glow, and their colours are
                    // summed.
                    if (plain.Opaque(d, x, y)) {
                        ++ship;
                        const uint8_t *p = plain.Pixel(d, x, y), *q = s.Pixel(d, x, y);
                        sameShip += p[0] == q[0] && p[1] == q[1] && p[2] == q[2] ? 1 : 0;
                    } else if (s.Opaque(d, x, y)) {
                        ++glow;
                        const uint8_t* q = s.Pixel(d, x, y);
                        r += q[0]; g += q[1]; b += q[2];
                    }
                }
            EXPECT_EQ(sameShip, ship) << sc.sheet << " heading " << d;
            // There must be at least half as many glow pixels as ship pixels. On failure, ASSERT
            // ends the test before the colour check can run on too few samples.
            ASSERT_GT(glow, ship / 2) << sc.sheet << " heading " << d;
            // The sums stand in for means, because all three share one count. Violet needs red and
            // blue each above green; orange needs red above green above blue.
            if (sc.violet) EXPECT_TRUE(b > g && r > g) << sc.sheet << " heading " << d;
            else EXPECT_TRUE(r > g && g > b) << sc.sheet << " heading " << d;
        }
    }
}

}  // namespace
