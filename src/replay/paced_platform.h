// A platform that stands in front of another and changes how time passes:
// a timedemo runs as fast as it can (the waits return at once), a replay
// being watched runs at half to eight times the game's speed or pauses.
// Everything else goes through to the platform behind it; the time spent
// showing frames is measured.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace quorbital {

class PacedPlatform : public Platform {
public:
    enum class Pace { Unpaced, Scaled };
    PacedPlatform(Platform& inner, Pace pace);

    // Scaled pace: the game's clock runs this many times as fast as the real one.
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    // While paused the game's clock stands still.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // Nanoseconds each Present took, in order (room made beforehand).
    void ReservePresentTimes(size_t count) { presentNanos_.reserve(count); }
    const std::vector<int64_t>& PresentTimes() const { return presentNanos_; }
    int64_t PresentTotal() const { return presentTotal_; }  // nanoseconds, all frames
    Platform& inner() { return inner_; }

    int64_t ClockFrequency() override { return kNanos; }
    int64_t ClockNow() override;
    void WaitUntil(int64_t count) override;
    int32_t ScreenWidth() override { return inner_.ScreenWidth(); }
    int32_t ScreenHeight() override { return inner_.ScreenHeight(); }
    DisplayMode CurrentMode() override { return inner_.CurrentMode(); }
    bool EnumMode(int32_t index, DisplayMode& mode) override { return inner_.EnumMode(index, mode); }
    int32_t ChangeMode(const DisplayMode& mode) override { return inner_.ChangeMode(mode); }
    void HideCursor() override { inner_.HideCursor(); }
    void ShowSplash(const SplashLabel* labels, int count) override { inner_.ShowSplash(labels, count); }
    void MeasureSplashText(const char* text, double points, int32_t& width, int32_t& height) override {
        inner_.MeasureSplashText(text, points, width, height);
    }
    void OpenGameWindow(int32_t width, int32_t height) override { inner_.OpenGameWindow(width, height); }
    void Present(const Surface& frame) override;
    void ShowMessage(const char* title, const char* text, MessageIcon icon) override {
        inner_.ShowMessage(title, text, icon);
    }
    void CloseGameWindow() override { inner_.CloseGameWindow(); }
    bool PumpEvents() override { return inner_.PumpEvents(); }
    bool NextKeyDown(int32_t& key) override { return inner_.NextKeyDown(key); }
    void PrepareAudio(const std::string& dataDir, const char* const* effects, int effectCount,
                      const char* const* tunes, int tuneCount) override {
        inner_.PrepareAudio(dataDir, effects, effectCount, tunes, tuneCount);
    }
    void OpenAudio(const std::string& dataDir, const char* const* effects, int effectCount, const char* const* tunes,
                   int tuneCount) override {
        inner_.OpenAudio(dataDir, effects, effectCount, tunes, tuneCount);
    }
    void CloseAudio() override { inner_.CloseAudio(); }
    void PlayTune(const char* file) override { inner_.PlayTune(file); }
    void StopTune() override { inner_.StopTune(); }
    // A replay writes none of the player's files, so it may run beside the game.
    bool AcquireInstanceLock() override { return true; }

protected:
    uint32_t ClockSeed() override { return inner_.FreshSeed(); }
    bool OsKeyDown(int32_t key) override { return inner_.PhysicalKeyDown(key); }
    void PlayEffect(const char* file) override { inner_.PlaySound(file); }

private:
    static constexpr int64_t kNanos = 1000000000;
    int64_t RealNow();  // the inner clock in nanoseconds

    Platform& inner_;
    Pace pace_;
    int64_t simulated_ = 0;          // Unpaced: the game's clock
    double speed_ = 1.0;             // Scaled: game nanoseconds per real nanosecond
    bool paused_ = false;
    int64_t realBase_ = 0, gameBase_ = 0;  // Scaled: the game's clock read gameBase_ at realBase_
    std::vector<int64_t> presentNanos_;
    int64_t presentTotal_ = 0;
};

}  // namespace quorbital
