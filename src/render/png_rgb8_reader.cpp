#include "render/png_rgb8_reader.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace quorbital {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kChunkFrame = 12;  // length, type, and the CRC after the data
constexpr uint32_t kHeaderLength = 13;
constexpr uint32_t kMaxChunkLength = 0x7fffffff;  // the format's own limit
constexpr int kBytesPerPixel = 3;
constexpr uint32_t kMaxSide = 1000000;  // libpng's own limit on a picture's width and height

// 8-bit samples, RGB, deflate, the one filter method, no interlacing.
constexpr uint8_t kPlainHeaderTail[5] = {8, 2, 0, 0, 0};

enum class Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

uint32_t BigEndian(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

bool IsType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// Chunks that leave the pixels of an 8-bit RGB picture as they are stored:
// the sRGB chunk says what libpng assumes anyway, a palette is only a
// suggestion for such a picture, and the others are notes. The first three
// belong before the picture data, once each; notes may stand anywhere.
// Anything else (gamma, chromaticities, a colour profile, a transparent
// colour, unknown chunks, or those out of place) is libpng's to interpret.
constexpr const char* kBeforeData[] = {"sRGB", "PLTE", "pHYs"};
constexpr const char* kNotes[] = {"tEXt", "zTXt", "iTXt", "tIME"};
constexpr int kBeforeDataCount = static_cast<int>(std::size(kBeforeData));

// Which of kBeforeData a chunk is, or -1.
int BeforeDataIndex(const uint8_t* type) {
    for (int i = 0; i < kBeforeDataCount; ++i)
        if (IsType(type, kBeforeData[i])) return i;
    return -1;
}

bool IsNote(const uint8_t* type) {
    for (const char* name : kNotes)
        if (IsType(type, name)) return true;
    return false;
}

struct Chunk {
    const uint8_t* type;
    const uint8_t* data;
    uint32_t length;
};

// The chunks of a file, each checked against its CRC.
class ChunkReader {
public:
    ChunkReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size), at_(sizeof kSignature) {}

    // False at a truncated or damaged chunk.
    bool Next(Chunk& chunk) {
        if (size_ - at_ < kChunkFrame) return false;
        const uint32_t length = BigEndian(bytes_ + at_);
        if (length > kMaxChunkLength || size_ - at_ - kChunkFrame < length) return false;
        const uint8_t* type = bytes_ + at_ + 4;
        const uint32_t crc = BigEndian(type + 4 + length);
        if (libdeflate_crc32(0, type, size_t{length} + 4) != crc) return false;
        chunk = {type, type + 4, length};
        at_ += kChunkFrame + length;
        return true;
    }

private:
    const uint8_t* bytes_;
    size_t size_;
    size_t at_;
};

struct Header {
    uint32_t width;
    uint32_t height;
};

bool ReadHeader(const Chunk& chunk, Header& header) {
    if (!IsType(chunk.type, "IHDR") || chunk.length != kHeaderLength) return false;
    header = {BigEndian(chunk.data), BigEndian(chunk.data + 4)};
    const auto sideAllowed = [](uint32_t side) { return side >= 1 && side <= kMaxSide; };
    return sideAllowed(header.width) && sideAllowed(header.height) &&
           std::memcmp(chunk.data + 8, kPlainHeaderTail, sizeof kPlainHeaderTail) == 0;
}

bool SizeAllowed(const Header& header, const PictureSize* expected, uint64_t maxPixels) {
    if (expected)
        return header.width == static_cast<uint32_t>(expected->width) &&
               header.height == static_cast<uint32_t>(expected->height);
    return uint64_t{header.width} * header.height <= maxPixels;
}

