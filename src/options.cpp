/*
 * Reads the command line against one table of options. Each entry gives the option's name, whether
 * it takes a value, its help text and a function that stores the value into Options or returns
 * what is wrong. ParseOptions walks argv: it splits "--name=value", looks the name up, takes the
 * value inline or from the next argument, and calls the entry's function. The first problem ends
 * parsing with a usage error. PrintHelp builds its text from the same table, so a new entry shows
 * up in both places.
 */
#include "options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "storage/settings_file.h"

#ifndef QUORBITAL_VERSION
// Printed by --version; a build that does not define it reports "unknown".
#define QUORBITAL_VERSION "unknown"
#endif

namespace quorbital {

namespace {

constexpr size_t kHelpIndent = 22;  // where the options' descriptions start

// A volume in percent, as the command line gives it.
std::string ReadVolume(const char* text, int& volume) {
    char* end = nullptr;
    // strtol sets errno only on overflow, so a value left over from earlier would otherwise reject
    // a good number.
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    // Rejects empty text, trailing characters ("50%" stops at '%'), overflow, and numbers outside
    // 0..kVolumeMax, for example "150".
    if (*text == '\0' || *end != '\0' || errno != 0 || number < 0 || number > kVolumeMax)
        return std::string("wants a whole number from 0 to 100, not '") + text + "'";
    // After the range check the number fits an int.
    volume = static_cast<int>(number);
    return "";
}

// One option: its name, the name of its value (nullptr when it takes none),
// its line in --help, and what it does. apply returns "" or what is wrong.
struct OptionEntry {
    const char* name;
    const char* value;
    const char* help;
    // Null for --help and --version, which ParseOptions handles by name before it would call
    // apply.
    std::string (*apply)(Options& options, const char* value);
};

// The entries' order is the order of the options in --help.
const OptionEntry kOptions[] = {
    {"--fullscreen", nullptr, "start in full screen (Alt+Enter or F11 switches)",
     [](Options& o, const char*) { o.fullscreen = true, o.windowed = false; return std::string(); }},
    {"--window", nullptr, "start in a window",
     [](Options& o, const char*) { o.windowed = true, o.fullscreen = false; return std::string(); }},
    {"--scale", "MODE", "sharp (default), pixel (whole factors) or smooth",
     [](Options& o, const char* v) {
         // This only checks the mode; the text is kept and parsed again when it is applied to the
         // settings.
         ScaleMode ignored;
         if (!ParseScaleMode(v, ignored)) return std::string("must be sharp, pixel or smooth, not '") + v + "'";
         o.scale = v;
         return std::string();
     }},
    {"--nosound", nullptr, "play without sound or music; no audio device is opened",
     [](Options& o, const char*) { o.noSound = true; return std::string(); }},
    {"--music-volume", "N", "music volume, 0 to 100 (F7 / F8 change it while playing)",
     [](Options& o, const char* v) { return ReadVolume(v, o.musicVolume); }},
    {"--sound-volume", "N", "sound-effect volume, 0 to 100",
     [](Options& o, const char* v) { return ReadVolume(v, o.soundVolume); }},
    {"--data", "DIR", "the game's data folder (default: DATA beside the program,\nelse the installed one)",
     [](Options& o, const char* v) { o.dataDir = v; return std::string(); }},
    {"--scores", "FILE", "the top-20 file to use\n(default: ~/.local/share/quorbital/dtt.dat)",
     [](Options& o, const char* v) { o.scoresFile = v; return std::string(); }},
    {"--script", "FILE", "run the game from a script ('-' reads standard input)",
     [](Options& o, const char* v) { o.script = v; return std::string(); }},
    {"--record", "FILE", "record the run to FILE (without it, every game played\nis kept in ~/.local/share/quorbital/replays)",
     [](Options& o, const char* v) { o.record = v; return std::string(); }},
    {"--replay", "FILE|best", "watch a replay in the window: Esc leaves, space pauses,\n+ and - change the speed; 'best': the top entry's",
     [](Options& o, const char* v) { o.replay = v; return std::string(); }},
    {"--timedemo", "FILE", "run a replay as fast as it goes and print its timings\n(headless; with --window it is shown too)",
     [](Options& o, const char* v) { o.timedemo = v; return std::string(); }},
    {"--headless", nullptr, "no window, no sound, simulated clock (needs --script)",
     [](Options& o, const char*) { o.headless = true; return std::string(); }},
    {"--renderer", "WHICH", "auto (default), accelerated or software: how frames reach\nthe screen; auto takes the software one where OpenGL\nitself runs on the processor",
     [](Options& o, const char* v) {
         // Unlike --scale, the choice is parsed straight into the options.
         if (!ParseRendererChoice(v, o.renderer)) return std::string("must be auto, accelerated or software, not '") + v + "'";
         return std::string();
     }},
    {"--stats", nullptr, "on exit, print the game's pace and CPU time on standard error",
     [](Options& o, const char*) { o.stats = true; return std::string(); }},
    {"--help", nullptr, "show this help and end", nullptr},
    {"--version", nullptr, "show the game's version and end", nullptr},
};

// Keys, as the game reads them, and the gamepad buttons that stand for them.
constexpr const char* kKeysHelp =
    "Keys:\n"
    "  left / right        turn the ship\n"
    "  up / down           thrust forward / reverse; on the menu, move the box\n"
    "  Ctrl                fire\n"
    "  space               pause and resume; on the menus and pages, select\n"
    "  Enter               select; confirm your name in the top 20\n"
    "  Esc                 in play, end the game at once, paused or not: its score is\n"
    "                      lost; on a page, back to the menu; on the main menu, quit\n"
    "  A-Z, 0-9, space     type your name; Backspace deletes\n"
    "  Alt+Enter, F11      full screen or window\n"
    "  F12                 save a screenshot in ~/Pictures/quorbital/\n"
    "  F7 / F8             lower / raise the volume of music and effects by 10 %\n"
    "  F9                  sound off and on\n"
    "\n"
    "Gamepad (any number of pads, plugged in at any time; they act as one):\n"
    "  left stick, d-pad   turn and thrust, as the arrow keys; on the menu, move the box\n"
    "  A, right trigger    fire (Ctrl); on the menus A selects\n"
    "  Start               pause and resume (space); confirm your name (Enter)\n"
    "  Back, B             Esc\n"
    "  name entry          up / down choose the character under the cursor (A-Z, 0-9,\n"
    "                      space); right or A takes it and moves on; B or left deletes\n";

// Needs an exact match, so an abbreviated name such as "--full" is an unknown option.
const OptionEntry* FindOption(std::string_view name) {
    for (const OptionEntry& entry : kOptions)
        if (name == entry.name) return &entry;
    return nullptr;
}

void Complain(FILE* err, const std::string& what) {
    std::fprintf(err, "quorbital: %s\nTry 'quorbital --help' for the options.\n", what.c_str());
}

}  // namespace

void PrintHelp(FILE* out) {
    std::fprintf(out,
                 "Usage: quorbital [OPTION]...\n"
                 "       quorbital --headless --script FILE [OPTION]...\n"
                 "A single-player arcade space shooter. Without --headless a script is\n"
                 "replayed in a real window in real time.\n\nOptions:\n");
    for (const OptionEntry& entry : kOptions) {
        std::string left = entry.name;
        if (entry.value) left += std::string(" ") + entry.value;
        std::string help = entry.help;  // continuation lines line up under the first
        for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, kHelpIndent, ' ');
        // Two spaces and a name padded to 20 make the 22 of kHelpIndent. A name plus its value
        // longer than 20 pushes that first line's text right, while continuation lines stay at 22.
        std::fprintf(out, "  %-20s%s\n", left.c_str(), help.c_str());
    }
    std::fprintf(out, "\n%s", kKeysHelp);
}

