// Where the game's data folder (pictures, sounds, music) is found.
//
// The folder named with --data is the only place looked at when it is given.
// Otherwise, in order: DATA beside the program (a build folder), the installed
// folder relative to the program (../share/quorbital/DATA in the standard
// layout, so an installed tree can be moved as a whole), and quorbital/DATA in
// each folder of $XDG_DATA_DIRS (by default /usr/local/share and /usr/share).
#pragma once

#include <string>
#include <vector>

namespace quorbital {

struct DataSearch {
    std::string requested;       // the folder given with --data, or ""
    std::string programFolder;   // the folder the program itself lies in
    std::string installedPath;   // the data folder relative to the program when installed
    const char* xdgDataDirs = nullptr;  // the value of $XDG_DATA_DIRS, or null when unset
};

// Every place the search looks, in order.
std::vector<std::string> DataFolderCandidates(const DataSearch& search);

// The first candidate that is a game data folder (a folder holding the
// pictures folder), or "" when none is; looked then lists every candidate.
std::string FindDataFolder(const DataSearch& search, std::vector<std::string>& looked);

// The message for a player whose game cannot find its data anywhere.
std::string MissingDataMessage(const std::vector<std::string>& looked);

// The folder of the running program (from /proc/self/exe), or "." when the
// system does not say.
std::string ProgramFolder();

}  // namespace quorbital
