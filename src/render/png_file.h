// Reading PNG pictures into 8-bit RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorbital {

struct RgbPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

struct PictureSize {
    int32_t width;
    int32_t height;
};

// Reads any PNG (palette, grey, alpha and 16-bit ones are converted to RGB;
// alpha is dropped). Returns false with a reason in error when the file is
// missing, not a regular file, not a readable PNG, or of another size than
// expected (checked before its pixels are read); without an expected size,
// larger than 8192 x 8192 pixels.
bool ReadPng(const std::string& path, RgbPicture& out, std::string& error, const PictureSize* expected = nullptr);

// Writes an 8-bit RGB picture as PNG; false with a reason in error on failure.
bool WritePng(const std::string& path, const RgbPicture& picture, std::string& error);

}  // namespace quorbital