OptionsOutcome ParseOptions(int argc, const char* const* argv, Options& options, FILE* out, FILE* err) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string inlineValue;
        bool hasInlineValue = false;
        // Only arguments starting with "--" are split, at the first '='. So "--data=a=b" gives the
        // value "a=b", and "-h=1" is looked up whole and is unknown.
        if (const size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = std::string(arg.substr(equals + 1));
            hasInlineValue = true;
            arg = arg.substr(0, equals);
        }
        // "-h" is the only short form.
        if (arg == "-h") arg = "--help";
        const OptionEntry* entry = FindOption(arg);
        if (!entry) {
            // The message quotes the whole argument, including any "=value". Anything not starting
            // with '-' is a bare argument, and those are always rejected.
            Complain(err, (arg.starts_with("-") ? "unknown option '" : "unexpected argument '") + std::string(argv[i]) +
                              "'");
            return OptionsOutcome::kUsageError;
        }
        // A flag given a value, such as "--stats=1", is refused rather than ignored.
        if (!entry->value && hasInlineValue) {
            Complain(err, std::string(entry->name) + " takes no value");
            return OptionsOutcome::kUsageError;
        }
        if (arg == "--help") {
            PrintHelp(out);
            return OptionsOutcome::kDone;
        }
        if (arg == "--version") {
            std::fprintf(out, "quorbital %s\n", QUORBITAL_VERSION);
            return OptionsOutcome::kDone;
        }
        const char* value = nullptr;
        if (entry->value) {
            if (hasInlineValue) {
                // inlineValue lives until this pass of the loop ends, so the pointer stays valid
                // through the apply call below.
                value = inlineValue.c_str();
            } else if (i + 1 < argc) {
                // The next argument is taken even when it looks like an option: "--data --stats"
                // sets the data folder to "--stats".
                value = argv[++i];
            } else {
                Complain(err, std::string(entry->name) + " needs a value (" + entry->value + ")");
                return OptionsOutcome::kUsageError;
            }
        }
        // The entry's message is prefixed with the option's name, giving for example
        // "--music-volume wants a whole number from 0 to 100, not '150'".
        if (const std::string problem = entry->apply(options, value); !problem.empty()) {
            Complain(err, std::string(entry->name) + " " + problem);
            return OptionsOutcome::kUsageError;
        }
    }
    // Checked only after every argument has been read, so the order of --headless and --script
    // does not matter.
    if (options.headless && options.script.empty()) {
        Complain(err, "--headless needs a --script to run");
        return OptionsOutcome::kUsageError;
    }
    return OptionsOutcome::kRun;
}

}  // namespace quorbital
