// Where the top-20 file lives.
#pragma once

#include <string>

namespace quorbital {

// dtt.dat inside the data folder when the player may write there; otherwise
// in the player's own data folder ($XDG_DATA_HOME/quorbital, by default
// ~/.local/share/quorbital), which is created when needed.
std::string DefaultScoresFile(const std::string& dataDir);

}  // namespace quorbital
