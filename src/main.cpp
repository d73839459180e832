// quorbital: the game.
//
//   quorbital [--fullscreen | --window] [--scale MODE] [--data DIR] [--scores FILE]
//   quorbital --headless --script FILE [--data DIR] [--scores FILE]
//
// Without --headless a script is replayed in a real window in real time.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main_form.h"
#include "platform/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "runner/runner.h"
#include "runner/script.h"
#include "runner/script_runner.h"
#include "storage/data_location.h"
#include "storage/scores_location.h"
#include "storage/settings_file.h"

namespace {

constexpr int kUsageError = 2;

struct Options {
    bool headless = false;
    bool fullscreen = false;  // --fullscreen
    bool windowed = false;    // --window
    std::string scale;
    std::string script;
    std::string dataDir;
    std::string scoresFile;
};

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: quorbital [--fullscreen | --window] [--scale MODE] [--data DIR] [--scores FILE]\n"
                 "       quorbital --headless --script FILE [--data DIR] [--scores FILE]\n"
                 "  --fullscreen   start in full screen (Alt+Enter or F11 switches)\n"
                 "  --window       start in a window\n"
                 "  --scale MODE   sharp (default), pixel (whole factors) or smooth\n"
                 "  --headless     no window, no sound, simulated clock (needs --script)\n"
                 "  --script FILE  run the game from a script ('-' reads standard input)\n"
                 "  --data DIR     the game's data folder (default: DATA beside the program, else the installed one)\n"
                 "  --scores FILE  the top-20 file to use\n");
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--headless") o.headless = true;
        else if (arg == "--window") o.windowed = true, o.fullscreen = false;
        else if (arg == "--fullscreen") o.fullscreen = true, o.windowed = false;
        else if (arg == "--scale") { if (!value(o.scale)) return false; }
        else if (arg == "--script") { if (!value(o.script)) return false; }
        else if (arg == "--data") { if (!value(o.dataDir)) return false; }
        else if (arg == "--scores") { if (!value(o.scoresFile)) return false; }
        else if (arg == "--help" || arg == "-h") { Usage(stdout); std::exit(0); }
        else {
            std::fprintf(stderr, "quorbital: unknown option '%s'\n", arg.c_str());
            return false;
        }
    }
    quorbital::ScaleMode ignored;
    if (!o.scale.empty() && !quorbital::ParseScaleMode(o.scale, ignored)) {
        std::fprintf(stderr, "quorbital: --scale must be sharp, pixel or smooth, not '%s'\n", o.scale.c_str());
        return false;
    }
    if (o.headless && o.script.empty()) {
        std::fprintf(stderr, "quorbital: --headless needs a --script to run\n");
        return false;
    }
    return true;
}

// The command line wins over the settings file for this run.
void ApplyCommandLine(const Options& o, quorbital::Settings& settings) {
    if (o.fullscreen) settings.fullscreen = true;
    if (o.windowed) settings.fullscreen = false;
    if (!o.scale.empty()) quorbital::ParseScaleMode(o.scale, settings.scale);
}

bool LoadScript(const std::string& file, quorbital::Script& script) {
    std::string source;
    if (file == "-") {
        source.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "quorbital: cannot read the script %s\n", file.c_str());
            return false;
        }
        source.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string error;
    if (!quorbital::ParseScript(source, script, error)) {
        std::fprintf(stderr, "quorbital: %s: %s\n", file == "-" ? "standard input" : file.c_str(), error.c_str());
        return false;
    }
    return true;
}

// A player who started the game from the desktop's menu sees no terminal,
// so outside headless runs the message also comes in a box.
int ReportMissingData(const std::vector<std::string>& looked, bool headless) {
    const std::string message = quorbital::MissingDataMessage(looked);
    if (headless) std::fprintf(stderr, "quorbital: %s\n", message.c_str());
    else quorbital::SdlPlatform(quorbital::SdlOptions{}).ShowMessage("Quorbital", message.c_str(), quorbital::MessageIcon::Critical);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Usage(stderr);
        return kUsageError;
    }
    quorbital::Script script;
    if (!options.script.empty() && !LoadScript(options.script, script)) return kUsageError;

    quorbital::GamePaths paths;
    std::vector<std::string> looked;
    paths.dataDir = quorbital::FindDataFolder(
        {options.dataDir, quorbital::ProgramFolder(), QUORBITAL_DATA_FROM_PROGRAM, std::getenv("XDG_DATA_DIRS")}, looked);
    if (paths.dataDir.empty()) return ReportMissingData(looked, options.headless);
    paths.scoresFile = options.scoresFile.empty() ? quorbital::DefaultScoresFile(paths.dataDir) : options.scoresFile;

    // Scripted headless runs leave the player's settings alone.
    quorbital::SettingsStore settings(options.headless ? std::string() : quorbital::DefaultSettingsFile());
    ApplyCommandLine(options, settings.Overrides());

    std::unique_ptr<quorbital::Platform> platform;
    if (options.headless) {
        platform = std::make_unique<quorbital::HeadlessPlatform>();
    } else {
        auto sdl = std::make_unique<quorbital::SdlPlatform>(quorbital::SdlOptions{&settings});
        if (!sdl->Start()) return 1;
        platform = std::move(sdl);
    }
    // The game's state is large; it lives on the heap, once, for the whole run.
    auto form = std::make_unique<quorbital::MainForm>(*platform, paths);
    if (!options.script.empty()) return quorbital::RunScript(*form, *platform, script, stdout);
    return quorbital::RunLive(*form, *platform);
}
