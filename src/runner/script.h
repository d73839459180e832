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

// The keys a command line names after its command `op`: "" with them in
// keys, or what is wrong (none, or one that is not a key).
std::string ParseKeyList(const std::string& op, const std::vector<std::string>& words, std::vector<int32_t>& keys);

// A whole number as scripts write it: decimal digits with an optional minus
// sign and nothing else (no plus, no hex, no bytes after it).
bool ParseWholeNumber(const std::string& word, int64_t& value);

// The procedures a script may call.
bool IsCallableProcedure(const std::string& name);

// "" when an object of the type may hold the value in the field (by its name
// in a script), else what is wrong. Scripts set objects one field at a time,
// so the runner checks each object again, whole, before the game moves it.
std::string ObjectFieldProblem(int32_t type, const std::string& field, int64_t value);

}  // namespace quorbital
