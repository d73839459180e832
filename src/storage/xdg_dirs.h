// The player's own folders, found as desktop programs on Linux find them.
#pragma once

#include <string>

namespace quorbital {

// $HOME, or the password database's home folder when HOME is unset or empty;
// "" when neither knows one.
std::string HomeFolder();

// $XDG_DATA_HOME, or ~/.local/share. A relative value is ignored: a data
// folder that moves with the current folder would lose the player's files.
// "" when there is no home folder to fall back on.
std::string DataHome();

// $XDG_CONFIG_HOME, or ~/.config, by the same rules as DataHome.
std::string ConfigHome();

}  // namespace quorbital
