// Loading the game's pictures into its surfaces. The files are checked first
// (there, PNG, the size the game draws them at: only their headers are read),
// then decoded on a thread of their own while the splash shows; the thread
// that waits for them decodes alongside it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "render/surface.h"

namespace quorbital {

struct PictureFile {
    std::string path;
    int32_t width = 0;
    int32_t height = 0;
    Surface* out = nullptr;  // filled by the decoding
};

class PictureLoader {
public:
    PictureLoader() = default;
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;
    ~PictureLoader();  // waits for the thread

    // Checks every file's header; false with the message for the first
    // file that cannot be used. Nothing is decoded yet.
    bool Check(std::vector<PictureFile> files, std::string& message);
    // Decodes the checked files on a thread of their own.
    void Start();
    // Decodes what is left on the calling thread too, then waits for the
    // loading thread; false with the message for the first file in the list
    // that could not be decoded after all (damaged inside).
    bool Finish(std::string& message);

    // Test programs start many games from the same files: with this on, each
    // file is decoded once per process and later loads copy the result.
    static void KeepDecodedPictures(bool on);

private:
    void DecodeAll();

    std::vector<PictureFile> files_;
    std::vector<size_t> order_;        // the files in the order they are decoded
    std::vector<std::string> errors_;  // one per file, "" when it decoded
    std::atomic<size_t> next_{0};
    std::thread thread_;
};

}  // namespace quorbital
