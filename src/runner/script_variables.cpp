/*
 * Lists the MainForm members a script's set line may write, each with its own name, a pointer to
 * either a number member or a flag member, and the values allowed. FindScriptVariable looks a name
 * up in this table, and the runner writes through whichever pointer the entry holds.
 */
#include "runner/script_variables.h"

namespace quorbital {

namespace {

// Numbers with no range of their own stay within a billion either way, so the game can keep adding
// to them without reaching the int32 limit.
constexpr int32_t kAny = 1000000000;  // far from overflowing in a long game

// #n spells the entry's name exactly as the member is spelled, so a script uses the game's own
// names.
#define NUMBER(n) {#n, &MainForm::n, nullptr, -kAny, kAny}
#define RANGED(n, lo, hi) {#n, &MainForm::n, nullptr, lo, hi}
// A flag may take any 16-bit value.
#define FLAG(n) {#n, nullptr, &MainForm::n, INT16_MIN, INT16_MAX}

const ScriptVariable kVariables[] = {
    RANGED(galaxy, 1, kGalaxies), NUMBER(score),          RANGED(shipsLeft, -1, 100),      NUMBER(shipDamage),
    NUMBER(shieldMax),     FLAG(shipLost),         FLAG(gameOver),         FLAG(paused),
    NUMBER(readyCount),    NUMBER(readyLength),    FLAG(galaxyCleared),    NUMBER(timeUnits),
    NUMBER(timeTicks),     NUMBER(timeUnitLength), RANGED(blastMode, 1, 7),      NUMBER(fireCount),
    RANGED(shotSlot, 0, 49),      NUMBER(bonusBase),      RANGED(labelSlot, 0, kMaxTypeTop),      FLAG(puffsActive),
    FLAG(alienPhase),      NUMBER(alienHits),      NUMBER(alienToughness), NUMBER(alienClock),
    NUMBER(alienFireGap),  RANGED(alienShotSlot, 0, 49),  NUMBER(ticksSinceBigSound), NUMBER(ticksSinceShipLost),
    NUMBER(bigSoundQuiet), NUMBER(shipLostQuiet),  NUMBER(menuBoxY),       NUMBER(screenId),
    FLAG(menuActive),      NUMBER(introY),         NUMBER(endY),           NUMBER(keyRepeat),
    NUMBER(keyRepeatTicks), NUMBER(boxBlink),      NUMBER(boxBlinkMax),    NUMBER(entryState),
    RANGED(entryRank, 0, kTopRanks),     NUMBER(entryGalaxy),    NUMBER(entryBlink),     FLAG(powerPicture),
};

#undef NUMBER
#undef RANGED
#undef FLAG

}  // namespace

const ScriptVariable* FindScriptVariable(const std::string& name) {
    for (const ScriptVariable& v : kVariables)
        if (name == v.name) return &v;
    // Unknown names, including the empty name, give null.
    return nullptr;
}

}  // namespace quorbital
