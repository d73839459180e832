// Reading a script from a file or standard input. Scripts are shared as
// replays, so a script file is untrusted like any other: it must be a regular
// file of a bounded size, and every line is checked before anything runs.
#pragma once

#include <string>

#include "runner/script.h"

namespace quorbital {

// The most a script may hold: hours of recorded play fit many times over.
constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

// Reads and parses the script in file ('-' is standard input). False with a
// message for the player in error (naming the file, and the line when a line
// is wrong).
bool LoadScriptFile(const std::string& file, Script& script, std::string& error);

}  // namespace quorbital
