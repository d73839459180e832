#include "runner/script_runner.h"

#include <vector>

#include "render/png_file.h"
#include "runner/dump.h"
#include "runner/runner.h"
#include "runner/script_variables.h"

namespace quorbital {

namespace {

class ScriptRunner : public EventPump {
public:
    ScriptRunner(MainForm& form, Platform& platform, const Script& script, FILE* out)
        : form_(form), platform_(platform), script_(script), out_(out) {}

    // Runs the script's commands up to its next tick and lets the key events
    // through; false when the script has ended or the program has quit.
    bool DoEvents() override {
        for (int32_t key : tapped_) platform_.SetScriptedKey(key, false);
        tapped_.clear();
        while (ticksLeft_ == 0) {
            if (form_.programEnded || next_ >= script_.commands.size()) return false;
            Execute(script_.commands[next_++]);
        }
        --ticksLeft_;
        ++tickCount_;
        for (int32_t key : events_) {
            if (form_.programEnded) break;
            form_.picDES_KeyDown(key);
        }
        events_.clear();
        platform_.PumpEvents();  // a replay in a window keeps answering the system
        return !form_.programEnded;
    }

private:
    void Execute(const ScriptCommand& c);
    void SetObjectField(int32_t t, int32_t i, const std::string& field, int32_t v);
    void Call(const std::string& name);

    MainForm& form_;
    Platform& platform_;
    const Script& script_;
    FILE* out_;
    size_t next_ = 0;
    int64_t ticksLeft_ = 0;
    int64_t tickCount_ = 0;
    std::vector<int32_t> events_;  // key-downs for the handler before the next tick
    std::vector<int32_t> tapped_;  // keys to release after the next tick
};

void ScriptRunner::Execute(const ScriptCommand& c) {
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

int RunScript(MainForm& form, Platform& platform, const Script& script, FILE* out) {
    platform.SetFixedSeed(StartUpSeed(script));
    platform.SetScriptedKeys(true);
    platform.SetSoundLog(true);
    platform.KeepFrames(true);
    if (!StartUp(form, platform)) return form.exitStatus;
    ScriptRunner runner(form, platform, script, out);
    form.eventPump = &runner;
    while (!form.programEnded && runner.DoEvents()) RunTimerTick(form);
    form.eventPump = nullptr;
    form.Unload();  // puts the display back after a replay in a window
    return form.exitStatus;
}

}  // namespace quorbital
