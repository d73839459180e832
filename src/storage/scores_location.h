// Where the top-20 file lives.
#pragma once

#include <string>

namespace quorbital {

// dtt.dat in the player's own data folder ($XDG_DATA_HOME/quorbital, by
// default ~/.local/share/quorbital), created when needed, so that the scores
// outlive a rebuild or a reinstall of the game. On the first start, when there
// is no file there yet, a readable dtt.dat in the game's data folder is copied
// in so that the scores kept there carry over. Only where there is no home
// folder at all, or the player's folder cannot be made, is the data folder's
// own dtt.dat used.
std::string DefaultScoresFile(const std::string& dataDir);

}  // namespace quorbital
