// Scripts from any bytes: read, and when they are scripts of a bounded number
// of ticks, run on a started game. Nothing a script may set can take the game
// outside its tables; the sanitizers report it if it does.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "fuzz_files.h"
#include "main_form.h"
#include "platform/headless_platform.h"
#include "runner/script.h"
#include "runner/script_runner.h"

#ifndef QUORBITAL_DATA_DIR
#error "the fuzzer needs the game's generated DATA folder"
#endif

using namespace quorbital;
using namespace quorbital::fuzzing;

namespace {

constexpr size_t kMaxScriptBytes = 4096;
constexpr int64_t kMaxTicks = 400;  // a run stays well under a second

// The pictures are loaded once; every run starts from a copy of them.
const MainForm& Pictures() {
    static HeadlessPlatform platform;
    static const std::unique_ptr<MainForm> form = [] {
        auto f = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, WorkFolder() + "/unused.dat"});
        if (!f->LoadPictures()) std::abort();
        return f;
    }();
    return *form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxScriptBytes) return 0;
    Script script;
    std::string error;
    if (!ParseScript(std::string(reinterpret_cast<const char*>(data), size), script, error)) return 0;
    int64_t ticks = 0;
    for (ScriptCommand& c : script.commands) {
        if (c.op == ScriptOp::Tick) ticks += c.numbers[0];
        if (c.op == ScriptOp::Shot) c.name = WorkFolder() + "/shot.png";  // never anywhere else
    }
    if (ticks > kMaxTicks) return 0;

    const std::string scores = WorkFolder() + "/dtt.dat";
    std::remove(scores.c_str());  // every run starts from the default table
    static FILE* const dumps = std::fopen("/dev/null", "w");
    HeadlessPlatform platform;
    auto form = std::make_unique<MainForm>(platform, GamePaths{QUORBITAL_DATA_DIR, scores});
    for (int i = 0; i < kSheetCount; ++i) form->picSRC[i] = Pictures().picSRC[i];
    for (int i = 0; i < kBackgroundCount; ++i) form->picBAK[i] = Pictures().picBAK[i];
    // Start-up as the game does it, the pictures already in place.
    PrepareScriptedRun(platform, script);
    form->ReadTop20();
    form->Form1_Timer();
    if (form->programEnded) std::abort();
    RunStartedScript(*form, platform, script, dumps);
    return 0;
}
