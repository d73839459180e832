// Blits and pixel reads on tiny surfaces, where a fault shows in a few pixels.
#include <gtest/gtest.h>

#include "render/surface.h"

namespace quorbital {
namespace {

constexpr uint16_t kKey = 0;  // RGB(4, 2, 4) and black are both 0 in 565

Surface Filled(int32_t w, int32_t h, uint16_t v) {
    Surface s;
    s.Resize(w, h);
    for (auto& p : s.pixels) p = v;
    return s;
}

// A 2-frame 3 x 3 sheet: frame 0 has a key pixel in its middle.
Surface Sheet() {
    Surface s;
    s.Resize(3, 6);
    for (int i = 0; i < 18; ++i) s.pixels[static_cast<size_t>(i)] = static_cast<uint16_t>(100 + i);
    s.pixels[4] = kKey;
    return s;
}

TEST(Surface, ColoursReadBackAsStoredAndOutsideIsInvalid) {
    Surface s = Filled(2, 2, 0);
    s.pixels[1] = ColourTo565(Rgb(255, 128, 8));
    EXPECT_EQ(GetPixel(s, 1, 0), ColourFrom565(s.pixels[1]));
    EXPECT_EQ(ColourTo565(GetPixel(s, 1, 0)), s.pixels[1]);
    EXPECT_EQ(GetPixel(s, 0, 0), 0u);
    EXPECT_EQ(ColourTo565(Rgb(4, 2, 4)), 0);  // the near-black key is black on the 16-bit screen
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) EXPECT_EQ(GetPixel(s, x, y), kInvalidColour);
}

TEST(Surface, BitBltCopiesAndClipsAtEveryEdge) {
    const Surface src = Sheet();
    struct Case {
        int32_t dx, dy;
        int32_t expectTopLeftX, expectTopLeftY;  // where source (0, 0) lands, if visible
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{2, 1, 2, 1}}) {
        Surface dst = Filled(4, 4, 7);
        BitBlt(dst, c.dx, c.dy, 3, 3, src, 0, 0);
        EXPECT_EQ(dst.Row(c.expectTopLeftY)[c.expectTopLeftX], 100);
    }
    Surface dst = Filled(4, 4, 7);
    BitBlt(dst, -1, -2, 3, 3, src, 0, 0);  // only source row 2, columns 1-2 land
    EXPECT_EQ(dst.Row(0)[0], src.Row(2)[1]);
    EXPECT_EQ(dst.Row(0)[1], src.Row(2)[2]);
    EXPECT_EQ(dst.Row(0)[2], 7);
    EXPECT_EQ(dst.Row(1)[0], 7);
    Surface far = Filled(4, 4, 7);
    BitBlt(far, 10, 10, 3, 3, src, 0, 0);
    BitBlt(far, 0, 0, 3, 3, src, 5, 0);  // a source rectangle beyond the source
    EXPECT_EQ(far.pixels, Filled(4, 4, 7).pixels);
}

TEST(Surface, TransparentBltSkipsTheKeyAndReadsTheFrame) {
    const Surface sheet = Sheet();
    Surface dst = Filled(3, 3, 9);
    TransparentBlt(dst, 0, 0, 3, 3, sheet, 0, 0, 3, 3, Rgb(4, 2, 4));
    EXPECT_EQ(dst.Row(1)[1], 9);  // the key pixel left the background
    EXPECT_EQ(dst.Row(0)[0], 100);
    TransparentBlt(dst, 0, 0, 3, 3, sheet, 0, 3, 3, 3, 0);  // frame 1
    EXPECT_EQ(dst.Row(1)[1], 113);
    EXPECT_EQ(dst.Row(2)[2], 117);
}

TEST(Surface, TransparentBltStretchesByNearestNeighbour) {
    const Surface sheet = Sheet();
    Surface dst = Filled(6, 6, 9);
    TransparentBlt(dst, 0, 0, 6, 6, sheet, 0, 3, 3, 3, 0);  // 200 %
    EXPECT_EQ(dst.Row(0)[0], 109);
    EXPECT_EQ(dst.Row(1)[1], 109);
    EXPECT_EQ(dst.Row(5)[5], 117);
    Surface half = Filled(2, 2, 9);
    TransparentBlt(half, 0, 0, 1, 1, sheet, 0, 3, 3, 3, 0);  // 50 % of 3 is 1
    EXPECT_EQ(half.Row(0)[0], 109);
    EXPECT_EQ(half.Row(0)[1], 9);
}

TEST(Surface, TransparentBltClipsAndSkipsSourceBeyondTheSheet) {
    const Surface sheet = Sheet();
    Surface dst = Filled(3, 3, 9);
    TransparentBlt(dst, -2, -2, 3, 3, sheet, 0, 3, 3, 3, 0);
    EXPECT_EQ(dst.Row(0)[0], 117);
    EXPECT_EQ(dst.Row(0)[1], 9);
    Surface beyond = Filled(3, 3, 9);
    TransparentBlt(beyond, 0, 0, 3, 3, sheet, 0, 6, 3, 3, 0);  // a frame the sheet does not have
    EXPECT_EQ(beyond.pixels, Filled(3, 3, 9).pixels);
    TransparentBlt(beyond, 0, 0, 3, 3, sheet, 0, 4, 3, 3, 0);  // half of it is there
    EXPECT_EQ(beyond.Row(0)[0], 112);
    EXPECT_EQ(beyond.Row(2)[0], 9);
}

}  // namespace
}  // namespace quorbital
