// Runs the real game from a script: start-up first, then the script's lines,
// each `tick` one tick of the running timer (or one pass of the pause loop).
#pragma once

#include <cstdio>

#include "runner/script.h"
#include "main_form.h"

namespace quorbital {

constexpr int kCheckFailed = 3;  // exit status when a `check` finds the game elsewhere

// Watches a scripted run from outside the game: a recording of it, the
// timing of a timedemo, the viewer's keys while a replay is watched.
class ScriptRunWatcher {
public:
    virtual ~ScriptRunWatcher() = default;
    virtual void Started(MainForm&) {}                   // after start-up
    virtual void Boundary(MainForm&) {}                  // between ticks, before the script's commands
    virtual void Executed(const ScriptCommand&) {}       // a command that changed the game
    virtual void KeyDown(int32_t) {}                     // delivered to the game's key handler
    virtual void TickStarts(MainForm&) {}                // the tick's keys are set
    virtual void TickEnds(MainForm&) {}                  // the running timer's tick is done
    virtual bool KeepGoing(MainForm&) { return true; }   // false ends the run (a viewer's Esc)
    virtual void Finished(MainForm&) {}                  // the run has ended
    // The run keeps a top-20 file of its own even without `table` lines.
    virtual bool PrivateScores() { return false; }
};

// Returns the exit status: 0 when the script ends or the program quits,
// 3 when a `check` line finds the game in another state, 2 when the script
// sets up something the game cannot run, 1 when a shot cannot be written.
int RunScript(MainForm& form, Platform& platform, const Script& script, FILE* out,
              ScriptRunWatcher* watcher = nullptr);

// The two halves of RunScript after its own top-20 file, for callers that
// start the game their own way: the platform set up for a scripted run
// (before start-up), and the script's lines run on the started game.
void PrepareScriptedRun(Platform& platform, const Script& script);
int RunStartedScript(MainForm& form, Platform& platform, const Script& script, FILE* out,
                     ScriptRunWatcher* watcher = nullptr);

}  // namespace quorbital
