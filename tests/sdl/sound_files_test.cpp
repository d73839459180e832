// The game's sounds read ahead, while the splash shows, and what reaches the
// sound device from them: SDL's disk driver stands in for the sound card.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sound_files.h"
#include "test_files.h"

namespace quorbital::testing {
namespace {

// Effect and tune names, in the order SoundList is given them; the first test expects the loaded
// lists in this same order.
constexpr const char* kEffects[] = {"MOE.DAT", "MOT.DAT", "BLSH.DAT", "BLSH2.DAT", "REXP.DAT",
                                    "SHEX.DAT", "MINC.DAT", "NIEL.DAT", "ENSH.DAT", "EEXP.DAT"};
constexpr const char* kTunes[] = {"G12.MUS", "G56.MUS", "G34.MUS", "G78.MUS", "G91.MUS", "GGO.MUS", "GTT.MUS"};
// Lower bound, in seconds, that each tune's libopenmpt duration must reach.
constexpr double kShortestLoopSeconds = 48.0;

// Defaults to the built data folder; a test passes a temporary one to control which files exist.
SoundList GameSounds(const std::string& folder = QUORBITAL_DATA_DIR) {
    return SoundList(folder, kEffects, static_cast<int>(std::size(kEffects)), kTunes,
                     static_cast<int>(std::size(kTunes)));
}

TEST(SoundFiles, EveryEffectAndTuneOfTheGameIsReadAhead) {
    SoundLoader loader(GameSounds());
    const SoundFiles files = loader.Take();
    ASSERT_EQ(files.effects.size(), std::size(kEffects));
    ASSERT_EQ(files.tunes.size(), std::size(kTunes));
    for (size_t i = 0; i < files.effects.size(); ++i) {
        EXPECT_EQ(files.effects[i].name, kEffects[i]);
        EXPECT_GT(files.effects[i].wav.size(), 44u) << kEffects[i];  // more than a WAV header
    }
    for (size_t i = 0; i < files.tunes.size(); ++i) {
        EXPECT_EQ(files.tunes[i].name, kTunes[i]);
        // Checks each tune's module through libopenmpt's duration call, not only that a name came
        // back.
        EXPECT_GE(openmpt_module_get_duration_seconds(files.tunes[i].module), kShortestLoopSeconds) << kTunes[i];
    }
}

// A file that cannot be one of the game's sounds is left out, without
// waiting on a FIFO; the others are read.
TEST(SoundFiles, WhatCannotBeReadIsLeftOutAndTheRestIsRead) {
    TempDir folder;
    std::filesystem::copy_file(std::string(QUORBITAL_DATA_DIR) + "/MOT.DAT", folder.File("MOT.DAT"));
    std::filesystem::copy_file(std::string(QUORBITAL_DATA_DIR) + "/G56.MUS", folder.File("G56.MUS"));
    // Opening a FIFO for reading blocks until a writer appears, and none ever does here, so the
    // test would hang if the loader opened it.
    ASSERT_EQ(mkfifo(folder.File("MOE.DAT").c_str(), 0600), 0);
    // A directory and a text file sit under tune names; the other eight effects and four tunes do
    // not exist at all.
    std::filesystem::create_directory(folder.File("G12.MUS"));
    std::ofstream(folder.File("G34.MUS")) << "not a tune at all";

    SoundLoader loader(GameSounds(folder.path()));
    const SoundFiles files = loader.Take();
    ASSERT_EQ(files.effects.size(), 1u);
    EXPECT_EQ(files.effects[0].name, "MOT.DAT");
    ASSERT_EQ(files.tunes.size(), 1u);
    EXPECT_EQ(files.tunes[0].name, "G56.MUS");
}

// The loudness of what the disk driver wrote, as 16-bit stereo.
double RootMeanSquare(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Each sample is two bytes, so a trailing odd byte is dropped; an empty file gives 0, which
    // fails the loudness check.
    const size_t samples = bytes.size() / 2;
    if (samples == 0) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < samples; ++i) {
        // Little-endian, low byte first: bytes 0x00, 0x80 give 0x8000, read as -32768.
        const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                                 static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples));
}

// How much PrepareAudio reads before OpenAudio: nothing, the full lists, or one effect and one
// unrelated tune.
enum class ReadAhead { None, TheSameSounds, OtherSounds };

class SdlSound : public ::testing::TestWithParam<ReadAhead> {};

// The tune that starts the menu is heard whether its sounds were read ahead
// or not, and when what was read ahead is not what was asked for.
TEST_P(SdlSound, TheMenuTuneIsHeard) {
    TempDir folder;
    // Dummy video, SDL's disk audio driver writing to heard.raw, and a runtime folder of the
    // test's own.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder.File("heard.raw").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    {
        // The platform lives only in this block, so it is destroyed before heard.raw is measured.
        SdlPlatform platform(SdlOptions{});
        ASSERT_TRUE(platform.Start());
        const SoundList sounds = GameSounds();
        if (GetParam() == ReadAhead::TheSameSounds)
            platform.PrepareAudio(sounds.dataDir, kEffects, static_cast<int>(std::size(kEffects)), kTunes,
                                  static_cast<int>(std::size(kTunes)));
        // Reads ahead only the first effect and kTunes[3], G78.MUS, so the tune played below was
        // not among them.
        if (GetParam() == ReadAhead::OtherSounds) platform.PrepareAudio(sounds.dataDir, kEffects, 1, kTunes + 3, 1);
        platform.OpenAudio(sounds.dataDir, kEffects, static_cast<int>(std::size(kEffects)), kTunes,
                           static_cast<int>(std::size(kTunes)));
        platform.PlayTune("G12.MUS");
        // Lets the audio device run for 400 milliseconds so that the disk driver has samples to
        // write.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // Cleared so that later tests in the same process do not open the disk driver.
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");
    // An RMS above 300 on the 16-bit scale tells sound from silence or near silence.
    EXPECT_GT(RootMeanSquare(folder.File("heard.raw")), 300.0);
}

// Gives each case a readable test name instead of an index; the final return only covers the end
// of the lambda after the switch.
INSTANTIATE_TEST_SUITE_P(SoundFiles, SdlSound,
                         ::testing::Values(ReadAhead::None, ReadAhead::TheSameSounds, ReadAhead::OtherSounds),
                         [](const auto& info) {
                             switch (info.param) {
                                 case ReadAhead::None: return std::string("NothingReadAhead");
                                 case ReadAhead::TheSameSounds: return std::string("ReadAhead");
                                 case ReadAhead::OtherSounds: return std::string("OtherSoundsReadAhead");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace quorbital::testing
