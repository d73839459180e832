#include "render/png_file.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

struct CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FileStream = std::unique_ptr<FILE, CloseFile>;

// libpng's reading of a file's header, from the start of the file, with its
// size checked before any pixel memory is taken: a few bytes of file can
// declare gigabytes of picture. False with the reason; the picture and the
// file are let go of either way by their owners.
bool BeginWithLibpng(FILE* file, png_image& image, const PictureSize* expected, std::string& error) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file)) {
        error = image.message[0] ? image.message : "not a PNG picture";
        return false;
    }
    const bool wrongSize = expected ? image.width != static_cast<png_uint_32>(expected->width) ||
                                          image.height != static_cast<png_uint_32>(expected->height)
                                    : uint64_t{image.width} * image.height > kMaxPixels;
    if (!wrongSize) return true;
    error = "it is " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels";
    return false;
}

// The descriptor as a stream that closes it; null with the reason, the
// descriptor closed, when that fails.
FileStream StreamOf(int fd, std::string& error) {
    FileStream stream(fdopen(fd, "rb"));
    if (!stream) {
        error = std::strerror(errno);
        close(fd);
    }
    return stream;
}

// Any PNG, through libpng's own conversions, from the start of the file.
bool ReadWithLibpng(int fd, RgbRowSink& out, std::string& error, const PictureSize* expected) {
    const FileStream stream = StreamOf(fd, error);
    if (!stream) return false;
    png_image image;
    if (!BeginWithLibpng(stream.get(), image, expected, error)) {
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

bool CheckPngHeader(const std::string& path, const PictureSize& expected, std::string& error) {
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, size, error);
    if (fd < 0) return false;
    const FileStream stream = StreamOf(fd, error);
    if (!stream) return false;
    png_image image;
    const bool usable = BeginWithLibpng(stream.get(), image, &expected, error);
    png_image_free(&image);
    return usable;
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

namespace {

// libpng reports a failure through this and then jumps back into WritePng.
void KeepWriteError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The writing itself, between libpng's jump target and the file's closing.
// Nothing in here may need a destructor: a failure jumps out of it.
bool WriteRows(png_structp png, png_infop info, FILE* file, const RgbPicture& picture) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // Rows stored as they are: for the game's pictures, libpng's own choice
    // of filters made the files half as large again and half again slower
    // to read.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
    for (int32_t y = 0; y < picture.height; ++y)
        png_write_row(png, const_cast<png_bytep>(picture.rgb.data() + static_cast<size_t>(y) * rowBytes));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const RgbPicture& picture, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, KeepWriteError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = info && WriteRows(png, info, file, picture);
    if (!png || !info) error = "out of memory";
    png_destroy_write_struct(&png, &info);
    // A full disk may show only when the last bytes leave the buffer.
    if (std::fflush(file) != 0 && written) {
        error = std::strerror(errno);
        written = false;
    }
    if (std::fclose(file) != 0 && written) {
        error = std::strerror(errno);
        written = false;
    }
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace quorbital
