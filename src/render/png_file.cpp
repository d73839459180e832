#include "render/png_file.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "render/png_rgb8_reader.h"
#include "storage/regular_file.h"

namespace quorbital {

namespace {

// Without an expected size, a picture may hold at most this many pixels.
constexpr uint64_t kMaxPixels = uint64_t{8192} * 8192;
// Files up to this size are read whole and tried on the quick reader first;
// the game's largest picture file is under 2 MB.
constexpr uint64_t kQuickReadMaxBytes = 64 * 1024 * 1024;

// The game's own pictures, read whole and decoded by the quick reader. False
// for any file it leaves to libpng; the descriptor is back at the start then.
bool ReadQuickly(int fd, uint64_t size, const PictureSize* expected, RgbRowSink& out, PngBuffers& buffers) {
    if (size > kQuickReadMaxBytes) return false;
    const std::span<uint8_t> bytes = PngBuffers::Room(buffers.file, size);
    const bool decoded = ReadFully(fd, bytes.data(), bytes.size()) == static_cast<long>(size) &&
                         ReadRgb8Png(bytes.data(), bytes.size(), expected, kMaxPixels, out, buffers);
    if (!decoded) lseek(fd, 0, SEEK_SET);
    return decoded;
}

struct FileCloser {
    FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

// Any PNG, through libpng's own conversions, from the start of the file.
bool ReadWithLibpng(int fd, RgbRowSink& out, std::string& error, const PictureSize* expected) {
    FileCloser closer{fdopen(fd, "rb")};
    if (!closer.file) {
        error = std::strerror(errno);
        close(fd);
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, closer.file)) {
        error = image.message[0] ? image.message : "not a PNG picture";
        return false;
    }
    // The header's size is checked before any pixel memory is taken: a few
    // bytes of file can declare gigabytes of picture.
    const bool wrongSize = expected ? image.width != static_cast<png_uint_32>(expected->width) ||
                                          image.height != static_cast<png_uint_32>(expected->height)
                                    : uint64_t{image.width} * image.height > kMaxPixels;
    if (wrongSize) {
        error = "it is " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : "damaged PNG picture";
        png_image_free(&image);
        return false;
    }
    const auto width = static_cast<int32_t>(image.width), height = static_cast<int32_t>(image.height);
    out.Begin(width, height);
    for (int32_t y = 0; y < height; ++y) out.Row(y, rgb.data() + static_cast<size_t>(y) * width * 3);
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, RgbRowSink& out, std::string& error, const PictureSize* expected,
             PngBuffers* buffers) {
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, size, error);
    if (fd < 0) return false;
    PngBuffers once;
    if (ReadQuickly(fd, size, expected, out, buffers ? *buffers : once)) {
        close(fd);
        return true;
    }
    return ReadWithLibpng(fd, out, error, expected);
}

void RgbPictureSink::Begin(int32_t width, int32_t height) {
    picture_.width = width;
    picture_.height = height;
    picture_.rgb.resize(static_cast<size_t>(width) * height * 3);
}

void RgbPictureSink::Row(int32_t y, const uint8_t* rgb) {
    const size_t rowBytes = static_cast<size_t>(picture_.width) * 3;
    std::memcpy(picture_.rgb.data() + y * rowBytes, rgb, rowBytes);
}

bool ReadPng(const std::string& path, RgbPicture& out, std::string& error, const PictureSize* expected) {
    RgbPictureSink sink(out);
    return ReadPng(path, sink, error, expected);
}

bool WritePng(const std::string& path, const RgbPicture& picture, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : std::strerror(errno);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace quorbital
