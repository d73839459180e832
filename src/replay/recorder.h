// The recorder: what a run did, tick by tick, kept in a buffer allocated
// once before play, and written out as a script after the game.
//
// Per tick it keeps the key-down events delivered before the tick and the
// keys held during it; runs of ticks with nothing new are folded into one
// count. Every 100 ticks, and at the end, it takes the state's fingerprint,
// so that playing the script back checks itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main_form.h"

namespace quorbital {

// The keys a recording follows: every key a script can name.
using KeySet = uint64_t;
KeySet HeldKeys(Platform& platform, bool physical);
void SetScriptedKeys(Platform& platform, KeySet held);

constexpr int64_t kCheckEvery = 100;  // ticks between two state checks

// What a replay sets up before its first tick: the seed, the top-20 table the
// game was played against, and, for a game that was not the first of its
// session, the front end as that game found it.
struct ReplayStart {
    uint32_t seed = 0;
    GameText topName[kTopRanks + 1];
    int32_t topGalaxy[kTopRanks + 1] = {};
    int32_t topScore[kTopRanks + 1] = {};
    bool laterGame = false;
    static constexpr int kMostVariables = 64;
    int32_t variables[kMostVariables] = {};  // in the order of ReplayVariableName
    bool turboShotsChanged = false;
    bool mineralsChanged = false;

    void TakeTable(const MainForm& form);
    void TakeVariables(const MainForm& form);
    void TakePictures(const MainForm& form);
};

class Recorder {
public:
    // Room for this many entries (key-downs, seeds, checks, runs of ticks).
    explicit Recorder(size_t capacity = kDefaultCapacity);

    static constexpr size_t kDefaultCapacity = 1 << 20;
    static constexpr size_t kTextCapacity = 1 << 20;

    // Forgets everything recorded; tick numbers start again from 0.
    void Clear();

    // Between ticks, in this order: Boundary, then the key-downs delivered
    // and any seed or copied script line, then Tick for the tick about to run.
    void Boundary(const MainForm& form);  // a check when one is due
    void KeyDown(int32_t key);
    void Seed(uint32_t seed);
    void Line(std::string_view text);     // a scripted command, copied as it stands
    void Tick(KeySet held);
    // The run has ended: the final check.
    void Finish(const MainForm& form);

    int64_t Ticks() const { return ticks_; }
    void SetTicks(int64_t ticks) { ticks_ = ticks; }
    // The buffer filled up: the recording is incomplete.
    bool Overflowed() const { return overflowed_; }

    // The recording as a script, after comment lines (each without '#').
    std::string Script(const ReplayStart& start, const std::vector<std::string>& comments) const;

private:
    enum class Kind : uint8_t { Ticks, KeyDown, Seed, Check, Line };
    struct Entry {
        Kind kind;
        uint32_t a;  // Ticks: count; KeyDown: key; Seed: seed; Line: length
        uint64_t b;  // Ticks: held keys; Check: hash; Line: offset in text_
        int64_t tick;
    };
    bool Push(const Entry& e);

    std::vector<Entry> entries_;
    std::string text_;
    int64_t ticks_ = 0;
    int64_t lastCheck_ = -1;
    bool overflowed_ = false;
};

// The variables a later game's replay sets before its first tick.
int ReplayVariableCount();
const char* ReplayVariableName(int index);

}  // namespace quorbital
