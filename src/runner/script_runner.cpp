#include "runner/script_runner.h"

#include <string>
#include <utility>
#include <vector>

#include "render/png_file.h"
#include "replay/private_scores.h"
#include "replay/state_hash.h"
#include "runner/dump.h"
#include "runner/runner.h"
#include "runner/script_variables.h"

namespace quorbital {

namespace {

// True when a `shot` comes from command `from` on before any tick runs.
bool ShotBeforeNextTick(const Script& script, size_t from) {
    for (size_t i = from; i < script.commands.size(); ++i) {
        const ScriptCommand& c = script.commands[i];
        if (c.op == ScriptOp::Shot) return true;
        if (c.op == ScriptOp::Tick && c.numbers[0] > 0) return false;
    }
    return false;
}

class ScriptRunner : public EventPump {
public:
    ScriptRunner(MainForm& form, Platform& platform, const Script& script, FILE* out, ScriptRunWatcher& watcher)
        : form_(form), platform_(platform), script_(script), out_(out), watcher_(watcher) {}

    // Runs the script's commands up to its next tick and lets the key events
    // through; false when the script has ended or the program has quit.
    bool DoEvents() override {
        for (int32_t key : tapped_) platform_.SetScriptedKey(key, false);
        tapped_.clear();
        watcher_.Boundary(form_);
        while (ticksLeft_ == 0) {
            if (failure_ != 0 || form_.programEnded || next_ >= script_.commands.size()) return false;
            Execute(script_.commands[next_++]);
        }
        if (failure_ != 0) return false;
        --ticksLeft_;
        ++tickCount_;
        // Copying every frame shown would cost a quarter of a tick; only the
        // last tick before a `shot` keeps what it shows.
        platform_.KeepFrames(ticksLeft_ == 0 && ShotBeforeNextTick(script_, next_));
        for (int32_t key : events_) {
            if (form_.programEnded) break;
            watcher_.KeyDown(key);
            form_.picDES_KeyDown(key);
        }
        events_.clear();
        // A replay in a window keeps answering the system, and ends as live
        // play does when the window is closed or the system asks it to.
        if (!platform_.PumpEvents() || !watcher_.KeepGoing(form_)) {
            left_ = true;  // the viewer left: the checks still ahead are not a failure
            form_.Unload();
        }
        watcher_.TickStarts(form_);
        return !form_.programEnded;
    }

    // After the run: the checks the script still holds for the tick it ended
    // on; a check for a later tick means the game ended too early.
    void CheckTheEnd() {
        if (left_) return;
        for (; failure_ == 0 && next_ < script_.commands.size(); ++next_) {
            const ScriptCommand& c = script_.commands[next_];
            if (c.op == ScriptOp::Tick) ticksLeft_ += c.numbers[0];
            if (c.op == ScriptOp::Check) Check(c);
        }
    }
    // 0, or the exit status of a run the script could not go on with.
    int Failure() const { return failure_; }

private:
    void Execute(const ScriptCommand& c);
    void ExecuteCommand(const ScriptCommand& c);
    void SetObjectField(int32_t t, int32_t i, const std::string& field, int32_t v);
    int64_t ObjectField(int32_t t, int32_t i, const std::string& field) const;
    bool ObjectsAreSound();
    void Fail(int status, int lineNumber, const std::string& problem);
    void Call(const std::string& name);
    void Check(const ScriptCommand& c);
    void Shot(const ScriptCommand& c);

