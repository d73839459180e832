// Building blocks for the game's sounds: band-limited oscillators, noise,
// filters, envelopes and the level tools that keep every sound clean at its
// edges and below full scale. Effects and module instruments share them.
#pragma once

#include <cstdint>
#include <vector>

#include "noise.h"

namespace assetgen {

using Signal = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Frequency of a note given as semitones from A4 (440 Hz).
double NoteHz(double semitonesFromA4);

// Number of samples for a duration at a rate.
int Samples(double seconds, int rate);

// A phase-accumulating oscillator whose frequency may change every sample.
// The saw and pulse use polyBLEP corrections so that sweeps stay free of
// aliasing whistles.
class Oscillator {
public:
    explicit Oscillator(int rate) : rate_(rate) {}
    float Sine(double hz);
    float Saw(double hz);
    float Pulse(double hz, double duty);
    float Triangle(double hz);

private:
    double Advance(double hz);  // returns the phase increment of this step
    int rate_;
    double phase_ = 0;          // 0..1
    float triangle_ = 0;        // leaky integrator state
};

// White noise in -1..1 from a seeded generator.
class WhiteNoise {
public:
    explicit WhiteNoise(uint64_t seed) : random_(seed) {}
    float Next() { return random_.Range(-1.f, 1.f); }

private:
    Random random_;
};

// Chamberlin state-variable filter: one pass gives low, band and high outputs.
// The cutoff may move every sample, which the sweeps rely on.
class Svf {
public:
    explicit Svf(int rate) : rate_(rate) {}
    void Run(float in, double cutoffHz, double q);
    float low() const { return low_; }
    float band() const { return band_; }
    float high() const { return high_; }

private:
    int rate_;
    float low_ = 0, band_ = 0, high_ = 0;
};

// Exponential decay that falls by 60 dB over decaySeconds.
float Decay(double t, double decaySeconds);
// Linear attack then exponential decay; the usual percussive shape.
float AttackDecay(double t, double attackSeconds, double decaySeconds);
// Exponential glide from a to b over seconds, holding b afterwards.
double Glide(double t, double a, double b, double seconds);

float Peak(const Signal& s);
float Rms(const Signal& s);
double ToDb(double amplitude);
double FromDb(double db);

// Raised-cosine fades at both ends; the first and last sample become zero.
void FadeEdges(Signal& s, int rate, double fadeInSeconds, double fadeOutSeconds);
// Removes what lies below cutoffHz (a one-pole high-pass).
void HighPass(Signal& s, int rate, double cutoffHz);
// Removes any offset left, through a window that is zero at both ends, so
// the mean becomes zero and silent edges stay silent.
void CentreMean(Signal& s);
// Scales s to the target RMS, then lowers it if its peak would pass the limit.
void Level(Signal& s, double targetRmsDb, double peakLimitDb);
// Gentle saturation that rounds off peaks and raises the body of a sound.
void Saturate(Signal& s, float drive);

// Rounds to 16-bit PCM, clamped to the legal range.
std::vector<int16_t> ToPcm16(const Signal& s);

}  // namespace assetgen
