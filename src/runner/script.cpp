/*
 * Turns a script's text into a list of ScriptCommand. ParseScript walks the text line by line: it
 * drops a trailing carriage return, refuses stray control bytes, splits the words before any '#',
 * and hands them to the parser that kCommands names for the lowercased first word. Each parser
 * sets cmd.op first, checks its word count and ranges, and returns "" or a message, which
 * ParseScript prefixes with the line number before stopping. The key, number and object-field
 * checks are shared with the replay commands, and StartUpSeed reads the seed a script sets before
 * its first tick.
 */
#include "runner/script.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "main_form.h"
#include "platform/platform.h"
#include "runner/replay_commands.h"
#include "runner/script_variables.h"

namespace quorbital {

namespace {

using Words = std::vector<std::string>;

// The longest run a single `tick` line may ask for: hours of play.
constexpr int64_t kMaxTicksPerLine = 1000000;
// Eighteen nines is below INT64_MAX, so accumulating digits in ParseNumber cannot overflow.
constexpr int kMaxDigits = 18;  // far beyond any value, far below int64's reach

// The procedures 'call' accepts, matched with their exact case.
constexpr const char* kProcedures[] = {"NewGame",  "StartGalaxy", "EndGame",      "ShowTop20",
                                       "ReadTop20", "WriteTop20", "RewriteTop20", "QuitGame"};

// An object's fields, with the values the game can draw and move safely.
struct ObjectField {
    const char* name;
    // Inclusive bounds, checked by ObjectFieldProblem unless a type-specific rule applies first.
    int64_t min;
    int64_t max;
};
constexpr int64_t kFarAway = 1000000;  // positions and speeds far beyond the screen
constexpr ObjectField kFields[] = {
    {"active", INT16_MIN, INT16_MAX}, {"x", -kFarAway, kFarAway},  {"y", -kFarAway, kFarAway},
    {"frame", 0, 10000},              {"frameStep", -1000, 1000},  {"vx", -kFarAway, kFarAway},
    {"vy", -kFarAway, kFarAway},      {"scale", 0, 1000},          {"sheet", 0, kSheetCount - 1},
    {"hits", -kFarAway, kFarAway},    {"wrapped", INT16_MIN, INT16_MAX},
};

// Exact, case-sensitive match on the field name; nullptr for an unknown one.
const ObjectField* FindField(const std::string& name) {
    for (const ObjectField& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

// Bounds are inclusive; the message reads like "the timer must be 0 to 3".
std::string RangeProblem(const std::string& name, int64_t value, int64_t min, int64_t max) {
    if (value >= min && value <= max) return "";
    return name + " must be " + std::to_string(min) + " to " + std::to_string(max);
}

std::string Lower(std::string s) {
    // Each byte goes through unsigned char, as std::tolower must not get a negative value.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A whole number in plain decimal digits, with an optional minus sign and
// nothing else: no plus, no spaces, no hidden bytes after it.
bool ParseNumber(const std::string& word, int64_t& value) {
    // A lone "-" leaves no digits and fails; "-0" parses as 0.
    const bool negative = !word.empty() && word[0] == '-';
    const size_t digits = word.size() - (negative ? 1 : 0);
    if (digits == 0 || digits > kMaxDigits) return false;
    int64_t v = 0;
    for (size_t i = negative ? 1 : 0; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
        v = v * 10 + (word[i] - '0');
    }
    value = negative ? -v : v;
    return true;
}

// Word i as a number from min to max; "" or what is wrong.
std::string NumberIn(const Words& w, size_t i, const char* what, int64_t min, int64_t max, int64_t& out) {
    // A missing word and a malformed one get the same message; out is set only when the word
    // parses, and its range is checked next.
    if (i >= w.size() || !ParseNumber(w[i], out)) return std::string(what) + " must be a whole number";
    return RangeProblem(what, out, min, max);
}

template <size_t N>
bool OneOf(const std::string& name, const char* const (&names)[N]) {
    return std::find_if(std::begin(names), std::end(names), [&](const char* n) { return name == n; }) !=
           std::end(names);
}

// --- One parser per command: each checks its words and fills cmd; "" or
// what is wrong with the line.

std::string ParseKeys(const Words& w, ScriptCommand& cmd) {
    const std::string op = Lower(w[0]);
    // Only down, up and tap reach here through kCommands, so anything but down or up is Tap.
    cmd.op = op == "down" ? ScriptOp::Down : op == "up" ? ScriptOp::Up : ScriptOp::Tap;
    return ParseKeyList(op, w, cmd.keys);
}

std::string ParseSeed(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Seed;
    if (w.size() != 2) return "'seed' needs one whole number";
    return NumberIn(w, 1, "the seed", 0, UINT32_MAX, cmd.numbers[0]);
}

std::string ParseTick(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Tick;
    // A bare 'tick' stands for one tick; 'tick 0' is accepted.
    cmd.numbers[0] = 1;
    if (w.size() == 1) return "";
    if (w.size() != 2) return "'tick' takes one count";
    return NumberIn(w, 1, "the tick count", 0, kMaxTicksPerLine, cmd.numbers[0]);
}

std::string ParseCall(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Call;
    if (w.size() != 2 || !IsCallableProcedure(w[1])) return "'call' needs one of the game's procedures";
    // Kept as written: procedure names are case-sensitive, unlike command words.
    cmd.name = w[1];
    return "";
}

std::string ParseTimer(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Timer;
    if (w.size() != 2) return "'timer' needs 0, 1, 2 or 3";
    return NumberIn(w, 1, "the timer", 0, 3, cmd.numbers[0]);
}

std::string ParseObj(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Obj;
    if (w.size() != 5) return "'obj' needs a type, an instance, a field and a value";
    // Type and instance are checked in turn; the first problem found is the one reported.
    std::string problem = NumberIn(w, 1, "the type", 0, kTypeCount - 1, cmd.numbers[0]);
    if (problem.empty()) problem = NumberIn(w, 2, "the instance", 0, kInstanceCount - 1, cmd.numbers[1]);
    if (!problem.empty()) return problem;
    if (!FindField(w[3])) return "unknown object field '" + w[3] + "'";
    cmd.name = w[3];
    if (!ParseNumber(w[4], cmd.numbers[2])) return w[3] + " must be a whole number";
    // The value's range depends on the field and, for the ship's frame and a star's speeds, on the
    // type.
    return ObjectFieldProblem(static_cast<int32_t>(cmd.numbers[0]), cmd.name, cmd.numbers[2]);
}

std::string ParseTop(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Top;
    if (w.size() != 3) return "'top' needs a type and a value";
    std::string problem = NumberIn(w, 1, "the type", 0, kTypeCount - 1, cmd.numbers[0]);
    // -1 is allowed as typeTop, which the dump's object loop reads as no instances.
    if (problem.empty()) problem = NumberIn(w, 2, "typeTop", -1, kMaxTypeTop, cmd.numbers[1]);
    return problem;
}

std::string ParseSet(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Set;
    if (w.size() != 3) return "'set' needs a name and a whole number";
    const ScriptVariable* variable = FindScriptVariable(w[1]);
    if (!variable) return "unknown variable '" + w[1] + "'";
    cmd.name = w[1];
    // The variable's own entry gives the range; the message names the variable as written.
    return NumberIn(w, 2, w[1].c_str(), variable->min, variable->max, cmd.numbers[0]);
}

std::string ParseDump(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Dump;
    return w.size() == 1 ? "" : "'dump' takes nothing";
}

// The op word is lowercased here, while w[0] keeps the original spelling for the unknown-command
// message.
std::string ParseReplay(const Words& w, ScriptCommand& cmd) { return ParseReplayCommand(Lower(w[0]), w, cmd); }

std::string ParseShot(const Words& w, ScriptCommand& cmd) {
    cmd.op = ScriptOp::Shot;
    // A file name is one word, so it cannot hold a space, a tab or a '#'.
    if (w.size() != 2) return "'shot' needs one file name";
    cmd.name = w[1];
    return "";
}

struct CommandSyntax {
    const char* name;
    std::string (*parse)(const Words& words, ScriptCommand& cmd);
};

// Looked up by the lowercased first word, so 'TICK' and 'tick' are the same command.
constexpr CommandSyntax kCommands[] = {
    {"down", ParseKeys}, {"up", ParseKeys},   {"tap", ParseKeys}, {"seed", ParseSeed},
    {"tick", ParseTick}, {"call", ParseCall}, {"timer", ParseTimer}, {"obj", ParseObj},
    {"top", ParseTop},   {"set", ParseSet},   {"dump", ParseDump}, {"shot", ParseShot},
    // What recorded games use besides (runner/replay_commands.h).
    {"hold", ParseReplay}, {"check", ParseReplay}, {"table", ParseReplay}, {"picture", ParseReplay},
};

std::string ParseCommand(const Words& w, ScriptCommand& cmd) {
    const std::string op = Lower(w[0]);
    for (const CommandSyntax& c : kCommands)
        if (op == c.name) return c.parse(w, cmd);
    return "unknown command '" + w[0] + "'";
}

// Only printable characters and tabs belong in a script (a carriage return
// may end a line). A NUL or another control byte would hide the rest of a
// word from the reader while the file still holds it.
std::string StrayByteProblem(const std::string& line) {
    for (unsigned char c : line) {
        // Tabs and bytes from 0x20 up pass, except 0x7F, so bytes of 0x80 and over are allowed; a
        // carriage return inside a line is stray and is reported as 0x0D.
        if (c == '\t' || (c >= 0x20 && c != 0x7F)) continue;
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", c);
        return std::string("a stray byte ") + code + " that is no part of a script";
    }
    return "";
}

// The words of a line, split at spaces and tabs, without its comment.
Words SplitWords(const std::string& line) {
    Words words;
    // A '#' anywhere starts the comment, even inside a word: "tick 5#x" gives tick and 5.
    const size_t end = std::min(line.find('#'), line.size());
    size_t i = 0;
    while (i < end) {
        while (i < end && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < end && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

// Keys are appended to what keys already holds, and a key named twice is kept twice.
std::string ParseKeyList(const std::string& op, const Words& words, std::vector<int32_t>& keys) {
    if (words.size() == 1) return "'" + op + "' needs at least one key";
    for (size_t i = 1; i < words.size(); ++i) {
        int32_t key;
        if (!ParseKey(words[i], key)) return "unknown key '" + words[i] + "'";
        keys.push_back(key);
    }
    return "";
}

bool ParseKey(const std::string& word, int32_t& key) {
    const std::string w = Lower(word);
    static const struct {
        const char* name;
        int32_t key;
    } kNamed[] = {{"left", kKeyLeft},   {"right", kKeyRight}, {"up", kKeyUp},       {"down", kKeyDown},
                  {"ctrl", kKeyCtrl},   {"space", kKeySpace}, {"enter", kKeyEnter}, {"esc", kKeyEsc},
                  {"backspace", kKeyBackspace}};
    for (const auto& n : kNamed)
        if (w == n.name) {
            key = n.key;
            return true;
        }
    // Letters are case-insensitive and stored as their uppercase code; digits as their own
    // character code.
    if (w.size() == 1 && w[0] >= 'a' && w[0] <= 'z') {
        key = w[0] - 'a' + 'A';
        return true;
    }
    if (w.size() == 1 && w[0] >= '0' && w[0] <= '9') {
        key = w[0];
        return true;
    }
    return false;
}

bool ParseWholeNumber(const std::string& word, int64_t& value) { return ParseNumber(word, value); }

bool IsCallableProcedure(const std::string& name) { return OneOf(name, kProcedures); }

std::string ObjectFieldProblem(int32_t type, const std::string& field, int64_t value) {
    const ObjectField* f = FindField(field);
    if (!f) return "unknown object field '" + field + "'";
    // The ship's frame is its heading, which indexes the direction and hull
    // tables; a star moves by a step divided by its speed.
    if (type == kShip && field == "frame") return RangeProblem("the ship's frame", value, 0, kDirections - 1);
    if (type == kStar && (field == "vx" || field == "vy") && value == 0) return "a star's " + field + " must not be 0";
    return RangeProblem(field, value, f->min, f->max);
}

// Commands are appended to script; on an error the ones parsed before the bad line stay in it.
bool ParseScript(const std::string& source, Script& script, std::string& error) {
    size_t start = 0;
    for (int lineNumber = 1; start < source.size(); ++lineNumber) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        std::string line = source.substr(start, end - start);
        start = end + 1;
        // Lines may end in CRLF; only the last carriage return is removed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The stray-byte check covers the whole line, comment included, and its message takes
        // precedence over any parse message.
        std::string problem = StrayByteProblem(line);
        const Words w = SplitWords(line);
        ScriptCommand cmd{};
        cmd.lineNumber = lineNumber;
        // Blank and comment-only lines are skipped but still counted, so errors give the line
        // number in the file.
        if (problem.empty() && w.empty()) continue;
        if (problem.empty()) problem = ParseCommand(w, cmd);
        if (!problem.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        script.commands.push_back(std::move(cmd));
    }
    return true;
}

// The last seed before the first tick wins: seed 5, seed 7, tick, seed 9 gives 7; 0 when no seed
// comes before a tick.
uint32_t StartUpSeed(const Script& script) {
    uint32_t seed = 0;
    for (const ScriptCommand& cmd : script.commands) {
        if (cmd.op == ScriptOp::Tick) break;
        if (cmd.op == ScriptOp::Seed) seed = static_cast<uint32_t>(cmd.numbers[0]);
    }
    return seed;
}

}  // namespace quorbital
