// What a hit does to an asteroid or rock: the hit sound, a lost hit point, the
// push of the shot, and at the last hit the score and the burst into pieces of
// the next smaller type, some of which carry minerals. Also the gathering of
// free slots by which new pieces and puffs find their instances.
#include <algorithm>

#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr double kShotPush = 0.2;   // share of the shot's speed given to a damaged asteroid
constexpr int32_t kPushDrift = 1;   // every push also drifts the asteroid right and down
constexpr double kPuffSpeedShare = 4.0;
constexpr int32_t kSmallBurstBase = 8;  // a small asteroid bursts into 10 to 17 rocks
constexpr int32_t kFirstMineralSheet = 19;
constexpr int32_t kMineralKinds = 4;
constexpr int32_t kLastMineralSheet = kFirstMineralSheet + kMineralKinds - 1;

// The two ways an asteroid breaks: shot to pieces, or rammed by the ship.
// Rammed pieces are tougher, a little slower, and never carry minerals.
struct Breakage {
    int32_t hitsFrom;          // a piece of type p gets hitsFrom - p hit points
    bool speedByPieceType;     // the piece's own type adds to its speed
    bool mayCarryMinerals;
};
constexpr Breakage kShotBreakage = {6, true, true};
constexpr Breakage kRamBreakage = {8, false, false};

class Splitter {
public:
    Splitter(MainForm& form, const Breakage& how) : f(form), how_(how) {}
    void Split(int32_t t, int32_t i);

private:
    float Rnd() { return f.Rnd(); }
    int32_t RandomSign(int32_t v) { return IntAtMost(Rnd() * 2 + 1, 2) == 1 ? -v : v; }
    int32_t PieceSpeed(int32_t pieceType);
    void MakePiece(int32_t t, int32_t i, int32_t s);

    MainForm& f;
    const Breakage& how_;
};

// Destroys (t, i) and scores it; an asteroid bursts into pieces of the next
// type at random points inside its box.
void Splitter::Split(int32_t t, int32_t i) {
    f.objActive[t][i] = kFalse;
    f.score += f.typePoints[t];
    if (t == kRock) return;

    int32_t n = 1 << (t - 1);  // 2, 4, 8
    if (t == kAsteroidSmall) n = Nearest(kSmallBurstBase + IntAtMost(Rnd() * 8 + 2, 9));
    const int32_t last = f.GatherFreeSlots(t + 1, n, f.fragSlots);
    for (int32_t k = 0; k <= last; ++k) MakePiece(t, i, f.fragSlots[k]);
}

int32_t Splitter::PieceSpeed(int32_t pieceType) {
    double speed = IntAtMost(Rnd() * 8 + 1, 8);
    if (how_.speedByPieceType) speed += pieceType / 3.0;
    speed += f.galaxy / 3.0;
    return RandomSign(Nearest(speed));
}

void Splitter::MakePiece(int32_t t, int32_t i, int32_t s) {
    const int32_t p = t + 1;
    f.objActive[p][s] = kTrue;
    f.objWrapped[p][s] = kFalse;  // a split rock may vanish at its first edge
    f.objX[p][s] = f.objX[t][i] + Int(Rnd() * static_cast<double>(f.typeWidth[t]) + 1);
    f.objY[p][s] = f.objY[t][i] + Int(Rnd() * static_cast<double>(f.typeHeight[t]) + 1);
    f.objHits[p][s] = how_.hitsFrom - p;
    const int32_t spin = IntAtMost(Rnd() * 2 + 1, 2);
    f.objFrameStep[p][s] = spin != 1 ? IntAtMost(Rnd() + 1, 1) : -IntAtMost(Rnd() + 1, 1);
    f.objFrame[p][s] = Int(Rnd() * static_cast<double>(f.typeFrames[p]));
    f.objVX[p][s] = PieceSpeed(p);
    f.objVY[p][s] = PieceSpeed(p);
    // One piece in ten drifts slowly right, one in ten slowly down.
    f.pick = IntAtMost(Rnd() * 10 + 1, 10);
    if (f.pick == 1) f.objVX[p][s] = Int(Rnd() * 3) + 1;
    if (f.pick == 2) f.objVY[p][s] = Int(Rnd() * 3) + 1;
    f.objSheet[p][s] = t + 4;
    if (p == kRock && how_.mayCarryMinerals) {
        // Minerals are commoner in the far galaxies, and drift at half speed.
        const int32_t m = Int(Rnd() * static_cast<double>(40 - 2 * f.galaxy) + 1);
        if (m == 1) {
            f.objSheet[p][s] = IntAtMost(Rnd() * kMineralKinds + kFirstMineralSheet, kLastMineralSheet);
            f.objVX[p][s] = Nearest(f.objVX[p][s] / 2.0);
            f.objVY[p][s] = Nearest(f.objVY[p][s] / 2.0);
        }
    }
    f.objScale[p][s] = 100;
}

}  // namespace

// One shot hit on asteroid or rock (t, i); the shot is the shot loop's
// current object.
void MainForm::ShotHitAsteroid(int32_t t, int32_t i) {
    const int32_t shot = loopInst;
    if (QuietTest()) PlaySoundFx("REXP.DAT");
    objHits[t][i] -= 1;
    if (objHits[t][i] < 1) {
        SplitAsteroid(t, i);
    } else {
        objVX[t][i] = Nearest(objVX[kShot][shot] * kShotPush + objVX[t][i] + kPushDrift);
        objVY[t][i] = Nearest(objVY[kShot][shot] * kShotPush + objVY[t][i] + kPushDrift);
    }
    // Puffs centred on the shot's corner, drifting with what was hit.
    SpawnPuffs(Nearest(objX[kShot][shot] - typeWidth[kPuff] / 2.0), Nearest(objY[kShot][shot] - typeHeight[kPuff] / 2.0),
               Nearest(objVX[t][i] / kPuffSpeedShare), Nearest(objVY[t][i] / kPuffSpeedShare));
}

void MainForm::SplitAsteroid(int32_t t, int32_t i) { Splitter(*this, kShotBreakage).Split(t, i); }

void MainForm::RamSplitAsteroid(int32_t t, int32_t i) { Splitter(*this, kRamBreakage).Split(t, i); }

// Fills `list` with instances of type t for new objects and returns the index
// of its last entry (-1: none). Free instances are reused first, lowest first,
// up to n + 1 of them; when no more than n are free, the type's range grows so
// that n objects can be made. The range never grows past the last instance
// of the tables: then only as many objects are made as there are instances.
int32_t MainForm::GatherFreeSlots(int32_t t, int32_t n, int32_t* list) {
    int32_t count = 0;
    for (int32_t j = 0; j <= typeTop[t]; ++j) {
        if (objActive[t][j] == kFalse && count <= n) list[count++] = j;
    }
    int32_t last = count - 1;
    if (count <= n) {
        const int32_t grow = std::max(0, std::min(n - count, kMaxTypeTop - typeTop[t]));
        for (int32_t j = typeTop[t] + 1; j <= typeTop[t] + grow; ++j) list[++last] = j;
        typeTop[t] += grow;
    }
    return last;
}

}  // namespace quorbital
