#include "sound/sound.h"

namespace assetgen {

// The effects and tunes are composed in the files beside this one.
void WriteSoundEffects(const std::string&) {}
void WriteTunes(const std::string&) {}

}  // namespace assetgen
