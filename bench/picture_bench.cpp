// Reading the game's pictures, most of its start-up: every picture in DATA,
// from memory, into the game's 565 surfaces, through libpng as the game once
// did and through the quick reader, side by side on one thread.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/png_rgb8_reader.h"
#include "render/surface.h"
#include "render/surface_sink.h"

namespace {

using namespace quorbital;

// Reads the raw bytes of every file in the pictures folder on the first call and keeps them. Both
// benchmarks call it before their timed loop, so file reading is never timed.
const std::vector<std::string>& PictureFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> bytes;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(QUORBITAL_DATA_DIR) + "/pictures")) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return bytes;
    }();
    return files;
}

// Walks every pixel of out and takes 3 bytes of rgb for each. rgb must hold at least width *
// height * 3 bytes, which the buffer sized by PNG_IMAGE_SIZE for PNG_FORMAT_RGB does.
void To565(const uint8_t* rgb, Surface& out) {
    for (uint16_t& v : out.pixels) {
        v = ColourTo565(Rgb(rgb[0], rgb[1], rgb[2]));
        rgb += 3;
    }
}

// Sums the compressed file sizes, so the reported rate is PNG input read per second, not pixels
// produced.
int64_t TotalBytes() {
    int64_t total = 0;
    for (const std::string& file : PictureFiles()) total += static_cast<int64_t>(file.size());
    return total;
}

void BM_PicturesThroughLibpng(benchmark::State& state) {
    std::vector<Surface> surfaces(PictureFiles().size());
    for (auto _ : state) {
        for (size_t i = 0; i < PictureFiles().size(); ++i) {
            const std::string& file = PictureFiles()[i];
            png_image image;
            // libpng's simplified API needs the struct zeroed before the version is set.
            std::memset(&image, 0, sizeof image);
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) state.SkipWithError("libpng");
            // Set after begin_read, so libpng converts whatever the file holds to 8-bit RGB.
            image.format = PNG_FORMAT_RGB;
            std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
            // A row stride of 0 asks for tightly packed rows, matching what To565 reads.
            png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
            surfaces[i].Resize(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
            To565(rgb.data(), surfaces[i]);
        }
        benchmark::DoNotOptimize(surfaces.data());
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_PicturesThroughLibpng)->Unit(benchmark::kMillisecond);

void BM_PicturesThroughTheQuickReader(benchmark::State& state) {
    std::vector<Surface> surfaces(PictureFiles().size());
    // One set of buffers, shared by every read in every iteration.
    PngBuffers buffers;
    for (auto _ : state) {
        for (size_t i = 0; i < PictureFiles().size(); ++i) {
            const std::string& file = PictureFiles()[i];
            SurfaceSink sink(surfaces[i]);
            // The limit here is 1 << 26, 67,108,864.
            if (!ReadRgb8Png(reinterpret_cast<const uint8_t*>(file.data()), file.size(), nullptr, uint64_t{1} << 26,
                             sink, buffers))
                state.SkipWithError("a picture the quick reader left");
        }
        benchmark::DoNotOptimize(surfaces.data());
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_PicturesThroughTheQuickReader)->Unit(benchmark::kMillisecond);

}  // namespace
