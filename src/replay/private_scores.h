// A top-20 file of a run's own: replays are played against the table they
// were recorded with, and never read or write the player's file.
#pragma once

#include <string>

#include "runner/script.h"

namespace quorbital {

class PrivateScores {
public:
    PrivateScores() = default;
    PrivateScores(const PrivateScores&) = delete;
    PrivateScores& operator=(const PrivateScores&) = delete;
    ~PrivateScores();

    // A new file in the temporary folder holding the script's `table` rows,
    // the default table's where the script gives none. False with a message
    // when it cannot be made.
    bool Create(const Script& script, std::string& error);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Whether the script brings its own top-20 table.
bool HasTable(const Script& script);

}  // namespace quorbital
