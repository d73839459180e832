#include "sound/sound.h"

#include "sound/effects.h"
#include "sound/wav_file.h"

namespace assetgen {

void WriteSoundEffects(const std::string& dir) {
    for (const Effect& effect : MakeEffects()) WriteWav(dir + "/" + effect.file, ToPcm16(effect.samples), kEffectRate);
}

void WriteTunes(const std::string&) {}

}  // namespace assetgen
