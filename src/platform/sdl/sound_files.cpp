/*
 * Reads the listed effect and tune files from the data folder into memory, keeping effects as raw
 * bytes and turning tunes into libopenmpt modules that loop and play with lowered gain. SoundFiles
 * owns those modules and destroys them when it is freed or assigned over; a move empties the
 * source's tune list, so no module is destroyed twice. SoundLoader starts the load on its own
 * thread as it is built, and Take or the destructor joins that thread before the files are handed
 * over. A file that cannot be read, is too large or is no valid module is skipped without a
 * message.
 */
#include "platform/sdl/sound_files.h"

#include <utility>

#include "storage/regular_file.h"

namespace quorbital {

namespace {

// The game's own effects and tunes are a few hundred kilobytes; anything far
// larger is not one of them and is not worth the memory.
constexpr size_t kMaxSoundFileBytes = 16 * 1024 * 1024;
constexpr int32_t kMusicGainMillibel = -300;  // headroom for an effect playing over the music

bool ReadSoundFile(const std::string& dataDir, const std::string& name, std::vector<uint8_t>& bytes) {
    std::string ignored;
    // The error text is dropped: a false return alone makes Load skip the file.
    return ReadRegularFile(dataDir + "/" + name, kMaxSoundFileBytes, bytes, ignored);
}

openmpt_module* ReadTune(const std::vector<uint8_t>& bytes) {
    openmpt_module* module =
        openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr,
                                           openmpt_error_func_ignore, nullptr, nullptr, nullptr, nullptr);
    if (!module) return nullptr;
    openmpt_module_set_repeat_count(module, -1);  // loops until stopped or replaced
    openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_MASTERGAIN_MILLIBEL, kMusicGainMillibel);
    return module;
}

}  // namespace

SoundList::SoundList(const std::string& folder, const char* const* effectNames, int effectCount,
                     const char* const* tuneNames, int tuneCount)
    : dataDir(folder), effects(effectNames, effectNames + effectCount), tunes(tuneNames, tuneNames + tuneCount) {}

SoundFiles::SoundFiles(SoundFiles&& other) noexcept
    : effects(std::move(other.effects)), tunes(std::exchange(other.tunes, {})) {}

SoundFiles& SoundFiles::operator=(SoundFiles&& other) noexcept {
    if (this == &other) return *this;
    // The modules held here are freed before the other's are taken, so none is leaked.
    FreeTunes();
    effects = std::move(other.effects);
    tunes = std::exchange(other.tunes, {});
    return *this;
}

SoundFiles::~SoundFiles() { FreeTunes(); }

void SoundFiles::FreeTunes() {
    for (LoadedTune& tune : tunes)
        if (tune.module) openmpt_module_destroy(tune.module);
    tunes.clear();
}

void SoundFiles::Load(const SoundList& list) {
    std::vector<uint8_t> bytes;
    // Names that fail leave no gap, so a missing file just shortens the list.
    for (const std::string& name : list.effects)
        if (ReadSoundFile(list.dataDir, name, bytes)) effects.push_back({name, std::move(bytes)});
    for (const std::string& name : list.tunes) {
        if (!ReadSoundFile(list.dataDir, name, bytes)) continue;
        if (openmpt_module* module = ReadTune(bytes)) tunes.push_back({name, module});
    }
}

// The thread starts at once and fills files_ while the caller goes on; files_ must not be read
// until Take has joined it.
SoundLoader::SoundLoader(SoundList list) : list_(std::move(list)), thread_([this] { files_.Load(list_); }) {}

SoundLoader::~SoundLoader() {
    if (thread_.joinable()) thread_.join();
}

SoundFiles SoundLoader::Take() {
    // Joining first makes sure the load is complete before files_ is moved out; a second Take
    // finds the thread joined and returns what the first left behind.
    if (thread_.joinable()) thread_.join();
    return std::move(files_);
}

}  // namespace quorbital
