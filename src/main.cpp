// quorbital: the game. The options are in options.cpp (quorbital --help).
//
// Without --headless a script is replayed in a real window in real time.
// Every game played is recorded (see replay/).
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "main_form.h"
#include "options.h"
#include "platform/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "runner/runner.h"
#include "runner/script.h"
#include "runner/script_file.h"
#include "runner/script_runner.h"
#include "replay/paced_platform.h"
#include "replay/recording.h"
#include "replay/viewing.h"
#include "replay/replay_files.h"
#include "storage/data_location.h"
#include "storage/scores_location.h"
#include "storage/settings_file.h"

namespace {

constexpr int kUsageError = 2;

// The command line wins over the settings file for this run.
void ApplyCommandLine(const quorbital::Options& o, quorbital::Settings& settings) {
    if (o.fullscreen) settings.fullscreen = true;
    if (o.windowed) settings.fullscreen = false;
    if (!o.scale.empty()) quorbital::ParseScaleMode(o.scale, settings.scale);
    if (o.musicVolume != quorbital::kVolumeNotGiven) settings.musicVolume = o.musicVolume;
    if (o.soundVolume != quorbital::kVolumeNotGiven) settings.soundVolume = o.soundVolume;
}

bool LoadScript(const std::string& file, quorbital::Script& script) {
    std::string error;
    if (quorbital::LoadScriptFile(file, script, error)) return true;
    std::fprintf(stderr, "quorbital: %s\n", error.c_str());
    return false;
}

// A player who started the game from the desktop's menu sees no terminal,
// so outside headless runs the message also comes in a box.
int ReportMissingData(const std::vector<std::string>& looked, bool headless) {
    const std::string message = quorbital::MissingDataMessage(looked);
    if (headless) std::fprintf(stderr, "quorbital: %s\n", message.c_str());
    else quorbital::SdlPlatform(quorbital::SdlOptions{}).ShowMessage("Quorbital", message.c_str(), quorbital::MessageIcon::Critical);
    return 1;
}

// A replay may come from anyone: watching or timing it never writes a
// picture to a path the replay names. Recorded games hold no `shot` lines.
void DropShots(quorbital::Script& script, const std::string& file) {
    auto& commands = script.commands;
    const auto shot = [](const quorbital::ScriptCommand& c) { return c.op == quorbital::ScriptOp::Shot; };
    const auto dropped = std::count_if(commands.begin(), commands.end(), shot);
    if (dropped == 0) return;
    commands.erase(std::remove_if(commands.begin(), commands.end(), shot), commands.end());
    std::fprintf(stderr, "quorbital: %s: %ld 'shot' line(s) ignored, a replay writes no pictures\n", file.c_str(),
                 static_cast<long>(dropped));
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit must not kill the game in the middle of a save: the
    // write fails instead, and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
    quorbital::Options options;
    switch (quorbital::ParseOptions(argc, argv, options, stdout, stderr)) {
        case quorbital::OptionsOutcome::kRun: break;
        case quorbital::OptionsOutcome::kDone: return 0;
        case quorbital::OptionsOutcome::kUsageError: return kUsageError;
    }
    quorbital::Script script;
    if (!options.script.empty() && !LoadScript(options.script, script)) return kUsageError;

    quorbital::GamePaths paths;
    std::vector<std::string> looked;
    paths.dataDir = quorbital::FindDataFolder(
        {options.dataDir, quorbital::ProgramFolder(), QUORBITAL_DATA_FROM_PROGRAM, std::getenv("XDG_DATA_DIRS")}, looked);
    if (paths.dataDir.empty()) return ReportMissingData(looked, options.headless);
    paths.scoresFile = options.scoresFile.empty() ? quorbital::DefaultScoresFile(paths.dataDir) : options.scoresFile;

    // A replay to watch or to time is played as a script.
    const bool timedemo = !options.timedemo.empty();
    const bool replay = timedemo || !options.replay.empty();
    if (replay) {
        std::string file = timedemo ? options.timedemo : options.replay;
        if (file == "best" && (file = quorbital::BestReplayFile(paths.scoresFile)).empty()) return 1;
        if (!LoadScript(file, script)) return kUsageError;
        DropShots(script, file);
        options.script = file;
        options.headless = timedemo && !options.windowed;
    }

    // Scripted headless runs leave the player's settings alone.
    quorbital::SettingsStore settings(options.headless ? std::string() : quorbital::DefaultSettingsFile());
    ApplyCommandLine(options, settings.Overrides());

    std::unique_ptr<quorbital::Platform> platform;
    quorbital::SdlPlatform* screen = nullptr;  // for the renderer's name in --stats
    if (options.headless) {
        platform = std::make_unique<quorbital::HeadlessPlatform>();
    } else {
        const std::string icon = paths.dataDir + "/icons/quorbital-64.png";
        auto sdl = std::make_unique<quorbital::SdlPlatform>(
            quorbital::SdlOptions{&settings, icon, options.noSound, options.renderer});
        if (!sdl->Start()) return 1;
        screen = sdl.get();
        platform = std::move(sdl);
    }
    // A replay runs on the game's clock made faster, slower or unpaced.
    std::unique_ptr<quorbital::PacedPlatform> paced;
    if (replay)
        paced = std::make_unique<quorbital::PacedPlatform>(
            *platform, timedemo ? quorbital::PacedPlatform::Pace::Unpaced : quorbital::PacedPlatform::Pace::Scaled);
    quorbital::Platform& gamePlatform = paced ? *paced : *platform;
    std::unique_ptr<quorbital::PaceStats> pace;
    if (options.stats) {
        pace = std::make_unique<quorbital::PaceStats>(gamePlatform.ClockFrequency());
        gamePlatform.SetPaceStats(pace.get());
    }
    // The game's state is large; it lives on the heap, once, for the whole run.
    auto form = std::make_unique<quorbital::MainForm>(gamePlatform, paths);
    const int status = [&] {
        if (paced) return quorbital::WatchOrTime(*form, *paced, script, timedemo, !options.headless);
        if (!options.script.empty()) {
            if (options.record.empty()) return quorbital::RunScript(*form, *platform, script, stdout);
            quorbital::ScriptRecording recording(*platform, options.record);
            return quorbital::RunScript(*form, *platform, script, stdout, &recording);
        }
        const quorbital::RecordingTarget target{options.record, quorbital::ReplaysFolder()};
        if (target.file.empty() && target.folder.empty()) return quorbital::RunLive(*form, *platform);
        return quorbital::RunLiveRecorded(*form, *platform, target);
    }();
    if (pace) std::fprintf(stderr, "quorbital: %s\n", pace->Report(screen ? screen->RendererName() : nullptr).c_str());
    return status;
}
