// Screenshots: the game's own 800 x 600 frame as a PNG in the player's
// pictures folder, written on a thread of its own so the game never waits
// for the disk.
#pragma once

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "render/surface.h"

namespace quorbital {

// $XDG_PICTURES_DIR (from the environment or the desktop's user-dirs.dirs),
// else ~/Pictures; then quorbital/ inside it. "" when there is no home.
std::string ScreenshotFolder();

// "quorbital-2026-12-31-23-59-58.png" for a local time.
std::string ScreenshotName(const std::tm& local);

// Writes a frame as an 8-bit RGB PNG at a new path in `folder` (made when
// missing) named by `local`, never over an existing file. Returns the path,
// or "" with the reason in `error`.
std::string WriteScreenshot(const Surface& frame, const std::string& folder, const std::tm& local,
                            std::string& error);

class ScreenshotWriter {
public:
    explicit ScreenshotWriter(std::string folder);
    ~ScreenshotWriter();  // finishes the pictures still being written
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Copies the frame now; it is written later, and one line on stderr
    // names the file or says why there is none.
    void Save(const Surface& frame);

private:
    struct Job {
        Surface frame;
        std::tm local;
    };
    void Work();

    std::string folder_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;  // started with the first picture
};

}  // namespace quorbital
