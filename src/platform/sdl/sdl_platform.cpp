#include "platform/sdl/sdl_platform.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/message_text.h"
#include "platform/screenshots.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop_identity.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sound_files.h"
#include "storage/settings_file.h"

namespace quorbital {

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;
constexpr int64_t kSpinNanos = 200000;  // sleep until 0.2 ms before a deadline, then spin
constexpr int32_t kWindowWidth = 800;
constexpr int32_t kWindowHeight = 600;

const char* const kSplashFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

// Splash sizes are given in points at the usual 96 dots per inch.
int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

TTF_Font* OpenSplashFont(double points) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    for (const char* path : kSplashFonts)
        if (TTF_Font* font = TTF_OpenFont(path, PointsToPixels(points))) return font;  // a bold face
    return nullptr;
}

std::string LockFilePath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return std::string(runtime) + "/quorbital.lock";
    return "/tmp/quorbital-" + std::to_string(getuid()) + ".lock";
}

// Without a display SDL falls back to a window nobody can see, and the game
// would play on unseen. Such a driver is used only when asked for by name
// (SDL_VIDEODRIVER), as tests do.
bool HasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && *asked;
}

}  // namespace

SdlPlatform::SdlPlatform(SdlOptions options)
    : options_(options), startedWindowed_(options.settings && !options.settings->Effective().fullscreen) {
    fullscreen_ = !startedWindowed_;
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    presenter_.Forget();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    gamepads_.Stop();
    if (videoStarted_) SDL_Quit();
    if (lockFd_ >= 0) close(lockFd_);
}

bool SdlPlatform::Start() {
    SetDesktopIdentity();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quorbital: cannot open the screen: %s\n", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    if (!HasRealDisplay()) {
        std::fprintf(stderr,
                     "quorbital: there is no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); start "
                     "the game from a desktop, or run a script with --headless --script FILE\n");
        return false;
    }
    gamepads_.Start(options_.settings ? options_.settings->Effective().deadzone : Settings{}.deadzone);
    // The frame wait sleeps to just before its deadline: a 1 ns timer slack
    // instead of the default 50 us lets it wake on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    return true;
}

// --- Clock: CLOCK_MONOTONIC in nanoseconds.

int64_t SdlPlatform::ClockFrequency() {
    timespec resolution;
    return clock_getres(CLOCK_MONOTONIC, &resolution) == 0 ? kNanosPerSecond : 0;
}

int64_t SdlPlatform::ClockNow() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}

// Sleeping to the deadline itself would often wake late; the last fifth of
// a millisecond is spun on the clock, which returns within a microsecond.
// Start() takes the timer slack down, so the sleep wakes when asked.
void SdlPlatform::WaitUntil(int64_t count) {
    const int64_t wake = count - kSpinNanos;
    if (wake > ClockNow()) {
        timespec at{static_cast<time_t>(wake / kNanosPerSecond), static_cast<long>(wake % kNanosPerSecond)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
        }
    }
    while (ClockNow() < count) {
    }
}

uint32_t SdlPlatform::ClockSeed() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    const uint32_t secondsSinceMidnight = static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    return secondsSinceMidnight ^ static_cast<uint32_t>(ClockNow());
}

// --- Display. In a window there is no mode to change: the list is empty.

int32_t SdlPlatform::ScreenWidth() {
    if (startedWindowed_) return kWindowWidth;
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.w : kWindowWidth;
}

int32_t SdlPlatform::ScreenHeight() {
    if (startedWindowed_) return kWindowHeight;
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.h : kWindowHeight;
}

DisplayMode SdlPlatform::CurrentMode() {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return {ScreenWidth(), ScreenHeight(), 32, 60};
    return {ScreenWidth(), ScreenHeight(), static_cast<int32_t>(SDL_BITSPERPIXEL(mode.format)), mode.refresh_rate};
}

bool SdlPlatform::EnumMode(int32_t index, DisplayMode& mode) {
    if (startedWindowed_ || index < 0 || index >= SDL_GetNumDisplayModes(0)) return false;
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, index, &m) != 0) return false;
    mode = {m.w, m.h, static_cast<int32_t>(SDL_BITSPERPIXEL(m.format)), m.refresh_rate};
    return true;
}

