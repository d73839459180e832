// The game in a real window or not at all: no display is a clear refusal, and
// a script replayed in a window ends when the system asks, like live play.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "game_fixture.h"

namespace quorbital::testing {
namespace {

TEST(DisplayRefusal, WithoutADisplayTheGameSaysSoAndExitsWithOne) {
    TempDir dir;
    const ScriptRun run = RunQuorbital(dir, "--window" + kGameData + " --scores " + dir.File("dtt.dat"),
                                       "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(FileText(dir.File("stderr.txt")).find("no display to open"), std::string::npos)
        << FileText(dir.File("stderr.txt"));
}

// SDL's dummy video stands in for a window; SIGTERM reaches the game the way
// it does on a desktop.
TEST(DisplayRefusal, AReplayInAWindowEndsOnSigterm) {
    TempDir dir;
    // The shot says the replay is past the splash; then come hours of replay.
    std::ofstream(dir.File("script.txt")) << "tick 1\nshot " << dir.File("started.png") << "\ntick 1000000\n";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen(dir.File("stderr.txt").c_str(), "w", stderr);
        const std::string script = dir.File("script.txt"), scores = dir.File("dtt.dat");
        execl(QUORBITAL_EXE, QUORBITAL_EXE, "--window", "--script", script.c_str(), "--data", QUORBITAL_DATA_DIR,
              "--scores", scores.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 300 && !std::filesystem::exists(dir.File("started.png")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(std::filesystem::exists(dir.File("started.png"))) << "the replay never started";
    kill(child, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    // A replay that ignored the request would run for hours: give up on it
    // after half a minute.
    for (int i = 0; i < 300 && ended == 0; ++i) {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the replay went on after SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status)) << FileText(dir.File("stderr.txt"));
    EXPECT_EQ(WEXITSTATUS(status), 0) << FileText(dir.File("stderr.txt"));
}

}  // namespace
}  // namespace quorbital::testing
