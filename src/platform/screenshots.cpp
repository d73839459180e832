/*
 * Saves the game's frames as PNG files without holding up the game. Save stamps the local time,
 * copies the frame into a bounded queue and starts a single worker thread on the first press. The
 * worker takes jobs one at a time and, with the lock released, calls WriteScreenshot. That call
 * makes the folder, claims a file name by exclusive creation, converts the 565 pixels to RGB and
 * writes the PNG. The folder comes from the environment, then the desktop's user-dirs.dirs, then
 * the home folder.
 */
#include "platform/screenshots.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "render/png_file.h"
#include "storage/xdg_dirs.h"

namespace quorbital {

namespace {

// Pictures waiting for the disk; more than this and a press is refused
// rather than holding ever more frames in memory.
constexpr size_t kMaxWaiting = 8;
// The plain name plus 99 numbered ones, so the 101st press within one second fails with an error.
constexpr int kMaxSameSecond = 100;  // numbered names for presses within one second
constexpr size_t kMaxUserDirsBytes = 64 * 1024;  // a real one is well under 1 KiB

// The pictures folder the desktop's user-dirs.dirs names, e.g.
// XDG_PICTURES_DIR="$HOME/Bilder"; "" when it names none.
std::string PicturesFromUserDirs(const std::string& home) {
    const std::string config = ConfigHome();
    if (config.empty()) return "";
    std::ifstream in(config + "/user-dirs.dirs", std::ios::binary);
    // A missing file leaves gcount at zero and the text empty, so the loop finds nothing and "" is
    // returned.
    std::string text(kMaxUserDirsBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (size_t at = 0; at < text.size();) {
        // A last line without a newline ends at the text's end; at then passes the size and the
        // loop stops.
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        // Only a line that starts with the key and ends with a quote counts, and the first such
        // line decides.
        if (line.rfind(key, 0) != 0 || line.size() <= key.size() || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With home /home/p, "$HOME/Bilder" becomes /home/p/Bilder.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // Set to the home folder itself, the pictures folder is switched off.
        if (value.empty() || value[0] != '/' || value == home || value == home + "/") return "";
        return value;
    }
    return "";
}

std::string PicturesFolder() {
    // The environment wins, but only with an absolute path; a relative one is ignored.
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/') return env;
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    const std::string fromDesktop = PicturesFromUserDirs(home);
    // A relative or home-folder value gives "", so the result falls back to home + "/Pictures".
    return fromDesktop.empty() ? home + "/Pictures" : fromDesktop;
}

RgbPicture ToRgb(const Surface& frame) {
    RgbPicture picture{frame.width, frame.height, {}};
    picture.rgb.resize(frame.pixels.size() * 3);
    uint8_t* out = picture.rgb.data();
    for (uint16_t v : frame.pixels) {
        const Colour colour = ColourFrom565(v);
        *out++ = static_cast<uint8_t>(colour & 0xFF);
        *out++ = static_cast<uint8_t>((colour >> 8) & 0xFF);
        *out++ = static_cast<uint8_t>((colour >> 16) & 0xFF);
    }
    return picture;
}

// Claims a new file for the picture: the name of its second, or that name
// numbered when pictures came faster than one a second.
std::string ClaimName(const std::string& folder, const std::tm& local, std::string& error) {
    const std::string name = ScreenshotName(local);
    // Drops ".png" so the number goes before it: when quorbital-…-58.png is taken, the next try is
    // quorbital-…-58-2.png.
    const std::string stem = name.substr(0, name.size() - 4);
    for (int n = 1; n <= kMaxSameSecond; ++n) {
        const std::string path = folder + "/" + (n == 1 ? name : stem + "-" + std::to_string(n) + ".png");
        // O_EXCL makes the check and the creation one step, so an existing file is never reused.
        // The file stays empty until WritePng fills it.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            close(fd);
            return path;
        }
        // Only an existing file moves on to the next number; any other failure, such as no
        // permission, ends the search with its reason.
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return "";
        }
    }
    error = "too many pictures in one second";
    return "";
}

}  // namespace

std::string ScreenshotFolder() {
    const std::string pictures = PicturesFolder();
    return pictures.empty() ? std::string() : pictures + "/quorbital";
}

std::string ScreenshotName(const std::tm& local) {
    char name[64];
    std::strftime(name, sizeof name, "quorbital-%Y-%m-%d-%H-%M-%S.png", &local);
    return name;
}

std::string WriteScreenshot(const Surface& frame, const std::string& folder, const std::tm& local,
                            std::string& error) {
    if (folder.empty()) {
        error = "there is no home folder to keep pictures in";
        return "";
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = folder + ": " + made.message();
        return "";
    }
    const std::string path = ClaimName(folder, local, error);
    if (path.empty()) {
        error = folder + ": " + error;
        return "";
    }
    if (!WritePng(path, ToRgb(frame), error)) {
        // Removes the claimed file so a failed write leaves no empty or half-written picture
        // behind.
        std::remove(path.c_str());
        error = path + ": " + error;
        return "";
    }
    return path;
}

ScreenshotWriter::ScreenshotWriter(std::string folder) : folder_(std::move(folder)) {}

ScreenshotWriter::~ScreenshotWriter() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Set under the lock so the worker cannot test the flag and go to sleep between the change
        // and the notify.
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker returns only once the queue is empty, so pictures already queued are written
    // before this returns.
    if (worker_.joinable()) worker_.join();
}

void ScreenshotWriter::Save(const Surface& frame) {
    // The time is taken at the press, so the name tells when the picture was asked for, not when
    // it reached the disk.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (jobs_.size() >= kMaxWaiting) {
            std::fprintf(stderr, "quorbital: no screenshot: still writing the earlier ones\n");
            return;
        }
        jobs_.push_back({frame, local});
        // Started under the lock, so two presses cannot both start a worker.
        if (!worker_.joinable()) worker_ = std::thread(&ScreenshotWriter::Work, this);
    }
    wake_.notify_one();
}

void ScreenshotWriter::Work() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        wake_.wait(guard, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The lock is dropped for the write so Save never waits for the disk.
        guard.unlock();
        std::string error;
        const std::string path = WriteScreenshot(job.frame, folder_, job.local, error);
        if (path.empty()) std::fprintf(stderr, "quorbital: no screenshot: %s\n", error.c_str());
        else std::fprintf(stderr, "quorbital: screenshot saved as %s\n", path.c_str());
        guard.lock();
    }
}

}  // namespace quorbital
