// The state of a scripted run as one line of JSON.
#pragma once

#include <cstdint>
#include <string>

#include "main_form.h"

namespace quorbital {

// The dump line (without its newline). Takes the sounds played since the
// last dump from the platform.
std::string DumpState(MainForm& form, int64_t tick);

}  // namespace quorbital
