/*
 * Records a session as entries for key presses, seeds, text lines, state-hash checks and
 * run-length tick counts, then writes them out as a replay script. KeyAt and KeyIndex map keys to
 * KeySet bits. ReplayStart captures the table, the listed variables and two sheet swaps, so a
 * later game's replay can start from the same state. Push and Line never grow their buffers: once
 * either is full, the recording is marked overflowed until Clear.
 */
#include "replay/recorder.h"

#include <cinttypes>
#include <cstdio>

#include "replay/state_hash.h"
#include "runner/replay_commands.h"
#include "runner/script_variables.h"

namespace quorbital {

namespace {

// The keys scripts can name, in a fixed order: bit i of a KeySet is key i.
constexpr int32_t kNamedKeys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyCtrl, kKeySpace, kKeyEnter,
                                  kKeyEsc,  kKeyBackspace};
constexpr int kLetterCount = 26;
constexpr int kDigitCount = 10;
constexpr int kKeyCount = 9 + kLetterCount + kDigitCount;
static_assert(kKeyCount <= 64, "a KeySet has a bit for every key");

int32_t KeyAt(int index) {
    // The named keys come first, then letters and digits: index 9 gives 'A', 34 gives 'Z' and 35
    // gives '0', for 45 bits in all.
    if (index < 9) return kNamedKeys[index];
    if (index < 9 + kLetterCount) return 'A' + (index - 9);
    return '0' + (index - 9 - kLetterCount);
}

// Everything the front end and the game keep between games that a fresh
// start-up would not have: a later game's replay sets them first.
constexpr const char* kVariables[] = {
    "menuActive", "screenId",   "menuBoxY",    "introY",     "endY",          "keyRepeat",     "keyRepeatTicks",
    "boxBlink",   "boxBlinkMax", "entryState", "entryRank",  "entryGalaxy",   "entryBlink",    "galaxy",
    "score",      "shipsLeft",  "shipDamage",  "shieldMax",  "shipLost",      "gameOver",      "paused",
    "readyCount", "readyLength", "galaxyCleared", "timeUnits", "timeTicks",   "timeUnitLength", "blastMode",
    "fireCount",  "shotSlot",   "bonusBase",   "labelSlot",  "puffsActive",   "alienPhase",    "alienHits",
    "alienToughness", "alienClock", "alienFireGap", "alienShotSlot", "ticksSinceBigSound", "bigSoundQuiet",
    "ticksSinceShipLost", "shipLostQuiet", "powerPicture",
};
constexpr int kVariableCount = static_cast<int>(std::size(kVariables));
static_assert(kVariableCount <= ReplayStart::kMostVariables);

// Sheets the game gives another sheet's picture for the rest of the program.
constexpr int32_t kTurboShotSheet = 2, kMagentaStarsSheet = 28;
// Script writes these sheet numbers as the literals in "picture 2 28" and "picture 22 27", so the
// two must agree.
constexpr int32_t kTurboMineralSheet = 22, kMagentaCrystalSheet = 27;

int32_t ReadVariable(const MainForm& form, const ScriptVariable& v) {
    // A ScriptVariable points at either an int32 member or a flag member; a flag is read as its
    // integer value.
    return v.number ? form.*(v.number) : static_cast<int32_t>(form.*(v.flag));
}

void AppendKeys(std::string& out, const char* command, KeySet keys) {
    // An empty set writes no line at all, so ticks that change nothing add no up or hold lines.
    if (keys == 0) return;
    out += command;
    for (int i = 0; i < kKeyCount; ++i)
        if (keys >> i & 1) {
            out += ' ';
            out += ScriptKeyName(KeyAt(i));
        }
    out += '\n';
}

int KeyIndex(int32_t key) {
    for (int i = 0; i < kKeyCount; ++i)
        if (KeyAt(i) == key) return i;
    return -1;
}

}  // namespace

KeySet HeldKeys(Platform& platform, bool physical) {
    KeySet held = 0;
    for (int i = 0; i < kKeyCount; ++i) {
        const int32_t key = KeyAt(i);
        if (physical ? platform.PhysicalKeyDown(key) : platform.IsKeyDown(key)) held |= KeySet{1} << i;
    }
    return held;
}

void SetScriptedKeys(Platform& platform, KeySet held) {
    // Every key is set, so keys missing from held are released rather than left as they were.
    for (int i = 0; i < kKeyCount; ++i) platform.SetScriptedKey(KeyAt(i), (held >> i & 1) != 0);
}

int ReplayVariableCount() { return kVariableCount; }
const char* ReplayVariableName(int index) { return kVariables[index]; }

void ReplayStart::TakeTable(const MainForm& form) {
    for (int rank = 1; rank <= kTopRanks; ++rank) {
        topName[rank] = form.topName[rank];
        topGalaxy[rank] = form.topGalaxy[rank];
        topScore[rank] = form.topScore[rank];
    }
}

void ReplayStart::TakeVariables(const MainForm& form) {
    for (int i = 0; i < kVariableCount; ++i)
        if (const ScriptVariable* v = FindScriptVariable(kVariables[i])) variables[i] = ReadVariable(form, *v);
}

void ReplayStart::TakePictures(const MainForm& form) {
    // The game swaps a sheet by giving it another's pixels, so equal pixel vectors mean the swap
    // has happened.
    turboShotsChanged = form.picSRC[kTurboShotSheet].pixels == form.picSRC[kMagentaStarsSheet].pixels;
    mineralsChanged = form.picSRC[kTurboMineralSheet].pixels == form.picSRC[kMagentaCrystalSheet].pixels;
}

