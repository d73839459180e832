// The player's settings file: reading it whatever it holds, writing it whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_fixture.h"
#include "scoped_env.h"
#include "storage/settings_file.h"

namespace quorbital::testing {
namespace {

// Binary mode returns the bytes exactly as stored, so comparing the result with FormatSettings
// output also checks line endings and the final newline.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comment lines starting with '#' or ';', a section header, a blank line, a CRLF ending, spaces
// around key and value, mixed-case words such as "Smooth" and "ON", and a last line with no
// newline must all be accepted with no problem reported.
TEST(SettingsFile, ReadsEveryKeyInTheWaysPeopleWriteThem) {
    Settings s;
    std::string problem;
    const char* text =
        "# comment\n"
        "; another\n"
        "[quorbital]\n"
        "\n"
        "fullscreen=no\r\n"
        "  scale   =   Smooth  \n"
        "music_volume = 0\n"
        "sound_volume = 100\n"
        "mute = ON\n"
        "deadzone = 7";  // no newline at the end
    // A result of 0 means every line was read; on failure the problem text is printed alongside.
    EXPECT_EQ(ParseSettings(text, s, problem), 0) << problem;
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.scale, ScaleMode::Smooth);
    // Both ends of the 0 to 100 range are accepted, so the range is inclusive.
    EXPECT_EQ(s.musicVolume, 0);
    EXPECT_EQ(s.soundVolume, 100);
    EXPECT_TRUE(s.mute);
    EXPECT_EQ(s.deadzone, 7);
}

TEST(SettingsFile, ABadLineKeepsThatSettingsDefaultAndIsNamed) {
    struct Case {
        const char* line;
        const char* problem;
    } cases[] = {
        {"music_volume = 101", "line 2: 'music_volume' must be a whole number from 0 to 100"},
        {"sound_volume = -1", "line 2: 'sound_volume' must be a whole number from 0 to 100"},
        {"deadzone = 5x", "line 2: 'deadzone' must be a whole number from 0 to 100"},
        {"music_volume = 99999999999999999999", "line 2: 'music_volume' must be a whole number from 0 to 100"},
        {"music_volume =", "line 2: 'music_volume' must be a whole number from 0 to 100"},
        {"scale = blurry", "line 2: 'scale' must be sharp, pixel or smooth"},
        {"mute = maybe", "line 2: 'mute' must be true or false"},
        {"volume = 3", "line 2: unknown setting 'volume'"},
        {"fullscreen", "line 2: expected 'key = value'"},
        {"= 3", "line 2: expected 'key = value'"},
        {"[quorbital", "line 2: a section header must end with ']'"},
        {"\x7f" "ELF\x02\x01", "line 2: expected 'key = value'"},
    };
    // Out-of-range, negative, trailing-text, overflowing and empty numbers all give the same range
    // message, so a value too large for any integer is rejected rather than wrapped.
    for (const Case& c : cases) {
        Settings s;
        std::string problem;
        // The good lines around the bad one are still read.
        const std::string text = std::string("fullscreen = false\n") + c.line + "\ndeadzone = 40\n";
        EXPECT_EQ(ParseSettings(text, s, problem), 1) << c.line;
        EXPECT_EQ(problem, c.problem) << c.line;
        EXPECT_FALSE(s.fullscreen) << c.line;
        EXPECT_EQ(s.deadzone, 40) << c.line;
        // Comparing with a Settings that differs from the defaults only in the two good lines
        // shows the bad line changed nothing: "music_volume = 101" is not clamped to 100.
        Settings expected;
        expected.fullscreen = false;
        expected.deadzone = 40;
        EXPECT_EQ(s, expected) << c.line;
    }
}

// The values are non-default and at the range edges (0 and 100), so any field FormatSettings wrote
// in a form ParseSettings rejects would leave a default behind and the comparison would fail.
TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    Settings s;
    s.fullscreen = false;
    s.scale = ScaleMode::Pixel;
    s.musicVolume = 30;
    s.soundVolume = 0;
    s.mute = true;
    s.deadzone = 100;
    Settings back;
    std::string problem;
    EXPECT_EQ(ParseSettings(FormatSettings(s), back, problem), 0) << problem;
    EXPECT_EQ(back, s);
}

