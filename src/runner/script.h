// Scripted runs: a script of key presses, ticks, set-ups and dumps that
// drives the real game instead of a keyboard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorbital {

enum class ScriptOp { Seed, Down, Up, Tap, Tick, Call, Timer, Obj, Top, Set, Dump, Shot, Hold, Check, Table, Picture };

struct ScriptCommand {
    ScriptOp op;
    int lineNumber = 0;
    std::vector<int32_t> keys;  // Down, Up, Tap: game key codes
    int64_t numbers[3] = {};    // Seed: n; Tick: count; Timer: n; Obj: type, instance, value; Top: type, value; Set: value
                                // Check: tick, hash; Table: rank, galaxy, score; Picture: sheet, from
    std::string name;           // Call: procedure; Obj: field; Set: variable; Shot: file; Table: the name
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// Parses a whole script. On a malformed line returns false with a message
// that names the line.
bool ParseScript(const std::string& source, Script& script, std::string& error);

// The seed that covers start-up: the last seed line before the first tick.
uint32_t StartUpSeed(const Script& script);

// A key's name as scripts write it ("left", "a", "7", ...) to its game key code.
bool ParseKey(const std::string& word, int32_t& key);

// The procedures a script may call.
bool IsCallableProcedure(const std::string& name);

}  // namespace quorbital
