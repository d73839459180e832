/*
 * Uploads each game frame into a streaming 565 texture and draws it on a black-cleared drawable,
 * at the place and size LayOutFrame picks. When the layout asks for linear filtering with a whole
 * factor above 1, the frame is first copied nearest-neighbour into a target texture that many
 * times larger, which is then filtered linearly to the final size. If the renderer ever refuses a
 * target texture, the frame texture is filtered directly from then on, and no target is tried
 * again. The textures belong to the attached renderer, so a new renderer or a new frame size drops
 * them through Forget.
 */
#include "platform/sdl/sdl_presenter.h"

#include <cstdio>

#include "platform/frame_layout.h"

namespace quorbital {

SdlPresenter::~SdlPresenter() { Forget(); }

void SdlPresenter::Attach(SDL_Renderer* renderer, ScaleMode mode) {
    // Textures made by another renderer cannot be drawn by this one, so they go first; the same
    // renderer keeps its textures and only the scale mode changes.
    if (renderer != renderer_) Forget();
    renderer_ = renderer;
    mode_ = mode;
}

void SdlPresenter::Forget() {
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    if (frame_) SDL_DestroyTexture(frame_);
    // Zero sizes make the next EnsureFrameTexture create the frame texture again.
    enlarged_ = frame_ = nullptr;
    enlargedFactor_ = frameWidth_ = frameHeight_ = 0;
}

bool SdlPresenter::EnsureFrameTexture(int32_t width, int32_t height) {
    if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
    // This also drops the enlarged texture, whose size followed the old frame's.
    Forget();
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!frame_) return false;
    frameWidth_ = width;
    frameHeight_ = height;
    return true;
}

// The frame enlarged by a whole factor with nearest neighbour, drawn into a
// texture that is then filtered linearly to the final size; null when the
// renderer cannot draw into textures.
SDL_Texture* SdlPresenter::Enlarged(int32_t factor) {
    if (!targetsWork_) return nullptr;
    if (!enlarged_ || enlargedFactor_ != factor) {
        if (enlarged_) SDL_DestroyTexture(enlarged_);
        enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                      frameWidth_ * factor, frameHeight_ * factor);
        enlargedFactor_ = enlarged_ ? factor : 0;
        if (!enlarged_) {
            // Without this flag every later frame would try, and fail, to make the texture again.
            targetsWork_ = false;
            std::fprintf(stderr, "quorbital: sharp scaling is not available here, smooth is used: %s\n",
                         SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(renderer_, enlarged_) != 0) {
        targetsWork_ = false;
        return nullptr;
    }
    // An earlier Draw may have left frame_ linear; nearest keeps each game pixel a sharp block in
    // the enlarged copy.
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    // The window becomes the target again before Draw clears and copies.
    SDL_SetRenderTarget(renderer_, nullptr);
    return enlarged_;
}

void SdlPresenter::Show(const Surface& frame) {
    if (!renderer_ || !EnsureFrameTexture(frame.width, frame.height)) return;
    // The pitch is a row's length in bytes, two per 565 pixel: an 800-pixel row gives 1600.
    SDL_UpdateTexture(frame_, nullptr, frame.pixels.data(), frame.width * static_cast<int>(sizeof(uint16_t)));
    Draw();
}

void SdlPresenter::ShowAgain() {
    if (renderer_ && frame_) Draw();
}

void SdlPresenter::Draw() {
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    const FrameLayout layout = LayOutFrame(frameWidth_, frameHeight_, drawableWidth, drawableHeight, mode_);
    // The layout's rectangle is in the drawable's own pixels, so no logical size may scale it.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_Texture* source = frame_;
    // At factor 1 the extra pass would gain nothing; at factor 2 an 800 x 600 frame becomes 1600 x
    // 1200 before the final linear step.
    if (layout.linear && layout.factor > 1) {
        if (SDL_Texture* enlarged = Enlarged(layout.factor)) source = enlarged;
    }
    if (source == frame_)
        SDL_SetTextureScaleMode(frame_, layout.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{layout.x, layout.y, layout.width, layout.height};
    SDL_RenderCopy(renderer_, source, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

}  // namespace quorbital
