// The ship's collisions. Nothing is computed from shapes: eight hull points,
// fixed for each heading, are read on the frame just drawn, and wherever one
// does not show the clean background the ship touches something and takes a
// unit of damage. What it touches is found by reading the candidates' own
// sprite sheets at the same spot: asteroids and rocks are rammed (and
// minerals collected), the alien and its shots push the ship about.
#include "main_form.h"
#include "world/play_arithmetic.h"
#include "world/ship_damage.h"

namespace quorbital {

namespace {

constexpr int32_t kPlainShipSheet = 0;
constexpr int32_t kShieldGlowSheet = 12;      // violet: plenty of shield left
constexpr int32_t kShieldLowGlowSheet = 13;   // orange: a third of the shield or less
constexpr int32_t kFirstMineralSheet = 19;
constexpr int32_t kLastMineralSheet = 22;
constexpr int32_t kFirstPuffSheet = 9;        // sheets 9, 10 and 11
constexpr int32_t kPuffSheets = 3;
constexpr int32_t kRamPuffs = 2;              // a ram makes at most two puffs
constexpr double kRamPush = 2.0;              // the ship gets half the rammed object's speed
constexpr double kRamPuffSpeedShare = 3.0;
constexpr double kAlienPuffSpeedShare = 2.0;
constexpr int32_t kAlienPuffSpread = 64;      // puffs land anywhere over the ship's picture
constexpr int32_t kFinalPhaseGalaxy = 10;
constexpr int32_t kFinalPhaseShotExtra = 3;   // an alien shot costs 4 units in the final phase

// The hull test's work on one tick, for the form's ship.
class HullTester {
public:
    explicit HullTester(MainForm& form) : f(form) {}
    void TestPoint(int32_t i);

private:
    float Rnd() { return f.Rnd(); }
    // Hull point i where the ship is now: a push moves the points with it.
    int32_t PointX(int32_t i) const { return f.objX[kShip][0] + f.hullX[f.objFrame[kShip][0]][i]; }
    int32_t PointY(int32_t i) const { return f.objY[kShip][0] + f.hullY[f.objFrame[kShip][0]][i]; }
    bool Shows(int32_t t, int32_t k, int32_t i);
    void SearchRammed(int32_t i);
    void Ram(int32_t t, int32_t k, int32_t i);
    void MakeRamPuffs(int32_t t, int32_t k, int32_t i);
    void SearchAlienAndShots(int32_t i);
    void HitAlien();
    void HitAlienShot(int32_t k);
    void MakeHitPuffs(int32_t vx, int32_t vy);

