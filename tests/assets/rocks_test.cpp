// The turning bodies: the asteroids (5, 6, 7), the two kinds of rock (8, 25),
// the mineral crystals (19, 20, 21, 22, 27) and the alien (26). Shots find
// what they hit by comparing screen pixels with these sheets, so every drawn
// pixel must stay visible on the 16-bit screen, and the bodies must fill
// their frames; turning must run smoothly round the loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "render/picture_catalogue.h"
#include "render/png_file.h"

namespace {

using quorbital::RgbPicture;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct MeanColour {
    double r = 0, g = 0, b = 0;
};

const RgbPicture& Load(int sheet) {
    static std::map<int, RgbPicture> loaded;
    auto found = loaded.find(sheet);
    if (found != loaded.end()) return found->second;
    char name[16];
    quorbital::SheetFileName(sheet, name);
    RgbPicture picture;
    std::string error;
    const std::string path = std::string(QUORBITAL_DATA_DIR) + "/pictures/" + name;
    EXPECT_TRUE(quorbital::ReadPng(path, picture, error)) << path << ": " << error;
    return loaded.emplace(sheet, picture).first->second;
}

const quorbital::SheetInfo& Info(int sheet) { return quorbital::kSheets[static_cast<size_t>(sheet)]; }

Rgb At(const RgbPicture& p, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 3;
    return {p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]};
}

Rgb Key(int sheet) {
    if (Info(sheet).key == quorbital::SheetKey::NearBlack)
        return {quorbital::kNearBlackR, quorbital::kNearBlackG, quorbital::kNearBlackB};
    return {0, 0, 0};
}

bool Same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

bool Drawn(int sheet, int frame, int x, int y) {
    return !Same(At(Load(sheet), x, frame * Info(sheet).frameHeight + y), Key(sheet));
}

double Coverage(int sheet, int frame) {
    const auto& info = Info(sheet);
    int drawn = 0;
    for (int y = 0; y < info.frameHeight; ++y)
        for (int x = 0; x < info.frameWidth; ++x) drawn += Drawn(sheet, frame, x, y);
    return static_cast<double>(drawn) / (info.frameWidth * info.frameHeight);
}

// Mean absolute difference per channel between two frames of a sheet, seen
// through a coarse grid of block means: fine grain moves out of place at every
// step of a turn, but the shape, the shading and the big features follow on.
double FrameDifference(int sheet, int a, int b) {
    constexpr int kGrid = 8;
    const auto& info = Info(sheet);
    const RgbPicture& p = Load(sheet);
    double sum = 0;
    for (int gy = 0; gy < kGrid; ++gy)
        for (int gx = 0; gx < kGrid; ++gx) {
            const int x0 = gx * info.frameWidth / kGrid, x1 = (gx + 1) * info.frameWidth / kGrid;
            const int y0 = gy * info.frameHeight / kGrid, y1 = (gy + 1) * info.frameHeight / kGrid;
            double du = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Rgb u = At(p, x, a * info.frameHeight + y), v = At(p, x, b * info.frameHeight + y);
                    du += (u.r - v.r) + (u.g - v.g) + (u.b - v.b);
                }
            sum += std::fabs(du) / ((x1 - x0) * (y1 - y0));
        }
    return sum / (3.0 * kGrid * kGrid);
}

// Mean colour of the drawn pixels of a whole sheet, or of those lying at
// least `beyond` pixels from their frame's centre.
MeanColour MeanDrawnColour(int sheet, double beyond = 0) {
    const auto& info = Info(sheet);
    const RgbPicture& p = Load(sheet);
    MeanColour mean;
    int count = 0;
    for (int f = 0; f < info.frames; ++f)
        for (int y = 0; y < info.frameHeight; ++y)
            for (int x = 0; x < info.frameWidth; ++x) {
                const double dx = x + 0.5 - info.frameWidth / 2.0, dy = y + 0.5 - info.frameHeight / 2.0;
                if (!Drawn(sheet, f, x, y) || std::hypot(dx, dy) < beyond) continue;
                const Rgb c = At(p, x, f * info.frameHeight + y);
                mean.r += c.r; mean.g += c.g; mean.b += c.b;
                ++count;
            }
    if (count > 0) { mean.r /= count; mean.g /= count; mean.b /= count; }
    return mean;
}

double HueDegrees(const MeanColour& c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi <= lo) return 0;
    double h = 0;
    if (hi == c.r) h = std::fmod((c.g - c.b) / (hi - lo) + 6, 6.0);
    else if (hi == c.g) h = (c.b - c.r) / (hi - lo) + 2;
    else h = (c.r - c.g) / (hi - lo) + 4;
    return 60 * h;
}

struct BodyCase {
    int sheet;
    double minCover, maxCover;  // share of each frame that is drawn
};

constexpr BodyCase kBodies[] = {
    {5, 0.45, 0.75},  {6, 0.45, 0.75},  {7, 0.45, 0.75},  {8, 0.2, 0.5},    {25, 0.25, 0.55},
    {19, 0.15, 0.4},  {20, 0.15, 0.4},  {21, 0.15, 0.4},  {22, 0.15, 0.4},  {27, 0.15, 0.4},
    {26, 0.35, 0.75},
};

}  // namespace

TEST(TurningBodySheets, SizeAndKeyColour) {
    for (const BodyCase& c : kBodies) {
        const RgbPicture& p = Load(c.sheet);
        EXPECT_EQ(p.width, Info(c.sheet).width()) << "sheet " << c.sheet;
        EXPECT_EQ(p.height, Info(c.sheet).height()) << "sheet " << c.sheet;
        if (p.rgb.empty()) continue;
        EXPECT_TRUE(Same(At(p, 0, 0), Key(c.sheet))) << "sheet " << c.sheet;
    }
}

