#include "render/picture_loader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <numeric>

#include "render/png_file.h"
#include "render/png_rgb8_reader.h"
#include "render/surface_sink.h"

namespace quorbital {

namespace {

// A picture already decoded in this process, with what identifies its file.
struct DecodedPicture {
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    Surface surface;
};

std::atomic<bool> keepDecoded{false};
std::mutex decodedMutex;
std::map<std::string, DecodedPicture>& Decoded() {
    static std::map<std::string, DecodedPicture> pictures;
    return pictures;
}

// The file's size and time of writing; false when it cannot be read.
bool Identify(const std::string& path, std::uintmax_t& size, std::filesystem::file_time_type& written) {
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    if (error) return false;
    written = std::filesystem::last_write_time(path, error);
    return !error;
}

bool FromDecoded(const PictureFile& file) {
    if (!keepDecoded) return false;
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    if (!Identify(file.path, size, written)) return false;
    std::lock_guard lock(decodedMutex);
    const auto found = Decoded().find(file.path);
    if (found == Decoded().end() || found->second.size != size || found->second.written != written) return false;
    *file.out = found->second.surface;
    return true;
}

void KeepDecoded(const PictureFile& file) {
    if (!keepDecoded) return;
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    if (!Identify(file.path, size, written)) return;
    std::lock_guard lock(decodedMutex);
    Decoded()[file.path] = DecodedPicture{size, written, *file.out};
}

// The message that names the file and says what it must be.
std::string Unusable(const PictureFile& file, const std::string& why) {
    return "The game's picture " + file.path + " cannot be used (" + why + ").\nIt must be a PNG picture of " +
           std::to_string(file.width) + " x " + std::to_string(file.height) +
           " pixels; building the game again (./scripts/play) writes it anew.";
}

// "" when the file is a PNG picture of the right size, from its header alone.
std::string CheckHeader(const PictureFile& file) {
    std::string error;
    return CheckPngHeader(file.path, {file.width, file.height}, error) ? "" : Unusable(file, error);
}

std::string Decode(const PictureFile& file, PngBuffers& buffers) {
    if (FromDecoded(file)) return "";
    std::string error;
    // The size is checked again: the file may have changed since its header was.
    const PictureSize expected{file.width, file.height};
    SurfaceSink sink(*file.out);
    if (!ReadPng(file.path, sink, error, &expected, &buffers)) return Unusable(file, error);
    KeepDecoded(file);
    return "";
}

}  // namespace

PictureLoader::~PictureLoader() {
    if (thread_.joinable()) thread_.join();
}

void PictureLoader::KeepDecodedPictures(bool on) { keepDecoded = on; }

bool PictureLoader::Check(std::vector<PictureFile> files, std::string& message) {
    files_ = std::move(files);
    errors_.assign(files_.size(), std::string());
    next_ = 0;
    // The largest first: the two threads then finish at about the same time,
    // instead of one decoding a big sheet alone at the end.
    order_.resize(files_.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    const auto pixels = [this](size_t i) { return int64_t{files_[i].width} * files_[i].height; };
    std::sort(order_.begin(), order_.end(), [&pixels](size_t a, size_t b) {
        return pixels(a) != pixels(b) ? pixels(a) > pixels(b) : a < b;
    });
    for (const PictureFile& file : files_) {
        message = CheckHeader(file);
        if (!message.empty()) return false;
    }
    return true;
}

void PictureLoader::Start() { thread_ = std::thread([this] { DecodeAll(); }); }

// Both threads take the next file still to do; each file is decoded once.
void PictureLoader::DecodeAll() {
    PngBuffers buffers;
    for (size_t i = next_++; i < order_.size(); i = next_++) errors_[order_[i]] = Decode(files_[order_[i]], buffers);
}

bool PictureLoader::Finish(std::string& message) {
    DecodeAll();
    if (thread_.joinable()) thread_.join();
    for (const std::string& error : errors_) {
        if (error.empty()) continue;
        message = error;
        return false;
    }
    return true;
}

}  // namespace quorbital