int32_t SdlPlatform::ChangeMode(const DisplayMode& mode) {
    if (!EnsureWindow()) return kDispChangeFailed;
    SDL_DisplayMode desktop;
    SDL_GetDesktopDisplayMode(0, &desktop);
    if (mode.width == desktop.w && mode.height == desktop.h &&
        static_cast<int32_t>(SDL_BITSPERPIXEL(desktop.format)) == mode.bitsPerPixel) {
        // Back to the desktop's own mode.
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        modeChanged_ = false;
        return kDispChangeSuccessful;
    }
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        if (m.w != mode.width || m.h != mode.height || m.refresh_rate != mode.refreshRate ||
            static_cast<int32_t>(SDL_BITSPERPIXEL(m.format)) != mode.bitsPerPixel)
            continue;
        if (SDL_SetWindowDisplayMode(window_, &m) != 0 || SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
            return kDispChangeFailed;
        modeChanged_ = true;
        return kDispChangeSuccessful;
    }
    return kDispChangeBadMode;
}

void SdlPlatform::HideCursor() { SDL_ShowCursor(SDL_DISABLE); }

bool SdlPlatform::EnsureWindow() {
    if (window_) return true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Quorbital", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, flags);
    if (!window_) {
        std::fprintf(stderr, "quorbital: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    SetWindowIcon(window_, options_.iconFile);
    renderer_ = CreateGameRenderer(window_, options_.renderer);
    if (!renderer_) {
        std::fprintf(stderr, "quorbital: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    return true;
}

void SdlPlatform::MeasureSplashText(const char* text, double points, int32_t& width, int32_t& height) {
    width = height = 0;
    if (TTF_Font* font = OpenSplashFont(points)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text, &w, &h);
        width = w;
        height = h;
        TTF_CloseFont(font);
    }
}

void SdlPlatform::ShowSplash(const SplashLabel* labels, int count) {
    if (!EnsureWindow()) return;
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Labels are placed in screen pixels; the renderer draws in window pixels.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const double sx = static_cast<double>(outW) / ScreenWidth(), sy = static_cast<double>(outH) / ScreenHeight();
    for (int i = 0; i < count; ++i) {
        TTF_Font* font = OpenSplashFont(labels[i].points);
        if (!font) continue;
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, labels[i].text, SDL_Color{labels[i].r, labels[i].g, labels[i].b, 255});
        if (text) {
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, text);
            const SDL_Rect at{static_cast<int>(labels[i].x * sx), static_cast<int>(labels[i].y * sy), text->w, text->h};
            SDL_RenderCopy(renderer_, texture, nullptr, &at);
            SDL_DestroyTexture(texture);
            SDL_FreeSurface(text);
        }
        TTF_CloseFont(font);
    }
    SDL_RenderPresent(renderer_);
}

bool SdlPlatform::EnsureRenderer(int32_t width, int32_t height) {
    if (!EnsureWindow()) return false;
    presenter_.Attach(renderer_, options_.settings ? options_.settings->Effective().scale : ScaleMode::Sharp);
    return width > 0 && height > 0;
}

void SdlPlatform::OpenGameWindow(int32_t width, int32_t height) {
    if (EnsureRenderer(width, height)) SDL_RaiseWindow(window_);
}

void SdlPlatform::Present(const Surface& frame) {
    if (EnsureRenderer(frame.width, frame.height)) presenter_.Show(frame);
    if (screenshotWanted_) {
        screenshotWanted_ = false;
        screenshots_->Save(frame);
    }
}

void SdlPlatform::ShowMessage(const char* title, const char* text, MessageIcon icon) {
    std::fprintf(stderr, "%s: %s\n", title, text);
    const Uint32 flags = icon == MessageIcon::Critical ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    if (window_) SDL_SetWindowFullscreen(window_, 0);  // a box over a full-screen window may stay hidden
    SDL_ShowCursor(SDL_ENABLE);
    // X11's boxes show each line as given, however wide the screen.
    constexpr size_t kMessageColumns = 72;
    SDL_ShowSimpleMessageBox(flags, title, WrapMessage(text, kMessageColumns).c_str(), window_);
    SDL_ShowCursor(SDL_DISABLE);
}

void SdlPlatform::CloseGameWindow() {
    if (!window_) return;
    // Leaving full screen puts back the desktop's mode.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_HideWindow(window_);
    SDL_ShowCursor(SDL_ENABLE);
    modeChanged_ = false;
}

// --- Keyboard.

// A request to quit (the window closed, SIGINT, SIGTERM) comes as one event,
// but holds from then on: the pause loop, which lets events through, stops
// on it and returns to the main loop, which must see it again to end.
bool SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quitRequested_ = true;
        if (HandleDesktopEvent(event) || HandleVolumeKey(event) || gamepads_.HandleEvent(event)) continue;
        if (event.type == SDL_KEYDOWN) QueueKey(GameKeyFromSdl(event.key.keysym));
    }
    int32_t presses[GamepadInput::kMaxPresses];
    const int count = gamepads_.Poll(presses);
    for (int i = 0; i < count; ++i) QueueKey(presses[i]);
    return !quitRequested_;
}

