// One play tick's own work in a busy scene of galaxy 10: every asteroid on
// screen (the small ones one hit from bursting), 60 rocks, 20 puffs and 49
// shots in flight, many of them hitting something. The headless clock makes
// the tick's 12 ms wait return at once, so only the drawing, the pixel tests,
// the splitting and the moving are measured. Every iteration starts from the
// same scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "main_form.h"
#include "platform/headless_platform.h"

namespace {

using namespace quorbital;

constexpr int32_t kRocks = 60;
constexpr int32_t kPuffs = 20;
constexpr int32_t kShots = 49;

// Every frame of every sheet: a round body of speckled colour on the key
// colour (0, which near-black also becomes in 565), as the sprites are.
void MakeSheets(MainForm& f) {
    uint32_t seed = 12345;
    for (int i = 0; i < kSheetCount; ++i) {
        const SheetInfo& info = kSheets[static_cast<size_t>(i)];
        Surface& s = f.picSRC[i];
        s.Resize(info.width(), info.height());
        if (info.frameWidth == 0) continue;
        const float r = info.frameWidth * 0.45f, cx = (info.frameWidth - 1) / 2.0f, cy = (info.frameHeight - 1) / 2.0f;
        for (int32_t y = 0; y < s.height; ++y) {
            for (int32_t x = 0; x < s.width; ++x) {
                const float dx = x - cx, dy = static_cast<float>(y % info.frameHeight) - cy;
                seed = seed * 1664525u + 1013904223u;
                s.Row(y)[x] = dx * dx + dy * dy < r * r ? static_cast<uint16_t>(1 + (seed >> 17)) : 0;
            }
        }
    }
}

// The object tables and the play state a tick changes, to start every
// iteration from the same scene.
struct Scene {
    Flag active[kTypeCount][kInstanceCount];
    int32_t x[kTypeCount][kInstanceCount], y[kTypeCount][kInstanceCount];
    int32_t frame[kTypeCount][kInstanceCount], vx[kTypeCount][kInstanceCount], vy[kTypeCount][kInstanceCount];
    int32_t hits[kTypeCount][kInstanceCount], sheet[kTypeCount][kInstanceCount];
    Flag wrapped[kTypeCount][kInstanceCount];
    int32_t top[kTypeCount];
    int32_t score, timeTicks, timeUnits, fireCount, shotSlot, readyCount;
    Flag puffsActive, galaxyCleared;
    Random rng;
    std::vector<uint16_t> screen;

