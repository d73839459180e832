// Drawing speed: a heavy scene of about 390 sprites drawn with the colour key
// and erased from the clean background, with our blits and with SDL's
// colour-keyed blit side by side.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "render/surface.h"

namespace {

using quorbital::Surface;

// One placement of a sheet; x and y are the top-left corner and may be negative or past 800 x 600,
// so the blits must clip.
struct Sprite {
    int sheet;  // index into the sheets below
    int32_t x, y;
};

struct SheetSize {
    int32_t w, h;
};

// Indexed by Sprite::sheet, in the order Scene adds them: 160 for the large ones down to 7 for the
// stars and 20 for the shots.
constexpr SheetSize kSheetSizes[] = {{160, 160}, {128, 128}, {80, 80}, {36, 36}, {7, 7}, {20, 20}};

// A sheet of one frame: a round body on the key colour, as sprites are.
Surface MakeSheet(SheetSize size, uint32_t seed) {
    Surface s;
    s.Resize(size.w, size.h);
    // Sheets are square, so the width gives both the radius and the centre: for 160, r = 72 and c
    // = 79.5.
    const float r = size.w * 0.45f, c = (size.w - 1) / 2.0f;
    for (int32_t y = 0; y < size.h; ++y)
        for (int32_t x = 0; x < size.w; ++x) {
            const float dx = x - c, dy = y - c;
            seed = seed * 1664525u + 1013904223u;
            // seed >> 17 keeps 15 bits, so a body pixel is 1..32768 and is never 0, the key
            // colour; only the corners outside the circle stay 0.
            s.Row(y)[x] = dx * dx + dy * dy < r * r ? static_cast<uint16_t>(1 + (seed >> 17)) : 0;
        }
    return s;
}

// 10 large, 30 medium or small, 200 rocks, 100 stars and 50 shots, a few of
// each hanging over an edge.
std::vector<Sprite> Scene() {
    std::vector<Sprite> scene;
    uint32_t seed = 12345;
    auto next = [&](int32_t range) {
        seed = seed * 1103515245u + 12345u;
        // Gives 0..range-1. With next(900) - 60 and next(700) - 60, x runs from -60 to 839 and y
        // from -60 to 639, so some sprites cross each edge.
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
    };
    auto add = [&](int sheet, int count) {
        for (int i = 0; i < count; ++i) scene.push_back({sheet, next(900) - 60, next(700) - 60});
    };
    // 10 + 15 + 15 + 200 + 100 + 50 = 390 sprites.
    add(0, 10);
    add(1, 15);
    add(2, 15);
    add(3, 200);
    add(4, 100);
    add(5, 50);
    return scene;
}

void OurBlits(benchmark::State& state) {
    Surface des, pic;
    des.Resize(800, 600);
    pic.Resize(800, 600);
    std::vector<Surface> sheets;
    for (size_t i = 0; i < std::size(kSheetSizes); ++i) sheets.push_back(MakeSheet(kSheetSizes[i], 7 + i));
    const std::vector<Sprite> scene = Scene();
    for (auto _ : state) {
        for (const Sprite& s : scene) {
            const Surface& sheet = sheets[static_cast<size_t>(s.sheet)];
            quorbital::TransparentBlt(des, s.x, s.y, sheet.width, sheet.height, sheet, 0, 0, sheet.width,
                                      sheet.height, 0);
        }
        // Erasing copies the same rectangle back from pic, the clean background, so each iteration
        // leaves des as it found it.
        for (const Sprite& s : scene) {
            const Surface& sheet = sheets[static_cast<size_t>(s.sheet)];
            quorbital::BitBlt(des, s.x, s.y, sheet.width, sheet.height, pic, s.x, s.y);
        }
        // Keeps the compiler from dropping the blits, since des is never read.
        benchmark::DoNotOptimize(des.pixels.data());
    }
    state.SetLabel(std::to_string(scene.size()) + " sprites drawn and erased");
}
BENCHMARK(OurBlits)->Unit(benchmark::kMicrosecond);

SDL_Surface* ToSdl(const Surface& s) {
    // The caller frees the surface with SDL_FreeSurface.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 16, SDL_PIXELFORMAT_RGB565);
    // Copies one row at a time because SDL's pitch may be wider than width * 2.
    for (int32_t y = 0; y < s.height; ++y)
        std::memcpy(static_cast<uint8_t*>(out->pixels) + y * out->pitch, s.Row(y), static_cast<size_t>(s.width) * 2);
    return out;
}

void SdlBlits(benchmark::State& state) {
    Surface blank;
    blank.Resize(800, 600);
    SDL_Surface* des = ToSdl(blank);
    SDL_Surface* pic = ToSdl(blank);
    std::vector<SDL_Surface*> sheets;
    for (size_t i = 0; i < std::size(kSheetSizes); ++i) {
        sheets.push_back(ToSdl(MakeSheet(kSheetSizes[i], 7 + i)));
        // Key 0, the same key the final argument of TransparentBlt uses, so both benchmarks skip
        // the same pixels.
        SDL_SetColorKey(sheets.back(), SDL_TRUE, 0);
    }
    const std::vector<Sprite> scene = Scene();
    for (auto _ : state) {
        for (const Sprite& s : scene) {
            SDL_Surface* sheet = sheets[static_cast<size_t>(s.sheet)];
            SDL_Rect at{s.x, s.y, sheet->w, sheet->h};
            SDL_BlitSurface(sheet, nullptr, des, &at);
        }
        for (const Sprite& s : scene) {
            SDL_Surface* sheet = sheets[static_cast<size_t>(s.sheet)];
            SDL_Rect from{s.x, s.y, sheet->w, sheet->h};
            // SDL_BlitSurface writes the clipped rectangle back into its destination rect, so `to`
            // is kept separate from `from`.
            SDL_Rect to = from;
            SDL_BlitSurface(pic, &from, des, &to);
        }
        benchmark::DoNotOptimize(des->pixels);
    }
    for (SDL_Surface* s : sheets) SDL_FreeSurface(s);
    SDL_FreeSurface(des);
    SDL_FreeSurface(pic);
}
BENCHMARK(SdlBlits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