TEST(SettingsFile, LoadingSaysWhatIsWrongInOneLineAndNeverFails) {
    TempDir dir;
    std::string message;

    // A missing file gives the defaults and an empty message, not an error.
    EXPECT_EQ(LoadSettings(dir.File("absent.ini"), message), Settings());
    EXPECT_EQ(message, "") << "a first start has no settings file, and that is fine";

    const std::string garbage = dir.File("garbage.ini");
    std::ofstream(garbage, std::ios::binary) << "mute = yes\n\x01\x02\x03\nscale = 9\n";
    const Settings read = LoadSettings(garbage, message);
    EXPECT_TRUE(read.mute);
    EXPECT_EQ(read.scale, ScaleMode::Sharp);
    EXPECT_EQ(message, "quorbital: " + garbage +
                           ": line 2: expected 'key = value' (and 1 more lines); defaults are used for what "
                           "could not be read");
    // The message is a single line, whatever the file contained.
    EXPECT_EQ(message.find('\n'), std::string::npos);

    // A folder where the file should be, a FIFO (which must not stop the
    // start waiting for a writer), and a file far too large to be one.
    std::filesystem::create_directory(dir.File("folder.ini"));
    EXPECT_EQ(LoadSettings(dir.File("folder.ini"), message), Settings());
    EXPECT_EQ(message, "quorbital: " + dir.File("folder.ini") +
                           ": it is a folder, not a file; the default settings are used");
    // Opening a FIFO for reading blocks until a writer appears, so this call would hang unless
    // LoadSettings refuses the FIFO because of its type.
    ASSERT_EQ(mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(LoadSettings(dir.File("fifo.ini"), message), Settings());
    EXPECT_EQ(message, "quorbital: " + dir.File("fifo.ini") +
                           ": it is not a regular file; the default settings are used");
    const std::string huge = dir.File("huge.ini");
    // 1 << 20 is 1048576 bytes of '#'. As text these would all be comment lines, yet the file is
    // refused on size alone because it is over the 65536-byte limit.
    std::ofstream(huge) << std::string(1 << 20, '#');
    EXPECT_EQ(LoadSettings(huge, message), Settings());
    EXPECT_EQ(message, "quorbital: " + huge + ": it is larger than 65536 bytes; the default settings are used");
}

TEST(SettingsFile, SavingCreatesTheFolderAndReplacesTheFileWhole) {
    TempDir dir;
    // Neither "config" nor "config/quorbital" exists yet, so SaveSettings has to create both
    // folders.
    const std::string path = dir.File("config/quorbital/settings.ini");
    Settings s;
    s.musicVolume = 50;
    std::string message;
    ASSERT_TRUE(SaveSettings(path, s, message)) << message;
    s.musicVolume = 60;
    // The second save has to replace the first; the file must then hold exactly the formatted text
    // for the value 60.
    ASSERT_TRUE(SaveSettings(path, s, message)) << message;
    EXPECT_EQ(ReadFile(path), FormatSettings(s));
    EXPECT_EQ(LoadSettings(path, message), s);
    // Nothing but the file is left behind in its folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.File("config/quorbital")))
        ++entries;
    // Exactly one entry means the save leaves no temporary or backup file next to the settings
    // file.
    EXPECT_EQ(entries, 1);
}

TEST(SettingsFile, ASaveThatCannotBeMadeSaysSoAndLeavesNothing) {
    TempDir dir;
    // A regular file stands where a folder is needed, so the save fails and the message carries
    // the system's "Not a directory" text.
    std::ofstream(dir.File("file")) << "not a folder";
    std::string message;
    EXPECT_FALSE(SaveSettings(dir.File("file/settings.ini"), Settings(), message));
    EXPECT_EQ(message, "quorbital: cannot save the settings in " + dir.File("file/settings.ini") + ": Not a directory");
    // The file in the way is left as it was.
    EXPECT_EQ(ReadFile(dir.File("file")), "not a folder");
}

// XDG_CONFIG_HOME is used only when it holds an absolute path; a relative or empty value falls
// back to HOME plus "/.config".
TEST(SettingsFile, LivesInTheConfigFolderOfTheXdgRules) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/elsewhere/config");
        EXPECT_EQ(DefaultSettingsFile(), "/elsewhere/config/quorbital/settings.ini");
    }
    for (const char* ignored : {"relative/config", ""}) {
        ScopedEnv config("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(DefaultSettingsFile(), "/home/player/.config/quorbital/settings.ini") << ignored;
    }
    // The nullptr form removes the variable for the rest of the test.
    ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    // Without HOME the system's password database knows the home folder.
    const std::string file = DefaultSettingsFile();
    // rfind('/', 0) == 0 means the path begins with '/'. The test cannot know the account's real
    // home folder, so it checks only that the path is absolute and has the right ending.
    EXPECT_EQ(file.rfind('/', 0), 0u) << file;
    EXPECT_TRUE(file.ends_with("/.config/quorbital/settings.ini")) << file;
}

TEST(SettingsStore, TheCommandLineWinsForThisRunButOnlyThePlayersChangesAreSaved) {
    TempDir dir;
    const std::string path = dir.File("settings.ini");
    std::ofstream(path) << "fullscreen = true\nmusic_volume = 40\n";
    SettingsStore store(path);
    EXPECT_EQ(store.Effective().musicVolume, 40);

    store.Overrides().fullscreen = false;  // --window
    store.Overrides().musicVolume = 10;    // --music-volume 10
    EXPECT_FALSE(store.Effective().fullscreen);
    // Changing the overrides writes nothing to the file.
    EXPECT_EQ(ReadFile(path), "fullscreen = true\nmusic_volume = 40\n") << "the command line is never saved";

    store.PlayerChange([](Settings& s) { s.mute = true; });
    // After a player change and a Flush, the file gains mute but keeps fullscreen true and
    // music_volume 40, while Effective still shows the command line's fullscreen false.
    store.Flush();
    EXPECT_TRUE(store.Effective().mute);
    EXPECT_FALSE(store.Effective().fullscreen);
    std::string message;
    const Settings saved = LoadSettings(path, message);
    EXPECT_TRUE(saved.mute);
    EXPECT_TRUE(saved.fullscreen);
    EXPECT_EQ(saved.musicVolume, 40);
}

// Eleven changes (0, 10, ..., 100) are made and the store is destroyed without a Flush call, so
// the last value has to be in the file by the time the destructor returns.
TEST(SettingsStore, ChangesInQuickSuccessionEndWithTheLastOneSaved) {
    TempDir dir;
    const std::string path = dir.File("config/quorbital/settings.ini");
    {
        SettingsStore store(path);
        for (int32_t volume = 0; volume <= 100; volume += 10)
            store.PlayerChange([&](Settings& s) { s.musicVolume = volume; });
    }  // the game ends at once
    std::string message;
    EXPECT_EQ(LoadSettings(path, message).musicVolume, 100);
    // An empty message means the saved file reads back with no problem.
    EXPECT_EQ(message, "");
}

}  // namespace
}  // namespace quorbital::testing
