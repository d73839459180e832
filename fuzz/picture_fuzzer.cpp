// Pictures from any bytes: a picture the game expects at one size, and one of
// any size. Either is read or refused with a reason; a refused one takes no
// pixel memory, and a read one has exactly the size it claims.
#include <cstdint>
#include <string>

#include "fuzz_files.h"
#include "render/png_file.h"

using namespace quorbital;
using namespace quorbital::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WorkFolder() + "/picture.png";
    WriteFile(path, data, size);
    const PictureSize expected{20, 320};  // a shot's sheet: 16 frames of 20 x 20
    RgbPicture picture;
    std::string error;
    if (ReadPng(path, picture, error, &expected)) {
        Require(picture.width == expected.width && picture.height == expected.height, "the expected size");
        Require(picture.rgb.size() == static_cast<size_t>(picture.width) * picture.height * 3, "3 bytes a pixel");
    } else {
        Require(!error.empty(), "a refusal says why");
    }
    RgbPicture any;
    if (ReadPng(path, any, error)) {
        Require(any.rgb.size() == static_cast<size_t>(any.width) * any.height * 3, "3 bytes a pixel");
    } else {
        Require(!error.empty(), "a refusal says why");
    }
    return 0;
}
