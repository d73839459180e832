// Pictures from any bytes: a picture the game expects at one size, and one of
// any size. Either is read or refused with a reason; a refused one takes no
// pixel memory, and a read one has exactly the size it claims. Whatever the
// quick reader takes, libpng reads to the same pixels.
#include <libdeflate.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "render/png_file.h"
#include "render/png_rgb8_reader.h"

using namespace quorbital;
using namespace quorbital::fuzzing;

namespace {

constexpr uint64_t kQuickMaxPixels = 1 << 20;

void QuickReaderAgreesWithLibpng(const uint8_t* data, size_t size) {
    RgbPicture quick;
    RgbPictureSink sink(quick);
    PngBuffers buffers;
    if (!ReadRgb8Png(data, size, nullptr, kQuickMaxPixels, sink, buffers)) return;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    Require(png_image_begin_read_from_memory(&image, data, size) != 0, "libpng reads what the quick reader took");
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    Require(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0, "libpng decodes it too");
    Require(rgb == quick.rgb, "the same pixels from both readers");
}

void BigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void AddChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    BigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    BigEndian(png, libdeflate_crc32(0, png.data() + typeAt, data.size() + 4));
}

// Random bytes rarely survive a PNG's checksums, so they also serve as the
// stored rows of a picture that is otherwise well made: the first byte sets
// its width, and the rows, filter bytes and all, reach the filters of both
// readers as they are.
std::vector<uint8_t> PictureAround(const uint8_t* data, size_t size) {
    if (size < 2) return {};
    const uint32_t width = data[0] % 16 + 1;
    const uint32_t height = static_cast<uint32_t>((size - 1) / (width * 3 + 1));
    std::vector<uint8_t> header;
    BigEndian(header, width);
    BigEndian(header, height == 0 ? 1 : height);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    libdeflate_compressor* deflater = libdeflate_alloc_compressor(1);
    std::vector<uint8_t> compressed(libdeflate_zlib_compress_bound(deflater, size - 1));
    compressed.resize(libdeflate_zlib_compress(deflater, data + 1, size - 1, compressed.data(), compressed.size()));
    libdeflate_free_compressor(deflater);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    AddChunk(png, "IHDR", header);
    AddChunk(png, "IDAT", compressed);
    AddChunk(png, "IEND", {});
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuickReaderAgreesWithLibpng(data, size);
    const std::vector<uint8_t> made = PictureAround(data, size);
    QuickReaderAgreesWithLibpng(made.data(), made.size());
    const std::string path = WorkFolder() + "/picture.png";
    WriteFile(path, data, size);
    const PictureSize expected{20, 320};  // a shot's sheet: 16 frames of 20 x 20
    RgbPicture picture;
    std::string error;
    if (ReadPng(path, picture, error, &expected)) {
        Require(picture.width == expected.width && picture.height == expected.height, "the expected size");
        Require(picture.rgb.size() == static_cast<size_t>(picture.width) * picture.height * 3, "3 bytes a pixel");
    } else {
        Require(!error.empty(), "a refusal says why");
    }
    RgbPicture any;
    if (ReadPng(path, any, error)) {
        Require(any.rgb.size() == static_cast<size_t>(any.width) * any.height * 3, "3 bytes a pixel");
    } else {
        Require(!error.empty(), "a refusal says why");
    }
    return 0;
}
