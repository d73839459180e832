// The generated sounds: effect WAV files and tune modules as the game reads
// them from the data folder, and the score reader and module writer that
// make the tunes.
#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sound/effects.h"
#include "sound/instruments.h"
#include "sound/module.h"
#include "sound/score.h"
#include "sound/scores/scores.h"
#include "sound/synth.h"
#include "sound/wav_file.h"
#include "sound/xm_writer.h"

namespace {

using namespace assetgen;

std::vector<uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(std::string(QUORBITAL_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
    return v;
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Reads a RIFF/WAVE file chunk by chunk; fails the test on a bad structure.
Wav ParseWav(const std::vector<uint8_t>& b) {
    Wav wav;
    EXPECT_GE(b.size(), 44u);
    if (b.size() < 44) return wav;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const uint32_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            ADD_FAILURE() << "chunk " << id << " runs past the file";
            break;
        }
        if (id == "fmt ") {
            wav.format = static_cast<int>(Le(b, at + 8, 2));
            wav.channels = static_cast<int>(Le(b, at + 10, 2));
            wav.rate = static_cast<int>(Le(b, at + 12, 4));
            wav.bits = static_cast<int>(Le(b, at + 22, 2));
        } else if (id == "data") {
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(Le(b, at + 8 + i, 2)));
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

// ---------------------------------------------------------------- effects

struct EffectCase {
    const char* file;
    double minMs, maxMs;
};

// Each effect fits its event and is short enough not to mask the next one.
const EffectCase kEffects[] = {
    {"MOE.DAT", 60, 100},   {"MOT.DAT", 150, 250},  {"BLSH.DAT", 150, 250}, {"BLSH2.DAT", 100, 150},
    {"REXP.DAT", 300, 500}, {"SHEX.DAT", 1300, 1700}, {"MINC.DAT", 400, 600}, {"NIEL.DAT", 600, 1000},
    {"ENSH.DAT", 200, 400}, {"EEXP.DAT", 400, 700},
};

class EffectFile : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectFile, IsCleanMonoPcmOfItsLength) {
    const EffectCase& c = GetParam();
    const Wav wav = ParseWav(ReadFile(c.file));
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
    ASSERT_GT(wav.samples.size(), 16u);

    const double ms = 1000.0 * static_cast<double>(wav.samples.size()) / wav.rate;
    EXPECT_GE(ms, c.minMs);
    EXPECT_LE(ms, c.maxMs);

    double peak = 0, sum = 0;
    for (int16_t v : wav.samples) {
        peak = std::max(peak, std::fabs(v / 32768.0));
        sum += (v / 32768.0) * (v / 32768.0);
    }
    EXPECT_LE(Db(peak), -1.0) << "too close to full scale";
    const double rms = Db(std::sqrt(sum / static_cast<double>(wav.samples.size())));
    EXPECT_GE(rms, -20.0) << "too quiet beside the others";
    EXPECT_LE(rms, -10.0) << "too loud beside the others";

    // Silent edges: no click when the sound starts or is cut off at its end.
    constexpr int kNearZero = 200;
    EXPECT_LE(std::abs(wav.samples.front()), kNearZero);
    EXPECT_LE(std::abs(wav.samples.back()), kNearZero);

    // No DC offset: it thumps when the effect starts and stops, and wastes
    // headroom.
    double mean = 0;
    for (int16_t v : wav.samples) mean += v / 32768.0;
    EXPECT_LT(std::fabs(mean / static_cast<double>(wav.samples.size())), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Sound, EffectFile, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<EffectCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(Effects, ShipExplosionIsTheLongest) {
    const size_t explosion = ParseWav(ReadFile("SHEX.DAT")).samples.size();
    for (const EffectCase& c : kEffects) {
        if (std::string(c.file) == "SHEX.DAT") continue;
        EXPECT_LT(ParseWav(ReadFile(c.file)).samples.size(), explosion) << c.file;
    }
}

// Share of the energy of samples [from, from + count) at rate that lies in
// the band [lowHz, highHz), from their spectrum.
double BandShare(const std::vector<int16_t>& samples, size_t from, size_t count, int rate, double lowHz,
                 double highHz) {
    size_t n = 1;
    while (n < count) n *= 2;
    std::vector<std::complex<double>> x(n);
    for (size_t i = 0; i < count && from + i < samples.size(); ++i) x[i] = samples[from + i] / 32768.0;
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= n; len *= 2) {
        const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    double band = 0, total = 0;
    for (size_t k = 1; k < n / 2; ++k) {
        const double hz = static_cast<double>(k) * rate / static_cast<double>(n), e = std::norm(x[k]);
        total += e;
        if (hz >= lowHz && hz < highHz) band += e;
    }
    return total > 0 ? band / total : 0;
}

// The ship's explosion is a deep boom, not a hiss: in its first half second
// most of its energy lies below 200 Hz.
TEST(Effects, ShipExplosionBoomsLow) {
    const Wav wav = ParseWav(ReadFile("SHEX.DAT"));
    ASSERT_GT(wav.rate, 0);
    EXPECT_GT(BandShare(wav.samples, 0, static_cast<size_t>(wav.rate / 2), wav.rate, 0, 200), 0.9);
}

// The menu sounds ring clear: next to nothing of them lies above 6 kHz,
// where a raw square wave's harmonics would buzz.
TEST(Effects, MenuSoundsHaveNoBuzzOnTop) {
    for (const char* file : {"MOE.DAT", "MOT.DAT"}) {
        const Wav wav = ParseWav(ReadFile(file));
        ASSERT_GT(wav.rate, 0);
        EXPECT_LT(BandShare(wav.samples, 0, wav.samples.size(), wav.rate, 6000, wav.rate), 0.001) << file;
    }
}

// A rock hit is cut off by the next one when things are hit every tick
// (12 ms or more apart). Its crack has died away by then, so a run of hits
// sounds like separate crackling impacts, not one buzzing tone.
TEST(Effects, RockHitCracksBeforeTheNextTick) {
    const Wav wav = ParseWav(ReadFile("REXP.DAT"));
    ASSERT_GT(wav.rate, 0);
    auto rms = [&](double fromMs, double toMs) {
        const size_t a = static_cast<size_t>(fromMs * wav.rate / 1000), b = static_cast<size_t>(toMs * wav.rate / 1000);
        double sum = 0;
        for (size_t i = a; i < b; ++i) sum += (wav.samples.at(i) / 32768.0) * (wav.samples.at(i) / 32768.0);
        return std::sqrt(sum / static_cast<double>(b - a));
    };
    EXPECT_GT(Db(rms(0, 5)), -20.0) << "the crack is too faint";
    EXPECT_LT(Db(rms(10, 12)), Db(rms(0, 5)) - 18) << "still sounding when the next tick cuts it";
}

TEST(Effects, DataFolderHoldsWhatTheGeneratorMakesNow) {
    // The build's files equal a fresh synthesis: nothing depends on the run.
    for (const Effect& e : MakeEffects())
        EXPECT_EQ(ReadFile(e.file), EncodeWav(ToPcm16(e.samples), kEffectRate)) << e.file;
}

// ------------------------------------------------------------ instruments

class InstrumentSample : public testing::TestWithParam<const char*> {};

// A looped sample runs on for as long as a note is held: its loop must not
// click where it wraps, nor carry an offset that the mix would sum up.
TEST_P(InstrumentSample, LoopsWithoutSeamOrOffset) {
    const Instrument in = MakeInstrument(GetParam());
    const std::vector<int16_t>& s = in.samples;
    ASSERT_FALSE(s.empty());
    double sum = 0;
    for (int16_t v : s) sum += v;
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size()) / 32768), 0.005) << "offset in the sample";
    if (in.loopLength == 0) return;
    const size_t start = static_cast<size_t>(in.loopStart), end = start + static_cast<size_t>(in.loopLength);
    ASSERT_LE(end, s.size());
    double loopSum = 0;
    int largestStep = 0;
    for (size_t i = start; i < end; ++i) {
        loopSum += s[i];
        if (i > start) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_LT(std::fabs(loopSum / in.loopLength / 32768), 0.001) << "offset in the held tone";
    EXPECT_LE(std::abs(s[start] - s[end - 1]), largestStep) << "a click where the loop wraps";
}

INSTANTIATE_TEST_SUITE_P(Sound, InstrumentSample,
                         testing::Values("saw", "pulse", "square", "bass", "acid", "sub", "pad", "strings", "organ",
                                         "chip", "pluck", "epiano", "bell", "brass", "kick", "snare", "clap", "rim",
                                         "hat", "openhat", "crash", "tom"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// ------------------------------------------------------------------ tunes

// Loads a module through libopenmpt, collecting everything it logs.
struct Loaded {
    std::ostringstream log;
    openmpt::module module;
    explicit Loaded(const std::vector<uint8_t>& bytes) : module(bytes, log) {}
};

class TuneFile : public testing::TestWithParam<const char*> {};

TEST_P(TuneFile, LoadsCleanlyAndPlaysLongEnough) {
    const std::vector<uint8_t> bytes = ReadFile(GetParam());
    ASSERT_GT(bytes.size(), 336u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 17), "Extended Module: ");
    EXPECT_EQ(Le(bytes, 58, 2), 0x0104u);

    Loaded tune(bytes);
    EXPECT_EQ(tune.log.str(), "");
    EXPECT_EQ(tune.module.get_metadata("warnings"), "");
    EXPECT_GE(tune.module.get_duration_seconds(), 45.0);
}

TEST_P(TuneFile, SoundsWithoutClipping) {
    Loaded tune(ReadFile(GetParam()));
    // The opening seconds, rendered from the start: seeking would skip the
    // notes already sounding.
    constexpr int kRate = 48000;
    constexpr double kSeconds = 6;
    std::vector<float> buffer(static_cast<size_t>(kRate * kSeconds) * 2);
    const size_t frames = tune.module.read_interleaved_stereo(kRate, buffer.size() / 2, buffer.data());
    ASSERT_EQ(frames, buffer.size() / 2);
    double peak = 0, sum = 0;
    for (float v : buffer) {
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
        sum += static_cast<double>(v) * v;
    }
    EXPECT_GT(Db(std::sqrt(sum / static_cast<double>(buffer.size()))), -30.0) << "nearly silent";
    EXPECT_LT(Db(peak), -1.0) << "clipping";
}

// The whole tune, first pass, as the game's player renders it.
std::vector<float> RenderStereo(openmpt::module& module, int rate) {
    std::vector<float> all, block(static_cast<size_t>(rate) * 2);
    for (size_t got; (got = module.read_interleaved_stereo(rate, block.size() / 2, block.data())) > 0;)
        all.insert(all.end(), block.begin(), block.begin() + static_cast<long>(got * 2));
    return all;
}

// Loudness range after EBU R128's recipe without its frequency weighting:
// short-term levels of 3 s windows every second, gated 70 dB absolute and
// 20 dB under their mean, from the 10th to the 95th percentile.
double LoudnessRange(const std::vector<float>& stereo, int rate) {
    const size_t window = static_cast<size_t>(rate) * 3 * 2, hop = static_cast<size_t>(rate) * 2;
    std::vector<double> levels;
    for (size_t at = 0; at + window <= stereo.size(); at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(stereo[i]) * stereo[i];
        const double db = 10 * std::log10(std::max(sum / static_cast<double>(window), 1e-12));
        if (db > -70) levels.push_back(db);
    }
    if (levels.empty()) return 0;
    double power = 0;
    for (double db : levels) power += std::pow(10.0, db / 10);
    const double gate = 10 * std::log10(power / static_cast<double>(levels.size())) - 20;
    std::erase_if(levels, [&](double db) { return db < gate; });
    std::sort(levels.begin(), levels.end());
    auto at = [&](double share) { return levels[static_cast<size_t>(share * static_cast<double>(levels.size() - 1))]; };
    return at(0.95) - at(0.10);
}

// A tune has space and shape: its instruments sit apart across the stereo
// field (left and right well short of the same signal), quiet sections stand
// against loud ones, and nowhere does it clip.
TEST_P(TuneFile, HasStereoSpaceAndDynamics) {
    Loaded tune(ReadFile(GetParam()));
    constexpr int kRate = 48000;
    const std::vector<float> all = RenderStereo(tune.module, kRate);
    ASSERT_GT(all.size(), static_cast<size_t>(kRate) * 2 * 45);
    double ll = 0, rr = 0, lr = 0, peak = 0;
    for (size_t i = 0; i + 1 < all.size(); i += 2) {
        ll += static_cast<double>(all[i]) * all[i];
        rr += static_cast<double>(all[i + 1]) * all[i + 1];
        lr += static_cast<double>(all[i]) * all[i + 1];
        peak = std::max({peak, static_cast<double>(std::fabs(all[i])), static_cast<double>(std::fabs(all[i + 1]))});
    }
    EXPECT_LT(lr / std::sqrt(ll * rr), 0.85) << "nearly mono";
    EXPECT_GE(LoudnessRange(all, kRate), 4.0) << "flat dynamics";
    EXPECT_LT(Db(peak), -1.0) << "clipping";
}

INSTANTIATE_TEST_SUITE_P(Sound, TuneFile,
                         testing::Values("G12.MUS", "G56.MUS", "G34.MUS", "G78.MUS", "G91.MUS", "GGO.MUS", "GTT.MUS"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// ------------------------------------------------- score reader and writer

// Instruments for reading scores without synthesis: "held" sustains until a
// key-off, everything else (drums included) plays through.
Instrument TestInstrument(const std::string& name) {
    Instrument in;
    in.name = name;
    in.samples.assign(100, 0);
    if (name == "held") in.envelope = {{{0, 64}, {1, 64}, {4, 0}}, 1};
    return in;
}

Module Read(const std::string& channels, const std::string& pattern) {
    return ParseScore("speed 6\nbpm 125\n" + channels + "\npattern a\n" + pattern + "\nend\norder a a\n",
                      TestInstrument);
}

TEST(Score, MelodyWritesNotesRestsAndHolds) {
    const Module m = Read("melody lead held vol 40 pan 100", "lead c4:2 r ~:4 a4:56@20");
    const Pattern& p = m.patterns.at(0);
    EXPECT_EQ(p.at(0, 0).note, kNoteC4);
    EXPECT_EQ(p.at(0, 0).instrument, 1);
    EXPECT_EQ(p.at(0, 0).volume, 0x10 + 40);
    EXPECT_EQ(p.at(0, 0).effect, kEffectPanning);
    EXPECT_EQ(p.at(0, 0).param, 100);
    EXPECT_EQ(p.at(2, 0).note, kKeyOff);
    EXPECT_TRUE(p.at(4, 0).empty());
    EXPECT_EQ(p.at(8, 0).note, kNoteC4 + 9);
    EXPECT_EQ(p.at(8, 0).volume, 0x10 + 20);
    EXPECT_EQ(m.order, (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(m.channels % 2, 0);
}

TEST(Score, PatternLevelScalesVolumesAndLoopMarksTheRestart) {
    const Module m = ParseScore("speed 6\nbpm 125\nmelody lead held vol 40\nchords pad held voices 3 low a3 spread 100\n"
                                "pattern a level 50\nlead c4:32 e4:32@60\npad Am:64\nend\n"
                                "pattern b\nlead c4:64\npad Am:64\nend\norder a loop b a\n",
                                TestInstrument);
    const Pattern& quiet = m.patterns.at(0);
    EXPECT_EQ(quiet.at(0, 0).volume, 0x10 + 20);
    EXPECT_EQ(quiet.at(32, 0).volume, 0x10 + 30);
    EXPECT_EQ(m.patterns.at(1).at(0, 0).volume, 0x10 + 40);
    // Chord voices fan out around the centre, 100 apart.
    EXPECT_EQ(quiet.at(0, 1).param, 28);
    EXPECT_EQ(quiet.at(0, 2).param, 128);
    EXPECT_EQ(quiet.at(0, 3).param, 228);
    EXPECT_EQ(m.restart, 1);
    EXPECT_NEAR(LoopSeconds(m), SongSeconds(m) * 2 / 3, 1e-9);
}

// Once a tune has looped, it plays at least 45 seconds before it repeats.
TEST(Score, EveryTuneLoopsNoSoonerThan45Seconds) {
    for (const char* score : {kTitleScore, kFirstGalaxiesScore, kMiddleGalaxiesScore, kDeepGalaxiesScore, kAlienScore,
                              kVictoryScore, kHighScoresScore}) {
        const Module m = ParseScore(score, TestInstrument);
        EXPECT_GE(LoopSeconds(m), 45.0) << m.name;
        EXPECT_EQ(EncodeXm(m).at(66), m.restart) << m.name;  // the restart entry of the file's header
    }
}

// The three galaxy tunes drive in their own ways: each has its own tempo
// and its own lead voice.
TEST(Score, GalaxyTunesDifferInTempoAndLead) {
    struct Character {
        double rowSeconds;
        std::string lead;
    };
    std::vector<Character> seen;
    for (const char* score : {kFirstGalaxiesScore, kMiddleGalaxiesScore, kDeepGalaxiesScore}) {
        const Module m = ParseScore(score, TestInstrument);
        const Character c{m.speed * 2.5 / m.bpm, m.instruments.at(0).name};
        for (const Character& other : seen) {
            EXPECT_GT(std::fabs(c.rowSeconds - other.rowSeconds), 0.005) << m.name << " has another's tempo";
            EXPECT_NE(c.lead, other.lead) << m.name << " has another's lead";
        }
        seen.push_back(c);
    }
}

TEST(Score, RestsDoNotCutInstrumentsThatPlayThrough) {
    const Module m = Read("melody lead plain", "lead c4:2 r:62");
    EXPECT_TRUE(m.patterns.at(0).at(2, 0).empty());
}

TEST(Score, ChordVoicesHoldTheirCommonTones) {
    // A minor then F major, voiced within A3..G#4: A3 and C4 are common.
    const Module m = Read("chords pad held voices 3 low a3", "pad Am:32 F:32");
    const Pattern& p = m.patterns.at(0);
    const int a3 = kNoteC4 - 3, c4 = kNoteC4, e4 = kNoteC4 + 4, f4 = kNoteC4 + 5;
    EXPECT_EQ(p.at(0, 0).note, a3);
    EXPECT_EQ(p.at(0, 1).note, c4);
    EXPECT_EQ(p.at(0, 2).note, e4);
    EXPECT_TRUE(p.at(32, 0).empty());
    EXPECT_TRUE(p.at(32, 1).empty());
    EXPECT_EQ(p.at(32, 2).note, f4);
}

TEST(Score, ArpeggioCyclesTheChordOnEveryRowAfterItsStart) {
    const Module m = Read("arpeggio arp held low c4", "arp Cm:4 ~:4 G7:56");
    const Pattern& p = m.patterns.at(0);
    EXPECT_EQ(p.at(0, 0).note, kNoteC4);
    for (int row = 1; row < 8; ++row) {
        EXPECT_EQ(p.at(row, 0).effect, kEffectArpeggio);
        EXPECT_EQ(p.at(row, 0).param, 0x37) << row;
    }
    EXPECT_EQ(p.at(8, 0).note, kNoteC4 + 7);
    EXPECT_EQ(p.at(9, 0).param, 0x4A);
}

TEST(Score, DrumLettersPickKitPiecesAndCapitalsAccent) {
    const Module m = Read("drums beat vol 30", "beat k.S.pRl.|" + std::string(56, '.'));
    const Pattern& p = m.patterns.at(0);
    ASSERT_EQ(m.instruments.size(), 5u);
    const auto name = [&](int row) { return m.instruments.at(p.at(row, 0).instrument - 1u).name; };
    EXPECT_EQ(name(0), "kick");
    EXPECT_EQ(p.at(0, 0).volume, 0x10 + 30);
    EXPECT_TRUE(p.at(1, 0).empty());
    EXPECT_EQ(name(2), "snare");
    EXPECT_EQ(p.at(2, 0).volume, 0x10 + 40);
    EXPECT_EQ(name(4), "clap");
    EXPECT_EQ(name(5), "rim");
    EXPECT_EQ(p.at(5, 0).volume, 0x10 + 40);
    EXPECT_EQ(name(6), "tom");
    EXPECT_EQ(p.at(6, 0).note, kNoteC4 - 3);
}

TEST(Score, EchoRepeatsItsSourceLater) {
    const Module m = Read("melody lead held vol 50\necho ghost lead delay 3 vol 10", "lead e4:8 r:56");
    const Pattern& p = m.patterns.at(0);
    EXPECT_TRUE(p.at(0, 1).empty());
    EXPECT_EQ(p.at(3, 1).note, kNoteC4 + 4);
    EXPECT_EQ(p.at(3, 1).volume, 0x10 + 10);
    EXPECT_EQ(p.at(11, 1).note, kKeyOff);
}

struct BadScore {
    const char* channels;
    const char* pattern;
    const char* message;
};

// Test names show the mistake, not the bytes of the case.
void PrintTo(const BadScore& c, std::ostream* out) { *out << '"' << c.pattern << '"'; }

class ScoreMistake : public testing::TestWithParam<BadScore> {};

TEST_P(ScoreMistake, IsReportedWithItsLine) {
    const BadScore& c = GetParam();
    try {
        Read(c.channels, c.pattern);
        FAIL() << "accepted: " << c.pattern;
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("score line"), std::string::npos) << what;
        EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, ScoreMistake,
                         testing::Values(BadScore{"melody lead held", "lead c4:60", "fills 60 of 64"},
                                         BadScore{"melody lead held", "lead c4:68", "runs past"},
                                         BadScore{"melody lead held", "bass c4:64", "unknown channel"},
                                         BadScore{"melody lead held", "lead h4:64", "not a note letter"},
                                         BadScore{"chords pad held low a3", "pad Axx:64", "unknown chord"},
                                         BadScore{"drums beat", "beat z", "unknown drum"},
                                         BadScore{"melody lead held fast 3", "lead c4:64", "unknown option"}));

TEST(ModuleWriter, PlaysTheWrittenPitchAndLength) {
    // A looped sine of 441 Hz (100 samples at 44.1 kHz), tuned to play its
    // own pitch on C-4; A-4 must then sound at 440 Hz.
    Instrument sine;
    sine.name = "sine";
    for (int i = 0; i < 100; ++i) sine.samples.push_back(static_cast<int16_t>(20000 * std::sin(2 * kPi * i / 100)));
    sine.loopLength = 100;
    sine.pitchHz = 441;
    const Module m = ParseScore("speed 6\nbpm 125\nmelody tone sine\npattern a\ntone a4:64\nend\norder a\n",
                                [&](const std::string&) { return sine; });
    Loaded played(EncodeXm(m));
    EXPECT_EQ(played.module.get_metadata("warnings"), "");
    EXPECT_EQ(played.module.get_num_channels(), m.channels);
    EXPECT_NEAR(played.module.get_duration_seconds(), SongSeconds(m), 0.01);
    EXPECT_NEAR(SongSeconds(m), 64 * 6 * 2.5 / 125, 1e-9);

    constexpr int kRate = 48000;
    std::vector<float> mono(kRate);
    played.module.read(kRate, mono.size(), mono.data());  // past the attack
    ASSERT_EQ(played.module.read(kRate, mono.size(), mono.data()), mono.size());
    int rises = 0;
    for (size_t i = 1; i < mono.size(); ++i) rises += mono[i - 1] < 0 && mono[i] >= 0;
    EXPECT_NEAR(rises, 440, 3);
}

}  // namespace
