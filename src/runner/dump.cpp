/*
 * Builds the dump line with a small writer that places commas itself: fresh_ marks that a
 * container or key has just opened, so the next value gets no comma before it. DumpState writes
 * tick, timer and quit first, then the table of numbers, the entry fields, typeTop, the active
 * objects by type, the top-20 rows, the music and the sounds. The sound list is taken from the
 * platform, so each dump holds only the sounds played since the previous one.
 */
#include "runner/dump.h"

#include <cstdio>

namespace quorbital {

namespace {

constexpr int kDumpedTypes = 18;  // types 0 to 17

class Json {
public:
    void Key(const char* key) {
        Separator();
        out_ += '"';
        out_ += key;
        out_ += "\":";
        fresh_ = true;
    }
    void Number(int64_t v) {
        Separator();
        out_ += std::to_string(v);
    }
    void Bool(bool v) {
        Separator();
        out_ += v ? "true" : "false";
    }
    // Bytes of the game's single-byte code page, each as its own character.
    void String(std::string_view s) {
        Separator();
        out_ += '"';
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20 || c >= 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out_ += buf;
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }
    void Open(char c) {
        Separator();
        out_ += c;
        fresh_ = true;
    }
    // No separator goes before a closing bracket, and fresh_ turns false so the next sibling gets
    // its comma; an empty container comes out as [] or {}.
    void Close(char c) {
        out_ += c;
        fresh_ = false;
    }
    std::string Take() { return std::move(out_); }

private:
    void Separator() {
        if (!fresh_) out_ += ',';
        fresh_ = false;
    }
    std::string out_;
    bool fresh_ = true;
};

void Field(Json& j, const char* key, int64_t v) {
    j.Key(key);
    j.Number(v);
}

void Objects(Json& j, const MainForm& f) {
    j.Key("objects");
    j.Open('{');
    for (int t = 0; t < kDumpedTypes; ++t) {
        bool any = false;
        // Visits instances 0 to typeTop inclusive, capped by kInstanceCount; a typeTop of -1
        // visits none.
        for (int i = 0; i <= f.typeTop[t] && i < kInstanceCount; ++i) {
            if (f.objActive[t][i] == kFalse) continue;
            // The type's key and array open only at its first active instance, so types with none
            // are left out of the object.
            if (!any) {
                j.Key(std::to_string(t).c_str());
                j.Open('[');
                any = true;
            }
            j.Open('[');
            // Each instance is written as [index, x, y, frame, vx, vy, hits, sheet, scale], in
            // this order.
            for (int64_t v : {int64_t{i}, int64_t{f.objX[t][i]}, int64_t{f.objY[t][i]}, int64_t{f.objFrame[t][i]},
                              int64_t{f.objVX[t][i]}, int64_t{f.objVY[t][i]}, int64_t{f.objHits[t][i]},
                              int64_t{f.objSheet[t][i]}, int64_t{f.objScale[t][i]}})
                j.Number(v);
            j.Close(']');
        }
        if (any) j.Close(']');
    }
    j.Close('}');
}

}  // namespace

std::string DumpState(MainForm& f, int64_t tick) {
    Json j;
    j.Open('{');
    Field(j, "tick", tick);
    // The first timer with a nonzero interval, checked as 1, 2, 3: with only timers 2 and 3
    // running the dump says 2; 0 when none runs.
    Field(j, "timer", f.timer1Interval ? 1 : f.timer2Interval ? 2 : f.timer3Interval ? 3 : 0);
    j.Key("quit");
    j.Bool(f.programEnded);
    const struct {
        const char* key;
        int64_t value;
    } numbers[] = {
        {"screenId", f.screenId},         {"menuActive", f.menuActive},       {"menuBoxY", f.menuBoxY},
        {"introY", f.introY},             {"endY", f.endY},                   {"galaxy", f.galaxy},
        {"score", f.score},               {"shipsLeft", f.shipsLeft},         {"shipDamage", f.shipDamage},
        {"shieldMax", f.shieldMax},       {"shipLost", f.shipLost},           {"gameOver", f.gameOver},
        {"paused", f.paused},             {"readyCount", f.readyCount},       {"galaxyCleared", f.galaxyCleared},
        {"timeUnits", f.timeUnits},       {"timeTicks", f.timeTicks},         {"timeUnitLength", f.timeUnitLength},
        {"blastMode", f.blastMode},       {"fireCount", f.fireCount},         {"shotSlot", f.shotSlot},
        {"bonusBase", f.bonusBase},       {"labelSlot", f.labelSlot},         {"puffsActive", f.puffsActive},
        {"alienPhase", f.alienPhase},     {"alienHits", f.alienHits},         {"alienToughness", f.alienToughness},
        {"alienClock", f.alienClock},     {"alienFireGap", f.alienFireGap},   {"alienShotSlot", f.alienShotSlot},
    };
    for (const auto& n : numbers) Field(j, n.key, n.value);
    j.Key("powerPicture");
    j.Bool(f.powerPicture != kFalse);
    Field(j, "entryState", f.entryState);
    Field(j, "entryRank", f.entryRank);
    j.Key("entryName");
    j.String(f.entryName.View());
    Field(j, "entryGalaxy", f.entryGalaxy);
    j.Key("typeTop");
    j.Open('[');
    for (int t = 0; t < kTypeCount; ++t) j.Number(f.typeTop[t]);
    j.Close(']');
    Objects(j, f);
    j.Key("top20");
    j.Open('[');
    // Ranks run from 1, so index 0 of the top-20 arrays is not dumped.
    for (int r = 1; r <= kTopRanks; ++r) {
        j.Open('[');
        j.String(f.topName[r].View());
        j.Number(f.topGalaxy[r]);
        j.Number(f.topScore[r]);
        j.Close(']');
    }
    j.Close(']');
    j.Key("music");
    j.String(f.musicFile);
    j.Key("sounds");
    j.Open('[');
    for (const char* sound : f.platform.TakeSoundLog()) j.String(sound);
    j.Close(']');
    j.Close('}');
    return j.Take();
}

}  // namespace quorbital
