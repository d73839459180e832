/*
 * Loads a script's bytes from a named file or from standard input and passes them to ParseScript,
 * turning a failure at either step into one message that starts with the source's name. Both ways
 * of reading stop at kMaxScriptBytes, so an oversized script fails before it is parsed.
 */
#include "runner/script_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "storage/regular_file.h"

namespace quorbital {

namespace {

// Standard input may be a pipe or a terminal: read it to its end, but no
// further than the limit.
bool ReadStandardInput(std::vector<uint8_t>& bytes, std::string& error) {
    // Each pass grows the buffer by a chunk, reads into the new part, then shrinks it to what
    // arrived. For 100 KiB of input, the first pass fills 64 KiB and the second gets 36 KiB.
    constexpr size_t kChunk = 64 * 1024;
    for (;;) {
        const size_t had = bytes.size();
        bytes.resize(had + kChunk);
        const long n = ReadFully(STDIN_FILENO, bytes.data() + had, kChunk);
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        bytes.resize(had + static_cast<size_t>(n));
        if (bytes.size() > kMaxScriptBytes) {
            error = "it is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
            return false;
        }
        // A read shorter than a chunk is taken as the end of input. The size check runs first, so
        // an oversized last chunk still fails.
        if (static_cast<size_t>(n) < kChunk) return true;
    }
}

}  // namespace

bool LoadScriptFile(const std::string& file, Script& script, std::string& error) {
    // Only the exact word "-" means standard input, and messages then say "standard input" instead
    // of "-".
    const bool standardInput = file == "-";
    const std::string name = standardInput ? "standard input" : file;
    std::vector<uint8_t> bytes;
    std::string reason;
    const bool read = standardInput ? ReadStandardInput(bytes, reason)
                                    : ReadRegularFile(file, kMaxScriptBytes, bytes, reason);
    if (!read) {
        error = "cannot read the script " + name + ": " + reason;
        return false;
    }
    if (!ParseScript(std::string(bytes.begin(), bytes.end()), script, reason)) {
        error = name + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace quorbital
