// What a desktop expects of a game window beyond the game's own keys: full
// screen and back with Alt+Enter or F11, screenshots with F12, typed letters
// from any keyboard layout, a picture that follows the window when it
// changes, and a game that pauses and plays its music softer while the
// window is in the background.
#include <cstdio>
#include <memory>

#include "platform/screenshots.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_platform.h"
#include "storage/settings_file.h"

namespace quorbital {

namespace {

bool IsEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

}  // namespace

bool SdlPlatform::HandleDesktopEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            if (key.sym == SDLK_F12) {
                if (!screenshots_) screenshots_ = std::make_unique<ScreenshotWriter>(ScreenshotFolder());
                screenshotWanted_ = true;
                return true;
            }
            const bool altEnter = IsEnter(key.sym) && (key.mod & KMOD_ALT) != 0;
            if (!altEnter && key.sym != SDLK_F11) return false;
            // Enter stays the platform's until it is let go, so neither the
            // key handler nor a poll of the key sees it.
            if (altEnter) enterHidden_ = true;
            if (!event.key.repeat) ToggleFullscreen();
            return true;
        }
        case SDL_KEYUP:
            if (IsEnter(event.key.keysym.sym) && enterHidden_) {
                enterHidden_ = false;
                return true;
            }
            return false;
        case SDL_TEXTINPUT:
            for (const char* c = event.text.text; *c; ++c) QueueKey(GameKeyFromText(*c));
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    KeepMinimumSize(event.window.data1, event.window.data2);
                    presenter_.ShowAgain();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    NoteFocusLost();
                    if (audio_) audio_->SetBackground(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (audio_) audio_->SetBackground(false);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                    presenter_.ShowAgain();
                    break;
                default: break;
            }
            return true;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            presenter_.Forget();  // the next frame makes them anew
            return true;
        default: return false;
    }
}

// The window manager is asked for a smallest size, but not every one keeps
// to it (nor does every program that moves windows about).
void SdlPlatform::KeepMinimumSize(int32_t width, int32_t height) {
    if (fullscreen_ || !window_ || (width >= kMinWindowWidth && height >= kMinWindowHeight)) return;
    SDL_SetWindowSize(window_, width < kMinWindowWidth ? kMinWindowWidth : width,
                      height < kMinWindowHeight ? kMinWindowHeight : height);
}

void SdlPlatform::ToggleFullscreen() {
    SetFullscreen(!fullscreen_);
    if (options_.settings) options_.settings->PlayerChange([&](Settings& s) { s.fullscreen = fullscreen_; });
}

// Desktop full screen keeps the desktop's mode: nothing to switch back. The
// window keeps its own size and place for when it comes back.
void SdlPlatform::SetFullscreen(bool on) {
    if (!window_) {
        fullscreen_ = on;  // the window opens that way
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "quorbital: cannot switch %s: %s\n", on ? "to full screen" : "to a window",
                     SDL_GetError());
        return;
    }
    fullscreen_ = on;
    modeChanged_ = false;
    presenter_.ShowAgain();
}

}  // namespace quorbital