    void Take(const MainForm& f) {
        std::memcpy(active, f.objActive, sizeof active);
        std::memcpy(x, f.objX, sizeof x);
        std::memcpy(y, f.objY, sizeof y);
        std::memcpy(frame, f.objFrame, sizeof frame);
        std::memcpy(vx, f.objVX, sizeof vx);
        std::memcpy(vy, f.objVY, sizeof vy);
        std::memcpy(hits, f.objHits, sizeof hits);
        std::memcpy(sheet, f.objSheet, sizeof sheet);
        std::memcpy(wrapped, f.objWrapped, sizeof wrapped);
        std::memcpy(top, f.typeTop, sizeof top);
        score = f.score;
        timeTicks = f.timeTicks;
        timeUnits = f.timeUnits;
        fireCount = f.fireCount;
        shotSlot = f.shotSlot;
        readyCount = f.readyCount;
        puffsActive = f.puffsActive;
        galaxyCleared = f.galaxyCleared;
        rng = f.rng;
        screen = f.picDES.pixels;
    }
    void Restore(MainForm& f) const {
        std::memcpy(f.objActive, active, sizeof active);
        std::memcpy(f.objX, x, sizeof x);
        std::memcpy(f.objY, y, sizeof y);
        std::memcpy(f.objFrame, frame, sizeof frame);
        std::memcpy(f.objVX, vx, sizeof vx);
        std::memcpy(f.objVY, vy, sizeof vy);
        std::memcpy(f.objHits, hits, sizeof hits);
        std::memcpy(f.objSheet, sheet, sizeof sheet);
        std::memcpy(f.objWrapped, wrapped, sizeof wrapped);
        std::memcpy(f.typeTop, top, sizeof top);
        f.score = score;
        f.timeTicks = timeTicks;
        f.timeUnits = timeUnits;
        f.fireCount = fireCount;
        f.shotSlot = shotSlot;
        f.readyCount = readyCount;
        f.puffsActive = puffsActive;
        f.galaxyCleared = galaxyCleared;
        f.rng = rng;
        std::copy(screen.begin(), screen.end(), f.picDES.pixels.begin());
    }
};

// Galaxy 10 in full play, everything on screen.
void BuildBusyScene(MainForm& f) {
    std::mt19937 random(7);
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
    f.galaxy = 10;
    f.StartGalaxy();
    f.menuActive = kFalse;
    f.timer1Interval = 1;
    f.readyCount = 0;
    f.galaxyCleared = kFalse;
    for (int32_t t = kAsteroidLarge; t <= kAsteroidSmall; ++t) {
        for (int32_t i = 0; i <= f.typeTop[t]; ++i) {
            f.objX[t][i] = uniform(0, 800 - f.typeWidth[t]);
            f.objY[t][i] = uniform(0, 600 - f.typeHeight[t]);
            if (t == kAsteroidSmall) f.objHits[t][i] = 1;  // a shot bursts it into rocks
        }
    }
    f.typeTop[kRock] = kRocks - 1;
    for (int32_t i = 0; i < kRocks; ++i) {
        f.objActive[kRock][i] = kTrue;
        f.objWrapped[kRock][i] = kTrue;
        f.objX[kRock][i] = uniform(0, 764);
        f.objY[kRock][i] = uniform(0, 564);
        f.objVX[kRock][i] = uniform(-6, 6);
        f.objVY[kRock][i] = uniform(-6, 6);
        f.objFrameStep[kRock][i] = 1;
        f.objFrame[kRock][i] = uniform(0, 27);
        f.objHits[kRock][i] = 1;
        f.objSheet[kRock][i] = 25;
        f.objScale[kRock][i] = 100;
    }
    for (int32_t i = 0; i < kPuffs; ++i) {
        f.objActive[kPuff][i] = kTrue;
        f.objX[kPuff][i] = uniform(-80, 720);
        f.objY[kPuff][i] = uniform(-80, 520);
        f.objFrame[kPuff][i] = uniform(0, 20);
        f.objFrameStep[kPuff][i] = 1;
        f.objVX[kPuff][i] = uniform(-2, 2);
        f.objVY[kPuff][i] = uniform(-2, 2);
        f.objSheet[kPuff][i] = 9 + i % 3;  // the three puff sheets
        f.objScale[kPuff][i] = 100;        // drawn whole, as the game spawns them
    }
    f.typeTop[kPuff] = std::max(f.typeTop[kPuff], kPuffs - 1);
    for (int32_t s = 1; s <= kShots; ++s) {
        const int32_t d = uniform(0, kDirections - 1);
        f.objActive[kShot][s] = kTrue;
        f.objX[kShot][s] = uniform(100, 680);
        f.objY[kShot][s] = uniform(100, 480);
        f.objVX[kShot][s] = f.dirX[d] * 2;
        f.objVY[kShot][s] = f.dirY[d] * 2;
        f.objSheet[kShot][s] = 1;
    }
}

void BM_PlayTickBusyScene(benchmark::State& state) {
    HeadlessPlatform platform;  // its clock jumps: the tick's wait takes no time
    platform.SetFixedSeed(3);
    platform.SetScriptedKeys(true);
    platform.SetSoundLog(false);
    MainForm form(platform, GamePaths{"", ""});
    form.screenWidth = 800;
    form.screenHeight = 600;
    form.perfFreq = platform.ClockFrequency();
    form.picDES.Resize(800, 600);
    form.picPIC.Resize(800, 600);
    for (size_t p = 0; p < form.picPIC.pixels.size(); ++p)
        form.picPIC.pixels[p] = static_cast<uint16_t>(0x0841 * (1 + p % 7));  // a faint textured sky
    form.picDES.pixels = form.picPIC.pixels;
    MakeSheets(form);
    form.NewGame();
    BuildBusyScene(form);
    platform.SetScriptedKey(kKeyCtrl, true);

    // The scene holds what it claims: every puff is drawn at full size.
    for (int32_t i = 0; i < kPuffs; ++i) {
        if (form.objScale[kPuff][i] != 100 || form.objActive[kPuff][i] == kFalse) {
            state.SkipWithError("a puff of the scene would not be drawn");
            return;
        }
    }

    Scene scene;
    scene.Take(form);
    int64_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Restore(form);
        const int32_t before = form.score;
        state.ResumeTiming();
        form.Timer1_Timer();
        benchmark::DoNotOptimize(form.score);
        points += form.score - before;
    }
    // Shows that the shots do hit: points scored in the measured tick.
    state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayTickBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
