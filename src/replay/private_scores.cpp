/*
 * Builds a scrambled top-20 file in a uniquely named temporary file from a script's table rows.
 * The destructor removes that file along with its .tmp and .bad companions.
 */
#include "replay/private_scores.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "storage/top20_format.h"

namespace quorbital {

bool HasTable(const Script& script) {
    for (const ScriptCommand& c : script.commands)
        if (c.op == ScriptOp::Table) return true;
    return false;
}

bool PrivateScores::Create(const Script& script, std::string& error) {
    TopEntry entries[kTopRecordCount];
    DefaultTop20(entries);
    for (const ScriptCommand& c : script.commands) {
        if (c.op != ScriptOp::Table) continue;
        // Ranks in the script start at 1, and a later row for the same rank replaces an earlier
        // one.
        TopEntry& e = entries[c.numbers[0] - 1];
        e.name.Assign(c.name);
        e.galaxy = static_cast<int32_t>(c.numbers[1]);
        e.score = static_cast<int32_t>(c.numbers[2]);
    }
    uint8_t bytes[kTopFileSize];
    FormatTop20(entries, bytes);
    ScrambleTop20(bytes, kTopFileSize);

    std::error_code ignored;
    // If the temporary folder cannot be found, the path comes back empty and the pattern names a
    // file in the working directory.
    std::string pattern = (std::filesystem::temp_directory_path(ignored) / "quorbital-replay-XXXXXX").string();
    // mkstemp fills in the X's in place and creates the file exclusively, so runs side by side get
    // distinct files.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot make a private top-20 file in " + pattern + ": " + std::strerror(errno);
        return false;
    }
    // The path is kept before writing, so the destructor removes the file even when the write
    // fails.
    path_ = pattern;
    const bool ok = write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    close(fd);
    if (!ok) error = "cannot write the private top-20 file " + path_;
    return ok;
}

PrivateScores::~PrivateScores() {
    if (path_.empty()) return;
    std::remove(path_.c_str());
    std::remove((path_ + ".tmp").c_str());
    std::remove((path_ + ".bad").c_str());
}

}  // namespace quorbital
