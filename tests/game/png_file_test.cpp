// Reading and writing the game's pictures. The quick reader against libpng:
// every picture it takes must come out exactly as libpng reads it, and every
// picture it leaves must still be read (or refused) by libpng. What the game
// writes, the quick reader takes.
#include <gtest/gtest.h>
#include <png.h>

#include <libdeflate.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "render/png_file.h"
#include "render/png_rgb8_reader.h"

namespace quorbital::testing {
namespace {

constexpr uint64_t kAnySize = uint64_t{1} << 26;

// How a test picture is written.
struct PngKind {
    const char* name;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    int filters = PNG_ALL_FILTERS;
    bool interlaced = false;
    size_t idatBytes = 8192;  // the most picture data one IDAT chunk holds
    bool gamma = false;       // a gAMA chunk saying the samples are linear
    bool transparentColour = false;
    bool textAfterData = false;
};

// Samples that differ from their neighbours on the left half, so that each
// filter has work to do, and take one of five evenly spaced values on the
// right, where the Paeth predictor meets its ties.
std::vector<uint8_t> Pattern(int channels, int bytesPerSample, int width, int height) {
    const size_t rowBytes = static_cast<size_t>(width) * channels * bytesPerSample;
    std::vector<uint8_t> bytes(rowBytes * height);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const size_t x = i % rowBytes, y = i / rowBytes;
        bytes[i] = static_cast<uint8_t>(x < rowBytes / 2 ? i * 37 + y * 11 + (i % 5) * 3 : 100 + (i * 2654435761u >> 7) % 5 * 10);
    }
    return bytes;
}

int Channels(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        case PNG_COLOR_TYPE_PALETTE: return 1;
        default: return 3;
    }
}

void Append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

std::string WritePngBytes(const PngKind& kind, int width = 13, int height = 7) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "";
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_compression_buffer_size(png, kind.idatBytes);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filters);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    std::vector<png_color> palette(256);
    for (int i = 0; i < 256; ++i) palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), 7};
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), 256);
    if (kind.gamma) png_set_gAMA_fixed(png, info, PNG_FP_1);
    png_color_16 transparent{0, 37, 48, 59, 0};
    if (kind.transparentColour) png_set_tRNS(png, info, nullptr, 0, &transparent);
    png_write_info(png, info);
    const int bytesPerSample = kind.bitDepth / 8;
    std::vector<uint8_t> pixels = Pattern(Channels(kind.colourType), bytesPerSample, width, height);
    std::vector<png_bytep> rows(height);
    const size_t stride = pixels.size() / height;
    for (int y = 0; y < height; ++y) rows[y] = pixels.data() + y * stride;
    png_write_image(png, rows.data());
    if (kind.textAfterData) {
        png_text text{};
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = const_cast<char*>("Comment");
        text.text = const_cast<char*>("made for a test");
        png_set_text(png, info, &text, 1);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What libpng makes of the bytes, as 8-bit RGB.
RgbPicture ReadWithLibpng(const std::string& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    RgbPicture picture;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return picture;
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    picture.width = static_cast<int32_t>(image.width);
    picture.height = static_cast<int32_t>(image.height);
    return picture;
}

// The quick reader's picture; an empty one (0 x 0) when it leaves the bytes
// to libpng, which also shows that nothing reached the picture.
RgbPicture ReadQuickly(const std::string& bytes, PngBuffers& buffers, const PictureSize* expected = nullptr) {
    RgbPicture picture;
    RgbPictureSink sink(picture);
    const bool taken =
        ReadRgb8Png(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), expected, kAnySize, sink, buffers);
    EXPECT_EQ(taken, picture.width != 0);
    return picture;
}

// ReadPng on the bytes written to a file: true with the picture, or false
// with libpng's reason.
bool ReadFromFile(const std::string& bytes, RgbPicture& picture, std::string& error) {
    TempDir dir;
    std::ofstream(dir.File("p.png"), std::ios::binary) << bytes;
    return ReadPng(dir.File("p.png"), picture, error);
}

// The quick reader does not take the bytes, and ReadPng gives libpng's
// answer: its picture, or a refusal with its reason.
void ExpectLeftToLibpng(const std::string& bytes) {
    PngBuffers buffers;
    EXPECT_EQ(ReadQuickly(bytes, buffers).width, 0);
    const RgbPicture libpngs = ReadWithLibpng(bytes);
    RgbPicture read;
    std::string error;
    EXPECT_EQ(ReadFromFile(bytes, read, error), libpngs.width != 0) << error;
    EXPECT_EQ(read.rgb, libpngs.rgb);
}

class PlainPictures : public ::testing::TestWithParam<PngKind> {};

TEST_P(PlainPictures, AreReadQuicklyExactlyAsLibpngReadsThem) {
    const std::string bytes = WritePngBytes(GetParam());
    ASSERT_FALSE(bytes.empty());
    const RgbPicture expected = ReadWithLibpng(bytes);
    ASSERT_EQ(expected.width, 13);
    PngBuffers buffers;
    const RgbPicture quick = ReadQuickly(bytes, buffers);
    EXPECT_EQ(quick.width, expected.width);
    EXPECT_EQ(quick.height, expected.height);
    EXPECT_EQ(quick.rgb, expected.rgb);
}

