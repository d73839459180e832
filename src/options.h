// The command line: the options, their checks, --help and --version.
//
// To add an option, add a field here and one line to the table in
// options.cpp; --help lists it from there.
#pragma once

#include <cstdio>
#include <string>

#include "platform/renderer_choice.h"

namespace quorbital {

constexpr int kVolumeNotGiven = -1;

struct Options {
    bool headless = false;
    bool fullscreen = false;  // --fullscreen
    bool windowed = false;    // --window
    std::string scale;        // sharp, pixel or smooth when given
    bool noSound = false;     // --nosound: no audio device at all
    int musicVolume = kVolumeNotGiven;  // 0-100 when given
    int soundVolume = kVolumeNotGiven;
    std::string script;
    std::string dataDir;
    std::string scoresFile;
    std::string record;    // --record FILE
    std::string replay;    // --replay FILE or best
    std::string timedemo;  // --timedemo FILE
    RendererChoice renderer = RendererChoice::Auto;
    bool stats = false;  // print the pace on exit
};

enum class OptionsOutcome {
    kRun,         // start the game with the options read
    kDone,        // --help or --version has been answered; end with success
    kUsageError,  // a message is on err; end with the usage-error status
};

// Reads argv (both "--name value" and "--name=value"). Help and version go to
// out, one-line complaints to err.
OptionsOutcome ParseOptions(int argc, const char* const* argv, Options& options, FILE* out, FILE* err);

// The whole --help text: options, keyboard and gamepad.
void PrintHelp(FILE* out);

}  // namespace quorbital
