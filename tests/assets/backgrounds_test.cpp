// The generated backgrounds: their size, how dark and calm they stay where the
// game writes text, the nine galaxy scenes being different, and the title
// picture's menu entries sitting in the highlight box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/picture_catalogue.h"
#include "render/png_file.h"

namespace {

using quorbital::RgbPicture;

// Builds the file name from the background index and reads it from the data directory; a failed
// read is reported as a test failure, but the test goes on with whatever picture came back.
RgbPicture LoadBackground(int index) {
    char name[16];
    quorbital::BackgroundFileName(index, name);
    RgbPicture picture;
    std::string error;
    EXPECT_TRUE(quorbital::ReadPng(std::string(QUORBITAL_DATA_DIR) + "/pictures/" + name, picture, error))
        << error;
    return picture;
}

float Luminance(const RgbPicture& p, int x, int y) {
    // Pixels are packed row by row, three bytes each, so pixel (x, y) starts at byte (y * width +
    // x) * 3.
    const uint8_t* c = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
    // Weights the channels 0.2126, 0.7152 and 0.0722 and scales to 0..1, so pure white (255, 255,
    // 255) gives 1.0 and pure blue gives 0.0722.
    return (0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]) / 255.0f;
}

struct Stats {
    double mean = 0, deviation = 0;
};

// Mean and standard deviation of the luminance in rows y0..y1-1.
Stats RowStats(const RgbPicture& p, int y0, int y1) {
    double sum = 0, squares = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double l = Luminance(p, x, y);
            sum += l;
            squares += l * l;
        }
    // Every pixel of the rows counts once: rows 560..599 of an 800-wide picture give n = 40 * 800
    // = 32000.
    const double n = static_cast<double>(y1 - y0) * p.width;
    Stats s;
    s.mean = sum / n;
    // Variance is taken as the mean of squares minus the squared mean; clamping at zero keeps a
    // tiny negative result from rounding out of sqrt.
    s.deviation = std::sqrt(std::max(0.0, squares / n - s.mean * s.mean));
    return s;
}

// Galaxy scenes are indices 0..9, so the other pictures' indices start at 10.
constexpr int kGalaxyScenes = 10;
constexpr int kTitle = 10, kPages = 11, kCongratulations = 12, kEnd = 13;

TEST(Backgrounds, EveryPictureIs800By600) {
    for (int i = 0; i < quorbital::kBackgroundCount; ++i) {
        const RgbPicture p = LoadBackground(i);
        EXPECT_EQ(p.width, quorbital::kBackgroundWidth) << "background " << i;
        EXPECT_EQ(p.height, quorbital::kBackgroundHeight) << "background " << i;
    }
}

TEST(Backgrounds, GalaxyScenesAreDarkAndDarkestAtTheBottomLine) {
    for (int i = 0; i < kGalaxyScenes; ++i) {
        const RgbPicture p = LoadBackground(i);
        // The bottom band is the last 40 rows, 560..599.
        const Stats whole = RowStats(p, 0, 600), bottom = RowStats(p, 560, 600);
        EXPECT_LT(whole.mean, 0.15) << "galaxy scene " << i;
        EXPECT_LT(bottom.mean, whole.mean) << "galaxy scene " << i;
        EXPECT_LT(bottom.mean, 0.05) << "galaxy scene " << i;
    }
}

TEST(Backgrounds, GalaxyScenesDifferFromEachOther) {
    RgbPicture scenes[kGalaxyScenes];
    for (int i = 0; i < kGalaxyScenes; ++i) scenes[i] = LoadBackground(i);
    for (int a = 0; a < kGalaxyScenes; ++a)
        for (int b = a + 1; b < kGalaxyScenes; ++b) {
            double difference = 0;
            // The bytes promote to int before subtracting, so each term is a true absolute
            // difference; two scenes must differ by more than 3 per byte on average.
            for (size_t k = 0; k < scenes[a].rgb.size(); ++k)
                difference += std::abs(scenes[a].rgb[k] - scenes[b].rgb[k]);
            EXPECT_GT(difference / static_cast<double>(scenes[a].rgb.size()), 3.0)
                << "scenes " << a << " and " << b << " look alike";
        }
}

