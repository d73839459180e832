// The game's effects and tunes, read from the data folder and made ready to
// play: each effect as its WAV bytes (the mixer converts them to the device's
// format once the device is open), each tune as a libopenmpt module. Reading
// the tunes is most of the sound's start-up, so it can run on a thread of
// its own while the splash shows.
#pragma once

#include <libopenmpt/libopenmpt.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace quorbital {

// The names of the files to load and the folder they are in.
struct SoundList {
    std::string dataDir;
    std::vector<std::string> effects;
    std::vector<std::string> tunes;

    SoundList() = default;
    SoundList(const std::string& folder, const char* const* effectNames, int effectCount, const char* const* tuneNames,
              int tuneCount);
    bool operator==(const SoundList&) const = default;
};

struct LoadedEffect {
    std::string name;
    std::vector<uint8_t> wav;
};

struct LoadedTune {
    std::string name;
    openmpt_module* module;  // owned until taken (set to null)
};

class SoundFiles {
public:
    SoundFiles() = default;
    SoundFiles(SoundFiles&& other) noexcept;
    SoundFiles& operator=(SoundFiles&& other) noexcept;
    ~SoundFiles();  // frees the modules nobody took

    // A missing, unreadable or oversized file, or a tune libopenmpt cannot
    // read, is left out: the game plays on without it.
    void Load(const SoundList& list);

    std::vector<LoadedEffect> effects;
    std::vector<LoadedTune> tunes;  // a module set to null is taken

private:
    void FreeTunes();
};

// Loads a list on a thread of its own.
class SoundLoader {
public:
    explicit SoundLoader(SoundList list);
    ~SoundLoader();  // waits for the thread
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    const SoundList& List() const { return list_; }
    // Waits for the loading to end and hands over what it read.
    SoundFiles Take();

private:
    SoundList list_;
    SoundFiles files_;
    std::thread thread_;
};

}  // namespace quorbital
