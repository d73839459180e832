#include "render/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorbital {

namespace {

struct FileCloser {
    FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

}  // namespace

bool ReadPng(const std::string& path, RgbPicture& out, std::string& error) {
    FileCloser closer{std::fopen(path.c_str(), "rb")};
    if (!closer.file) {
        error = std::strerror(errno);
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, closer.file)) {
        error = image.message[0] ? image.message : "not a PNG picture";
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
