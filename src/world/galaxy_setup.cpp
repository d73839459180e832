// Galaxy set-up: the galaxy's variables, its tune, and every object type that
// belongs to one galaxy: the asteroids and rocks waiting just outside the
// screen, the stars, the alien (still away) and the empty pools for puffs,
// wreck pieces, big explosions, power-up labels and alien shots. The ship's
// place and heading and the player's shots are left as they are.
//
// The random draws are made in the order written: the same seed gives the
// same galaxy.
#include "main_form.h"
#include "world/play_arithmetic.h"

namespace quorbital {

namespace {

constexpr int32_t kReadyStart = 1;
constexpr int32_t kBigSoundQuietTicks = 35;
constexpr int32_t kShipLostQuietTicks = 80;
constexpr int32_t kLongAgo = 999;  // the quiet counters start well past their limits
constexpr int32_t kAlienToughness = 50;
constexpr int32_t kNoNameEntry = 2;

constexpr int32_t kPuffSlots = 10;
constexpr int32_t kWreckSlots = 20;
constexpr int32_t kBigExplosionSlots = 100;
constexpr int32_t kLabelSlots = 40;
constexpr int32_t kStarCount = 101;  // instances 0..100
constexpr int32_t kAlienShotSlots = 50;

constexpr int32_t kStarDepths = 5;  // a star drifts at 1/1 .. 1/5 of the ship's heading

// The tune each galaxy starts; the galaxies in between keep the one playing.
const char* GalaxyTune(int32_t galaxy) {
    switch (galaxy) {
        case 1: return "G56.MUS";
        case 4: return "G34.MUS";
        case 7: return "G78.MUS";
        case 10: return "G91.MUS";
        default: return nullptr;
    }
}

// Asteroid types: sheet, and hit points as galaxy / divisor + base.
struct AsteroidKind {
    int32_t type, width, frames, sheet;
    double hitsDivisor, hitsBase;
};
constexpr AsteroidKind kAsteroidKinds[] = {
    {kAsteroidLarge, 160, 32, 5, 2.0, 5.0},
    {kAsteroidMedium, 128, 64, 6, 3.0, 3.0},
    {kAsteroidSmall, 80, 32, 7, 4.0, 2.0},
};

class GalaxyBuilder {
public:
    explicit GalaxyBuilder(MainForm& form) : f(form) {}

    void Asteroids(const AsteroidKind& kind);
    void Rocks();
    void Puffs();
    void Wreck(int32_t t, int32_t size, int32_t sheet);
    void StillPool(int32_t t, int32_t top, int32_t width, int32_t height, int32_t frames, int32_t sheet,
                   int32_t frameStep, int32_t speed);
    void Stars();
    void Alien();

private:
    float Rnd() { return f.Rnd(); }
    // A fresh Int(Rnd * 2 + 1) of 1 negates the value.
    int32_t RandomSign(int32_t v) { return IntAtMost(Rnd() * 2 + 1, 2) == 1 ? -v : v; }
    int32_t RandomFrameStep() { return IntAtMost(Rnd() * 2 + 1, 2) == 1 ? -1 : 1; }
    // A random place along one of the four edges, just outside the screen.
    void EnterAtEdge(int32_t t, int32_t i);
    void SetKey(int32_t t, int32_t keySheet) { f.typeKeyColor[t] = GetPixel(f.picSRC[keySheet], 0, 0); }
    void SetUpType(int32_t t, int32_t top, int32_t width, int32_t height, int32_t frames) {
        f.typeTop[t] = top;
        f.typeWidth[t] = width;
        f.typeHeight[t] = height;
        f.typeFrames[t] = frames;
    }

