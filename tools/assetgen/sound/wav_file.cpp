/*
 * Builds a RIFF/WAVE byte image with one fmt chunk for mono 16-bit PCM and one data chunk holding
 * the samples. The image is written to disk through WriteBytes, which xm_writer's modules also go
 * through.
 */
#include "sound/wav_file.h"

#include <fstream>
#include <stdexcept>

#include "sound/byte_writer.h"

namespace assetgen {

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kMono = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint32_t kFmtChunkSize = 16;
}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint16_t blockAlign = kMono * kBitsPerSample / 8;
    ByteWriter w;
    w.Text("RIFF");
    // The RIFF size counts everything after its own field: "WAVE", the fmt chunk with its 8-byte
    // header, and the data chunk's header and bytes; 1000 samples give 4 + 24 + 8 + 2000 = 2036.
    w.U32(4 + (8 + kFmtChunkSize) + (8 + dataBytes));
    w.Text("WAVE");
    w.Text("fmt ");
    w.U32(kFmtChunkSize);
    w.U16(kFormatPcm);
    w.U16(kMono);
    w.U32(static_cast<uint32_t>(rate));
    // Byte rate is samples per second times 2 bytes per mono frame.
    w.U32(static_cast<uint32_t>(rate) * blockAlign);
    w.U16(blockAlign);
    w.U16(kBitsPerSample);
    w.Text("data");
    w.U32(dataBytes);
    // The cast keeps the two's-complement bits, so −1 is written as 0xFFFF.
    for (int16_t v : samples) w.U16(static_cast<uint16_t>(v));
    return w.bytes();
}

void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    WriteBytes(path, EncodeWav(samples, rate));
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after writing, so both a failed open and a failed write throw.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
