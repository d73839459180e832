// Drawing surfaces: pictures held as RGB565, like the 16-bit screen the game
// was made for, and the three copy operations the game draws with.
//
// Storing 565 gives the collision tests their exact meaning: RGB(4, 2, 4) and
// black are the same stored value, a sprite pixel copied onto the play surface
// reads back exactly as its sheet pixel, and an undisturbed background pixel
// reads the same on both play surfaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorbital {

struct Surface {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;  // width * height, rows top to bottom

    void Resize(int32_t w, int32_t h);
    uint16_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint16_t* Row(int32_t y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

// A colour as the game reads it: 0x00BBGGRR, 8 bits a channel.
using Colour = uint32_t;
constexpr Colour kInvalidColour = 0xFFFFFFFFu;  // read outside a surface

constexpr Colour Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
constexpr uint16_t ColourTo565(Colour c) {
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
Colour ColourFrom565(uint16_t v);

// The colour of one pixel, or kInvalidColour outside the surface.
Colour GetPixel(const Surface& s, int32_t x, int32_t y);

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst, clipped
// to both surfaces.
void BitBlt(Surface& dst, int32_t dx, int32_t dy, int32_t w, int32_t h, const Surface& src, int32_t sx,
            int32_t sy);

// Copies the sw x sh rectangle at (sx, sy) of src into the dw x dh rectangle
// at (dx, dy) of dst, stretched by nearest-neighbour sampling, leaving out the
// source pixels equal to the key colour (compared in 565) and those outside
// the source; clipped to dst.
void TransparentBlt(Surface& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Surface& src,
                    int32_t sx, int32_t sy, int32_t sw, int32_t sh, Colour key);

}  // namespace quorbital
