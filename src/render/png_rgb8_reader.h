// The quick way to read the kind of PNG the asset generator writes: 8-bit
// RGB, not interlaced, with nothing that changes its colours. Inflating the
// pictures is most of the game's start-up, and libdeflate does it about three
// times faster than zlib under libpng.
//
// This reader only says yes or no: it takes a file only when it is whole and
// of that plain kind, and leaves everything else (other kinds of PNG, damaged
// files, anything it is not sure of) to libpng, whose answer, pictures or
// message, is the one that counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "render/png_file.h"

namespace quorbital {

// Memory a reader keeps from one picture to the next, so that reading many
// pictures does not ask the system for fresh pages for each.
struct PngBuffers {
    std::vector<uint8_t> file;        // the file as read
    std::vector<uint8_t> compressed;  // its picture data
    std::vector<uint8_t> rows;        // the rows inflated, still filtered
    std::vector<uint8_t> twoRows;     // the row being unfiltered and the one above

    // The first n bytes of a buffer, grown when it is too small; what it held
    // is not kept.
    static std::span<uint8_t> Room(std::vector<uint8_t>& buffer, size_t n);
};

// True, with the picture handed to out, when the bytes are a whole, undamaged
// plain 8-bit RGB PNG of the expected size (without one, of at most
// maxPixels); false, with nothing handed to out, otherwise.
bool ReadRgb8Png(const uint8_t* bytes, size_t size, const PictureSize* expected, uint64_t maxPixels,
                 RgbRowSink& out, PngBuffers& buffers);

}  // namespace quorbital
