/*
 * Places a frame of fw x fh pixels in a drawable of dw x dh pixels. Fitted finds the largest
 * centred rectangle with the frame's aspect. LayOutFrame uses it to choose among three results:
 * that rectangle alone, a whole-factor enlargement alone, or the enlargement followed by linear
 * filtering.
 */
#include "platform/frame_layout.h"

#include <algorithm>

namespace quorbital {

namespace {

// The largest rectangle with the frame's aspect that fits, centred.
FrameLayout Fitted(int32_t fw, int32_t fh, int32_t dw, int32_t dh) {
    FrameLayout layout;
    // Compare dw / fw with dh / fh without rounding.
    if (static_cast<int64_t>(dw) * fh <= static_cast<int64_t>(dh) * fw) {
        layout.width = dw;
        // Adding fw before dividing by 2 * fw rounds to the nearest pixel. For 800 x 600 in 1920 x
        // 1080, 1080 * 800 * 2 + 600 = 1,728,600, and dividing by 1,200 gives a width of 1440 at x
        // = 240.
        layout.height = static_cast<int32_t>((static_cast<int64_t>(dw) * fh * 2 + fw) / (2 * fw));
    } else {
        layout.height = dh;
        layout.width = static_cast<int32_t>((static_cast<int64_t>(dh) * fw * 2 + fh) / (2 * fh));
    }
    layout.x = (dw - layout.width) / 2;
    layout.y = (dh - layout.height) / 2;
    return layout;
}

}  // namespace

FrameLayout LayOutFrame(int32_t fw, int32_t fh, int32_t dw, int32_t dh, ScaleMode mode) {
    // A size of zero or less gives an all-zero layout, so nothing is drawn.
    if (fw <= 0 || fh <= 0 || dw <= 0 || dh <= 0) return {};
    const int32_t whole = std::min(dw / fw, dh / fh);
    // whole is 0 when the frame is wider or taller than the drawable.
    if (whole == 0 || mode == ScaleMode::Smooth) {
        FrameLayout layout = Fitted(fw, fh, dw, dh);
        layout.linear = true;
        return layout;
    }
    if (mode == ScaleMode::Pixel) {
        FrameLayout layout;
        layout.factor = whole;
        layout.width = fw * whole;
        layout.height = fh * whole;
        layout.x = (dw - layout.width) / 2;
        layout.y = (dh - layout.height) / 2;
        return layout;
    }
    FrameLayout layout = Fitted(fw, fh, dw, dh);
    layout.factor = whole;
    // A frame of 800 x 600 in 1600 x 1200 fits at exactly twice its size, so linear is false. In
    // 1700 x 1200 the fitted size is still 1600 x 1200, so linear is again false.
    layout.linear = layout.width != fw * whole || layout.height != fh * whole;
    return layout;
}

}  // namespace quorbital
