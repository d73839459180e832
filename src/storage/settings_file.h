// The player's settings: how the game is shown and heard, kept in
// $XDG_CONFIG_HOME/quorbital/settings.ini between runs.
//
// The file is plain "key = value" lines; '#' and ';' start comments and
// [section] headers are allowed and ignored. A damaged file never stops the
// game: every line that cannot be read keeps that setting's default, and the
// first such line is named in one message.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace quorbital {

// How the 800 x 600 picture is enlarged to the window.
enum class ScaleMode {
    Sharp,   // the largest whole factor by nearest neighbour, then linear to fit
    Pixel,   // whole factors only, with a border
    Smooth,  // linear all the way
};

constexpr int32_t kVolumeMax = 100;    // volumes are percentages
constexpr int32_t kDeadZoneMax = 100;  // percent of a stick's travel

struct Settings {
    bool fullscreen = true;
    ScaleMode scale = ScaleMode::Sharp;
    int32_t musicVolume = kVolumeMax;
    int32_t soundVolume = kVolumeMax;
    bool mute = false;
    int32_t deadzone = 25;

    bool operator==(const Settings&) const = default;
};

// The name of a scale mode as the file and the command line write it, and back.
const char* ScaleModeName(ScaleMode mode);
bool ParseScaleMode(std::string_view text, ScaleMode& mode);

// Reads settings from a file's text over the values already in `settings`.
// Returns the number of lines that could not be read; the first of them is
// described in `firstProblem` ("line 3: ...").
int ParseSettings(std::string_view text, Settings& settings, std::string& firstProblem);

// The file's text for a set of settings, every key written.
std::string FormatSettings(const Settings& settings);

// The settings file in the player's config folder; "" when there is no home.
std::string DefaultSettingsFile();

// Reads the file over the defaults. A missing file is not a problem. Anything
// else that goes wrong is one line in `message` naming the file (and the line),
// and the defaults stand for what could not be read.
Settings LoadSettings(const std::string& path, std::string& message);

// Writes the file whole beside the old one and renames it over it, so a crash
// leaves either the old settings or the new ones. Creates the folder.
bool SaveSettings(const std::string& path, const Settings& settings, std::string& message);

// The settings in force while the game runs. The command line may override
// the file for this run (`Effective()`); those overrides are never saved. A
// change the player makes is applied to both and written at once, on a
// thread of its own, so a slow disk never holds up the game.
class SettingsStore {
public:
    SettingsStore() = default;  // no file: changes last for this run only
    // Loads `path`; a problem with it is printed as one line on stderr.
    explicit SettingsStore(std::string path);
    ~SettingsStore();  // the last change is written before the game ends
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Waits until the file holds the last change.
    void Flush();

    const Settings& Effective() const { return effective_; }
    // The command line's word for this run.
    Settings& Overrides() { return effective_; }
    const std::string& Path() const { return path_; }

    // A change made by the player: kept for this run and saved. Save problems
    // are printed as one line on stderr and otherwise ignored. Called from
    // the game's thread only.
    template <class Apply>
    void PlayerChange(Apply apply) {
        apply(effective_);
        apply(stored_);
        Save();
    }

private:
    void Save();
    void WriteWhenAsked();  // the writer thread

    std::string path_;
    Settings stored_;     // what the file says, with the player's changes
    Settings effective_;  // what this run uses

    std::mutex lock_;
    std::condition_variable wake_;  // a change to write, or the end
    std::condition_variable idle_;  // the file is up to date
    Settings toWrite_;
    bool pending_ = false, writing_ = false, stopping_ = false;
    std::thread writer_;  // started with the first change
};

}  // namespace quorbital
