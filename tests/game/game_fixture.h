// A whole game on the headless platform, started as a player would start it,
// with the pictures the build generated and a top-20 file of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "main_form.h"
#include "platform/headless_platform.h"
#include "runner/runner.h"

namespace quorbital::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorbital-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

class GameTest : public ::testing::Test {
protected:
    // Starts the game: pictures, top 20, splash, main window, title, menu music.
    void StartGame(uint32_t seed = 0) {
        platform.SetFixedSeed(seed);
        platform.SetScriptedKeys(true);
        form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
        ASSERT_TRUE(StartUp(*form, platform));
    }
    // One tick of the running timer, after the key events given.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) RunTimerTick(*form);
    }
    void Press(int32_t key) {
        platform.SetScriptedKey(key, true);
        form->picDES_KeyDown(key);
    }
    void Release(int32_t key) { platform.SetScriptedKey(key, false); }

    TempDir scores;
    HeadlessPlatform platform;
    std::unique_ptr<MainForm> form;
};

}  // namespace quorbital::testing
