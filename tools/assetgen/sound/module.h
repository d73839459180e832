// A tracker module as the generator builds it: sampled instruments, patterns
// of note cells, and the order in which the patterns play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// The pitch that plays an instrument's sample at its written pitch: C-4.
constexpr double kMiddleCHz = 261.6255653;
// Notes are numbered from C-0 = 1 in semitones; C-4 is 49.
constexpr int kNoteC4 = 49;
constexpr int kLastNote = 96;
constexpr uint8_t kKeyOff = 97;
constexpr int kMaxVolume = 64;

struct Cell {
    uint8_t note = 0;        // 0 none, 1..96, kKeyOff
    uint8_t instrument = 0;  // 0 none, else 1-based
    uint8_t volume = 0;      // volume column byte (0 none, 0x10 + 0..64 sets volume)
    uint8_t effect = 0;
    uint8_t param = 0;
    bool empty() const { return !note && !instrument && !volume && !effect && !param; }
};

// Effects the generator writes.
constexpr uint8_t kEffectArpeggio = 0x0;
constexpr uint8_t kEffectPanning = 0x8;

struct Pattern {
    int rows = 0;
    int channels = 0;
    std::vector<Cell> cells;  // row-major
    Pattern(int rowCount, int channelCount)
        : rows(rowCount), channels(channelCount), cells(static_cast<size_t>(rowCount * channelCount)) {}
    Cell& at(int row, int channel) { return cells[static_cast<size_t>(row * channels + channel)]; }
    const Cell& at(int row, int channel) const { return cells[static_cast<size_t>(row * channels + channel)]; }
};

struct EnvelopePoint {
    uint16_t tick;
    uint16_t value;  // 0..64
};

// A volume envelope: the note holds at the sustain point until key-off, then
// runs the rest of the points as its release.
struct Envelope {
    std::vector<EnvelopePoint> points;  // at most 12; empty = no envelope
    int sustain = -1;
};

struct Instrument {
    std::string name;
    std::vector<int16_t> samples;
    int loopStart = 0;   // in samples
    int loopLength = 0;  // 0 = not looped
    double rate = 44100;         // rate the samples were made at
    double pitchHz = kMiddleCHz;  // pitch of the samples at that rate
    uint8_t volume = kMaxVolume;
    uint8_t pan = 128;
    Envelope envelope;
    uint16_t fadeout = 0;  // after key-off; 0 = none
    // Automatic vibrato on every note (sine), the way a player would add it.
    uint8_t vibratoSweep = 0, vibratoDepth = 0, vibratoRate = 0;
};

struct Module {
    std::string name;
    int channels = 0;
    int speed = 6;  // ticks per row
    int bpm = 125;
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<uint8_t> order;
    int restart = 0;  // the order entry the song goes back to at its end
};

// Playing time of one pass through the order list, in seconds.
double SongSeconds(const Module& module);
// Playing time from the restart entry to the end: how long before the music
// repeats itself once it has looped.
double LoopSeconds(const Module& module);

}  // namespace assetgen
