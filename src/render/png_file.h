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

// Reads any PNG (palette, grey, alpha and 16-bit ones are converted to RGB;
// alpha is dropped). Returns false with a reason in error when the file is
// missing or not a readable PNG.
bool ReadPng(const std::string& path, RgbPicture& out, std::string& error);

// Writes an 8-bit RGB picture as PNG; false with a reason in error on failure.
bool WritePng(const std::string& path, const RgbPicture& picture, std::string& error);

}  // namespace quorbital
