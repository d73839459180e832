/*
 * Supplies the sample-by-sample pieces the effects and instruments are built from: oscillators
 * that advance a 0..1 phase and correct their jumps with polyBLEP, a twice-run state-variable
 * filter, and exponential envelopes and glides. It also holds the whole-signal passes (fades,
 * high-pass, centring, levelling and saturation) and the final rounding to 16-bit PCM. Oscillators
 * and filters keep state between calls, so each must be fed one call per output sample, in order.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The polyBLEP residual that smooths a step at phase 0 of a naive waveform.
double PolyBlep(double t, double dt) {
    // Just after the wrap, with x = t/dt, this returns 2x − x² − 1 = −(x−1)², rising from −1 at
    // the wrap to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Just before the wrap, with x = (t−1)/dt in (−1, 0], this returns (x+1)², rising from 0 to 1
    // at the wrap, so the two halves together cancel a unit jump.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

// Equal temperament from A4: −9 semitones gives C4 ≈ 261.6 Hz, and +12 gives 880 Hz.
double NoteHz(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Rounds to the nearest sample: 0.5 s at 22050 Hz gives 11025.
int Samples(double seconds, int rate) { return static_cast<int>(std::lround(seconds * rate)); }

double Oscillator::Advance(double hz) {
    // Capping the step at half a cycle keeps frequencies at or below Nyquist, and a negative hz
    // gives 0, so the phase never runs backwards; with dt ≤ 0.5 one subtraction always brings the
    // phase back under 1.
    const double dt = std::clamp(hz / rate_, 0.0, 0.5);
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return dt;
}

float Oscillator::Sine(double hz) {
    const double p = phase_;
    // The phase is read before advancing, so a fresh oscillator's first sample is sin(0) = 0.
    Advance(hz);
    return static_cast<float>(std::sin(kTwoPi * p));
}

float Oscillator::Saw(double hz) {
    const double p = phase_;
    const double dt = Advance(hz);
    // The naive saw 2p − 1 jumps from +1 to −1 at the wrap; subtracting the residual pulls both
    // sides towards 0 so the jump is spread over about two samples.
    return static_cast<float>(2 * p - 1 - PolyBlep(p, dt));
}

float Oscillator::Pulse(double hz, double duty) {
    const double p = phase_;
    const double dt = Advance(hz);
    // A pulse has two edges: rising at phase 0, corrected by adding the residual, and falling at
    // duty, corrected by subtracting it at q, the phase shifted so that edge sits at 0.
    double v = p < duty ? 1 : -1;
    v += PolyBlep(p, dt);
    double q = p - duty;
    if (q < 0) q += 1;
    v -= PolyBlep(q, dt);
    return static_cast<float>(v);
}

float Oscillator::Triangle(double hz) {
    // A leaky integral of the band-limited square: no corners to alias.
    const double dt = std::clamp(hz / rate_, 0.0, 0.5);
    // Pulse advances the shared phase, so calling Triangle and another waveform on the same
    // oscillator in one sample moves the phase twice.
    const float square = Pulse(hz, 0.5);
    // Over half a cycle of 0.5/dt samples, the ±1 square adds 4·dt each step, a swing of 2, which
    // gives roughly −1..1; the 0.999 leak bleeds off any offset the integral builds up.
    triangle_ = static_cast<float>(0.999 * triangle_ + 4 * dt * square);
    return triangle_;
}

void Svf::Run(float in, double cutoffHz, double q) {
    // Two passes per sample keep the filter stable up to a quarter of the rate.
    const double f = 2 * std::sin(kPi * std::clamp(cutoffHz, 10.0, rate_ * 0.24) / (2.0 * rate_));
    const double damp = 1 / std::max(q, 0.5);
    for (int pass = 0; pass < 2; ++pass) {
        low_ += static_cast<float>(f * band_);
        high_ = static_cast<float>(in - low_ - damp * band_);
        band_ += static_cast<float>(f * high_);
    }
}

float Decay(double t, double decaySeconds) {
    // 6.907755 is ln(1000), so the result falls to 0.001 (−60 dB) at t = decaySeconds and to 1e−6
    // at twice that.
    return static_cast<float>(std::exp(-6.907755 * t / decaySeconds));
}

float AttackDecay(double t, double attackSeconds, double decaySeconds) {
    // The ramp reaches 1 just as the decay starts at 1, so the envelope has no step; with
    // attackSeconds of 0 it goes straight to the decay.
    if (t < attackSeconds) return static_cast<float>(t / attackSeconds);
    return Decay(t - attackSeconds, decaySeconds);
}

double Glide(double t, double a, double b, double seconds) {
    if (t >= seconds) return b;
    // The glide is geometric: from 100 to 400, halfway through it gives 200. a and b must be
    // non-zero and of the same sign for the power to be real.
    return a * std::pow(b / a, t / seconds);
}

float Peak(const Signal& s) {
    float peak = 0;
    // An empty signal gives a peak of 0.
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

float Rms(const Signal& s) {
    if (s.empty()) return 0;
    double sum = 0;
    // The sum of squares is kept in double so long signals do not lose precision.
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Flooring the amplitude at 1e−9 makes silence read −180 dB, not minus infinity.
double ToDb(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }
double FromDb(double db) { return std::pow(10.0, db / 20); }

void FadeEdges(Signal& s, int rate, double fadeInSeconds, double fadeOutSeconds) {
    const int n = static_cast<int>(s.size());
    // Each fade is at least 2 samples, so in − 1 is never zero, and at most the whole signal; if
    // the fades overlap, the middle samples are scaled by both.
    const int in = std::min(n, std::max(2, Samples(fadeInSeconds, rate)));
    const int out = std::min(n, std::max(2, Samples(fadeOutSeconds, rate)));
    for (int i = 0; i < in; ++i)
        s[static_cast<size_t>(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / (in - 1)));
    for (int i = 0; i < out; ++i)
        s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / (out - 1)));
}

void HighPass(Signal& s, int rate, double cutoffHz) {
    const double r = std::exp(-kTwoPi * cutoffHz / rate);
    double previousIn = 0, previousOut = 0;
    for (float& v : s) {
        // One-pole high-pass y = x − x_prev + r·y_prev; for 20 Hz at 44100 Hz, r ≈ 0.99715. The
        // state starts at zero, so the first sample passes unchanged.
        const double out = v - previousIn + r * previousOut;
        previousIn = v;
        previousOut = out;
        v = static_cast<float>(out);
    }
}

void CentreMean(Signal& s) {
    // With fewer than 3 samples the Hann window is zero at every point and the weights sum to 0.
    if (s.size() < 3) return;
    double sum = 0, weights = 0;
    const double n = static_cast<double>(s.size() - 1);
    for (size_t i = 0; i < s.size(); ++i) {
        sum += s[i];
        weights += 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / n);
    }
    // Subtracting offset·w from each sample removes offset·Σw = sum in total, so the mean becomes
    // exactly zero, while the ends, where w = 0, stay untouched.
    const double offset = sum / weights;
    for (size_t i = 0; i < s.size(); ++i)
        s[i] -= static_cast<float>(offset * (0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / n)));
}

void Level(Signal& s, double targetRmsDb, double peakLimitDb) {
    const float rms = Rms(s);
    if (rms <= 0) return;
    // Example: an RMS of 0.05 with a −20 dB target gives gain 2; a peak of 0.6 would then reach
    // 1.2, above a −1 dB limit of 0.891, so the gain drops to 2 × 0.891 / 1.2 ≈ 1.49.
    double gain = FromDb(targetRmsDb) / rms;
    const double peak = Peak(s) * gain;
    if (peak > FromDb(peakLimitDb)) gain *= FromDb(peakLimitDb) / peak;
    for (float& v : s) v = static_cast<float>(v * gain);
}

void Saturate(Signal& s, float drive) {
    const float norm = std::tanh(drive);
    // Dividing by tanh(drive) maps an input of ±1 to ±1 exactly; drive must be non-zero.
    for (float& v : s) v = std::tanh(drive * v) / norm;
}

std::vector<int16_t> ToPcm16(const Signal& s) {
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(s[i] * 32767.0f), -32768L, 32767L));
    return pcm;
}

}  // namespace assetgen