INSTANTIATE_TEST_SUITE_P(PngReading, PlainPictures,
                         ::testing::Values(PngKind{"NoFilter", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_NONE},
                                           PngKind{"Sub", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_SUB},
                                           PngKind{"Up", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_UP},
                                           PngKind{"Average", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_AVG},
                                           PngKind{"Paeth", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_PAETH},
                                           PngKind{"ManySmallDataChunks", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS,
                                                   false, 16},
                                           PngKind{"TextAfterTheData", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS,
                                                   false, 8192, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kinds whose pixels libpng converts, or that only libpng reads: the quick
// reader refuses them and ReadPng still gives libpng's picture.
class OtherPictures : public ::testing::TestWithParam<PngKind> {};

TEST_P(OtherPictures, AreLeftToLibpng) {
    const std::string bytes = WritePngBytes(GetParam());
    ASSERT_FALSE(bytes.empty());
    ExpectLeftToLibpng(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    PngReading, OtherPictures,
    ::testing::Values(PngKind{"Palette", PNG_COLOR_TYPE_PALETTE}, PngKind{"Grey", PNG_COLOR_TYPE_GRAY},
                      PngKind{"WithAlpha", PNG_COLOR_TYPE_RGB_ALPHA}, PngKind{"SixteenBit", PNG_COLOR_TYPE_RGB, 16},
                      PngKind{"Interlaced", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, true},
                      PngKind{"LinearGamma", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, false, 8192, true},
                      PngKind{"TransparentColour", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, false, 8192, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Offsets in a plain picture written with one IDAT chunk.
constexpr size_t kSignatureBytes = 8;
constexpr size_t kHeaderChunkBytes = 25;
constexpr size_t kDataStart = kSignatureBytes + kHeaderChunkBytes + 8;  // after the IDAT's length and type

uint32_t DataLength(const std::string& bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + kSignatureBytes + kHeaderChunkBytes;
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Puts a right CRC back on the IDAT chunk after its data was changed, so
// that only the change itself can give the damage away.
void FixDataCrc(std::string& bytes) {
    const size_t typeAt = kDataStart - 4, length = DataLength(bytes);
    const uint32_t crc = libdeflate_crc32(0, bytes.data() + typeAt, length + 4);
    for (int i = 0; i < 4; ++i) bytes[typeAt + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
}

// The rows of a plain picture written with one IDAT chunk, as stored.
std::string Inflated(const std::string& bytes) {
    std::string rows(13 * 7 * 3 + 7, '\0');
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    libdeflate_zlib_decompress(inflater, bytes.data() + kDataStart, DataLength(bytes), rows.data(), rows.size(),
                               nullptr);
    libdeflate_free_decompressor(inflater);
    return rows;
}

// The same picture with other rows: its header, one IDAT chunk, an end.
std::string WithPictureData(const std::string& bytes, const std::string& rows) {
    libdeflate_compressor* deflater = libdeflate_alloc_compressor(6);
    std::string data(libdeflate_zlib_compress_bound(deflater, rows.size()), '\0');
    data.resize(libdeflate_zlib_compress(deflater, rows.data(), rows.size(), data.data(), data.size()));
    libdeflate_free_compressor(deflater);
    auto chunk = [](const std::string& type, const std::string& body) {
        const std::string typed = type + body;
        const uint32_t crc = libdeflate_crc32(0, typed.data(), typed.size());
        std::string out;
        for (uint32_t v : {static_cast<uint32_t>(body.size())})
            for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (24 - 8 * i));
        out += typed;
        for (int i = 0; i < 4; ++i) out += static_cast<char>(crc >> (24 - 8 * i));
        return out;
    };
    return bytes.substr(0, kSignatureBytes + kHeaderChunkBytes) + chunk("IDAT", data) + chunk("IEND", "");
}

struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

class DamagedPictures : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPictures, AreRefusedAndReadPngSaysWhy) {
    std::string bytes = WritePngBytes(PngKind{"plain"});
    GetParam().apply(bytes);
    PngBuffers buffers;
    EXPECT_EQ(ReadQuickly(bytes, buffers).width, 0);
    RgbPicture read;
    std::string error;
    EXPECT_FALSE(ReadFromFile(bytes, read, error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PngReading, DamagedPictures,
    ::testing::Values(
        Damage{"AByteOfDataChanged", [](std::string& b) { b[kDataStart + 5] ^= 0x10; }},
        Damage{"TheDataChecksumWrong", [](std::string& b) {
                   b[kDataStart + DataLength(b) - 1] ^= 0x01;
                   FixDataCrc(b);
               }},
        Damage{"AFilterThatDoesNotExist", [](std::string& b) {
                   std::string rows = Inflated(b);
                   rows[0] = 9;  // the first row's filter
                   b = WithPictureData(b, rows);
               }},
        Damage{"CutShort", [](std::string& b) { b.resize(b.size() - 20); }}),
    [](const auto& info) { return std::string(info.param.name); });

// libpng reads a picture whose end chunk is missing; the quick reader is
// not that lenient and leaves it to libpng.
TEST(PngReading, APictureWithoutItsEndIsLeftToLibpng) {
    std::string bytes = WritePngBytes(PngKind{"plain"});
    bytes.resize(bytes.size() - 12);
    ExpectLeftToLibpng(bytes);
}

// A chunk put into a plain picture's bytes before the chunk at `at`.
std::string WithChunk(const std::string& bytes, size_t at, const std::string& type, const std::string& body) {
    const std::string typed = type + body;
    const uint32_t crc = libdeflate_crc32(0, typed.data(), typed.size());
    std::string chunk;
    for (int i = 0; i < 4; ++i) chunk += static_cast<char>(body.size() >> (24 - 8 * i));
    chunk += typed;
    for (int i = 0; i < 4; ++i) chunk += static_cast<char>(crc >> (24 - 8 * i));
    return bytes.substr(0, at) + chunk + bytes.substr(at);
}

// Chunks the quick reader takes in their place, out of it: libpng decides.
TEST(PngReading, ChunksOutOfTheirPlaceAreLeftToLibpng) {
    const std::string plain = WritePngBytes(PngKind{"plain"});
    const size_t beforeData = kSignatureBytes + kHeaderChunkBytes;
    const size_t atEnd = plain.size() - 12;
    const std::string palette(3 * 4, '\x40');
    for (const std::string& bytes : {WithChunk(plain, atEnd, "PLTE", palette),
                                     WithChunk(WithChunk(plain, beforeData, "PLTE", palette), beforeData, "PLTE", palette),
                                     WithChunk(plain, atEnd, "sRGB", std::string(1, '\0'))}) {
        ExpectLeftToLibpng(bytes);
    }
    // In their place they change nothing.
    PngBuffers buffers;
    const std::string placed = WithChunk(plain, beforeData, "PLTE", palette);
    EXPECT_EQ(ReadQuickly(placed, buffers).rgb, ReadWithLibpng(plain).rgb);
}

// The point of the quick reader: the game's own pictures are all of its kind.
TEST(PngReading, EveryPictureOfTheGameIsReadQuicklyAndAsLibpngReadsIt) {
    PngBuffers buffers;
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUORBITAL_DATA_DIR) + "/pictures")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const RgbPicture quick = ReadQuickly(bytes, buffers);
        ASSERT_NE(quick.width, 0) << entry.path();
        EXPECT_EQ(quick.rgb, ReadWithLibpng(bytes).rgb) << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

TEST(PngReading, APictureOfAnotherSizeThanExpectedIsLeftToLibpng) {
    const std::string bytes = WritePngBytes(PngKind{"plain"});
    PngBuffers buffers;
    const PictureSize wrong{13, 8};
    EXPECT_EQ(ReadQuickly(bytes, buffers, &wrong).width, 0);
    const PictureSize right{13, 7};
    EXPECT_EQ(ReadQuickly(bytes, buffers, &right).width, 13);
}

// Buffers kept from a large picture must not leak into a smaller one read
// after it, nor a smaller one's into a larger one.
TEST(PngReading, BuffersCarryNothingFromOnePictureToTheNext) {
    PngBuffers buffers;
    for (int width : {40, 13, 29}) {
        // Averaging uses the row above even in the first row, where it is zeros.
        const std::string bytes = WritePngBytes(PngKind{"average", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_AVG}, width, 9);
        const RgbPicture quick = ReadQuickly(bytes, buffers);
        ASSERT_EQ(quick.width, width);
        EXPECT_EQ(quick.rgb, ReadWithLibpng(bytes).rgb) << width;
    }
}

RgbPicture Gradient(int32_t width, int32_t height) {
    RgbPicture picture{width, height, {}};
    for (int32_t i = 0; i < width * height; ++i)
        picture.rgb.insert(picture.rgb.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), 200});
    return picture;
}

TEST(PngWriting, WhatTheGameWritesTheQuickReaderTakesPixelForPixel) {
    TempDir dir;
    const RgbPicture picture = Gradient(37, 11);
    std::string error;
    ASSERT_TRUE(WritePng(dir.File("w.png"), picture, error)) << error;
    PngBuffers buffers;
    const RgbPicture quick = ReadQuickly(FileText(dir.File("w.png")), buffers);
    EXPECT_EQ(quick.width, 37);
    EXPECT_EQ(quick.rgb, picture.rgb);
}

// A write that fails part way (here the file may not grow beyond 1 KB, as on
// a full disk) says why and leaves no half-written picture behind.
TEST(PngWriting, AFailedWriteSaysWhyAndLeavesNoFile) {
    TempDir dir;
    std::string error;
    {
        const FileSizeLimit limit(1024);
        EXPECT_FALSE(WritePng(dir.File("big.png"), Gradient(400, 300), error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("big.png")));
    error.clear();
    EXPECT_FALSE(WritePng(dir.File("no-such-folder/x.png"), Gradient(4, 4), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quorbital::testing