TEST(TurningBodySheets, EveryFrameFillsItsShare) {
    for (const BodyCase& c : kBodies)
        for (int f = 0; f < Info(c.sheet).frames; ++f) {
            const double cover = Coverage(c.sheet, f);
            EXPECT_GE(cover, c.minCover) << "sheet " << c.sheet << " frame " << f;
            EXPECT_LE(cover, c.maxCover) << "sheet " << c.sheet << " frame " << f;
        }
}

// On the 16-bit screen a pixel whose top bits are all zero turns into the
// key colour and vanishes, and a shot could no longer find the body there.
TEST(TurningBodySheets, NoDrawnPixelVanishesOnTheScreen) {
    for (const BodyCase& c : kBodies) {
        const RgbPicture& p = Load(c.sheet);
        int vanishing = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const Rgb v = At(p, x, y);
                if (!Same(v, Key(c.sheet)) && (v.r >> 3) == 0 && (v.g >> 2) == 0 && (v.b >> 3) == 0) ++vanishing;
            }
        EXPECT_EQ(vanishing, 0) << "sheet " << c.sheet;
    }
}

// A body cut by its frame's edge would show a straight seam.
TEST(TurningBodySheets, NothingTouchesTheFrameEdge) {
    for (const BodyCase& c : kBodies) {
        const auto& info = Info(c.sheet);
        for (int f = 0; f < info.frames; ++f)
            for (int i = 0; i < info.frameWidth; ++i) {
                ASSERT_FALSE(Drawn(c.sheet, f, i, 0) || Drawn(c.sheet, f, i, info.frameHeight - 1) ||
                             Drawn(c.sheet, f, 0, i) || Drawn(c.sheet, f, info.frameWidth - 1, i))
                    << "sheet " << c.sheet << " frame " << f << " at " << i;
            }
    }
}

// A turn runs smoothly when a step from one frame to the next changes much
// less than the turn as a whole does (measured against the most different
// pose, which for a six-sided crystal comes after only a twelfth of a turn),
// and it loops when the step from the last frame back to the first is an
// ordinary step.
TEST(TurningBodySheets, TurningIsSmoothRoundTheLoop) {
    for (const BodyCase& c : kBodies) {
        const int frames = Info(c.sheet).frames;
        double meanStep = 0, farthest = 0;
        for (int f = 0; f + 1 < frames; ++f) meanStep += FrameDifference(c.sheet, f, f + 1) / (frames - 1);
        for (int gap = 2; gap <= frames / 2; ++gap) {
            double mean = 0;
            for (int f = 0; f < frames; ++f) mean += FrameDifference(c.sheet, f, (f + gap) % frames) / frames;
            farthest = std::max(farthest, mean);
        }
        const double closing = FrameDifference(c.sheet, frames - 1, 0);
        EXPECT_LT(meanStep, 0.7 * farthest) << "sheet " << c.sheet;
        EXPECT_LT(closing, 1.5 * meanStep) << "sheet " << c.sheet << ": a jump at the loop";
        EXPECT_GT(closing, 0.5 * meanStep) << "sheet " << c.sheet << ": a hitch at the loop";
    }
}

TEST(RockSheets, AsteroidSizesAreTheSameStone) {
    const MeanColour large = MeanDrawnColour(5);
    for (int sheet : {6, 7}) {
        const MeanColour m = MeanDrawnColour(sheet);
        EXPECT_NEAR(m.r, large.r, 12) << "sheet " << sheet;
        EXPECT_NEAR(m.g, large.g, 12) << "sheet " << sheet;
        EXPECT_NEAR(m.b, large.b, 12) << "sheet " << sheet;
    }
    EXPECT_GT(large.r, large.b) << "brownish grey";
}

TEST(RockSheets, BrokenOffRockIsRedderThanTheGalaxyRock) {
    const MeanColour broken = MeanDrawnColour(8), galaxy = MeanDrawnColour(25);
    EXPECT_GT(broken.r - broken.b, 30);
    EXPECT_GT(galaxy.b, galaxy.r);
    EXPECT_GT(broken.r + broken.g + broken.b, galaxy.r + galaxy.g + galaxy.b) << "the fragment is lighter";
}

TEST(MineralSheets, EachCrystalHasItsHue) {
    struct HueCase {
        int sheet;
        double hue;  // degrees
    };
    constexpr HueCase kHues[] = {{19, 270}, {20, 0}, {21, 215}, {22, 30}, {27, 310}};
    for (const HueCase& c : kHues) {
        const double hue = HueDegrees(MeanDrawnColour(c.sheet));
        const double gap = std::fabs(std::remainder(hue - c.hue, 360.0));
        EXPECT_LT(gap, 20) << "sheet " << c.sheet << " hue " << hue;
    }
}

TEST(AlienSheet, EyeFillsTheCentreAndTheBladesAreGreen) {
    constexpr int kSheet = 26;
    constexpr double kCentre = 60;  // pixels round the middle that must all be drawn
    const auto& info = Info(kSheet);
    for (int f = 0; f < info.frames; ++f)
        for (int y = 0; y < info.frameHeight; ++y)
            for (int x = 0; x < info.frameWidth; ++x)
                if (std::hypot(x + 0.5 - info.frameWidth / 2.0, y + 0.5 - info.frameHeight / 2.0) < kCentre)
                    ASSERT_TRUE(Drawn(kSheet, f, x, y)) << "frame " << f << " at " << x << ", " << y;
    const MeanColour blades = MeanDrawnColour(kSheet, 75);
    EXPECT_GT(blades.g, 1.3 * blades.r);
    EXPECT_GT(blades.g, 1.3 * blades.b);
}
