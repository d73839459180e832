// A floating-point RGBA picture that the generators paint into, and the
// writer that stores it as the game's PNG: colours dithered to the 16-bit
// (RGB565) screen, transparency turned into the sheet's key colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/picture_catalogue.h"

namespace assetgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;  // 0..1 each
};

Color Mix(const Color& a, const Color& b, float t);
Color Scale(const Color& c, float k);  // scales r, g, b, keeps a

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color Get(int x, int y) const;
    void Set(int x, int y, const Color& c);
    // Paints c over the pixel with c.a as coverage ("over" compositing).
    void Blend(int x, int y, const Color& c);
    void Fill(const Color& c);
    // Copies src with its top-left at (x, y), compositing by src alpha.
    void Draw(const Image& src, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// Writes a sprite sheet: pixels with alpha below 0.5 become the key colour,
// all others are dithered to RGB565 and kept at least one step above black,
// so that no visible pixel turns transparent on the 16-bit screen. The
// top-left pixel is always the key colour.
void WriteSheet(const std::string& path, const Image& image, quorbital::SheetKey key);

// Writes a background: dithered to RGB565, alpha ignored.
void WriteBackground(const std::string& path, const Image& image);

// Expands a 565 value to the 8-bit RGB that the game reads back.
void Expand565(uint16_t v, uint8_t& r, uint8_t& g, uint8_t& b);

}  // namespace assetgen
