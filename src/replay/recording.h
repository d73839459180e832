// Recording what is played: every game played in a window, and any run given
// --record FILE, becomes a replay script.
#pragma once

#include <memory>
#include <string>

#include "main_form.h"
#include "replay/recorder.h"
#include "runner/script_runner.h"

namespace quorbital {

// Where recordings go: one file for the whole run (--record FILE), or one
// file per game in the replays folder.
struct RecordingTarget {
    std::string file;    // the whole run, when set
    std::string folder;  // else one replay per game here
};

// Records a scripted run, commands set-ups included; written when it ends.
class ScriptRecording : public ScriptRunWatcher {
public:
    ScriptRecording(Platform& platform, std::string file);
    void Started(MainForm& form) override;
    void Boundary(MainForm& form) override { recorder_.Boundary(form); }
    void Executed(const ScriptCommand& c) override;
    void KeyDown(int32_t key) override { recorder_.KeyDown(key); }
    void TickStarts(MainForm&) override { recorder_.Tick(HeldKeys(platform_, false)); }
    void Finished(MainForm& form) override;
    bool Written() const { return written_; }

private:
    Platform& platform_;
    std::string file_;
    Recorder recorder_;
    ReplayStart start_;
    bool written_ = false;
};

// Plays until the program ends, as RunLive does, recording: the keyboard is
// read once between ticks and the game polls that reading, so the recording
// holds exactly what the game saw. Returns the exit status.
int RunLiveRecorded(MainForm& form, Platform& platform, const RecordingTarget& target);

// The script line that repeats a set-up command in a recording.
std::string ScriptLineOf(const ScriptCommand& c);

}  // namespace quorbital