    MainForm& f;
};

// Does object (t, k) show hullColor under hull point i? Its sheet is read at
// the point's place relative to the object's corner, in its current frame,
// unscaled; a read off the sheet gives no colour and never matches.
bool HullTester::Shows(int32_t t, int32_t k, int32_t i) {
    f.hitDX = PointX(i) - f.objX[t][k];
    f.hitDY = PointY(i) - f.objY[t][k];
    const Surface& sheet = f.picSRC[f.objSheet[t][k]];
    return GetPixel(sheet, f.hitDX, f.objFrame[t][k] * f.typeHeight[t] + f.hitDY) == f.hullColor;
}

void HullTester::TestPoint(int32_t i) {
    f.hullColor = GetPixel(f.picDES, PointX(i), PointY(i));
    if (f.hullColor != GetPixel(f.picPIC, PointX(i), PointY(i))) {
        f.shipDamage += 1;
        f.objSheet[kShip][0] = f.shipDamage < (2 * f.shieldMax) / 3 ? kShieldGlowSheet : kShieldLowGlowSheet;
        SearchRammed(i);
    }
    if (f.shipHitThisTick == kFalse) SearchAlienAndShots(i);
}

// At most one object of each type is rammed through one hull point. Pieces
// a ram has just made are searched with their type like any other object.
void HullTester::SearchRammed(int32_t i) {
    for (int32_t t = kAsteroidLarge; t <= kRock; ++t) {
        for (int32_t k = f.typeTop[t]; k >= 0; --k) {
            if (f.objActive[t][k] == kFalse || !Shows(t, k, i)) continue;
            Ram(t, k, i);
            break;
        }
    }
}

void HullTester::Ram(int32_t t, int32_t k, int32_t i) {
    if (f.QuietTest()) f.PlaySoundFx("REXP.DAT");
    f.objX[kShip][0] = Nearest(f.objX[kShip][0] + f.objVX[t][k] / kRamPush);
    f.objY[kShip][0] = Nearest(f.objY[kShip][0] + f.objVY[t][k] / kRamPush);
    // A ram seldom chips an asteroid, but a rock always breaks.
    if (IntAtMost(Rnd() * 4 + 1, 4) == 1) f.objHits[t][k] -= 1;
    if (t == kRock) f.objHits[t][k] = 0;
    if (f.objHits[t][k] < 1) f.RamSplitAsteroid(t, k);

    if (f.objSheet[t][k] >= kFirstMineralSheet && f.objSheet[t][k] <= kLastMineralSheet) {
        CollectMineral(f, k);
    } else {
        MakeRamPuffs(t, k, i);
    }
}

// Up to two puffs on the hull point, drifting with what was rammed. They
// only take puff slots that are free: a ram never widens the puffs' range.
void HullTester::MakeRamPuffs(int32_t t, int32_t k, int32_t i) {
    int32_t made = 0;
    for (int32_t s = 0; s <= f.typeTop[kPuff] && made < kRamPuffs; ++s) {
        if (f.objActive[kPuff][s] != kFalse) continue;
        f.objActive[kPuff][s] = kTrue;
        f.objX[kPuff][s] = Nearest(PointX(i) - f.typeWidth[kPuff] / 2.0);
        f.objY[kPuff][s] = Nearest(PointY(i) - f.typeHeight[kPuff] / 2.0);
        f.objFrameStep[kPuff][s] = 1;
        f.objFrame[kPuff][s] = 0;
        f.objVX[kPuff][s] = Nearest(f.objVX[t][k] / kRamPuffSpeedShare);
        f.objVY[kPuff][s] = Nearest(f.objVY[t][k] / kRamPuffSpeedShare);
        f.objSheet[kPuff][s] = Int(Rnd() * kPuffSheets) + kFirstPuffSheet;
        f.objScale[kPuff][s] = 100;
        ++made;
    }
}

// The alien and its shots hurt the ship once per tick at most, through the
// first hull point that finds them; several shots may count through it.
void HullTester::SearchAlienAndShots(int32_t i) {
    f.hullColor = GetPixel(f.picDES, PointX(i), PointY(i));
    if (f.hullColor == GetPixel(f.picPIC, PointX(i), PointY(i))) return;
    if (f.objActive[kAlien][0] == kTrue && Shows(kAlien, 0, i)) HitAlien();
    for (int32_t k = 0; k <= f.typeTop[kAlienShot]; ++k) {
        if (f.objActive[kAlienShot][k] != kFalse && Shows(kAlienShot, k, i)) HitAlienShot(k);
    }
}

// The ship bounces back off the alien, against its own (fixed) speed fields.
void HullTester::HitAlien() {
    if (f.QuietTest()) f.PlaySoundFx("REXP.DAT");
    f.shipHitThisTick = kTrue;
    f.objX[kShip][0] = f.objX[kShip][0] - (Int(Rnd() * 3) + 1) - f.objVX[kShip][0];
    f.objY[kShip][0] = f.objY[kShip][0] - (Int(Rnd() * 3) + 1) - f.objVY[kShip][0];
    MakeHitPuffs(Nearest(f.objVX[kAlien][0] / kAlienPuffSpeedShare),
                 Nearest(f.objVY[kAlien][0] / kAlienPuffSpeedShare));
}

// An alien shot knocks the ship along its own way, and is used up one time in three.
void HullTester::HitAlienShot(int32_t k) {
    if (f.QuietTest()) f.PlaySoundFx("REXP.DAT");
    f.shipHitThisTick = kTrue;
    if (f.alienPhase == kTrue && f.galaxy == kFinalPhaseGalaxy) f.shipDamage += kFinalPhaseShotExtra;
    f.objX[kShip][0] += f.objVX[kAlienShot][k];
    f.objY[kShip][0] += f.objVY[kAlienShot][k];
    if (IntAtMost(Rnd() * 3 + 1, 3) == 1) f.objActive[kAlienShot][k] = kFalse;
    MakeHitPuffs(Nearest(f.objVX[kAlienShot][k] / kAlienPuffSpeedShare),
                 Nearest(f.objVY[kAlienShot][k] / kAlienPuffSpeedShare));
}

// Two puffs somewhere over the ship when two slots are free, else one; the
// puffs' range grows by one slot when none is free, up to the tables' end.
void HullTester::MakeHitPuffs(int32_t vx, int32_t vy) {
    const int32_t last = f.GatherFreeSlots(kPuff, 1, f.blastSlots);
    for (int32_t n = 0; n <= last; ++n) {
        const int32_t s = f.blastSlots[n];
        f.objActive[kPuff][s] = kTrue;
        const int32_t dx = IntAtMost(Rnd() * kAlienPuffSpread + 1, kAlienPuffSpread);
        f.objX[kPuff][s] = Nearest(f.objX[kShip][0] + dx - f.typeWidth[kPuff] / 2.0);
        const int32_t dy = IntAtMost(Rnd() * kAlienPuffSpread + 1, kAlienPuffSpread);
        f.objY[kPuff][s] = Nearest(f.objY[kShip][0] + dy - f.typeHeight[kPuff] / 2.0);
        f.objFrameStep[kPuff][s] = 1;
        f.objFrame[kPuff][s] = 0;
        f.objVX[kPuff][s] = vx;
        f.objVY[kPuff][s] = vy;
        f.objSheet[kPuff][s] = Int(Rnd() * kPuffSheets) + kFirstPuffSheet;
        f.objScale[kPuff][s] = 100;
    }
}

}  // namespace

// Step 4: the clean background goes back under the hull points, so that only
// what is drawn over them in this tick can touch the ship.
void MainForm::RestoreHullPoints() {
    const int32_t d = objFrame[kShip][0];
    for (int32_t i = 0; i < kHullPoints; ++i) {
        const int32_t x = objX[kShip][0] + hullX[d][i], y = objY[kShip][0] + hullY[d][i];
        BitBlt(picDES, x, y, 1, 1, picPIC, x, y);
    }
}

// Step 8: every touching hull point costs a unit of damage; the shield glows
// while anything touches. The scratch offsets are left at 0, for the ship's
// picture is placed by them.
void MainForm::HullTest() {
    objSheet[kShip][0] = kPlainShipSheet;
    hitDX = 0;
    hitDY = 0;
    shipHitThisTick = kFalse;
    HullTester tester(*this);
    for (int32_t i = 0; i < kHullPoints; ++i) tester.TestPoint(i);
    hitDX = 0;
    hitDY = 0;
    if (shipLost == kFalse && shipDamage >= shieldMax) DestroyShip(*this);
}

}  // namespace quorbital
