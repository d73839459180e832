// The platform for playing: one SDL2 window, the keyboard, SDL2_mixer sound
// with module music from libopenmpt, the monotonic clock and a lock file.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/renderer_choice.h"
#include "platform/sdl/sdl_presenter.h"

namespace quorbital {

class SdlAudio;
class SoundLoader;
class ScreenshotWriter;
class SettingsStore;

struct SdlOptions {
    // The player's settings (full screen or window, scaling, volumes), which
    // the platform changes and saves when the player asks.
    SettingsStore* settings = nullptr;
    std::string iconFile;  // the window's icon, a PNG picture
    bool noSound = false;  // open no audio device: play as with no sound card
    RendererChoice renderer = RendererChoice::Auto;
};

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(SdlOptions options);
    ~SdlPlatform() override;
    // False with a message on standard error when SDL's video cannot start.
    bool Start();

    int64_t ClockFrequency() override;
    int64_t ClockNow() override;
    void WaitUntil(int64_t count) override;
    int32_t ScreenWidth() override;
    int32_t ScreenHeight() override;
    DisplayMode CurrentMode() override;
    bool EnumMode(int32_t index, DisplayMode& mode) override;
    int32_t ChangeMode(const DisplayMode& mode) override;
    void HideCursor() override;
    void ShowSplash(const SplashLabel* labels, int count) override;
    void MeasureSplashText(const char* text, double points, int32_t& width, int32_t& height) override;
    void OpenGameWindow(int32_t width, int32_t height) override;
    void Present(const Surface& frame) override;
    void ShowMessage(const char* title, const char* text, MessageIcon icon) override;
    void CloseGameWindow() override;
    bool PumpEvents() override;
    bool NextKeyDown(int32_t& key) override;
    void SetInputContext(const InputContext& context) override;
    void PrepareAudio(const std::string& dataDir, const char* const* effects, int effectCount,
                      const char* const* tunes, int tuneCount) override;
    void OpenAudio(const std::string& dataDir, const char* const* effects, int effectCount,
                   const char* const* tunes, int tuneCount) override;
    void CloseAudio() override;
    void PlayTune(const char* file) override;
    void StopTune() override;
    bool AcquireInstanceLock() override;
    // "renderer NAME": SDL's renderer that shows the frames, for --stats.
    const char* RendererName();

protected:
    uint32_t ClockSeed() override;
    bool OsKeyDown(int32_t key) override;
    void PlayEffect(const char* file) override;

private:
    bool EnsureWindow();
    bool EnsureRenderer(int32_t width, int32_t height);
    // The desktop's own keys and window events (sdl_desktop.cpp): true when
    // the event is the platform's and must not reach the game.
    bool HandleDesktopEvent(const SDL_Event& event);
    void ToggleFullscreen();
    void SetFullscreen(bool on);
    void QueueKey(int32_t key);
    void KeepMinimumSize(int32_t width, int32_t height);
    static constexpr int32_t kMinWindowWidth = 400;  // half the picture: still readable
    static constexpr int32_t kMinWindowHeight = 300;
    // F7, F8 and F9 (sdl_volume.cpp): true when the event was one of them.
    bool HandleVolumeKey(const SDL_Event& event);
    void ApplyVolumes();

    SdlOptions options_;
    bool startedWindowed_ = false;  // no display modes to list or change
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlPresenter presenter_;
    bool fullscreen_ = true;
    bool enterHidden_ = false;  // Enter is held as part of Alt+Enter
    bool screenshotWanted_ = false;  // F12: the next frame shown is saved
    std::unique_ptr<ScreenshotWriter> screenshots_;
    bool modeChanged_ = false;
    int lockFd_ = -1;
    std::string rendererName_;
    bool quitRequested_ = false;  // once asked, every later PumpEvents says so
    std::unique_ptr<SoundLoader> soundLoader_;  // reading the sounds while the splash shows
    std::unique_ptr<SdlAudio> audio_;
    SdlGamepads gamepads_;
    static constexpr int kQueueSize = 256;
    int32_t queue_[kQueueSize] = {};
    int queueHead_ = 0, queueCount_ = 0;
};

}  // namespace quorbital