// Gathers the compressed picture: the IDAT chunks, one run of them, up to an
// IEND. False for anything libpng should judge instead.
bool GatherPictureData(ChunkReader& reader, std::vector<uint8_t>& compressed) {
    compressed.clear();  // keeps its memory for the next picture
    Chunk chunk;
    bool dataSeen = false, dataEnded = false;
    bool seenBeforeData[kBeforeDataCount] = {};
    while (reader.Next(chunk)) {
        if (IsType(chunk.type, "IEND")) return dataSeen;
        if (IsType(chunk.type, "IDAT")) {
            if (dataEnded) return false;
            compressed.insert(compressed.end(), chunk.data, chunk.data + chunk.length);
            dataSeen = true;
            continue;
        }
        dataEnded = dataSeen;
        if (IsNote(chunk.type)) continue;
        const int before = BeforeDataIndex(chunk.type);
        if (before < 0 || dataSeen || seenBeforeData[before]) return false;
        seenBeforeData[before] = true;
    }
    return false;
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The rows exactly as stored: a filter byte and the filtered samples each.
// False unless the stream inflates to exactly that many bytes and ends with
// the compressed data.
bool Inflate(const std::vector<uint8_t>& compressed, std::span<uint8_t> rows) {
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) return false;
    size_t used = 0, written = 0;
    return libdeflate_zlib_decompress_ex(decompressor.get(), compressed.data(), compressed.size(), rows.data(),
                                         rows.size(), &used, &written) == LIBDEFLATE_SUCCESS &&
           used == compressed.size() && written == rows.size();
}

uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up), toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

bool FiltersExist(std::span<const uint8_t> rows, size_t storedRowBytes) {
    for (size_t at = 0; at < rows.size(); at += storedRowBytes)
        if (rows[at] > static_cast<uint8_t>(Filter::kPaeth)) return false;
    return true;
}

// Undoes one row's filter. prior is the row above, already unfiltered, or
// all zeros for the first row. The first pixel has nothing on its left
// (zeros), so it is done apart and the loops over the rest need no test.
void Unfilter(Filter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length) {
    constexpr size_t b = kBytesPerPixel;
    switch (filter) {
        case Filter::kNone:
            std::memcpy(out, in, length);
            return;
        case Filter::kSub:
            std::memcpy(out, in, b);
            for (size_t i = b; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - b]);
            return;
        case Filter::kUp:
            for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
            return;
        case Filter::kAverage:
            for (size_t i = 0; i < b; ++i) out[i] = static_cast<uint8_t>(in[i] + (prior[i] >> 1));
            for (size_t i = b; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + ((out[i - b] + prior[i]) >> 1));
            return;
        case Filter::kPaeth:
            // With left and upper left both zero, the predictor is the pixel above.
            for (size_t i = 0; i < b; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
            for (size_t i = b; i < length; ++i)
                out[i] = static_cast<uint8_t>(in[i] + Paeth(out[i - b], prior[i], prior[i - b]));
            return;
    }
}

// Hands the rows over one by one; each is unfiltered against the one before.
void SendRows(std::span<const uint8_t> rows, const Header& header, RgbRowSink& out, std::span<uint8_t> twoRows) {
    const size_t rowBytes = size_t{header.width} * kBytesPerPixel;
    uint8_t* row = twoRows.data();
    uint8_t* prior = row + rowBytes;
    std::memset(prior, 0, rowBytes);  // the first row's "above"
    out.Begin(static_cast<int32_t>(header.width), static_cast<int32_t>(header.height));
    for (size_t y = 0; y < header.height; ++y) {
        const uint8_t* stored = rows.data() + y * (rowBytes + 1);
        Unfilter(static_cast<Filter>(stored[0]), stored + 1, prior, row, rowBytes);
        out.Row(static_cast<int32_t>(y), row);
        std::swap(row, prior);
    }
}

}  // namespace

std::span<uint8_t> PngBuffers::Room(std::vector<uint8_t>& buffer, size_t n) {
    if (buffer.size() < n) buffer.resize(n);
    return {buffer.data(), n};
}

bool ReadRgb8Png(const uint8_t* bytes, size_t size, const PictureSize* expected, uint64_t maxPixels,
                 RgbRowSink& out, PngBuffers& buffers) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return false;
    ChunkReader reader(bytes, size);
    Chunk first;
    Header header;
    if (!reader.Next(first) || !ReadHeader(first, header) || !SizeAllowed(header, expected, maxPixels)) return false;
    if (!GatherPictureData(reader, buffers.compressed)) return false;
    const size_t rowBytes = size_t{header.width} * kBytesPerPixel;
    const std::span<uint8_t> rows = PngBuffers::Room(buffers.rows, header.height * (rowBytes + 1));
    if (!Inflate(buffers.compressed, rows) || !FiltersExist(rows, rowBytes + 1)) return false;
    SendRows(rows, header, out, PngBuffers::Room(buffers.twoRows, 2 * rowBytes));
    return true;
}

}  // namespace quorbital
