// The platform for tests and scripted runs: a simulated clock, keys set by
// the caller, sound and music calls recorded, no window and no device.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace quorbital {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();

    // What a test may set up or look at.
    int64_t frequency = 1000000000;  // 0 pretends there is no high-resolution counter
    DisplayMode current{800, 600, 32, 60};
    std::vector<DisplayMode> modes;      // the driver's list; empty by default
    int32_t changeResult = kDispChangeSuccessful;
    std::vector<DisplayMode> changes;    // modes the game switched to
    std::vector<std::string> messages;   // message boxes shown ("title: text")
    bool instanceFree = true;
    int presentCount = 0;
    int64_t presentCost = 0;             // clock counts each Present takes
    void Advance(int64_t counts) { now_ += counts; }  // work that takes time
    const char* tunePlaying = "";
    bool audioOpen = false;
    bool quitRequested = false;          // PumpEvents then reports the end
    void PressKey(int32_t key);          // a key-down event, and the key held
    void ReleaseKey(int32_t key);
    void LoseFocus() { NoteFocusLost(); }  // the window went to the background

    int64_t ClockFrequency() override { return frequency; }
    int64_t ClockNow() override { return now_; }
    void WaitUntil(int64_t count) override {
        if (count > now_) now_ = count;
    }
    int32_t ScreenWidth() override { return current.width; }
    int32_t ScreenHeight() override { return current.height; }
    DisplayMode CurrentMode() override { return current; }
    bool EnumMode(int32_t index, DisplayMode& mode) override;
    int32_t ChangeMode(const DisplayMode& mode) override;
    void HideCursor() override {}
    void ShowSplash(const SplashLabel*, int) override {}
    void MeasureSplashText(const char* text, double points, int32_t& width, int32_t& height) override;
    void OpenGameWindow(int32_t, int32_t) override {}
    void Present(const Surface&) override {
        ++presentCount;
        now_ += presentCost;
    }
    void ShowMessage(const char* title, const char* text, MessageIcon icon) override;
    void CloseGameWindow() override {}
    bool PumpEvents() override { return !quitRequested; }
    bool NextKeyDown(int32_t& key) override;
    void OpenAudio(const std::string&, const char* const*, int, const char* const*, int) override { audioOpen = true; }
    void CloseAudio() override { audioOpen = false; }
    void PlayTune(const char* file) override { tunePlaying = file; }
    void StopTune() override { tunePlaying = ""; }
    bool AcquireInstanceLock() override { return instanceFree; }

protected:
    uint32_t ClockSeed() override { return 0; }  // a scripted run without a seed line uses 0
    bool OsKeyDown(int32_t key) override { return key >= 0 && key < 256 && down_[key]; }
    void PlayEffect(const char*) override {}

private:
    int64_t now_ = 0;
    bool down_[256] = {};
    static constexpr int kQueueSize = 256;
    int32_t queue_[kQueueSize] = {};
    int queueHead_ = 0, queueCount_ = 0;
};

}  // namespace quorbital
