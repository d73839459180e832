#include "platform/sdl/sdl_renderer.h"

#include <cstring>

namespace quorbital {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The OpenGL renderer string of the context the renderer made current, or
// null when the renderer does not draw with OpenGL.
const char* GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
}

}  // namespace

SDL_Renderer* CreateGameRenderer(SDL_Window* window, RendererChoice choice) {
    if (choice != RendererChoice::Software) {
        SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (accelerated && (choice == RendererChoice::Accelerated || !IsSoftwareRasteriser(GlRendererName(accelerated))))
            return accelerated;
        if (accelerated) SDL_DestroyRenderer(accelerated);
    }
    // Left to itself, SDL hands the software renderer's frame to the screen
    // through an OpenGL texture again; straight to the window is the point.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace quorbital
