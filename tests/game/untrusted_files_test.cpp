// Files that are not what they seem: folders, FIFOs and liars under the names
// of the game's pictures, sounds, tunes and scripts. None may abort, block or
// take memory beyond reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game_fixture.h"
#include "render/png_file.h"
#include "runner/script_file.h"
#include "storage/regular_file.h"

namespace quorbital::testing {
namespace {

// The CRC-32 every PNG chunk ends with.
uint32_t Crc32(const std::string& bytes) {
    // Bitwise CRC-32 with the reflected polynomial 0xEDB88320. It starts at all ones and the
    // result is inverted at the end.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only then, with no branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG of 66 bytes whose header declares 65535 x 65535 pixels: 12 GB of RGB.
std::string HugePngHeader() {
    // A chunk is its data length in big-endian order, the four-letter type, the data, and the CRC
    // of type plus data.
    auto chunk = [](const char* type, const std::string& data) {
        std::string body = std::string(type, 4) + data;
        const uint32_t crc = Crc32(body);
        auto be32 = [](uint32_t v) {
            return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                               static_cast<char>(v)};
        };
        return be32(static_cast<uint32_t>(data.size())) + body + be32(crc);
    };
    // IHDR data: width and height of 65535 each, bit depth 8, colour type 2 (RGB), and zero
    // compression, filter and interlace.
    const std::string header = {'\0', '\0', '\xff', '\xff', '\0', '\0', '\xff', '\xff', 8, 2, 0, 0, 0};
    const std::string idat = {'\x78', '\x9c', '\x63', '\0', '\0', '\0', '\x01', '\0', '\x01'};
    // The signature's 8 bytes, plus 25 for IHDR, 21 for IDAT and 12 for IEND, give 66 bytes.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) + chunk("IEND", "");
}

TEST(UntrustedFiles, APictureDeclaringGigabytesIsRefusedFromItsHeader) {
    TempDir dir;
    std::ofstream(dir.File("huge.png"), std::ios::binary) << HugePngHeader();
    RgbPicture picture;
    std::string error;
    const PictureSize expected{80, 2560};
    // Against an expected 80 x 2560, the declared size is refused from the header alone, and the
    // picture gets no pixels.
    EXPECT_FALSE(ReadPng(dir.File("huge.png"), picture, error, &expected));
    EXPECT_EQ(error, "it is 65535 x 65535 pixels");
    EXPECT_TRUE(picture.rgb.empty());
    // Without an expected size a picture is still bounded.
    EXPECT_FALSE(ReadPng(dir.File("huge.png"), picture, error));
    EXPECT_TRUE(picture.rgb.empty());
}

// Each reader must refuse a folder or a FIFO rather than open it, since opening a FIFO for reading
// waits for a writer.
TEST(UntrustedFiles, FoldersAndFifosAreRefusedWithoutWaiting) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    for (const char* name : {"folder", "fifo"}) {
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(ReadRegularFile(dir.File(name), 1000, bytes, error)) << name;
        // A folder is reported as a folder, and a FIFO as not a regular file.
        EXPECT_NE(error.find(name == std::string("folder") ? "folder" : "not a regular file"), std::string::npos);
        RgbPicture picture;
        EXPECT_FALSE(ReadPng(dir.File(name), picture, error)) << name;
        Script script;
        EXPECT_FALSE(LoadScriptFile(dir.File(name), script, error)) << name;
        EXPECT_NE(error.find("cannot read the script"), std::string::npos) << error;
    }
}

// The limit is inclusive: 1001 bytes are refused against 1000 and read against 1001.
TEST(UntrustedFiles, AFileLargerThanItsLimitIsRefusedBeforeItIsRead) {
    TempDir dir;
    std::ofstream(dir.File("big")) << std::string(1001, 'x');
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(ReadRegularFile(dir.File("big"), 1000, bytes, error));
    EXPECT_EQ(error, "it is larger than 1000 bytes");
    EXPECT_TRUE(ReadRegularFile(dir.File("big"), 1001, bytes, error));
    EXPECT_EQ(bytes.size(), 1001u);
}

// The game runs as a separate process. A script path that is a folder or a FIFO ends it with
// status 2 and the path named on standard error.
TEST(UntrustedFiles, AScriptThatIsNotAFileEndsTheRunWithStatusTwo) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    for (const char* name : {"folder", "fifo"}) {
        EXPECT_EQ(RunQuorbital(dir, "--headless --script " + dir.File(name) + " --scores " + dir.File("dtt.dat")).status, 2)
            << name;
        EXPECT_NE(FileText(dir.File("stderr.txt")).find("cannot read the script " + dir.File(name)),
                  std::string::npos)
            << FileText(dir.File("stderr.txt"));
    }
}

// The real sound code, without a screen or a sound card: SDL's dummy video
// and its disk audio. Timed, the script runs in the window without the
// splash's three seconds.
TEST(UntrustedFiles, FoldersUnderTheNamesOfTunesAndEffectsAreSilentAndPlayGoesOn) {
    // The data is copied so the tune and one effect can be replaced by folders and another by a
    // FIFO without changing the shared data.
    TempDir dir;
    const std::string data = dir.File("DATA");
    std::filesystem::copy(QUORBITAL_DATA_DIR, data, std::filesystem::copy_options::recursive);
    for (const char* name : {"G12.MUS", "BLSH.DAT"}) {
        std::filesystem::remove(data + "/" + name);
        std::filesystem::create_directory(data + "/" + name);
    }
    std::filesystem::remove(data + "/MOE.DAT");
    ASSERT_EQ(mkfifo((data + "/MOE.DAT").c_str(), 0600), 0);
    // The run has to get through ticks and a tap of the down key with the broken sound files in
    // place.
    std::ofstream(dir.File("script.txt")) << "tick 3\ntap down\ntick 2\n";
    const int status = RunQuorbital(dir,
                                    "--window --timedemo " + dir.File("script.txt") + " --data " + data + " --scores " +
                                        dir.File("dtt.dat"),
                                    "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null")
                           .status;
    // Status 0 shows that no sound file ended the run, and standard error is printed if the check
    // fails.
    EXPECT_EQ(status, 0) << FileText(dir.File("stderr.txt"));
}

}  // namespace
}  // namespace quorbital::testing