Recorder::Recorder(size_t capacity) {
    // Push and Line treat these reserved sizes as hard limits, and Clear keeps them, since
    // clearing a vector keeps its capacity.
    entries_.reserve(capacity);
    text_.reserve(kTextCapacity);
}

void Recorder::Clear() {
    entries_.clear();
    text_.clear();
    ticks_ = 0;
    lastCheck_ = -1;
    overflowed_ = false;
}

bool Recorder::Push(const Entry& e) {
    if (overflowed_ || entries_.size() == entries_.capacity()) {
        overflowed_ = true;
        return false;
    }
    entries_.push_back(e);
    return true;
}

void Recorder::Boundary(const MainForm& form) {
    // Checks come every kCheckEvery ticks, never at tick 0, and at most once per tick however
    // often this is called.
    if (ticks_ == 0 || ticks_ % kCheckEvery != 0 || lastCheck_ == ticks_) return;
    lastCheck_ = ticks_;
    Push({Kind::Check, 0, StateHash(form), ticks_});
}

void Recorder::KeyDown(int32_t key) {
    // Keys a script cannot name are dropped, which also keeps Script's shift by KeyIndex valid.
    if (KeyIndex(key) >= 0) Push({Kind::KeyDown, static_cast<uint32_t>(key), 0, ticks_});
}

void Recorder::Seed(uint32_t seed) { Push({Kind::Seed, seed, 0, ticks_}); }

void Recorder::Line(std::string_view text) {
    if (text_.size() + text.size() > text_.capacity()) {
        overflowed_ = true;
        return;
    }
    // The entry holds the text's length and its offset in text_; the text is appended only if the
    // entry was, so no entry points past text_.
    if (Push({Kind::Line, static_cast<uint32_t>(text.size()), text_.size(), ticks_})) text_.append(text);
}

void Recorder::Tick(KeySet held) {
    ++ticks_;
    if (!entries_.empty()) {
        Entry& last = entries_.back();
        // Ticks with the same held keys share one entry: three ticks holding Left become one entry
        // with a = 3. The count stops at UINT32_MAX, and then a new entry starts.
        if (last.kind == Kind::Ticks && last.b == held && last.a < UINT32_MAX) {
            ++last.a;
            return;
        }
    }
    Push({Kind::Ticks, 1, held, ticks_});
}

void Recorder::Finish(const MainForm& form) {
    // The final check is skipped when Boundary already checked this tick.
    if (lastCheck_ == ticks_) return;
    lastCheck_ = ticks_;
    Push({Kind::Check, 0, StateHash(form), ticks_});
}

std::string Recorder::Script(const ReplayStart& start, const std::vector<std::string>& comments) const {
    std::string out;
    out.reserve(entries_.size() * 16 + 4096);
    char line[160];
    for (const std::string& c : comments) out += "# " + c + "\n";
    std::snprintf(line, sizeof line, "seed %" PRIu32 "\n", start.seed);
    out += line;
    for (int rank = 1; rank <= kTopRanks; ++rank) {
        std::snprintf(line, sizeof line, "table %d %d %d ", rank, start.topGalaxy[rank], start.topScore[rank]);
        out += line;
        out += EncodeTableName(std::string(start.topName[rank].View())) + "\n";
    }
    if (start.laterGame) {
        for (int i = 0; i < kVariableCount; ++i) {
            std::snprintf(line, sizeof line, "set %s %d\n", kVariables[i], start.variables[i]);
            out += line;
        }
        if (start.turboShotsChanged) out += "picture 2 28\n";
        if (start.mineralsChanged) out += "picture 22 27\n";
    }

    KeySet held = 0;  // as the script has left the keys so far
    KeySet downs = 0;
    std::string downLine;
    uint32_t seed = start.seed;
    for (const Entry& e : entries_) {
        switch (e.kind) {
            case Kind::KeyDown:
                if (downLine.empty()) downLine = "down";
                downLine += ' ';
                downLine += ScriptKeyName(static_cast<int32_t>(e.a));
                downs |= KeySet{1} << KeyIndex(static_cast<int32_t>(e.a));
                break;
            case Kind::Seed:
                // A seed line is written only when the seed differs from the last one written.
                if (e.a != seed) {
                    seed = e.a;
                    std::snprintf(line, sizeof line, "seed %" PRIu32 "\n", seed);
                    out += line;
                }
                break;
            case Kind::Line:
                // The pending down line goes out first, so the text keeps its place after those
                // presses.
                if (!downLine.empty()) {
                    out += downLine + "\n";
                    downLine.clear();
                }
                out.append(text_, e.b, e.a);
                out += '\n';
                break;
            case Kind::Check:
                // The hash is written as 16 zero-padded hex digits after the tick it was taken at.
                std::snprintf(line, sizeof line, "check %" PRId64 " %016" PRIx64 "\n", e.tick, e.b);
                out += line;
                break;
            case Kind::Ticks: {
                if (!downLine.empty()) out += downLine + "\n";
                downLine.clear();
                // Keys from a down line count as held from then on. A key pressed but not held
                // through this tick therefore gets an up: with nothing held, a press of Space
                // followed by a tick holding nothing writes down Space, up Space, then tick.
                held |= downs;
                downs = 0;
                AppendKeys(out, "up", held & ~e.b);
                AppendKeys(out, "hold", e.b & ~held);
                held = e.b;
                if (e.a == 1) {
                    out += "tick\n";
                } else {
                    std::snprintf(line, sizeof line, "tick %" PRIu32 "\n", e.a);
                    out += line;
                }
                break;
            }
        }
    }
    // A down line after the last tick is written here, since no later tick will flush it.
    if (!downLine.empty()) out += downLine + "\n";
    return out;
}

}  // namespace quorbital
