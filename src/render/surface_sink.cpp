#include "render/surface_sink.h"

namespace quorbital {

namespace {

// One row of RGB bytes as 565 pixels. Written plainly, so that the compiler
// can do several pixels at once; on x86-64, processors with AVX2 get a copy
// built for them, as the baseline instructions cannot gather every third
// byte.
#if defined(__x86_64__)
#define WITH_AVX2_COPY __attribute__((target_clones("avx2", "default")))
#else
#define WITH_AVX2_COPY
#endif

WITH_AVX2_COPY void RgbTo565(const uint8_t* __restrict rgb, uint16_t* __restrict out, int32_t count) {
    for (int32_t x = 0; x < count; ++x) out[x] = ColourTo565(Rgb(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2]));
}

}  // namespace

void SurfaceSink::Begin(int32_t width, int32_t height) { surface_.Resize(width, height); }

void SurfaceSink::Row(int32_t y, const uint8_t* rgb) { RgbTo565(rgb, surface_.Row(y), surface_.width); }

}  // namespace quorbital
