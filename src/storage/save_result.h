// What became of writing a file: saved, or not and why, in the system's words.
#pragma once

#include <string>

namespace quorbital {

struct SaveResult {
    bool saved = true;
    std::string reason;  // empty when saved
};

}  // namespace quorbital
