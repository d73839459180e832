// Replacing a file so that it is never lost: a complete new file is written
// beside it under a name of its own and renamed over the old one, so a crash,
// a kill, a full disk or a second writer leaves either the old file or the new
// one, never a mix and never nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/save_result.h"

namespace quorbital {

// The file a path finally names: symbolic links are followed (also one whose
// target does not exist yet), so that saving writes through a link instead of
// replacing it. Gives up after 40 links, as the system does.
std::string FollowLinks(const std::string& path);

// Writes head, then whatever the old file held beyond head's size, as the
// new content of path (links followed). The new file keeps the old one's
// permissions. On failure the old file is untouched and no temporary file is
// left behind, and the result says why in the system's words.
SaveResult ReplaceFileHead(const std::string& path, const uint8_t* head, size_t size);

// Writes content as the whole new content of path (links followed), the
// same way: permissions kept, nothing lost on failure, the reason said.
SaveResult ReplaceFile(const std::string& path, const std::string& content);

// Moves a damaged file aside as path.bad, or path.bad.1, path.bad.2, ... when
// earlier ones are there: none is ever overwritten. False when it could not.
bool MoveAside(const std::string& path, std::string& movedTo);

}  // namespace quorbital
