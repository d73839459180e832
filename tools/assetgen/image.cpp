/*
 * Holds a float RGBA picture and turns it into the game's PNG files. Pixels are stored row by row,
 * and reads outside the picture return transparent black while writes outside it are dropped, so
 * painters may run past the edges. Blend does "over" compositing, and Draw applies it pixel by
 * pixel. On writing, each pixel is dithered to RGB565 with a 4 x 4 ordered threshold and expanded
 * back to 8-bit. For sprites, each pixel under half alpha, and the top-left one, becomes the
 * sheet's key colour.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "render/png_file.h"

namespace assetgen {

// A linear blend of all four channels: t = 0 gives a and t = 1 gives b, with t not clamped.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Every pixel starts as transparent black.
Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

Color Image::Get(int x, int y) const {
    if (!Inside(x, y)) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::Set(int x, int y, const Color& c) {
    if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

// Worked: half-transparent red over opaque blue gives outA = 1 and r = b = 0.5. When both alphas
// are 0, the pixel becomes transparent black instead of dividing by zero.
void Image::Blend(int x, int y, const Color& c) {
    if (!Inside(x, y)) return;
    Color& d = pixels_[static_cast<size_t>(y) * width_ + x];
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const float outA = a + d.a * (1 - a);
    if (outA <= 0) { d = {0, 0, 0, 0}; return; }
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Image::Fill(const Color& c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Image::Draw(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) Blend(x + sx, y + sy, src.Get(sx, sy));
}

// Repeats the top bits in the low ones, so 31 becomes 255 and 0 stays 0, spreading each channel
// over the full 8-bit range.
void Expand565(uint16_t v, uint8_t& r, uint8_t& g, uint8_t& b) {
    const int r5 = (v >> 11) & 31, g6 = (v >> 5) & 63, b5 = v & 31;
    r = static_cast<uint8_t>((r5 << 3) | (r5 >> 2));
    g = static_cast<uint8_t>((g6 << 2) | (g6 >> 4));
    b = static_cast<uint8_t>((b5 << 3) | (b5 >> 2));
}

namespace {

// 4 x 4 ordered dither thresholds in (0, 1): deterministic and free of the
// drifting patterns error diffusion leaves in animated frames.
constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Rounds up when the fraction above the lower level exceeds threshold: 0.5 with 32 levels gives
// 15.5, so 16 when the threshold is below 0.5 and 15 otherwise.
int Quantize(float value, int levels, float threshold) {
    const float scaled = std::clamp(value, 0.0f, 1.0f) * static_cast<float>(levels - 1);
    const int base = static_cast<int>(std::floor(scaled));
    const int q = base + ((scaled - static_cast<float>(base)) > threshold ? 1 : 0);
    return std::clamp(q, 0, levels - 1);
}

uint16_t To565(const Color& c, int x, int y, bool keepAboveBlack) {
    // Thresholds run from 0.5/16 to 15.5/16 across each 4 x 4 block of pixels.
    const float t = (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
    int r5 = Quantize(c.r, 32, t), g6 = Quantize(c.g, 64, t), b5 = Quantize(c.b, 32, t);
    // Pure black would read back as the black key colour, so green is raised one step, which
    // expands to 4.
    if (keepAboveBlack && r5 == 0 && g6 == 0 && b5 == 0) g6 = 1;
    return static_cast<uint16_t>((r5 << 11) | (g6 << 5) | b5);
}

void Write(const std::string& path, const Image& image, bool sprite, quorbital::SheetKey key) {
    const int w = image.width(), h = image.height();
    quorbital::RgbPicture picture{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3)};
    std::vector<uint8_t>& rgb = picture.rgb;
    uint8_t keyR = 0, keyG = 0, keyB = 0;
    if (key == quorbital::SheetKey::NearBlack) {
        keyR = quorbital::kNearBlackR; keyG = quorbital::kNearBlackG; keyB = quorbital::kNearBlackB;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            const Color c = image.Get(x, y);
            // For sprites, the top-left pixel is also forced to the key colour, whatever its
            // alpha.
            const bool transparent = sprite && (c.a < 0.5f || (x == 0 && y == 0));
            if (transparent) {
                out[0] = keyR; out[1] = keyG; out[2] = keyB;
            } else {
                Expand565(To565(c, x, y, sprite), out[0], out[1], out[2]);
            }
        }
    }
    std::string error;
    if (!quorbital::WritePng(path, picture, error)) throw std::runtime_error("cannot write " + path + ": " + error);
}

}  // namespace

void WriteSheet(const std::string& path, const Image& image, quorbital::SheetKey key) {
    Write(path, image, true, key);
}

void WriteBackground(const std::string& path, const Image& image) {
    Write(path, image, false, quorbital::SheetKey::None);
}

}  // namespace assetgen
