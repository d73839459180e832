// The game's sound effects (WAV data in *.DAT) and tunes (tracker modules in *.MUS).
#pragma once

#include <string>

namespace assetgen {

// Writes the ten effects into dir.
void WriteSoundEffects(const std::string& dir);
// Writes the seven tunes into dir.
void WriteTunes(const std::string& dir);

}  // namespace assetgen
