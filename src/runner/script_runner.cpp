#include "runner/script_runner.h"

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
            if (failed_ || form_.programEnded || next_ >= script_.commands.size()) return false;
            Execute(script_.commands[next_++]);
        }
        if (failed_) return false;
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
        platform_.PumpEvents();  // a replay in a window keeps answering the system
        if (!watcher_.KeepGoing(form_)) {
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
        for (; !failed_ && next_ < script_.commands.size(); ++next_) {
            const ScriptCommand& c = script_.commands[next_];
            if (c.op == ScriptOp::Tick) ticksLeft_ += c.numbers[0];
            if (c.op == ScriptOp::Check) Check(c);
        }
    }
    bool Failed() const { return failed_; }

private:
    void Execute(const ScriptCommand& c);
    void ExecuteCommand(const ScriptCommand& c);
    void SetObjectField(int32_t t, int32_t i, const std::string& field, int32_t v);
    void Call(const std::string& name);
    void Check(const ScriptCommand& c);

    MainForm& form_;
    Platform& platform_;
    const Script& script_;
    FILE* out_;
    ScriptRunWatcher& watcher_;
    bool failed_ = false;
    bool left_ = false;
    int64_t lastMatched_ = 0;  // the tick of the last check that passed
    size_t next_ = 0;
    int64_t ticksLeft_ = 0;
    int64_t tickCount_ = 0;
    std::vector<int32_t> events_;  // key-downs for the handler before the next tick
    std::vector<int32_t> tapped_;  // keys to release after the next tick
};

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
        case ScriptOp::Tick: ticksLeft_ = c.numbers[0]; break;
        case ScriptOp::Call: Call(c.name); break;
        case ScriptOp::Timer:
            form_.timer1Interval = value == 1 ? 1 : 0;
            form_.timer2Interval = value == 2 ? 1 : 0;
            form_.timer3Interval = value == 3 ? 1 : 0;
            break;
        case ScriptOp::Obj:
            SetObjectField(value, static_cast<int32_t>(c.numbers[1]), c.name, static_cast<int32_t>(c.numbers[2]));
            break;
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
        case ScriptOp::Shot: {
            // What the player sees: the frame last shown (moving things are
            // erased again after it), or the play surface before any frame.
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
            if (!WritePng(c.name, picture, error))
                std::fprintf(stderr, "quorbital: line %d: cannot write %s: %s\n", c.lineNumber, c.name.c_str(),
                             error.c_str());
            break;
        }
    }
}

void ScriptRunner::Check(const ScriptCommand& c) {
    const int64_t tick = c.numbers[0];
    if (tick != tickCount_ || ticksLeft_ != 0) {
        std::fprintf(stderr, "quorbital: line %d: the game ended at tick %lld, before the check at tick %lld\n",
                     c.lineNumber, static_cast<long long>(tickCount_), static_cast<long long>(tick));
        failed_ = true;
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
    failed_ = true;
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
    platform.SetFixedSeed(StartUpSeed(script));
    platform.SetScriptedKeys(true);
    platform.SetSoundLog(true);
    platform.KeepFrames(ShotBeforeNextTick(script, 0));
    if (!StartUp(form, platform)) return form.exitStatus;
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
    return runner.Failed() ? kCheckFailed : form.exitStatus;
}

}  // namespace quorbital
