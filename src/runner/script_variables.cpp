#include "runner/script_variables.h"

#include "runner/script.h"

namespace quorbital {

namespace {

#define NUMBER(n) {#n, &MainForm::n, nullptr}
#define FLAG(n) {#n, nullptr, &MainForm::n}

const ScriptVariable kVariables[] = {
    NUMBER(galaxy),        NUMBER(score),          NUMBER(shipsLeft),      NUMBER(shipDamage),
    NUMBER(shieldMax),     FLAG(shipLost),         FLAG(gameOver),         FLAG(paused),
    NUMBER(readyCount),    NUMBER(readyLength),    FLAG(galaxyCleared),    NUMBER(timeUnits),
    NUMBER(timeTicks),     NUMBER(timeUnitLength), NUMBER(blastMode),      NUMBER(fireCount),
    NUMBER(shotSlot),      NUMBER(bonusBase),      NUMBER(labelSlot),      FLAG(puffsActive),
    FLAG(alienPhase),      NUMBER(alienHits),      NUMBER(alienToughness), NUMBER(alienClock),
    NUMBER(alienFireGap),  NUMBER(alienShotSlot),  NUMBER(ticksSinceBigSound), NUMBER(ticksSinceShipLost),
    NUMBER(bigSoundQuiet), NUMBER(shipLostQuiet),  NUMBER(menuBoxY),       NUMBER(screenId),
    FLAG(menuActive),      NUMBER(introY),         NUMBER(endY),           NUMBER(keyRepeat),
    NUMBER(keyRepeatTicks), NUMBER(boxBlink),      NUMBER(boxBlinkMax),    NUMBER(entryState),
    NUMBER(entryRank),     NUMBER(entryGalaxy),    NUMBER(entryBlink),
};

#undef NUMBER
#undef FLAG

}  // namespace

const ScriptVariable* FindScriptVariable(const std::string& name) {
    for (const ScriptVariable& v : kVariables)
        if (name == v.name) return &v;
    return nullptr;
}

bool IsSettableVariable(const std::string& name) { return FindScriptVariable(name) != nullptr; }

}  // namespace quorbital
