// A player with nothing but a gamepad: the real SDL platform, with SDL's
// virtual joystick standing in for the pad, starts a game from the menu,
// steers and fires, gives up, types a name into the top 20 and quits.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "main_form.h"
#include "platform/sdl/sdl_platform.h"
#include "runner/runner.h"
#include "storage/settings_file.h"
#include "storage/top20_format.h"

namespace quorbital::testing {
namespace {

constexpr int kTicksPerPress = 4;

class GamepadPlay : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorbital-pad-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        // No screen, no sound card, and a lock of its own beside a game someone plays.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        // The dummy driver's window never has the focus, without which SDL
        // keeps a pad's presses from a game in the background.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        WriteLowTable(folder_ + "/dtt.dat");

        settings_.Overrides().fullscreen = false;
        platform_ = std::make_unique<SdlPlatform>(SdlOptions{&settings_});
        ASSERT_TRUE(platform_->Start());
        form_ = std::make_unique<MainForm>(*platform_, GamePaths{QUORBITAL_DATA_DIR, folder_ + "/dtt.dat"});
        ASSERT_TRUE(StartUp(*form_, *platform_));

        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "virtual pad";
        const int device = SDL_JoystickAttachVirtualEx(&pad);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(device));
    }
    void TearDown() override {
        form_.reset();
        if (joystick_) SDL_JoystickClose(joystick_);
        platform_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A table of twenty zero scores, so that any result enters it.
    static void WriteLowTable(const std::string& path) {
        TopEntry entries[kTopRecordCount];
        DefaultTop20(entries);
        for (TopEntry& e : entries) e.score = 0;
        uint8_t bytes[kTopFileSize];
        FormatTop20(entries, bytes);
        ScrambleTop20(bytes, kTopFileSize);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), kTopFileSize);
    }

    // The live loop, as RunLive runs it, for a number of timer ticks.
    void Run(int ticks) {
        for (int done = 0; done < ticks && !form_->programEnded;) {
            platform_->SetInputContext(CurrentInputContext(*form_));
            if (!form_->DoEvents()) break;
            if (RunTimerTick(*form_)) ++done;
            else platform_->WaitUntil(platform_->ClockNow() + 1000000);
        }
    }
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, 1);
        Run(kTicksPerPress);
        SDL_JoystickSetVirtualButton(joystick_, button, 0);
        Run(kTicksPerPress);
    }

    std::string folder_;
    SettingsStore settings_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<MainForm> form_;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamepadPlay, FromTheMenuToANameInTheTop20) {
    Run(kTicksPerPress);  // the pad is found
    ASSERT_EQ(form_->screenId, kScreenMenu);
    const int32_t playIt = form_->menuBoxY;
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(form_->menuBoxY, playIt + 23);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(form_->menuBoxY, playIt);

    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(form_->timer1Interval, 0) << "A on PLAY IT starts a game";

    const int32_t heading = form_->objFrame[kShip][0];
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Run(3);
    EXPECT_TRUE(platform_->IsKeyDown(kKeyLeft));
    EXPECT_TRUE(platform_->IsKeyDown(kKeyCtrl));
    EXPECT_NE(form_->objFrame[kShip][0], heading) << "the stick turns the ship";
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Run(1);
    EXPECT_FALSE(platform_->IsKeyDown(kKeyCtrl));

    Press(SDL_CONTROLLER_BUTTON_B);  // Esc: the game is given up
    ASSERT_NE(form_->timer3Interval, 0) << "the name entry follows";
    ASSERT_EQ(form_->entryState, 1);

    for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                        SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                        SDL_CONTROLLER_BUTTON_DPAD_DOWN})
        Press(button);
    EXPECT_EQ(std::string(form_->entryName.View()), "B9");
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(form_->entryState, 2);
    EXPECT_EQ(std::string(form_->topName[1].View().substr(0, 3)), "B9 ") << "the table pads names with spaces";
    TopEntry saved[kTopRecordCount];
    std::ifstream in(folder_ + "/dtt.dat", std::ios::binary);
    uint8_t bytes[kTopFileSize] = {};
    in.read(reinterpret_cast<char*>(bytes), kTopFileSize);
    ScrambleTop20(bytes, kTopFileSize);
    ASSERT_EQ(ParseTop20(bytes, kTopFileSize, saved), kTopRecordCount);
    EXPECT_EQ(std::string(saved[0].name.View().substr(0, 2)), "B9");

    Press(SDL_CONTROLLER_BUTTON_A);  // from the top-20 page back to the menu
    EXPECT_EQ(form_->screenId, kScreenMenu);
    Press(SDL_CONTROLLER_BUTTON_BACK);  // and out
    EXPECT_TRUE(form_->programEnded);
}

}  // namespace
}  // namespace quorbital::testing
