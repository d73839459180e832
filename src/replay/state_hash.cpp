/*
 * Fingerprints the game state as a 64-bit hash built from one 16-bit lane per StateGroup, so a
 * mismatch can be traced to a group. Each lane runs its group's values through a fresh Mixer and
 * folds the result to 16 bits; StateHash packs the first group into the highest lane, and
 * FirstDifferingGroup unpacks lanes in the same order, returning an index that StateGroupName
 * turns into text.
 */
#include "replay/state_hash.h"

#include <cstring>

namespace quorbital {

namespace {

constexpr int kLaneBits = 16;
constexpr uint64_t kLaneMask = 0xFFFF;
constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// A word-at-a-time mixing hash: fast enough to run over the object tables
// between two ticks without being noticed.
class Mixer {
public:
    void Add(uint64_t word) {
        // Each word is folded in with xor, a multiply and a shift-xor, so its place in the
        // sequence matters as well as its value.
        h_ = (h_ ^ word) * kMultiplier;
        h_ ^= h_ >> 29;
    }
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        uint64_t word = 0;
        // Whole 8-byte words go in first; the remainder is zero-padded and tagged with its length
        // in the top byte, so 52 bytes give six words and then four bytes tagged 4, and a multiple
        // of 8 still ends with a word tagged 0.
        for (; size >= 8; size -= 8, bytes += 8) {
            std::memcpy(&word, bytes, 8);
            Add(word);
        }
        word = 0;
        std::memcpy(&word, bytes, size);
        Add(word ^ (static_cast<uint64_t>(size) << 56));
    }
    void AddText(const GameText& text) {
        // The length goes in ahead of the bytes, so where one text ends and the next begins
        // changes the hash.
        Add(static_cast<uint64_t>(text.Length()));
        AddBytes(text.View().data(), text.View().size());
    }
    // Folds the 64 bits into one lane.
    uint64_t Lane() const {
        // Multiplying again and xoring halves together spreads all 64 bits into the low 16 kept.
        uint64_t h = h_ * kMultiplier;
        h ^= h >> 32;
        return (h ^ (h >> 16)) & kLaneMask;
    }

private:
    uint64_t h_ = 0x243F6A8885A308D3ull;
};

// The live objects: every active instance up to its type's top, all its
// fields. Slots not in use may hold what an earlier game left there.
uint64_t ObjectsLane(const MainForm& f) {
    Mixer m;
    for (int t = 0; t < kTypeCount; ++t) {
        // The top itself is hashed, paired with the type index in the high bits, so it counts even
        // when no slot is active.
        m.Add(static_cast<uint64_t>(static_cast<uint32_t>(f.typeTop[t])) | (static_cast<uint64_t>(t) << 32));
        // The top is capped at kMaxTypeTop and the loop runs to it inclusive; a negative top
        // visits no slots.
        const int32_t top = f.typeTop[t] < kMaxTypeTop ? f.typeTop[t] : kMaxTypeTop;
        for (int i = 0; i <= top; ++i) {
            // Inactive slots are skipped, so what an earlier game left in them does not change the
            // lane.
            if (f.objActive[t][i] == kFalse) continue;
            // The slot index is hashed too, so the same object in another slot gives a different
            // lane.
            const int32_t fields[] = {i,
                                      f.objActive[t][i],
                                      f.objX[t][i],
                                      f.objY[t][i],
                                      f.objFrame[t][i],
                                      f.objFrameStep[t][i],
                                      f.objVX[t][i],
                                      f.objVY[t][i],
                                      f.objScale[t][i],
                                      f.objSheet[t][i],
                                      f.objHits[t][i],
                                      f.objWrapped[t][i],
                                      f.objStartY[t][i]};
            m.AddBytes(fields, sizeof fields);
        }
    }
    return m.Lane();
}

uint64_t GameLane(const MainForm& f) {
    // The values are hashed in this order, so adding, removing or reordering one changes the lane,
    // and checks taken before the change would no longer match.
    const int32_t values[] = {
        f.timer1Interval,  f.timer2Interval,     f.timer3Interval, f.score,         f.shipsLeft,
        f.galaxy,          f.shipDamage,         f.shieldMax,      f.shipLost,      f.gameOver,
        f.blastMode,       f.shotSlot,           f.fireCount,      f.galaxyCleared, f.readyCount,
        f.readyLength,     f.timeUnits,          f.timeTicks,      f.timeUnitLength, f.alienClock,
        f.alienFireGap,    f.alienShotSlot,      f.alienHits,      f.alienToughness, f.alienPhase,
        f.labelSlot,       f.puffsActive,        f.ticksSinceBigSound, f.bigSoundQuiet, f.ticksSinceShipLost,
        f.shipLostQuiet,   f.paused,             f.bonusBase,      f.entryState,    f.powerPicture,
    };
    Mixer m;
    m.AddBytes(values, sizeof values);
    return m.Lane();
}

uint64_t FrontEndLane(const MainForm& f) {
    const int32_t values[] = {f.menuActive, f.screenId,    f.menuBoxY, f.keyRepeat,  f.keyRepeatTicks,
                              f.boxBlink,   f.boxBlinkMax, f.introY,   f.endY,       f.entryRank,
                              f.entryGalaxy, f.entryBlink};
    Mixer m;
    m.AddBytes(values, sizeof values);
    m.AddText(f.entryName);
    for (int rank = 1; rank <= kTopRanks; ++rank) {
        m.AddText(f.topName[rank]);
        // Galaxy fills the high 32 bits and score the low 32 in one word per rank.
        m.Add(static_cast<uint64_t>(static_cast<uint32_t>(f.topGalaxy[rank])) << 32 |
              static_cast<uint32_t>(f.topScore[rank]));
    }
    return m.Lane();
}

uint64_t RandomLane(const MainForm& f) {
    Mixer m;
    m.Add(f.rng.State());
    return m.Lane();
}

}  // namespace

const char* StateGroupName(StateGroup group) {
    switch (group) {
        case StateGroup::Objects: return "the object tables";
        case StateGroup::Game: return "the game-wide variables";
        case StateGroup::FrontEnd: return "the front-end variables and the top 20";
        case StateGroup::Random: return "the random generator";
    }
    // Reached only for a value outside the named groups.
    return "the game state";
}

uint64_t StateHash(const MainForm& form) {
    const uint64_t lanes[kStateGroupCount] = {ObjectsLane(form), GameLane(form), FrontEndLane(form),
                                              RandomLane(form)};
    uint64_t hash = 0;
    // Lane g is shifted by 16 times (count minus 1 minus g): with four groups, objects take bits
    // 48 to 63 and the random generator bits 0 to 15.
    for (int g = 0; g < kStateGroupCount; ++g) hash |= lanes[g] << (kLaneBits * (kStateGroupCount - 1 - g));
    return hash;
}

int FirstDifferingGroup(uint64_t expected, uint64_t actual) {
    for (int g = 0; g < kStateGroupCount; ++g) {
        const int shift = kLaneBits * (kStateGroupCount - 1 - g);
        if (((expected >> shift) & kLaneMask) != ((actual >> shift) & kLaneMask)) return g;
    }
    // Equal in every lane gives -1.
    return -1;
}

}  // namespace quorbital
