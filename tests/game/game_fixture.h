// A whole game on the headless platform, started as a player would start it,
// with the pictures the build generated and a top-20 file of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "main_form.h"
#include "test_files.h"
#include "platform/headless_platform.h"
#include "runner/runner.h"

namespace quorbital::testing {

// The real program, as a player or a tool runs it, with the given options and
// environment (for env: assignments, or -u NAME to leave a variable out), its
// lock in dir and nothing on its standard input: its exit status and what it
// printed (the dump lines). What it says on standard error goes to
// stderr.txt in dir.
struct ScriptRun {
    int status = -1;
    std::string out;
};

inline ScriptRun RunQuorbital(const TempDir& dir, const std::string& options, const std::string& environment = "") {
    const std::string command = "env " + environment + " XDG_RUNTIME_DIR=" + dir.path() + " " + QUORBITAL_EXE + " " +
                                options + " 2>" + dir.File("stderr.txt") + " </dev/null";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The generated data folder, as an option.
inline const std::string kGameData = std::string(" --data ") + QUORBITAL_DATA_DIR;

// A script run headless as tools outside the project run it.
inline ScriptRun RunScriptedGame(const TempDir& dir, const std::string& script, const std::string& scoresFile) {
    const std::string scriptFile = dir.File("script.txt");
    std::ofstream(scriptFile) << script;
    return RunQuorbital(dir, "--headless --script " + scriptFile + kGameData + " --scores " + scoresFile);
}

// "" when the two surfaces hold the same pixels, else how many differ and
// the first of them.
inline std::string Differences(const Surface& a, const Surface& b) {
    if (a.width != b.width || a.height != b.height) return "the surfaces differ in size";
    int count = 0, firstX = -1, firstY = -1;
    for (int32_t y = 0; y < a.height; ++y) {
        for (int32_t x = 0; x < a.width; ++x) {
            if (a.Row(y)[x] == b.Row(y)[x]) continue;
            if (count++ == 0) firstX = x, firstY = y;
        }
    }
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + ")";
}

class GameTest : public ::testing::Test {
protected:
    // Starts the game: pictures, top 20, splash, main window, title, menu music.
    // The platform keeps the last frame shown: moving things are erased again
    // after their frame, so the play surface itself no longer holds them.
    void StartGame(uint32_t seed = 0) {
        platform.SetFixedSeed(seed);
        platform.SetScriptedKeys(true);
        platform.KeepFrames(true);
        form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores.File("dtt.dat")});
        ASSERT_TRUE(StartUp(*form, platform));
        SoundsPlayed();  // a test may start several games on one platform
    }
    // One tick of the running timer, after the key events given. Only the
    // last of several ticks keeps its frame: copying every one would cost
    // more than the ticks themselves.
    void Tick(int n = 1) {
        platform.KeepFrames(false);
        for (int i = 0; i < n; ++i) {
            if (i == n - 1) platform.KeepFrames(true);
            RunTimerTick(*form);
        }
        platform.KeepFrames(true);
    }
    void Press(int32_t key) {
        platform.SetScriptedKey(key, true);
        form->picDES_KeyDown(key);
    }
    void Release(int32_t key) { platform.SetScriptedKey(key, false); }
    // One press of a key for one tick, as a player taps it.
    void Tap(int32_t key) {
        Press(key);
        Tick();
        Release(key);
    }
    // The frame the player last saw.
    const Surface& Shown() const { return platform.LastFrame(); }
    // Sound effects played since the last call.
    std::vector<std::string> SoundsPlayed() {
        const std::vector<const char*> names = platform.TakeSoundLog();
        return {names.begin(), names.end()};
    }

    TempDir scores;
    HeadlessPlatform platform;
    std::unique_ptr<MainForm> form;
};

}  // namespace quorbital::testing
