#include "runner/script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/platform.h"
#include "runner/replay_commands.h"
#include "runner/script_variables.h"

namespace quorbital {

namespace {

constexpr const char* kProcedures[] = {"NewGame",  "StartGalaxy", "EndGame",      "ShowTop20",
                                       "ReadTop20", "WriteTop20", "RewriteTop20", "QuitGame"};
// An object's fields, with the values the game can draw and move safely.
struct ObjectField {
    const char* name;
    int64_t min;
    int64_t max;
};
constexpr int64_t kFarAway = 1000000;  // positions and speeds far beyond the screen
constexpr ObjectField kFields[] = {
    {"active", INT16_MIN, INT16_MAX}, {"x", -kFarAway, kFarAway},  {"y", -kFarAway, kFarAway},
    {"frame", 0, 10000},              {"frameStep", -1000, 1000},  {"vx", -kFarAway, kFarAway},
    {"vy", -kFarAway, kFarAway},      {"scale", 0, 1000},          {"sheet", 0, 31},
    {"hits", -kFarAway, kFarAway},    {"wrapped", INT16_MIN, INT16_MAX},
};

const ObjectField* FindField(const std::string& name) {
    for (const ObjectField& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

std::string RangeProblem(const std::string& name, int64_t value, int64_t min, int64_t max) {
    if (value >= min && value <= max) return "";
    return name + " must be " + std::to_string(min) + " to " + std::to_string(max);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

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

namespace {

bool ParseNumber(const std::string& word, int64_t& value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != 0 || v < INT32_MIN || v > UINT32_MAX) return false;
    value = v;
    return true;
}

template <size_t N>
bool OneOf(const std::string& name, const char* const (&names)[N]) {
    return std::find_if(std::begin(names), std::end(names), [&](const char* n) { return name == n; }) !=
           std::end(names);
}

// Parses one line's words into cmd; returns an empty string or what is wrong.
std::string ParseCommand(const std::vector<std::string>& w, ScriptCommand& cmd) {
    const std::string op = Lower(w[0]);
    const size_t args = w.size() - 1;
    auto number = [&](size_t i, int64_t& out) { return i < w.size() && ParseNumber(w[i], out); };
    if (op == "down" || op == "up" || op == "tap") {
        cmd.op = op == "down" ? ScriptOp::Down : op == "up" ? ScriptOp::Up : ScriptOp::Tap;
        if (args == 0) return "'" + op + "' needs at least one key";
        for (size_t i = 1; i < w.size(); ++i) {
            int32_t key;
            if (!ParseKey(w[i], key)) return "unknown key '" + w[i] + "'";
            cmd.keys.push_back(key);
        }
        return "";
    }
    if (op == "hold" || op == "check" || op == "table" || op == "picture") return ParseReplayCommand(op, w, cmd);
    if (op == "seed") {
        cmd.op = ScriptOp::Seed;
        return args == 1 && number(1, cmd.numbers[0]) && cmd.numbers[0] >= 0 ? "" : "'seed' needs one whole number";
    }
    if (op == "tick") {
        cmd.op = ScriptOp::Tick;
        cmd.numbers[0] = 1;
        if (args == 0) return "";
        return args == 1 && number(1, cmd.numbers[0]) && cmd.numbers[0] >= 0 ? "" : "'tick' takes one count";
    }
    if (op == "call") {
        cmd.op = ScriptOp::Call;
        if (args != 1 || !IsCallableProcedure(w[1])) return "'call' needs one of the game's procedures";
        cmd.name = w[1];
        return "";
    }
    if (op == "timer") {
        cmd.op = ScriptOp::Timer;
        return args == 1 && number(1, cmd.numbers[0]) && cmd.numbers[0] >= 0 && cmd.numbers[0] <= 3
                   ? ""
                   : "'timer' needs 0, 1, 2 or 3";
    }
    if (op == "obj") {
        cmd.op = ScriptOp::Obj;
        if (args != 4 || !number(1, cmd.numbers[0]) || !number(2, cmd.numbers[1]) || !number(4, cmd.numbers[2]))
            return "'obj' needs a type, an instance, a field and a value";
        if (cmd.numbers[0] < 0 || cmd.numbers[0] > 20 || cmd.numbers[1] < 0 || cmd.numbers[1] > 255)
            return "'obj' type must be 0 to 20 and instance 0 to 255";
        const ObjectField* field = FindField(w[3]);
        if (!field) return "unknown object field '" + w[3] + "'";
        cmd.name = w[3];
        return RangeProblem(w[3], cmd.numbers[2], field->min, field->max);
    }
    if (op == "top") {
        cmd.op = ScriptOp::Top;
        if (args != 2 || !number(1, cmd.numbers[0]) || !number(2, cmd.numbers[1])) return "'top' needs a type and a value";
        if (cmd.numbers[0] < 0 || cmd.numbers[0] > 20 || cmd.numbers[1] < -1 || cmd.numbers[1] > 255)
            return "'top' type must be 0 to 20 and value -1 to 255";
        return "";
    }
    if (op == "set") {
        cmd.op = ScriptOp::Set;
        if (args != 2 || !number(2, cmd.numbers[0])) return "'set' needs a name and a whole number";
        const ScriptVariable* variable = FindScriptVariable(w[1]);
        if (!variable) return "unknown variable '" + w[1] + "'";
        cmd.name = w[1];
        return RangeProblem(w[1], cmd.numbers[0], variable->min, variable->max);
    }
    if (op == "dump") {
        cmd.op = ScriptOp::Dump;
        return args == 0 ? "" : "'dump' takes nothing";
    }
    if (op == "shot") {
        cmd.op = ScriptOp::Shot;
        if (args != 1) return "'shot' needs one file name";
        cmd.name = w[1];
        return "";
    }
    return "unknown command '" + w[0] + "'";
}

}  // namespace

bool IsCallableProcedure(const std::string& name) { return OneOf(name, kProcedures); }

bool ParseScript(const std::string& source, Script& script, std::string& error) {
    std::istringstream in(source);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        ScriptCommand cmd{};
        cmd.lineNumber = lineNumber;
        const std::string problem = ParseCommand(w, cmd);
        if (!problem.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        script.commands.push_back(std::move(cmd));
    }
    return true;
}

uint32_t StartUpSeed(const Script& script) {
    uint32_t seed = 0;
    for (const ScriptCommand& cmd : script.commands) {
        if (cmd.op == ScriptOp::Tick) break;
        if (cmd.op == ScriptOp::Seed) seed = static_cast<uint32_t>(cmd.numbers[0]);
    }
    return seed;
}

}  // namespace quorbital
