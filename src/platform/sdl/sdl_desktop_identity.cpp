#include "platform/sdl/sdl_desktop_identity.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quorbital {

namespace {

// The id that names the desktop entry, the icons and the metadata; the
// desktop groups the window under the entry whose StartupWMClass it matches.
constexpr const char* kAppId = QUORBITAL_APP_ID;
constexpr const char* kAppName = "Quorbital";
// Far larger than any icon; a bigger picture is refused before it is read.
constexpr png_uint_32 kLargestIcon = 1024;

struct PngImageFree {
    void operator()(png_image* image) const { png_image_free(image); }
};

}  // namespace

void SetDesktopIdentity() {
    // A class the player set by hand wins; SDL reads these when video starts.
    setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
}

void SetWindowIcon(SDL_Window* window, const std::string& iconFile) {
    if (!window || iconFile.empty()) return;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, PngImageFree> release(&image);
    if (!png_image_begin_read_from_file(&image, iconFile.c_str()) || image.width > kLargestIcon ||
        image.height > kLargestIcon) {
        std::fprintf(stderr, "quorbital: no window icon: %s is not a usable PNG picture\n", iconFile.c_str());
        return;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "quorbital: no window icon: %s: %s\n", iconFile.c_str(), image.message);
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), static_cast<int>(image.width),
                                                              static_cast<int>(image.height), 32,
                                                              static_cast<int>(PNG_IMAGE_ROW_STRIDE(image)),
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace quorbital
