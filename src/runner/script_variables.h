// The game-wide and front-end variables a script may set, by their names in
// the game.
#pragma once

#include <string>

#include "main_form.h"

namespace quorbital {

struct ScriptVariable {
    const char* name;
    int32_t MainForm::*number;  // one of the two is set
    Flag MainForm::*flag;
    // The values the game can hold without indexing past its tables.
    int32_t min;
    int32_t max;
};

const ScriptVariable* FindScriptVariable(const std::string& name);

}  // namespace quorbital
