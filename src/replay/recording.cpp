#include "replay/recording.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "replay/replay_files.h"
#include "runner/replay_commands.h"
#include "runner/runner.h"
#include "storage/file_replace.h"

namespace quorbital {

namespace {

constexpr int32_t kLastGalaxy = 10;

std::string NowText() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::vector<std::string> Comments(const MainForm& form, bool wholeRun) {
    const int32_t galaxy = form.galaxy > kLastGalaxy ? kLastGalaxy : form.galaxy;
    char game[128];
    std::snprintf(game, sizeof game, "%s: galaxy %d, score %d", wholeRun ? "a whole run; its last game" : "one game",
                  galaxy, form.score);
    std::string recorded = "Quorbital replay, recorded ";
    recorded += NowText();
    return {recorded, game, "watch it with: quorbital --replay FILE; check it with: quorbital --timedemo FILE"};
}

bool Save(const std::string& path, const Recorder& recorder, const ReplayStart& start,
          const std::vector<std::string>& comments) {
    if (recorder.Overflowed()) {
        std::fprintf(stderr, "quorbital: the game was too long to keep as a replay\n");
        return false;
    }
    const SaveResult saved = ReplaceFile(path, recorder.Script(start, comments));
    if (!saved.saved)
        std::fprintf(stderr, "quorbital: the replay was not kept: cannot write %s: %s\n", path.c_str(),
                     saved.reason.c_str());
    return saved.saved;
}

// The live loop's events, recorded. A segment is what one file will hold:
// the whole run, or one game: the first from start-up, a later one from the
// tick that chose PLAY IT, each to the menu after its top-20 page.
class LivePump : public EventPump {
public:
    LivePump(MainForm& form, Platform& platform, const RecordingTarget& target)
        : form_(form), platform_(platform), target_(target) {}

    void Start() {
        seedsSeen_ = platform_.SeedsDrawn();
        start_.seed = platform_.FixedSeed();
        start_.TakeTable(form_);
    }

    bool DoEvents() override {
        const bool newGame = platform_.SeedsDrawn() != seedsSeen_;
        seedsSeen_ = platform_.SeedsDrawn();
        if (state_ == State::InGame && BackOnTheMenu()) EndSegment();
        if (newGame) GameStarted();
        if (state_ == State::BetweenGames && target_.file.empty()) {
            // Only the tick about to run is kept: it may be the one that starts the next game.
            recorder_.Clear();
            start_.seed = platform_.FixedSeed();
            start_.TakeVariables(form_);
        }
        recorder_.Boundary(form_);
        if (!platform_.PumpEvents()) {
            End();
            return false;
        }
        const KeySet held = HeldKeys(platform_, true);
        SetScriptedKeys(platform_, held);
        int32_t key = 0;
        while (!form_.programEnded && platform_.NextKeyDown(key)) {
            if (!ScriptKeyName(key)) continue;  // keys the game does not know are not its events
            recorder_.KeyDown(key);
            form_.picDES_KeyDown(key);
        }
        // A game left in the background pauses as if space had been pressed,
        // and its replay pauses there too.
        if (platform_.TakeFocusLost() && form_.PausesInBackground()) {
            recorder_.KeyDown(kKeySpace);
            form_.picDES_KeyDown(kKeySpace);
        }
        recorder_.Tick(held);
        return !form_.programEnded;
    }

    // The run is over: the game being played is kept as it stands.
    void End() {
        if (ended_) return;
        ended_ = true;
        if (state_ == State::InGame || !target_.file.empty()) EndSegment();
    }

private:
    enum class State { FirstSegment, InGame, BetweenGames };

    bool BackOnTheMenu() const {
        return form_.timer1Interval == 0 && form_.timer2Interval != 0 && form_.screenId == kScreenMenu;
    }

    void GameStarted() {
        // Every game gets a seed of its own, noted for the next one in advance.
        const uint32_t next = platform_.FreshSeed();
        if (state_ == State::BetweenGames && target_.file.empty()) {
            // The recording restarts at the tick that chose PLAY IT.
            start_.laterGame = true;
            start_.TakeTable(form_);
            start_.TakePictures(form_);
        }
        state_ = State::InGame;
        platform_.SetFixedSeed(next);
        recorder_.Seed(next);
    }

    void EndSegment() {
        recorder_.Finish(form_);
        const bool wholeRun = !target_.file.empty();
        if (wholeRun) {
            Save(target_.file, recorder_, start_, Comments(form_, true));
        } else {
            SaveGame();
        }
        state_ = State::BetweenGames;
    }

    void SaveGame() {
        std::error_code ignored;
        std::filesystem::create_directories(target_.folder, ignored);
        // A score that entered the table has its row: the replay stays as long as the row does.
        const bool ranked = form_.entryRank > 0 && form_.topScore[form_.entryRank] == form_.score;
        const int32_t galaxy = form_.galaxy > kLastGalaxy ? kLastGalaxy : form_.galaxy;
        const std::filesystem::path folder(target_.folder);
        const long long now = time(nullptr);
        const std::string name =
            ReplayFileName(now, form_.score, galaxy, ranked, NextSerial(target_.folder, now));
        if (Save((folder / name).string(), recorder_, start_, Comments(form_, false)))
            PruneReplays(target_.folder, form_.topScore, form_.topGalaxy);
    }

    MainForm& form_;
    Platform& platform_;
    const RecordingTarget& target_;
    Recorder recorder_;
    ReplayStart start_;
    State state_ = State::FirstSegment;
    int64_t seedsSeen_ = 0;
    bool ended_ = false;
};

}  // namespace

std::string ScriptLineOf(const ScriptCommand& c) {
    const auto n = [&](int i) { return std::to_string(c.numbers[i]); };
    switch (c.op) {
        case ScriptOp::Call: return "call " + c.name;
        case ScriptOp::Timer: return "timer " + n(0);
        case ScriptOp::Obj: return "obj " + n(0) + " " + n(1) + " " + c.name + " " + n(2);
        case ScriptOp::Top: return "top " + n(0) + " " + n(1);
        case ScriptOp::Set: return "set " + c.name + " " + n(0);
        case ScriptOp::Picture: return "picture " + n(0) + " " + n(1);
        case ScriptOp::Seed: return "seed " + n(0);
        default: return "";
    }
}

ScriptRecording::ScriptRecording(Platform& platform, std::string file) : platform_(platform), file_(std::move(file)) {}

void ScriptRecording::Started(MainForm& form) {
    start_.seed = platform_.FixedSeed();
    start_.TakeTable(form);
}

void ScriptRecording::Executed(const ScriptCommand& c) {
    if (c.op == ScriptOp::Seed) {
        recorder_.Seed(static_cast<uint32_t>(c.numbers[0]));
    } else {
        recorder_.Line(ScriptLineOf(c));
    }
}

void ScriptRecording::Finished(MainForm& form) {
    recorder_.Finish(form);
    written_ = Save(file_, recorder_, start_, Comments(form, true));
}

int RunLiveRecorded(MainForm& form, Platform& platform, const RecordingTarget& target) {
    // The seed is chosen here rather than by the game, so the recording knows it.
    platform.SetFixedSeed(platform.FreshSeed());
    if (!StartUp(form, platform)) return form.exitStatus;
    LivePump pump(form, platform, target);
    pump.Start();
    platform.SetScriptedKeys(true);
    form.eventPump = &pump;
    const int status = PlayUntilEnd(form, platform);
    pump.End();
    form.eventPump = nullptr;
    platform.SetScriptedKeys(false);
    return status;
}

}  // namespace quorbital