// Where text is written over a picture, it must be dark and even.
struct QuietArea {
    int picture, y0, y1;
    double maxMean, maxDeviation;
};

TEST(Backgrounds, TextAreasAreCalm) {
    const QuietArea areas[] = {
        {kTitle, 336, 600, 0.03, 0.03},            // the introduction scrolls here
        {kCongratulations, 435, 600, 0.03, 0.03},  // the closing story
        {kPages, 0, 600, 0.04, 0.03},              // instructions, credits, top 20
        {kEnd, 0, 600, 0.06, 0.05},                // name entry and top 20
    };
    for (const QuietArea& a : areas) {
        const Stats s = RowStats(LoadBackground(a.picture), a.y0, a.y1);
        EXPECT_LT(s.mean, a.maxMean) << "picture " << a.picture << " rows " << a.y0 << ".." << a.y1;
        EXPECT_LT(s.deviation, a.maxDeviation) << "picture " << a.picture << " rows " << a.y0 << ".." << a.y1;
    }
}

TEST(Backgrounds, TitleMenuEntriesAreCentredInTheHighlightBox) {
    const RgbPicture p = LoadBackground(kTitle);
    constexpr int kBoxX = 513, kBoxWidth = 230, kFirstY = 214, kStep = 23, kHalfStep = 11;
    for (int entry = 0; entry < 5; ++entry) {
        // Each entry's centre row lies 17 below its step start: entry 2 is at 214 + 46 + 17 = 277,
        // and rows 266..288 are scanned.
        const int centreRow = kFirstY + kStep * entry + 17;
        int left = 9999, right = -1, top = 9999, bottom = -1, bright = 0;
        // Only this entry's own step of the box: its neighbours' letters
        // reach into the overlapping parts.
        for (int y = centreRow - kHalfStep; y <= centreRow + kHalfStep; ++y)
            for (int x = kBoxX; x < kBoxX + kBoxWidth; ++x) {
                // Pixels at luminance 0.5 and above count as lettering.
                if (Luminance(p, x, y) < 0.5f) continue;
                ++bright;
                left = std::min(left, x); right = std::max(right, x);
                top = std::min(top, y); bottom = std::max(bottom, y);
            }
        ASSERT_GT(bright, 60) << "entry " << entry << " has no lettering";
        // The box spans columns 513..742, so its middle is 627.5; evenly placed lettering has its
        // leftmost and rightmost bright columns average to that, within 2 pixels.
        EXPECT_NEAR((left + right) / 2.0, kBoxX + kBoxWidth / 2.0 - 0.5, 2.0) << "entry " << entry;
        EXPECT_NEAR((top + bottom) / 2.0, centreRow, 1.5) << "entry " << entry;
        // The strict comparisons fail an entry whose lettering reaches the first or last row of
        // its window.
        EXPECT_GT(top, centreRow - kHalfStep) << "entry " << entry << " is too tall for its step";
        EXPECT_LT(bottom, centreRow + kHalfStep) << "entry " << entry << " is too tall for its step";
    }
}

TEST(Backgrounds, CongratulationsHasBrightLetteringAtTheTop) {
    const RgbPicture p = LoadBackground(kCongratulations);
    int bright = 0, left = 9999, right = -1;
    // Only the top 200 rows are searched, with a brighter threshold of 0.7; the lettering must
    // cover over 4000 pixels and span more than 500 of the 800 columns.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Luminance(p, x, y) > 0.7f) {
                ++bright;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(bright, 4000);
    EXPECT_GT(right - left, 500) << "the word should span most of the width";
}

}  // namespace
