// Puts the game's 800 x 600 frame on the window's drawable area, enlarged
// crisply (see LayOutFrame), and can show the last frame again at once when
// the window changes between frames.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "render/surface.h"
#include "storage/settings_file.h"

namespace quorbital {

class SdlPresenter {
public:
    SdlPresenter() = default;
    ~SdlPresenter();
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    void Attach(SDL_Renderer* renderer, ScaleMode mode);
    // Uploads a frame and shows it.
    void Show(const Surface& frame);
    // Shows the last frame again, laid out for the drawable's present size.
    void ShowAgain();
    // The textures went with the renderer's device: make them anew.
    void Forget();

private:
    bool EnsureFrameTexture(int32_t width, int32_t height);
    SDL_Texture* Enlarged(int32_t factor);
    void Draw();

    SDL_Renderer* renderer_ = nullptr;
    ScaleMode mode_ = ScaleMode::Sharp;
    SDL_Texture* frame_ = nullptr;  // the game's picture, 565 as the game draws it
    int32_t frameWidth_ = 0, frameHeight_ = 0;
    SDL_Texture* enlarged_ = nullptr;  // the picture times a whole factor, for sharp scaling
    int32_t enlargedFactor_ = 0;
    bool targetsWork_ = true;  // false once the renderer refused a target texture
};

}  // namespace quorbital
