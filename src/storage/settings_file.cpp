/*
 * Reads, writes and keeps the player's settings. LoadSettings reads the file through
 * ReadRegularFile, and ParseSettings splits its text into lines. ParseLine trims each line and
 * passes it to ApplySetting, and the lines that fail are counted. FormatSettings writes the same
 * key = value form, which SaveSettings hands to ReplaceFile. SettingsStore keeps the file's values
 * and this run's values apart, and passes each change to a writer thread through toWrite_ and
 * pending_ under lock_; wake_ and idle_ carry the signals between the game thread, the writer and
 * Flush.
 */
#include "storage/settings_file.h"

#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "storage/file_replace.h"
#include "storage/regular_file.h"
#include "storage/xdg_dirs.h"

namespace quorbital {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one, and
// is not read into memory.
constexpr size_t kMaxFileBytes = 64 * 1024;

// Indexed by ScaleMode's value, so the order has to follow the enumerators Sharp, Pixel, Smooth.
constexpr const char* kScaleNames[] = {"sharp", "pixel", "smooth"};

std::string_view Trim(std::string_view text) {
    // '\n' is not among the blanks because ParseSettings has already split on it; '\r' is, so a
    // file with CRLF line ends reads the same.
    const char* const blanks = " \t\r\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, const char* b) {
    // Only ASCII capitals in a are folded, so b has to be lowercase: "On" matches "on".
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

bool ParseBool(std::string_view text, bool& value) {
    // The comma expression stores the value and returns true; when nothing matches, value keeps
    // what it held, so the default stands.
    for (const char* word : {"true", "yes", "on", "1"})
        if (EqualsIgnoringCase(text, word)) return value = true, true;
    for (const char* word : {"false", "no", "off", "0"})
        if (EqualsIgnoringCase(text, word)) return value = false, true;
    return false;
}

bool ParsePercent(std::string_view text, int32_t max, int32_t& value) {
    int32_t number = 0;
    // from_chars takes no '+' and stops at the first non-digit, so "50%" leaves end short and is
    // refused; "-5" parses but fails the range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number > max) return false;
    value = number;
    return true;
}

// What a line with a known key and a bad value should have said.
std::string Expected(std::string_view key, const char* what) {
    std::string text = "'";
    text.append(key).append("' must be ").append(what);
    return text;
}

// Applies one "key = value" pair; "" when it was good, else what is wrong.
std::string ApplySetting(std::string_view key, std::string_view value, Settings& s) {
    // Keys are matched with case and values without; a key given twice takes the later line's
    // value, since lines are applied in order.
    if (key == "fullscreen") return ParseBool(value, s.fullscreen) ? "" : Expected(key, "true or false");
    if (key == "mute") return ParseBool(value, s.mute) ? "" : Expected(key, "true or false");
    if (key == "scale") return ParseScaleMode(value, s.scale) ? "" : Expected(key, "sharp, pixel or smooth");
    if (key == "music_volume")
        return ParsePercent(value, kVolumeMax, s.musicVolume) ? "" : Expected(key, "a whole number from 0 to 100");
    if (key == "sound_volume")
        return ParsePercent(value, kVolumeMax, s.soundVolume) ? "" : Expected(key, "a whole number from 0 to 100");
    if (key == "deadzone")
        return ParsePercent(value, kDeadZoneMax, s.deadzone) ? "" : Expected(key, "a whole number from 0 to 100");
    std::string text = "unknown setting '";
    text.append(key).append("'");
    return text;
}

// "" for a line that is good (or blank, a comment, a section), else what is wrong.
std::string ParseLine(std::string_view line, Settings& settings) {
    line = Trim(line);
    // '#' and ';' start a comment only as the first non-blank, so "mute = on # x" gives the value
    // "on # x" and is refused.
    if (line.empty() || line[0] == '#' || line[0] == ';') return "";
    if (line[0] == '[') return line.back() == ']' ? "" : "a section header must end with ']'";
    // The first '=' splits the line, so "a = b = c" gives key "a" and value "b = c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return "expected 'key = value'";
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    // An empty value still reaches ApplySetting, and every parser refuses it.
    if (key.empty()) return "expected 'key = value'";
    return ApplySetting(key, value, settings);
}

std::string FileProblem(const std::string& path, const std::string& what) {
    return "quorbital: " + path + ": " + what + "; the default settings are used";
}

}  // namespace

const char* ScaleModeName(ScaleMode mode) { return kScaleNames[static_cast<int>(mode)]; }

bool ParseScaleMode(std::string_view text, ScaleMode& mode) {
    for (int i = 0; i < 3; ++i) {
        if (EqualsIgnoringCase(text, kScaleNames[i])) {
            mode = static_cast<ScaleMode>(i);
            return true;
        }
    }
    return false;
}

int ParseSettings(std::string_view text, Settings& settings, std::string& firstProblem) {
    int problems = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line needs no '\n', and text that ends with one gives no extra empty line,
        // because the loop stops once text is empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const std::string problem = ParseLine(line, settings);
        if (problem.empty()) continue;
        // Every bad line is counted, but only the first one is described.
        if (problems++ == 0) firstProblem = "line " + std::to_string(lineNumber) + ": " + problem;
    }
    return problems;
}