    MainForm& form_;
    Platform& platform_;
    const Script& script_;
    FILE* out_;
    ScriptRunWatcher& watcher_;
    int failure_ = 0;
    bool left_ = false;
    int64_t lastMatched_ = 0;  // the tick of the last check that passed
    size_t next_ = 0;
    int64_t ticksLeft_ = 0;
    int64_t tickCount_ = 0;
    std::vector<int32_t> events_;  // key-downs for the handler before the next tick
    std::vector<int32_t> tapped_;  // keys to release after the next tick
    // The objects the script has set since the game last ran, with the line
    // that last set each.
    std::vector<std::pair<int32_t, int32_t>> touched_;
    int touchedLine_[kTypeCount][kInstanceCount] = {};
};

constexpr int kMalformedScript = 2;
constexpr int kShotFailed = 1;
constexpr const char* kFieldNames[] = {"active", "x",  "y",     "frame", "frameStep", "vx",
                                       "vy",     "scale", "sheet", "hits", "wrapped"};

void ScriptRunner::Fail(int status, int lineNumber, const std::string& problem) {
    std::fprintf(stderr, "quorbital: line %d: %s\n", lineNumber, problem.c_str());
    failure_ = status;
}

// Fields are set one at a time, so an object is checked whole once the game
// is about to run: a star switched on keeps the speed 0 it was never given.
bool ScriptRunner::ObjectsAreSound() {
    for (const auto& [t, i] : touched_) {
        const int line = touchedLine_[t][i];
        touchedLine_[t][i] = 0;
        if (form_.objActive[t][i] == kFalse || failure_ != 0) continue;
        for (const char* field : kFieldNames) {
            const std::string problem = ObjectFieldProblem(t, field, ObjectField(t, i, field));
            if (problem.empty()) continue;
            Fail(kMalformedScript, line,
                 "object " + std::to_string(t) + " " + std::to_string(i) + " cannot move: " + problem);
            break;
        }
    }
    touched_.clear();
    return failure_ == 0;
}

void ScriptRunner::Execute(const ScriptCommand& c) {
    ExecuteCommand(c);
    switch (c.op) {
        case ScriptOp::Seed:
        case ScriptOp::Call:
        case ScriptOp::Timer:
        case ScriptOp::Obj:
        case ScriptOp::Top:
        case ScriptOp::Set:
        case ScriptOp::Picture: watcher_.Executed(c); break;
        default: break;
    }
}

void ScriptRunner::ExecuteCommand(const ScriptCommand& c) {
    const auto value = static_cast<int32_t>(c.numbers[0]);
    switch (c.op) {
        case ScriptOp::Seed: platform_.SetFixedSeed(static_cast<uint32_t>(c.numbers[0])); break;
        case ScriptOp::Down:
        case ScriptOp::Tap:
            for (int32_t key : c.keys) {
                platform_.SetScriptedKey(key, true);
                events_.push_back(key);
                if (c.op == ScriptOp::Tap) tapped_.push_back(key);
            }
            break;
        case ScriptOp::Up:
            for (int32_t key : c.keys) platform_.SetScriptedKey(key, false);
            break;
        case ScriptOp::Hold:
            for (int32_t key : c.keys) platform_.SetScriptedKey(key, true);
            break;
        case ScriptOp::Check: Check(c); break;
        case ScriptOp::Table: break;  // the run's own top-20 file holds the rows from the start
        case ScriptOp::Picture:
            form_.ReplaceSheetPicture(static_cast<int32_t>(c.numbers[0]), static_cast<int32_t>(c.numbers[1]));
            break;
        case ScriptOp::Tick:
            if (ObjectsAreSound()) ticksLeft_ = c.numbers[0];
            break;
        case ScriptOp::Call:
            if (ObjectsAreSound()) Call(c.name);
            break;
        case ScriptOp::Timer:
            form_.timer1Interval = value == 1 ? 1 : 0;
            form_.timer2Interval = value == 2 ? 1 : 0;
            form_.timer3Interval = value == 3 ? 1 : 0;
            break;
        case ScriptOp::Obj: {
            const auto t = value, i = static_cast<int32_t>(c.numbers[1]);
            SetObjectField(t, i, c.name, static_cast<int32_t>(c.numbers[2]));
            if (touchedLine_[t][i] == 0) touched_.emplace_back(t, i);
            touchedLine_[t][i] = c.lineNumber;
            break;
        }
        case ScriptOp::Top: form_.typeTop[value] = static_cast<int32_t>(c.numbers[1]); break;
        case ScriptOp::Set: {
            const ScriptVariable* v = FindScriptVariable(c.name);
            if (v->number) form_.*(v->number) = value;
            if (v->flag) form_.*(v->flag) = static_cast<Flag>(value);
            break;
        }
        case ScriptOp::Dump:
            std::fprintf(out_, "%s\n", DumpState(form_, tickCount_).c_str());
            std::fflush(out_);
            break;
        case ScriptOp::Shot: Shot(c); break;
    }
}

void ScriptRunner::Shot(const ScriptCommand& c) {
    // What the player sees: the frame last shown (moving things are erased
    // again after it), or the play surface before any frame.
    const Surface& frame = platform_.LastFrame().pixels.empty() ? form_.picDES : platform_.LastFrame();
    RgbPicture picture{frame.width, frame.height, {}};
    picture.rgb.reserve(frame.pixels.size() * 3);
    for (uint16_t v : frame.pixels) {
        const Colour colour = ColourFrom565(v);
        picture.rgb.push_back(static_cast<uint8_t>(colour & 0xFF));
        picture.rgb.push_back(static_cast<uint8_t>((colour >> 8) & 0xFF));
        picture.rgb.push_back(static_cast<uint8_t>((colour >> 16) & 0xFF));
    }
    std::string error;
    if (!WritePng(c.name, picture, error)) Fail(kShotFailed, c.lineNumber, "cannot write " + c.name + ": " + error);
}

void ScriptRunner::Check(const ScriptCommand& c) {
    const int64_t tick = c.numbers[0];
    if (tick != tickCount_ || ticksLeft_ != 0) {
        std::fprintf(stderr, "quorbital: line %d: the game ended at tick %lld, before the check at tick %lld\n",
                     c.lineNumber, static_cast<long long>(tickCount_), static_cast<long long>(tick));
        failure_ = kCheckFailed;
        return;
    }
    const uint64_t actual = StateHash(form_);
    const int group = FirstDifferingGroup(static_cast<uint64_t>(c.numbers[1]), actual);
    if (group < 0) {
        lastMatched_ = tick;
        return;
    }
    std::fprintf(stderr,
                 "quorbital: line %d: the game differs from the recording at tick %lld (it still matched at "
                 "tick %lld): %s differ\n",
                 c.lineNumber, static_cast<long long>(tick), static_cast<long long>(lastMatched_),
                 StateGroupName(static_cast<StateGroup>(group)));
    failure_ = kCheckFailed;
}

void ScriptRunner::SetObjectField(int32_t t, int32_t i, const std::string& field, int32_t v) {
    MainForm& f = form_;
    if (field == "active") f.objActive[t][i] = static_cast<Flag>(v);
    else if (field == "x") f.objX[t][i] = v;
    else if (field == "y") f.objY[t][i] = v;
    else if (field == "frame") f.objFrame[t][i] = v;
    else if (field == "frameStep") f.objFrameStep[t][i] = v;
    else if (field == "vx") f.objVX[t][i] = v;
    else if (field == "vy") f.objVY[t][i] = v;
    else if (field == "scale") f.objScale[t][i] = v;
    else if (field == "sheet") f.objSheet[t][i] = v;
    else if (field == "hits") f.objHits[t][i] = v;
    else if (field == "wrapped") f.objWrapped[t][i] = static_cast<Flag>(v);
}

int64_t ScriptRunner::ObjectField(int32_t t, int32_t i, const std::string& field) const {
    const MainForm& f = form_;
    if (field == "active") return f.objActive[t][i];
    if (field == "x") return f.objX[t][i];
    if (field == "y") return f.objY[t][i];
    if (field == "frame") return f.objFrame[t][i];
    if (field == "frameStep") return f.objFrameStep[t][i];
    if (field == "vx") return f.objVX[t][i];
    if (field == "vy") return f.objVY[t][i];
    if (field == "scale") return f.objScale[t][i];
    if (field == "sheet") return f.objSheet[t][i];
    if (field == "hits") return f.objHits[t][i];
    return f.objWrapped[t][i];
}

void ScriptRunner::Call(const std::string& name) {
    MainForm& f = form_;
    if (name == "NewGame") f.NewGame();
    else if (name == "StartGalaxy") f.StartGalaxy();
    else if (name == "EndGame") f.EndGame();
    else if (name == "ShowTop20") f.ShowTop20();
    else if (name == "ReadTop20") f.ReadTop20();
    else if (name == "WriteTop20") {
        const SaveResult saved = f.WriteTop20();
        if (!saved.saved)
            std::fprintf(stderr, "quorbital: could not write %s: %s\n", f.paths.scoresFile.c_str(),
                         saved.reason.c_str());
    }
    else if (name == "RewriteTop20") f.RewriteTop20();
    else if (name == "QuitGame") f.QuitGame();
}

}  // namespace

int RunScript(MainForm& form, Platform& platform, const Script& script, FILE* out, ScriptRunWatcher* watcher) {
    // A script with its own top-20 rows plays against them, in a file of its own.
    ScriptRunWatcher noWatcher;
    ScriptRunWatcher& w = watcher ? *watcher : noWatcher;
    PrivateScores privateScores;
    if (HasTable(script) || w.PrivateScores()) {
        std::string error;
        if (!privateScores.Create(script, error)) {
            std::fprintf(stderr, "quorbital: %s\n", error.c_str());
            return 1;
        }
        form.paths.scoresFile = privateScores.path();
    }
    PrepareScriptedRun(platform, script);
    if (!StartUp(form, platform)) return form.exitStatus;
    return RunStartedScript(form, platform, script, out, &w);
}

void PrepareScriptedRun(Platform& platform, const Script& script) {
    platform.SetFixedSeed(StartUpSeed(script));
    platform.SetScriptedKeys(true);
    platform.SetSoundLog(true);
    platform.KeepFrames(ShotBeforeNextTick(script, 0));
}

int RunStartedScript(MainForm& form, Platform& platform, const Script& script, FILE* out, ScriptRunWatcher* watcher) {
    ScriptRunWatcher noWatcher;
    ScriptRunWatcher& w = watcher ? *watcher : noWatcher;
    w.Started(form);
    ScriptRunner runner(form, platform, script, out, w);
    form.eventPump = &runner;
    while (!form.programEnded && runner.DoEvents()) {
        RunTimerTick(form);
        w.TickEnds(form);
    }
    form.eventPump = nullptr;
    runner.CheckTheEnd();
    w.Finished(form);
    form.Unload();  // puts the display back after a replay in a window
    return runner.Failure() != 0 ? runner.Failure() : form.exitStatus;
}

}  // namespace quorbital
