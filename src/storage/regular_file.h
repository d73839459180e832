// Reading the files the game is given: pictures, sounds, tunes, scripts and
// the top-20 file. Any of them may be something else under the expected name
// (a folder, a FIFO, a device) or far larger than it should be, so they are
// opened without waiting, must be regular files, and are measured before
// anything is read into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorbital {

// Opens path for reading if it is a regular file: never blocks on a FIFO or a
// device. Returns the descriptor (close-on-exec), or -1 with the reason in
// error. sizeOut receives the file's size.
int OpenRegularFile(const std::string& path, uint64_t& sizeOut, std::string& error);

// Reads a whole regular file of at most maxBytes. False, with the reason in
// error, when it is missing, not a regular file, too large or fails mid-read.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error);

// Reads from a descriptor until count bytes are in or the file ends; the
// number read, or -1 on an error (errno set). Retries interrupted reads.
long ReadFully(int fd, uint8_t* out, size_t count);

}  // namespace quorbital
