// The icon at every size the desktop asks for: a square RGBA picture, clear
// outside its round patch, and the ship bright at its middle.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

namespace {

struct Rgba {
    int width = 0, height = 0;
    std::vector<png_byte> pixels;
    const png_byte* At(int x, int y) const { return &pixels[static_cast<size_t>((y * width + x) * 4)]; }
};

bool ReadRgba(const std::string& path, Rgba& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
}

TEST(Icon, EverySizeIsARoundPatchWithTheBrightShipInTheMiddle) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE("size " + std::to_string(size));
        Rgba icon;
        ASSERT_TRUE(ReadRgba(std::string(QUORBITAL_DATA_DIR) + "/icons/quorbital-" + std::to_string(size) + ".png", icon));
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon.At(x, y)[3], 0) << "corner " << x << "," << y;
        EXPECT_EQ(icon.At(size / 2, size / 8)[3], 255) << "inside the patch";
        // Somewhere near the middle the hull is light: every channel high.
        int light = 0;
        for (int y = size * 3 / 8; y < size * 5 / 8; ++y)
            for (int x = size * 3 / 8; x < size * 5 / 8; ++x) {
                const png_byte* p = icon.At(x, y);
                if (p[3] == 255 && p[0] > 150 && p[1] > 150 && p[2] > 150) ++light;
            }
        EXPECT_GE(light, size * size / 64) << "the ship is missing from the middle";
    }
}

}  // namespace
