// Everything the game needs from outside: the clock, the screen, the
// keyboard, sound and music, message boxes and the single-instance lock.
// Two implementations: the SDL2 one for playing and a headless one for tests
// and scripted runs. Game code never talks to the operating system directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gamepad_input.h"
#include "platform/pace_stats.h"
#include "render/surface.h"

namespace quorbital {

// One entry of the display's mode list.
struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    int32_t refreshRate = 0;
};

// Results of a display-mode change, with the values the game's messages use.
enum DisplayChange : int32_t {
    kDispChangeSuccessful = 0,
    kDispChangeRestart = 1,
    kDispChangeFailed = -1,
    kDispChangeBadMode = -2,
    kDispChangeNotUpdated = -3,
    kDispChangeBadFlags = -4,
};

enum class MessageIcon { Critical, Question };

// A line of the splash window's text.
struct SplashLabel {
    const char* text;
    double points;    // font size in points, bold sans-serif
    uint8_t r, g, b;  // text colour
    int32_t x, y;     // top-left in pixels
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- Clock: a monotonic high-resolution counter.
    virtual int64_t ClockFrequency() = 0;  // counts per second; 0 when there is none
    virtual int64_t ClockNow() = 0;
    // Returns once the counter has reached the given value, never earlier.
    virtual void WaitUntil(int64_t count) = 0;
    // Seed for the game's random generator: the clock when playing, a fixed
    // number in scripted runs.
    uint32_t RandomSeed() {
        ++seedsDrawn_;
        return seedFixed_ ? fixedSeed_ : ClockSeed();
    }
    void SetFixedSeed(uint32_t seed) {
        seedFixed_ = true;
        fixedSeed_ = seed;
    }
    bool SeedIsFixed() const { return seedFixed_; }
    uint32_t FixedSeed() const { return fixedSeed_; }
    // How many times the game has seeded its generator: a recording notes the
    // seed of every new game by it.
    int64_t SeedsDrawn() const { return seedsDrawn_; }
    // A seed from the clock, as a game played without a fixed seed gets.
    uint32_t FreshSeed() { return ClockSeed(); }

    // --- Display.
    virtual int32_t ScreenWidth() = 0;   // of the current display mode
    virtual int32_t ScreenHeight() = 0;
    virtual DisplayMode CurrentMode() = 0;
    // Mode i of the driver's list; false past the end.
    virtual bool EnumMode(int32_t index, DisplayMode& mode) = 0;
    virtual int32_t ChangeMode(const DisplayMode& mode) = 0;  // a DisplayChange value
    virtual void HideCursor() = 0;
    virtual void ShowSplash(const SplashLabel* labels, int count) = 0;
    // Width and height in pixels of a splash label's text.
    virtual void MeasureSplashText(const char* text, double points, int32_t& width, int32_t& height) = 0;
    // Opens the game's window for a play area of the given size.
    virtual void OpenGameWindow(int32_t width, int32_t height) = 0;
    // Shows a composed frame, scaled to fill the screen with its aspect kept.
    virtual void Present(const Surface& frame) = 0;
    // Presents a frame and, in scripted runs, keeps a copy: the frame the
    // player last saw, which `shot` writes.
    void ShowFrame(const Surface& frame);
    void KeepFrames(bool on) { keepFrames_ = on; }
    const Surface& LastFrame() const { return lastFrame_; }
    // With --stats: where the pace is measured; null when nobody asked.
    void SetPaceStats(PaceStats* stats) { paceStats_ = stats; }
    PaceStats* Pace() { return paceStats_; }
    virtual void ShowMessage(const char* title, const char* text, MessageIcon icon) = 0;
    // Puts the display back as it was before the game changed it.
    virtual void CloseGameWindow() = 0;

    // --- Keyboard. Keys are the game's key codes (kKeyLeft, 'A', ...).
    // Handles the system's pending events; false once the player or the system
    // has asked the program to end (window closed, SIGINT, SIGTERM), and on
    // every call after that.
    virtual bool PumpEvents() = 0;
    // The next key-down event since the last call, oldest first.
    virtual bool NextKeyDown(int32_t& key) = 0;
    // What the player is doing, for input whose buttons mean different keys
    // in play, on the menus and in the name entry (gamepads). The live loop
    // tells it before every round of events.
    virtual void SetInputContext(const InputContext&) {}
    bool IsKeyDown(int32_t key);
    // While scripted, polling sees the script's keys instead of the keyboard.
    void SetScriptedKeys(bool on) { scripted_ = on; }
    void SetScriptedKey(int32_t key, bool down);
    // The keyboard itself, even while polling sees scripted keys.
    bool PhysicalKeyDown(int32_t key) { return key >= 0 && key <= 255 && OsKeyDown(key); }
    // True once after the game's window went to the background (lost the
    // keyboard or was minimised).
    bool TakeFocusLost() {
        const bool lost = focusLost_;
        focusLost_ = false;
        return lost;
    }

    // --- Sound and music.
    // May start reading the effects and tunes that OpenAudio will be given,
    // so that opening them later is quick. Nothing is heard from it.
    virtual void PrepareAudio(const std::string& /*dataDir*/, const char* const* /*effects*/, int /*effectCount*/,
                              const char* const* /*tunes*/, int /*tuneCount*/) {}
    // Opens the audio device and loads every effect and tune once.
    virtual void OpenAudio(const std::string& dataDir, const char* const* effects, int effectCount,
                           const char* const* tunes, int tuneCount) = 0;
    virtual void CloseAudio() = 0;
    void PlaySound(const char* file);  // cuts off the effect playing
    virtual void PlayTune(const char* file) = 0;  // loops until stopped or replaced
    virtual void StopTune() = 0;
    // Scripted runs and tests keep a log of the effects played.
    void SetSoundLog(bool on) { logSounds_ = on; }
    // The effects played since the last call (names as passed), oldest first.
    std::vector<const char*> TakeSoundLog();

    // --- One copy of the game at a time.
    virtual bool AcquireInstanceLock() = 0;

protected:
    void NoteFocusLost() { focusLost_ = true; }
    virtual uint32_t ClockSeed() = 0;
    virtual bool OsKeyDown(int32_t key) = 0;
    virtual void PlayEffect(const char* file) = 0;

private:
    bool seedFixed_ = false;
    uint32_t fixedSeed_ = 0;
    int64_t seedsDrawn_ = 0;
    bool scripted_ = false;
    bool scriptedDown_[256] = {};
    bool focusLost_ = false;
    bool keepFrames_ = false;
    PaceStats* paceStats_ = nullptr;
    Surface lastFrame_;
    bool logSounds_ = false;
    std::vector<const char*> soundLog_;
};

// The game's key codes: the codes of the keys it knows.
constexpr int32_t kKeyBackspace = 8;
constexpr int32_t kKeyEnter = 13;
constexpr int32_t kKeyCtrl = 17;
constexpr int32_t kKeyEsc = 27;
constexpr int32_t kKeySpace = 32;
constexpr int32_t kKeyLeft = 37;
constexpr int32_t kKeyUp = 38;
constexpr int32_t kKeyRight = 39;
constexpr int32_t kKeyDown = 40;
constexpr int32_t kKeyPlus = 187;   // '+' or '=', and the keypad's '+': replay speed only
constexpr int32_t kKeyMinus = 189;  // '-' and the keypad's '-'
// Digits are '0'..'9' (48..57) and letters 'A'..'Z' (65..90).

}  // namespace quorbital