void SdlPlatform::SetInputContext(const InputContext& context) { gamepads_.Input().SetContext(context); }

const char* SdlPlatform::RendererName() {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "no renderer";
    rendererName_ = std::string("renderer ") + info.name;
    return rendererName_.c_str();
}

// Keys beyond the queue's room are dropped, as a full keyboard buffer drops them.
void SdlPlatform::QueueKey(int32_t key) {
    if (key >= 0 && queueCount_ < kQueueSize) queue_[(queueHead_ + queueCount_++) % kQueueSize] = key;
}

bool SdlPlatform::NextKeyDown(int32_t& key) {
    if (queueCount_ == 0) return false;
    key = queue_[queueHead_];
    queueHead_ = (queueHead_ + 1) % kQueueSize;
    --queueCount_;
    return true;
}

bool SdlPlatform::OsKeyDown(int32_t key) {
    return gamepads_.Input().Holds(key) || (!(key == kKeyEnter && enterHidden_) && SdlKeyHeld(key));
}

// --- Sound.

void SdlPlatform::PrepareAudio(const std::string& dataDir, const char* const* effects, int effectCount,
                               const char* const* tunes, int tuneCount) {
    if (options_.noSound || soundLoader_) return;
    soundLoader_ = std::make_unique<SoundLoader>(SoundList(dataDir, effects, effectCount, tunes, tuneCount));
}

// The sounds read ahead are taken when they are the ones asked for; the
// device itself opens now, when the game is about to play.
void SdlPlatform::OpenAudio(const std::string& dataDir, const char* const* effects, int effectCount,
                            const char* const* tunes, int tuneCount) {
    if (options_.noSound) return;  // the game plays on in silence, as with no sound card
    const SoundList list(dataDir, effects, effectCount, tunes, tuneCount);
    SoundFiles files;
    if (soundLoader_ && soundLoader_->List() == list) files = soundLoader_->Take();
    else files.Load(list);
    soundLoader_.reset();
    audio_ = std::make_unique<SdlAudio>();
    if (!audio_->Open()) return;
    ApplyVolumes();
    audio_->Adopt(std::move(files));
}

void SdlPlatform::CloseAudio() { audio_.reset(); }

void SdlPlatform::PlayEffect(const char* file) {
    if (audio_) audio_->PlayEffect(file);
}

void SdlPlatform::PlayTune(const char* file) {
    if (audio_) audio_->PlayTune(file);
}

void SdlPlatform::StopTune() {
    if (audio_) audio_->StopTune();
}

// --- One copy at a time: a lock file held for the program's life, which the
// system releases if the game dies.
bool SdlPlatform::AcquireInstanceLock() {
    const std::string path = LockFilePath();
    lockFd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) return true;  // no place for a lock: do not stop the player
    if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    close(lockFd_);
    lockFd_ = -1;
    return false;
}

}  // namespace quorbital
