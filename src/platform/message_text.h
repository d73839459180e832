// Message-box text laid out for boxes that do not wrap it themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbital {

// The text with each line broken at spaces so that none is longer than
// `columns` characters, where it can be; a word longer than that keeps a line
// of its own. Line breaks already in the text stay.
std::string WrapMessage(std::string_view text, size_t columns);

}  // namespace quorbital
