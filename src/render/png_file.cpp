#include "render/png_file.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "storage/regular_file.h"

namespace quorbital {

namespace {

// Without an expected size, a picture may hold at most this many pixels.
constexpr uint64_t kMaxPixels = uint64_t{8192} * 8192;

struct FileCloser {
    FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

}  // namespace

bool ReadPng(const std::string& path, RgbPicture& out, std::string& error, const PictureSize* expected) {
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, size, error);
    if (fd < 0) return false;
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
    out.width = static_cast<int32_t>(image.width);
    out.height = static_cast<int32_t>(image.height);
    out.rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : "damaged PNG picture";
        png_image_free(&image);
        return false;
    }
    return true;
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
