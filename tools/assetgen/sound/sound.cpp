/*
 * Writes every sound effect as a mono 16-bit WAV file and every tune as an XM module into one
 * directory. Each tune's score text is parsed into a Module, drawing instruments from a shared
 * cache, then checked for loop length and encoded. Any parse or length failure throws with the
 * tune's file name, which stops the remaining tunes from being written.
 */
#include "sound/sound.h"

#include <map>
#include <stdexcept>

#include "sound/effects.h"
#include "sound/instruments.h"
#include "sound/score.h"
#include "sound/scores/scores.h"
#include "sound/wav_file.h"
#include "sound/xm_writer.h"

namespace assetgen {

namespace {

// Every tune plays at least this long before it starts over, so that the
// loop is not heard too soon.
constexpr double kMinimumSongSeconds = 45;

// Pairs an output file name with the score text that fills it; the list in WriteTunes fixes the
// order tunes are built in.
struct Tune {
    const char* file;
    const char* score;
};

}  // namespace

void WriteSoundEffects(const std::string& dir) {
    // Each effect's float samples are rounded to 16-bit PCM and written at kEffectRate under the
    // effect's own file name.
    for (const Effect& effect : MakeEffects()) WriteWav(dir + "/" + effect.file, ToPcm16(effect.samples), kEffectRate);
}

void WriteTunes(const std::string& dir) {
    const Tune kTunes[] = {
        {"G12.MUS", kTitleScore},   {"G56.MUS", kFirstGalaxiesScore}, {"G34.MUS", kMiddleGalaxiesScore},
        {"G78.MUS", kDeepGalaxiesScore}, {"G91.MUS", kAlienScore},   {"GGO.MUS", kVictoryScore},
        {"GTT.MUS", kHighScoresScore},
    };
    // Tunes share instruments; each is synthesised once.
    std::map<std::string, Instrument> made;
    // Looks an instrument up by name and synthesises it on first request only, so a sound named by
    // several scores is built once; the lambda returns the Instrument by value, and it holds a
    // reference to made, which lives through the whole loop.
    const InstrumentSource instruments = [&made](const std::string& name) {
        auto it = made.find(name);
        if (it == made.end()) it = made.emplace(name, MakeInstrument(name)).first;
        return it->second;
    };
    for (const Tune& tune : kTunes) {
        Module module;
        // Parse errors are rethrown with the tune's file name in front, so a bad score is named in
        // the message.
        try {
            module = ParseScore(tune.score, instruments);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(tune.file) + ": " + e.what());
        }
        // LoopSeconds counts only from the restart pattern to the end, so an intro never counts
        // towards the minimum.
        if (LoopSeconds(module) < kMinimumSongSeconds)
            throw std::runtime_error(std::string(tune.file) + " is shorter than its minimum length");
        WriteBytes(dir + "/" + tune.file, EncodeXm(module));
    }
}

}  // namespace assetgen
