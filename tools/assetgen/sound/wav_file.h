// Writes the sound-effect files: RIFF/WAVE, 16-bit PCM, mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate);
void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate);

// Writes bytes to a file or throws.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace assetgen