    MainForm& f;
};

void GalaxyBuilder::EnterAtEdge(int32_t t, int32_t i) {
    const int32_t w = f.typeWidth[t], h = f.typeHeight[t];
    f.objX[t][i] = Int(Rnd() * static_cast<double>(f.screenWidth) + 1);
    f.objY[t][i] = Int(Rnd() * static_cast<double>(f.screenHeight) + 1);
    f.pick = IntAtMost(Rnd() * 4 + 1, 4);
    switch (f.pick) {
        case 1: f.objX[t][i] = -w; break;
        case 2: f.objX[t][i] = f.screenWidth; break;
        case 3: f.objY[t][i] = -h; break;
        default: f.objY[t][i] = f.screenHeight; break;
    }
}

void GalaxyBuilder::Asteroids(const AsteroidKind& k) {
    const int32_t t = k.type;
    SetUpType(t, f.galaxySetup[t][f.galaxy] - 1, k.width, k.width, k.frames);
    const double third = f.galaxy / 3.0;
    for (f.loopInst2 = 0; f.loopInst2 <= f.typeTop[t]; ++f.loopInst2) {
        const int32_t i = f.loopInst2;
        EnterAtEdge(t, i);
        f.objActive[t][i] = kTrue;
        f.objWrapped[t][i] = kFalse;
        f.objHits[t][i] = Nearest(f.galaxy / k.hitsDivisor + k.hitsBase);
        f.objFrameStep[t][i] = RandomFrameStep();
        f.objFrame[t][i] = Int(Rnd() * static_cast<double>(f.typeFrames[t]));
        f.objVX[t][i] = RandomSign(Nearest(IntAtMost(Rnd() * 8 + 1, 8) + third));
        f.objVY[t][i] = RandomSign(Nearest(IntAtMost(Rnd() * 8 + 1, 8) + third));
        // One asteroid in ten drifts slowly right, one in ten slowly down.
        f.pick = IntAtMost(Rnd() * 10 + 1, 10);
        if (f.pick == 1) f.objVX[t][i] = Int(Rnd() * 3) + 1;
        if (f.pick == 2) f.objVY[t][i] = Int(Rnd() * 3) + 1;
        f.objSheet[t][i] = k.sheet;
        f.objScale[t][i] = 100;
    }
    SetKey(t, 0);  // the asteroids take the ship sheet's key
}

void GalaxyBuilder::Rocks() {
    SetUpType(kRock, f.galaxySetup[kRock][f.galaxy] - 1, 36, 36, 28);
    const double third = f.galaxy / 3.0;
    for (f.loopInst2 = 0; f.loopInst2 <= f.typeTop[kRock]; ++f.loopInst2) {
        const int32_t i = f.loopInst2;
        EnterAtEdge(kRock, i);
        f.objActive[kRock][i] = kTrue;
        f.objWrapped[kRock][i] = kTrue;  // the galaxy's own rocks wrap for ever
        f.objHits[kRock][i] = Int(third * Rnd() + 1);
        f.objFrameStep[kRock][i] = RandomFrameStep();
        f.objFrame[kRock][i] = Int(Rnd() * static_cast<double>(f.typeFrames[kRock]));
        f.objVX[kRock][i] = RandomSign(Nearest(Int(Rnd() * 6) + third + 1));
        f.objVY[kRock][i] = RandomSign(Nearest(Int(Rnd() * 6) + third + 1));
        f.objSheet[kRock][i] = 25;
        f.objScale[kRock][i] = 100;
    }
    SetKey(kRock, 5);
}

void GalaxyBuilder::Puffs() {
    SetUpType(kPuff, kPuffSlots, 160, 160, 24);
    for (f.loopInst2 = 0; f.loopInst2 <= kPuffSlots; ++f.loopInst2) {
        const int32_t i = f.loopInst2;
        f.objX[kPuff][i] = Int(Rnd() * static_cast<double>(f.screenWidth) + 1);
        f.objY[kPuff][i] = Int(Rnd() * static_cast<double>(f.screenHeight) + 1);
        f.objActive[kPuff][i] = kFalse;
        f.objFrameStep[kPuff][i] = 1;
        f.objFrame[kPuff][i] = 0;
        f.objVX[kPuff][i] = RandomSign(IntAtMost(Rnd() * 8 + 1, 8));
        f.objVY[kPuff][i] = RandomSign(IntAtMost(Rnd() * 8 + 1, 8));
        f.objSheet[kPuff][i] = Int(Rnd() * 3) + 9;  // one of the three puff pictures, fixed for the slot
        f.objScale[kPuff][i] = 100;
    }
    f.typeKeyColor[kPuff] = 0;  // black
}

void GalaxyBuilder::Wreck(int32_t t, int32_t size, int32_t sheet) {
    SetUpType(t, kWreckSlots, size, size, 28);
    for (f.loopInst2 = 0; f.loopInst2 <= kWreckSlots; ++f.loopInst2) {
        const int32_t i = f.loopInst2;
        f.objX[t][i] = 0;
        f.objY[t][i] = 0;
        f.objActive[t][i] = kFalse;
        f.objFrameStep[t][i] = RandomFrameStep();
        f.objFrame[t][i] = Int(Rnd() * static_cast<double>(f.typeFrames[t]));
        f.objVX[t][i] = RandomSign(IntAtMost(Rnd() * 8 + 1, 8));
        f.objVY[t][i] = RandomSign(IntAtMost(Rnd() * 8 + 1, 8));
        f.objSheet[t][i] = sheet;
        f.objScale[t][i] = 100;
    }
    SetKey(t, t);
}

// A pool of inactive objects at (0, 0) that the play fills in later.
void GalaxyBuilder::StillPool(int32_t t, int32_t top, int32_t width, int32_t height, int32_t frames,
                              int32_t sheet, int32_t frameStep, int32_t speed) {
    SetUpType(t, top, width, height, frames);
    for (f.loopInst2 = 0; f.loopInst2 <= top; ++f.loopInst2) {
        const int32_t i = f.loopInst2;
        f.objX[t][i] = 0;
        f.objY[t][i] = 0;
        f.objActive[t][i] = kFalse;
        f.objFrameStep[t][i] = frameStep;
        f.objFrame[t][i] = 0;
        f.objVX[t][i] = speed;
        f.objVY[t][i] = speed;
        f.objSheet[t][i] = sheet;
        f.objScale[t][i] = 100;
    }
    SetKey(t, t);
}

void GalaxyBuilder::Stars() {
    SetUpType(kStar, kStarCount - 1, 7, 7, 5);
    for (f.loopInst2 = 0; f.loopInst2 < kStarCount; ++f.loopInst2) {
        const int32_t i = f.loopInst2;
        f.objX[kStar][i] = Int(Rnd() * static_cast<double>(f.screenWidth) + 1);
        f.objY[kStar][i] = Int(Rnd() * static_cast<double>(f.screenHeight) + 1);
        f.objActive[kStar][i] = kTrue;
        f.objFrameStep[kStar][i] = 0;
        f.objFrame[kStar][i] = Int(Rnd() * 5);
        // The star's depth divides the drift: far stars crawl.
        f.objVX[kStar][i] = IntAtMost(Rnd() * kStarDepths + 1, kStarDepths);
        f.objVY[kStar][i] = f.objVX[kStar][i];
        f.objSheet[kStar][i] = 24;
        f.objScale[kStar][i] = 100;
    }
    SetKey(kStar, kStar);
}

// The alien waits, switched off, 200 pixels beyond one edge until time runs out.
void GalaxyBuilder::Alien() {
    SetUpType(kAlien, 0, 200, 200, 60);
    EnterAtEdge(kAlien, 0);
    f.objActive[kAlien][0] = kFalse;
    f.objFrameStep[kAlien][0] = 1;
    f.objFrame[kAlien][0] = Int(Rnd() * 60);
    f.objVX[kAlien][0] = 0;
    f.objVY[kAlien][0] = 0;
    f.objSheet[kAlien][0] = 26;
    f.objScale[kAlien][0] = 100;
    SetKey(kAlien, kAlien);
}

}  // namespace

void MainForm::StartGalaxy() {
    fireCount = 0;
    shipLost = kFalse;
    objActive[kShip][0] = kTrue;
    timeUnits = 0;
    timeTicks = 0;
    timeUnitLength = galaxy * 10 + 30;
    gameOver = kFalse;
    readyCount = kReadyStart;
    labelSlot = 0;
    puffsActive = kFalse;
    ticksSinceBigSound = kLongAgo;
    ticksSinceShipLost = kLongAgo;
    bigSoundQuiet = kBigSoundQuietTicks;
    shipLostQuiet = kShipLostQuietTicks;
    alienClock = 0;
    alienFireGap = IntAtMost(Rnd() * 10 + 10, 19);
    alienShotSlot = 0;
    alienHits = 0;
    alienToughness = kAlienToughness;
    entryState = kNoNameEntry;

    if (const char* tune = GalaxyTune(galaxy)) {
        StopMusic();
        PlayMusic(tune);
    }

    GalaxyBuilder build(*this);
    for (const AsteroidKind& kind : kAsteroidKinds) build.Asteroids(kind);
    build.Rocks();
    build.Puffs();
    build.Wreck(kWreckSmall, 36, 14);
    build.Wreck(kWreckLarge, 48, 15);
    build.StillPool(kBigExplosion, kBigExplosionSlots, 200, 200, 30, 16, 1, 0);
    build.StillPool(kPowerLabel, kLabelSlots, 100, 20, 2, 23, 0, 0);
    build.Stars();
    build.Alien();
    build.StillPool(kAlienShot, kAlienShotSlots, 32, 32, 0, 29, 1, 1);
}

}  // namespace quorbital
