#include "render/surface.h"

#include <algorithm>
#include <cstring>

namespace quorbital {

void Surface::Resize(int32_t w, int32_t h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
}

Colour ColourFrom565(uint16_t v) {
    const uint32_t r5 = (v >> 11) & 31, g6 = (v >> 5) & 63, b5 = v & 31;
    return Rgb((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2));
}

Colour GetPixel(const Surface& s, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return kInvalidColour;
    return ColourFrom565(s.Row(y)[x]);
}

namespace {

// A w x h copy from (sx, sy) of one surface to (dx, dy) of another, cut down
// to the part that lies inside both. False when nothing is left.
struct ClippedCopy {
    int32_t dx, dy, sx, sy, w, h;
};

bool Clip(const Surface& dst, const Surface& src, ClippedCopy& c) {
    const int32_t left = std::max({0, -c.dx, -c.sx});
    const int32_t top = std::max({0, -c.dy, -c.sy});
    c.dx += left; c.sx += left; c.w -= left;
    c.dy += top; c.sy += top; c.h -= top;
    c.w = std::min({c.w, dst.width - c.dx, src.width - c.sx});
    c.h = std::min({c.h, dst.height - c.dy, src.height - c.sy});
    return c.w > 0 && c.h > 0;
}

}  // namespace

void BitBlt(Surface& dst, int32_t dx, int32_t dy, int32_t w, int32_t h, const Surface& src, int32_t sx,
            int32_t sy) {
    ClippedCopy c{dx, dy, sx, sy, w, h};
    if (!Clip(dst, src, c)) return;
    const size_t bytes = static_cast<size_t>(c.w) * sizeof(uint16_t);
    for (int32_t row = 0; row < c.h; ++row) std::memmove(dst.Row(c.dy + row) + c.dx, src.Row(c.sy + row) + c.sx, bytes);
}

namespace {

// The common case, drawn 1:1: a branch-free select the compiler vectorises.
void KeyedCopyRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, uint16_t key) {
    for (int32_t i = 0; i < n; ++i) d[i] = s[i] == key ? d[i] : s[i];
}

void UnscaledBlt(Surface& dst, int32_t dx, int32_t dy, int32_t w, int32_t h, const Surface& src, int32_t sx,
                 int32_t sy, uint16_t key) {
    ClippedCopy c{dx, dy, sx, sy, w, h};
    if (!Clip(dst, src, c)) return;
    for (int32_t row = 0; row < c.h; ++row)
        KeyedCopyRow(dst.Row(c.dy + row) + c.dx, src.Row(c.sy + row) + c.sx, c.w, key);
}

// Stretched copy: each destination pixel takes the source pixel under it.
void ScaledBlt(Surface& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Surface& src, int32_t sx,
               int32_t sy, int32_t sw, int32_t sh, uint16_t key) {
    const int32_t x0 = std::max(0, -dx), x1 = std::min(dw, dst.width - dx);
    const int32_t y0 = std::max(0, -dy), y1 = std::min(dh, dst.height - dy);
    for (int32_t y = y0; y < y1; ++y) {
        const int32_t srcY = sy + static_cast<int32_t>(static_cast<int64_t>(y) * sh / dh);
        if (srcY < 0 || srcY >= src.height) continue;
        const uint16_t* s = src.Row(srcY);
        uint16_t* d = dst.Row(dy + y) + dx;
        for (int32_t x = x0; x < x1; ++x) {
            const int32_t srcX = sx + static_cast<int32_t>(static_cast<int64_t>(x) * sw / dw);
            if (srcX < 0 || srcX >= src.width) continue;
            const uint16_t v = s[srcX];
            if (v != key) d[x] = v;
        }
    }
}

}  // namespace

void TransparentBlt(Surface& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Surface& src,
                    int32_t sx, int32_t sy, int32_t sw, int32_t sh, Colour key) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    const uint16_t key565 = ColourTo565(key);
    if (dw == sw && dh == sh) {
        // Keep the copy inside the source rectangle as well as inside the sheet.
        UnscaledBlt(dst, dx, dy, dw, dh, src, sx, sy, key565);
    } else {
        ScaledBlt(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, key565);
    }
}

}  // namespace quorbital
