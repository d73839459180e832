// What recording costs between two ticks, next to a play tick's own work
// (BM_PlayTickBusyScene, in the same run): the recorder's note of one tick,
// and the state's fingerprint that it takes once every 100 ticks.
#include <benchmark/benchmark.h>

#include "main_form.h"
#include "platform/headless_platform.h"
#include "replay/recorder.h"
#include "replay/state_hash.h"

namespace {

using namespace quorbital;

// Tables as full as a busy galaxy's: every type's instances active up to 100.
void FillTables(MainForm& f) {
    for (int t = 0; t < kTypeCount; ++t) {
        f.typeTop[t] = 100;
        for (int i = 0; i <= 100; ++i) {
            f.objActive[t][i] = kTrue;
            f.objX[t][i] = i * 7 % 800;
            f.objY[t][i] = i * 13 % 600;
        }
    }
}

void BM_StateHashFullTables(benchmark::State& state) {
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{"", ""});
    FillTables(form);
    for (auto _ : state) benchmark::DoNotOptimize(StateHash(form));
}
BENCHMARK(BM_StateHashFullTables)->Unit(benchmark::kMicrosecond);

// One tick as the live loop records it: the boundary, a key-down now and
// then, the keys held. Checks are left out here (they are the hash above,
// once in 100 ticks); the buffer is cleared before it fills.
void BM_RecorderOneTick(benchmark::State& state) {
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{"", ""});
    Recorder recorder;
    int64_t tick = 0;
    for (auto _ : state) {
        if (recorder.Ticks() % kCheckEvery == kCheckEvery - 1 || recorder.Overflowed()) {
            state.PauseTiming();
            if (recorder.Overflowed()) recorder.Clear();
            recorder.Tick(0);  // steps over the check's tick
            state.ResumeTiming();
        }
        recorder.Boundary(form);
        if (++tick % 7 == 0) recorder.KeyDown(kKeyCtrl);
        platform.SetScriptedKey(kKeyLeft, tick % 11 < 5);
        recorder.Tick(HeldKeys(platform, false));
    }
}
BENCHMARK(BM_RecorderOneTick)->Unit(benchmark::kMicrosecond);

}  // namespace
