// Reading PNG pictures into 8-bit RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorbital {

struct PngBuffers;

struct RgbPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

struct PictureSize {
    int32_t width;
    int32_t height;
};

// Where a picture read goes: its size first, then its rows top to bottom,
// each width * 3 bytes of RGB. Nothing reaches it unless the whole picture
// was read.
class RgbRowSink {
public:
    virtual ~RgbRowSink() = default;
    virtual void Begin(int32_t width, int32_t height) = 0;
    virtual void Row(int32_t y, const uint8_t* rgb) = 0;
};

// Keeps the rows in a picture of the caller's.
class RgbPictureSink : public RgbRowSink {
public:
    explicit RgbPictureSink(RgbPicture& picture) : picture_(picture) {}
    void Begin(int32_t width, int32_t height) override;
    void Row(int32_t y, const uint8_t* rgb) override;

private:
    RgbPicture& picture_;
};

// Reads any PNG (palette, grey, alpha and 16-bit ones are converted to RGB;
// alpha is dropped). Returns false with a reason in error when the file is
// missing, not a regular file, not a readable PNG, or of another size than
// expected (checked before its pixels are read); without an expected size,
// larger than 8192 x 8192 pixels.
bool ReadPng(const std::string& path, RgbPicture& out, std::string& error, const PictureSize* expected = nullptr);
// The same, with the picture handed to a sink of the caller's instead.
// Reading many pictures, pass the same buffers to each read.
bool ReadPng(const std::string& path, RgbRowSink& out, std::string& error, const PictureSize* expected = nullptr,
             PngBuffers* buffers = nullptr);

// Reads only the header: true when the file is a PNG picture of the expected
// size, else false with the reason ReadPng would give. Nothing is decoded.
bool CheckPngHeader(const std::string& path, const PictureSize& expected, std::string& error);

// Writes an 8-bit RGB picture as PNG; false with a reason in error on failure.
bool WritePng(const std::string& path, const RgbPicture& picture, std::string& error);

}  // namespace quorbital