std::string FormatSettings(const Settings& s) {
    auto flag = [](bool on) { return on ? "true" : "false"; };
    // Only keys and forms that ParseSettings accepts are written, so reading the text back gives
    // the same values when they are within range.
    std::string text = "# Quorbital's settings, written by the game when you change them.\n";
    text += "# scale: sharp, pixel or smooth; volumes and deadzone: 0 to 100.\n";
    text += std::string("fullscreen = ") + flag(s.fullscreen) + "\n";
    text += std::string("scale = ") + ScaleModeName(s.scale) + "\n";
    text += "music_volume = " + std::to_string(s.musicVolume) + "\n";
    text += "sound_volume = " + std::to_string(s.soundVolume) + "\n";
    text += std::string("mute = ") + flag(s.mute) + "\n";
    text += "deadzone = " + std::to_string(s.deadzone) + "\n";
    return text;
}

std::string DefaultSettingsFile() {
    const std::string config = ConfigHome();
    return config.empty() ? std::string() : config + "/quorbital/settings.ini";
}

Settings LoadSettings(const std::string& path, std::string& message) {
    Settings settings;
    message.clear();
    // Only a regular file of a settings file's size is read: a FIFO or a
    // device under its name would otherwise stop the game from starting.
    std::vector<uint8_t> bytes;
    std::string reason;
    // Cleared so that a stale ENOENT cannot hide a file that is too large or not regular.
    errno = 0;
    if (!ReadRegularFile(path, kMaxFileBytes, bytes, reason)) {
        if (errno != ENOENT) message = FileProblem(path, reason);
        return settings;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::string problem;
    const int problems = ParseSettings(text, settings, problem);
    if (problems > 0) {
        message = "quorbital: " + path + ": " + problem;
        // With 3 bad lines, the first is described and then "(and 2 more lines)" follows.
        if (problems > 1) message += " (and " + std::to_string(problems - 1) + " more lines)";
        message += "; defaults are used for what could not be read";
    }
    return settings;
}

bool SaveSettings(const std::string& path, const Settings& settings, std::string& message) {
    message.clear();
    const std::filesystem::path target(path);
    std::error_code ignored;
    // A folder that cannot be made is left to ReplaceFile, whose failure gives the reason; a bare
    // file name has no parent.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    const SaveResult saved = ReplaceFile(path, FormatSettings(settings));
    if (!saved.saved) message = "quorbital: cannot save the settings in " + path + ": " + saved.reason;
    return saved.saved;
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::string message;
    stored_ = LoadSettings(path_, message);
    // Both start from the file; command-line overrides change effective_ only.
    effective_ = stored_;
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
}

SettingsStore::~SettingsStore() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Set under the lock so the writer cannot miss it between checking its predicate and
        // waiting.
        stopping_ = true;
    }
    wake_.notify_all();
    // The writer checks pending_ before stopping_, so a pending change is written before join
    // returns.
    if (writer_.joinable()) writer_.join();
}

void SettingsStore::Save() {
    if (path_.empty()) return;
    {
        std::lock_guard<std::mutex> guard(lock_);
        toWrite_ = stored_;  // quick changes in a row: only the newest is written
        pending_ = true;
        // Started on the first change; it waits for the lock and then finds pending_ set.
        if (!writer_.joinable()) writer_ = std::thread(&SettingsStore::WriteWhenAsked, this);
    }
    wake_.notify_one();
}

void SettingsStore::Flush() {
    std::unique_lock<std::mutex> guard(lock_);
    // Returns at once if nothing was ever saved. writing_ is needed because pending_ is cleared
    // before the file holds the change.
    idle_.wait(guard, [&] { return !pending_ && !writing_; });
}

void SettingsStore::WriteWhenAsked() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        wake_.wait(guard, [&] { return stopping_ || pending_; });
        if (!pending_) return;  // stopping, with everything written
        // The change is copied so the lock can be released during the slow write; a Save made
        // meanwhile sets pending_ again and is written next without waiting.
        const Settings settings = toWrite_;
        pending_ = false;
        writing_ = true;
        guard.unlock();
        std::string message;
        if (!SaveSettings(path_, settings, message)) std::fprintf(stderr, "%s\n", message.c_str());
        guard.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace quorbital
