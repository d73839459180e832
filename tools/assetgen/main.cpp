// assetgen: writes every picture, sound effect and tune of the game into the
// data folder. Run by the build; deterministic, so the same source always
// gives the same files.
//
//   assetgen OUTDIR [--contact-sheet FILE]
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contact_sheet.h"
#include "image.h"
#include "pictures/icon.h"
#include "pictures/pictures.h"
#include "render/picture_catalogue.h"
#include "sound/sound.h"

namespace {

using quorbital::kBackgroundCount;
using quorbital::kNoPictureSheet;
using quorbital::kSheetCount;
using quorbital::kSheets;

// One picture to write: a background number when background is true, otherwise a sheet number.
struct Job {
    bool background;
    int index;
};

// Every sheet except the no-picture one, then every background.
std::vector<Job> PictureJobs() {
    std::vector<Job> jobs;
    for (int i = 0; i < kSheetCount; ++i)
        if (i != kNoPictureSheet) jobs.push_back({false, i});
    for (int i = 0; i < kBackgroundCount; ++i) jobs.push_back({true, i});
    return jobs;
}

void WritePicture(const std::string& dir, const Job& job) {
    char name[16];
    if (job.background) {
        quorbital::BackgroundFileName(job.index, name);
        const assetgen::Image image = assetgen::MakeBackground(job.index);
        // The size check runs before writing, so a picture of the wrong size throws instead of
        // landing on disk.
        if (image.width() != quorbital::kBackgroundWidth || image.height() != quorbital::kBackgroundHeight)
            throw std::runtime_error(std::string("wrong size for ") + name);
        assetgen::WriteBackground(dir + "/" + name, image);
    } else {
        quorbital::SheetFileName(job.index, name);
        const auto& info = kSheets[static_cast<size_t>(job.index)];
        const assetgen::Image image = assetgen::MakeSheet(job.index);
        if (image.width() != info.width() || image.height() != info.height())
            throw std::runtime_error(std::string("wrong size for ") + name);
        assetgen::WriteSheet(dir + "/" + name, image, info.key);
    }
}

// Paints the pictures on all cores; the biggest sheets take most of the time.
void WritePictures(const std::string& dir) {
    const std::vector<Job> jobs = PictureJobs();
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;
    auto worker = [&] {
        // next++ is atomic, so each job index goes to exactly one thread; a thread stops once its
        // index passes the end.
        for (size_t j = next++; j < jobs.size(); j = next++) {
            try {
                WritePicture(dir, jobs[j]);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(errorLock);
                error = e.what();
            }
        }
    };
    // hardware_concurrency may return 0, so at least one thread runs.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < cores; ++i) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    // Rethrown only after every thread has joined.
    if (!error.empty()) throw std::runtime_error(error);
}

}  // namespace

// Exit code 2 for missing arguments, 1 for any failure, 0 on success.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen OUTDIR [--contact-sheet FILE]\n");
        return 2;
    }
    const std::string out = argv[1];
    std::string contactSheet;
    // Options are read in pairs after OUTDIR; an unknown option and a lone last argument are
    // ignored.
    for (int i = 2; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--contact-sheet") contactSheet = argv[i + 1];
    try {
        // Creates OUTDIR and its pictures folder, which the worker threads write into.
        std::filesystem::create_directories(out + "/pictures");
        WritePictures(out + "/pictures");
        assetgen::WriteSoundEffects(out);
        assetgen::WriteTunes(out);
        assetgen::WriteIcons(out + "/icons");
        // Runs last, because it reads the pictures written just above.
        if (!contactSheet.empty()) assetgen::WriteContactSheet(out + "/pictures", contactSheet);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
