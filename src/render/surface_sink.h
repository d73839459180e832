// A picture read straight into one of the game's surfaces: each row of RGB
// becomes a row of 565 pixels as it comes.
#pragma once

#include "render/png_file.h"
#include "render/surface.h"

namespace quorbital {

class SurfaceSink : public RgbRowSink {
public:
    explicit SurfaceSink(Surface& surface) : surface_(surface) {}
    void Begin(int32_t width, int32_t height) override;
    void Row(int32_t y, const uint8_t* rgb) override;

private:
    Surface& surface_;
};

}  // namespace quorbital
