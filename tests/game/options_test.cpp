// The command line: options, their values, --help, --version and mistakes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "options.h"

namespace quorbital::testing {
namespace {

struct Parsed {
    OptionsOutcome outcome;
    Options options;
    std::string out, err;
};

// Rewinds first because the parser leaves the stream positioned after what it wrote. It reads in
// 4096-byte chunks until fread returns 0, then closes the file, so each stream can be drained only
// once.
std::string Drain(FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

// Puts the program name in front as argv[0], so the test lists only the real arguments.
// ParseOptions writes to two temporary files in place of stdout and stderr, and both are read back
// into the result.
Parsed Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quorbital");
    Parsed parsed;
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    parsed.outcome = ParseOptions(static_cast<int>(args.size()), args.data(), parsed.options, out, err);
    parsed.out = Drain(out);
    parsed.err = Drain(err);
    return parsed;
}

// Mixes the separate-value and "=value" spellings in one command line. Options that are not given
// keep their defaults: noSound stays false and musicVolume stays kVolumeNotGiven. The second parse
// shows that the volume bounds 0 and 100 are both accepted.
TEST(Options, ValuesAreReadInBothSpellings) {
    const Parsed p = Parse({"--window", "--data", "/d", "--scores=/s/dtt.dat", "--script", "-", "--headless"});
    ASSERT_EQ(p.outcome, OptionsOutcome::kRun) << p.err;
    EXPECT_TRUE(p.options.windowed);
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.dataDir, "/d");
    EXPECT_EQ(p.options.scoresFile, "/s/dtt.dat");
    EXPECT_EQ(p.options.script, "-");
    EXPECT_FALSE(p.options.noSound);
    EXPECT_EQ(p.options.musicVolume, kVolumeNotGiven);
    const Parsed sound = Parse({"--nosound", "--music-volume", "0", "--sound-volume=100"});
    EXPECT_TRUE(sound.options.noSound);
    EXPECT_EQ(sound.options.musicVolume, 0);
    EXPECT_EQ(sound.options.soundVolume, 100);
    EXPECT_EQ(p.err, "");
}

// Whichever of --window and --fullscreen comes later clears the other. A --scale after them leaves
// that choice alone.
TEST(Options, TheLastOfFullScreenAndWindowWins) {
    EXPECT_TRUE(Parse({"--window", "--fullscreen"}).options.fullscreen);
    EXPECT_FALSE(Parse({"--window", "--fullscreen"}).options.windowed);
    EXPECT_TRUE(Parse({"--fullscreen", "--window", "--scale", "pixel"}).options.windowed);
    EXPECT_EQ(Parse({"--scale=smooth"}).options.scale, "smooth");
}

// Each bad command line must give kUsageError and print nothing on stdout. On stderr it must print
// the quoted message prefixed with the program name, and point to "quorbital --help".
TEST(Options, MistakesNameThemselvesAndPointToHelp) {
    struct Case {
        std::vector<const char*> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--fulscreen"}, "unknown option '--fulscreen'"},
        {{"-x"}, "unknown option '-x'"},
        {{"scores.dat"}, "unexpected argument 'scores.dat'"},
        {{"--scores"}, "--scores needs a value (FILE)"},
        {{"--window=yes"}, "--window takes no value"},
        {{"--headless"}, "--headless needs a --script"},
        {{"--music-volume", "101"}, "--music-volume wants a whole number from 0 to 100, not '101'"},
        {{"--sound-volume=-1"}, "--sound-volume wants a whole number from 0 to 100, not '-1'"},
        {{"--sound-volume", "7x"}, "--sound-volume wants a whole number from 0 to 100, not '7x'"},
        {{"--nosound=1"}, "--nosound takes no value"},
        {{"--scale", "blurry"}, "--scale must be sharp, pixel or smooth, not 'blurry'"},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.args);
        SCOPED_TRACE(c.says);
        EXPECT_EQ(p.outcome, OptionsOutcome::kUsageError);
        // Uses find rather than equality, so stderr may hold more text around the message.
        EXPECT_NE(p.err.find("quorbital: " + c.says), std::string::npos) << p.err;
        EXPECT_NE(p.err.find("quorbital --help"), std::string::npos) << p.err;
        EXPECT_EQ(p.out, "");
    }
}

// --help comes after a valid option and before an unknown one. kDone with an empty stderr shows
// that the later unknown option causes no error. The loop runs once for each spelling of help.
TEST(Options, HelpListsEveryOptionAndKey) {
    for (const char* spelling : {"--help", "-h"}) {
        const Parsed p = Parse({"--window", spelling, "--bogus-after-help"});
        EXPECT_EQ(p.outcome, OptionsOutcome::kDone);
        EXPECT_EQ(p.err, "");
        // Each option is checked with its value placeholder, such as "--data DIR". Keyboard and
        // gamepad keys are listed too.
        for (const char* word : {"--window", "--fullscreen", "--scale MODE", "--data DIR", "--scores FILE", "--script FILE", "--headless", "--help",
                                 "--version", "left / right", "up / down", "Ctrl", "space", "Enter", "Esc",
                                 "Backspace", "--nosound", "--music-volume N", "--sound-volume N", "F7 / F8", "F9", "F11", "F12", "Gamepad", "left stick", "right trigger", "Start", "Back"})
            EXPECT_NE(p.out.find(word), std::string::npos) << word << " is missing from\n" << p.out;
    }
}

// Compares the whole output exactly: the name, a space, the version and one newline.
// QUORBITAL_VERSION_TESTED must be a string literal for the literal concatenation to compile.
TEST(Options, VersionNamesTheGame) {
    const Parsed p = Parse({"--version"});
    EXPECT_EQ(p.outcome, OptionsOutcome::kDone);
    EXPECT_EQ(p.out, "quorbital " QUORBITAL_VERSION_TESTED "\n");
}

}  // namespace
}  // namespace quorbital::testing
