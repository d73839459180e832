// Runs the real game from a script: start-up first, then the script's lines,
// each `tick` one tick of the running timer (or one pass of the pause loop).
#pragma once

#include <cstdio>

#include "runner/script.h"
#include "main_form.h"

namespace quorbital {

// Returns the exit status: 0 when the script ends or the program quits.
int RunScript(MainForm& form, Platform& platform, const Script& script, FILE* out);

}  // namespace quorbital
