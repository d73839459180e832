#include "sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "sound/synth.h"

namespace assetgen {

namespace {

constexpr int kRate = 44100;
// Samples are made to peak here, leaving the mix its headroom.
constexpr double kSamplePeakDb = -1;
// Highest partial the additive voices contain at their written pitch; the
// tunes play them at most an octave or so higher.
constexpr double kTopPartialHz = 9000;

// One oscillator of an additive voice: `cycles` whole periods across the
// loop, partial n weighted by amp(n).
struct Voice {
    int cycles;
    std::function<double(int)> amp;
    double phase = 0;  // in cycles
};

// Sums the voices over `length` samples, each partial weighted again by
// colour(n, t) so that an attack can be brighter than the held tone. Every
// partial fits the loop in whole periods, so any stretch of loop length
// repeats without a seam.
Signal Additive(int length, int loop, const std::vector<Voice>& voices,
                const std::function<double(double hz, double t)>& colour) {
    Signal s(static_cast<size_t>(length), 0.f);
    for (const Voice& v : voices) {
        const double baseHz = static_cast<double>(v.cycles) * kRate / loop;
        for (int n = 1; n * baseHz < kTopPartialHz; ++n) {
            const double a = v.amp(n);
            if (a == 0) continue;
            const double step = kTwoPi * n * v.cycles / loop;
            for (int i = 0; i < length; ++i)
                s[static_cast<size_t>(i)] += static_cast<float>(
                    a * colour(n * baseHz, static_cast<double>(i) / kRate) *
                    std::sin(step * i + kTwoPi * n * v.phase));
        }
    }
    return s;
}

double SawPartial(int n) { return 1.0 / n; }
double SquarePartial(int n) { return n % 2 ? 1.0 / n : 0; }
auto PulsePartial(double duty) {
    return [duty](int n) { return std::sin(kPi * n * duty) / n; };
}
// A gentle low-pass: partials above the corner fall off at 12 dB an octave.
double LowPass(double hz, double cornerHz) { return 1 / (1 + (hz / cornerHz) * (hz / cornerHz)); }

std::vector<int16_t> Finish(Signal s) {
    const float peak = Peak(s);
    if (peak > 0)
        for (float& v : s) v = static_cast<float>(v * FromDb(kSamplePeakDb) / peak);
    return ToPcm16(s);
}

Instrument Looped(const std::string& name, Signal s, int loopStart, int loopLength, double pitchHz) {
    Instrument in;
    in.name = name;
    in.samples = Finish(std::move(s));
    in.loopStart = loopStart;
    in.loopLength = loopLength;
    in.pitchHz = pitchHz;
    return in;
}

// Attack to full, fall to the held level, then release after key-off.
Envelope Adsr(uint16_t attack, uint16_t decay, uint16_t sustainLevel, uint16_t release) {
    return {{{0, 0}, {attack, 64}, {static_cast<uint16_t>(attack + decay), sustainLevel},
             {static_cast<uint16_t>(attack + decay + release), 0}},
            2};
}

// A bright lead: two saws a few cents apart for a slow chorus.
Instrument SawLead() {
    constexpr int kLoop = 17640;  // 0.4 s: 176 and 177 cycles
    Signal s = Additive(kLoop, kLoop, {{176, SawPartial}, {177, SawPartial, 0.37}},
                        [](double hz, double) { return LowPass(hz, 3500); });
    Instrument in = Looped("saw lead", std::move(s), 0, kLoop, 176.0 * kRate / kLoop);
    in.envelope = Adsr(1, 12, 44, 8);
    in.fadeout = 800;
    in.vibratoSweep = 40, in.vibratoDepth = 6, in.vibratoRate = 12;
    return in;
}

// A hollow lead: a quarter pulse doubled slightly sharp.
Instrument PulseLead() {
    constexpr int kLoop = 17640;
    Signal s = Additive(kLoop, kLoop, {{176, PulsePartial(0.25)}, {177, PulsePartial(0.3), 0.21}},
                        [](double hz, double) { return LowPass(hz, 2500); });
    Instrument in = Looped("pulse lead", std::move(s), 0, kLoop, 176.0 * kRate / kLoop);
    in.envelope = Adsr(2, 16, 40, 10);
    in.fadeout = 600;
    in.vibratoSweep = 60, in.vibratoDepth = 5, in.vibratoRate = 10;
    return in;
}

// Bass: saw and square at 110 Hz whose attack is bright and closes to a
// round held tone, like a filter snapping shut.
Instrument Bass() {
    constexpr int kLoop = 4410;  // 11 cycles of 110 Hz
    constexpr int kAttack = 4410;
    Signal s = Additive(kAttack + kLoop, kLoop,
                        {{11, SawPartial}, {11, [](int n) { return 0.5 * SquarePartial(n); }}},
                        [](double hz, double t) {
                            const double corner = 400 + 2600 * std::exp(-t / 0.025) * (t < 0.1);
                            return LowPass(hz, corner);
                        });
    Instrument in = Looped("bass", std::move(s), kAttack, kLoop, 110);
    in.envelope = Adsr(0, 10, 48, 4);
    in.fadeout = 1200;
    return in;
}

// Pad: three softened saws a hertz apart, slow to swell and slow to fade.
Instrument Pad() {
    constexpr int kLoop = 44100;  // 1 s: 219, 220 and 221 cycles
    Signal s = Additive(kLoop, kLoop, {{220, SawPartial}, {219, SawPartial, 0.3}, {221, SawPartial, 0.7}},
                        [](double hz, double) { return LowPass(hz, 1400); });
    Instrument in = Looped("pad", std::move(s), 0, kLoop, 220);
    in.envelope = {{{0, 0}, {10, 64}, {30, 52}, {60, 0}}, 2};
    in.fadeout = 300;
    return in;
}

// Chip: a plain square for the fast arpeggios, a pluck that rings on softly.
Instrument Chip() {
    constexpr int kLoop = 4410;  // 44 cycles of 440 Hz
    Signal s = Additive(kLoop, kLoop, {{44, SquarePartial}}, [](double hz, double) { return LowPass(hz, 5000); });
    Instrument in = Looped("chip", std::move(s), 0, kLoop, 440);
    in.envelope = {{{0, 64}, {6, 36}, {40, 22}, {46, 0}}, 2};
    in.fadeout = 1000;
    return in;
}

// Brass: two saws a few cents apart whose upper partials open over the
// first tenth of a second and settle a little darker.
Instrument Brass() {
    constexpr int kLoop = 44100;  // 1 s: 220 and 221 cycles
    constexpr int kAttack = 13230;
    constexpr double kSettled = 0.3;
    Signal s = Additive(kAttack + kLoop, kLoop, {{220, SawPartial}, {221, SawPartial, 0.5}},
                        [](double hz, double t) {
                            const double corner = 300 + 1500 * std::min(1.0, t / 0.08) -
                                                  300 * std::min(1.0, t / kSettled);
                            return LowPass(hz, corner);
                        });
    Instrument in = Looped("brass", std::move(s), kAttack, kLoop, 220);
    in.envelope = Adsr(2, 14, 48, 8);
    in.fadeout = 800;
    in.vibratoSweep = 80, in.vibratoDepth = 4, in.vibratoRate = 9;
    return in;
}

// A hard square lead with nothing softened: the bright chip voice of the
// first galaxies. One oscillator, so it stays as plain as a console's.
Instrument SquareLead() {
    constexpr int kLoop = 4410;  // 44 cycles of 440 Hz
    Signal s = Additive(kLoop, kLoop, {{44, PulsePartial(0.5)}, {44, PulsePartial(0.125), 0.5}},
                        [](double hz, double) { return LowPass(hz, 6000); });
    Instrument in = Looped("square lead", std::move(s), 0, kLoop, 440);
    in.envelope = Adsr(0, 8, 50, 4);
    in.fadeout = 1000;
    in.vibratoSweep = 30, in.vibratoDepth = 4, in.vibratoRate = 14;
    return in;
}

// Strings: five saws spread a few hertz apart, soft on top and slow to
// swell, so a held chord shimmers and a fast repeated note trembles.
Instrument Strings() {
    constexpr int kLoop = 44100;  // 1 s: 214 to 226 cycles
    Signal s = Additive(kLoop, kLoop,
                        {{220, SawPartial}, {217, SawPartial, 0.2}, {223, SawPartial, 0.45},
                         {214, SawPartial, 0.7}, {226, SawPartial, 0.9}},
                        [](double hz, double) { return LowPass(hz, 2600); });
    Instrument in = Looped("strings", std::move(s), 0, kLoop, 220);
    in.envelope = {{{0, 0}, {6, 52}, {14, 64}, {22, 56}, {40, 0}}, 3};
    in.fadeout = 400;
    in.vibratoSweep = 60, in.vibratoDepth = 5, in.vibratoRate = 8;
    return in;
}

// Drawbar organ: sines on the first, second, third, fourth and sixth
// harmonics, with a fast wobble like a turning horn.
Instrument Organ() {
    constexpr int kLoop = 44100;  // 1 s: 220 cycles
    static const double kDrawbar[] = {0, 1.0, 0.8, 0.6, 0.45, 0, 0.3, 0, 0.2};
    Signal s = Additive(kLoop, kLoop, {{220, [](int n) { return n < 9 ? kDrawbar[n] : 0; }}},
                        [](double, double) { return 1.0; });
    Instrument in = Looped("organ", std::move(s), 0, kLoop, 220);
    in.envelope = {{{0, 0}, {1, 64}, {2, 60}, {6, 0}}, 2};
    in.fadeout = 1600;
    in.vibratoSweep = 0, in.vibratoDepth = 3, in.vibratoRate = 40;
    return in;
}

// A two-pole low-pass with a resonant peak at the corner.
double Resonant(double hz, double cornerHz, double q) {
    const double x = hz / cornerHz;
    return 1 / std::sqrt((1 - x * x) * (1 - x * x) + x * x / (q * q));
}

// Acid bass: a saw through a resonant filter that snaps from a squelch down
// to a dark hum, so fast sixteenths bubble and bite.
Instrument AcidBass() {
    constexpr int kLoop = 4410;  // 11 cycles of 110 Hz
    constexpr int kAttack = 8820;
    Signal s = Additive(kAttack + kLoop, kLoop, {{11, SawPartial}}, [](double hz, double t) {
        const double corner = 350 + 2400 * std::exp(-t / 0.06) * (t < 0.2);
        return 0.5 * Resonant(hz, corner, 4.5);
    });
    Instrument in = Looped("acid bass", std::move(s), kAttack, kLoop, 110);
    in.envelope = Adsr(0, 6, 40, 3);
    in.fadeout = 2000;
    return in;
}

// Sub bass: a sine with a touch of its octave, felt more than heard.
Instrument SubBass() {
    constexpr int kLoop = 4410;  // 11 cycles of 110 Hz
    Signal s = Additive(kLoop, kLoop, {{11, [](int n) { return n == 1 ? 1.0 : n == 2 ? 0.25 : n == 3 ? 0.08 : 0; }}},
                        [](double, double) { return 1.0; });
    Instrument in = Looped("sub bass", std::move(s), 0, kLoop, 110);
    in.envelope = Adsr(1, 12, 52, 6);
    in.fadeout = 900;
    return in;
}

// Pluck: bright as it is struck, then the top dies away fast and the body
// rings down on its own, like a plucked string.
Instrument Pluck() {
    constexpr int kLoop = 4410;  // 44 cycles of 440 Hz
    constexpr int kAttack = 8820;
    Signal s = Additive(kAttack + kLoop, kLoop, {{44, SawPartial}, {44, SquarePartial, 0.25}},
                        [](double hz, double t) {
                            const double corner = 700 + 5000 * std::exp(-t / 0.03) * (t < 0.2);
                            return LowPass(hz, corner);
                        });
    Instrument in = Looped("pluck", std::move(s), kAttack, kLoop, 440);
    in.envelope = {{{0, 64}, {3, 44}, {14, 20}, {40, 0}}, -1};
    return in;
}

// Electric piano: a soft FM tine whose bark fades into a round tone. The
// tone settles within the first 0.6 s and then loops, so that a chord tone
// held over several bars keeps sounding; the envelope lets it die away.
Instrument ElectricPiano() {
    constexpr double kHz = 440;
    constexpr int kAttack = 26460;  // 0.6 s: 264 cycles
    constexpr int kLoop = 44100;    // 1 s: 440 cycles of carrier and modulator
    const double settled = static_cast<double>(kAttack) / kRate;
    Oscillator carrier(kRate), modulator(kRate), tine(kRate);
    Signal s(static_cast<size_t>(kAttack + kLoop));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = std::min(static_cast<double>(i) / kRate, settled);
        const double index = 0.15 + 0.9 * Decay(t, 0.5);
        const double bark = 0.3 * Decay(t, 0.05) * tine.Sine(kHz * 14);
        const double mod = index * modulator.Sine(kHz) + (t < settled ? bark : 0);
        s[i] = carrier.Sine(kHz * (1 + 0.25 * mod)) * std::min(1.0, static_cast<double>(i) / 100);
    }
    // Carrier and modulator at one pitch fold a sideband onto 0 Hz; take the
    // held tone's offset out of the whole sample.
    double offset = 0;
    for (size_t i = kAttack; i < s.size(); ++i) offset += s[i];
    offset /= kLoop;
    for (float& v : s) v = static_cast<float>(v - offset);
    Instrument in = Looped("electric piano", std::move(s), kAttack, kLoop, kHz);
    in.envelope = {{{0, 64}, {6, 44}, {30, 26}, {90, 14}, {100, 0}}, 3};
    in.fadeout = 600;
    in.vibratoSweep = 0, in.vibratoDepth = 2, in.vibratoRate = 6;
    return in;
}

// Bell: FM with a harmonic and a slightly inharmonic modulator; it rings
// down on its own, the envelope only lets a key-off damp it.
Instrument Bell() {
    constexpr double kHz = 440;
    constexpr double kSeconds = 1.6;
    Oscillator carrier(kRate), modulator(kRate), shimmer(kRate);
    Signal s(static_cast<size_t>(Samples(kSeconds, kRate)));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double index = 0.2 + 1.3 * Decay(t, 0.5);
        const double mod = index * modulator.Sine(kHz * 2) + 0.15 * Decay(t, 0.3) * shimmer.Sine(kHz * 3.5);
        s[i] = carrier.Sine(kHz * (1 + mod)) * AttackDecay(t, 0.002, kSeconds);
    }
    FadeEdges(s, kRate, 0.001, 0.05);
    Instrument in = Looped("bell", std::move(s), 0, 0, kHz);
    in.envelope = {{{0, 64}, {1, 64}, {8, 0}}, 1};
    return in;
}

// --- Drum kit. Unpitched: they play at their made rate on C-4. ---

Instrument Drum(const std::string& name, double seconds, const std::function<float(double)>& sample) {
    Signal s(static_cast<size_t>(Samples(seconds, kRate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = sample(static_cast<double>(i) / kRate);
    FadeEdges(s, kRate, 0.0005, 0.01);
    return Looped(name, std::move(s), 0, 0, kMiddleCHz);
}

Instrument Kick() {
    Oscillator body(kRate);
    WhiteNoise click(51);
    return Drum("kick", 0.4, [&](double t) {
        const float tone = body.Sine(Glide(t, 160, 46, 0.09)) * AttackDecay(t, 0.001, 0.38);
        return std::tanh(1.6f * tone) + 0.2f * click.Next() * Decay(t, 0.006);
    });
}

Instrument Snare() {
    Oscillator body(kRate);
    Svf filter(kRate);
    WhiteNoise noise(52);
    return Drum("snare", 0.3, [&](double t) {
        filter.Run(noise.Next(), 5000, 0.7);
        const float rattle = (0.7f * filter.low() + 0.5f * filter.high()) * AttackDecay(t, 0.001, 0.22);
        return 0.6f * body.Sine(Glide(t, 240, 180, 0.03)) * Decay(t, 0.1) + rattle;
    });
}

Instrument Hat(const std::string& name, double seconds, uint64_t seed) {
    Svf filter(kRate);
    WhiteNoise noise(seed);
    return Drum(name, seconds, [&](double t) {
        filter.Run(noise.Next(), 8000, 0.8);
        return filter.high() * AttackDecay(t, 0.0005, seconds);
    });
}

Instrument Crash() {
    Svf filter(kRate);
    WhiteNoise noise(55);
    std::vector<Oscillator> metal(4, Oscillator(kRate));
    constexpr double kMetalHz[] = {3120, 4370, 5230, 6710};
    return Drum("crash", 1.4, [&](double t) {
        float ring = 0;
        for (size_t i = 0; i < 4; ++i) ring += metal[i].Pulse(kMetalHz[i], 0.5);
        filter.Run(noise.Next() + 0.15f * ring, 4500, 0.7);
        return filter.high() * AttackDecay(t, 0.002, 1.4);
    });
}

Instrument Tom() {
    Oscillator body(kRate);
    WhiteNoise noise(56);
    return Drum("tom", 0.45, [&](double t) {
        return body.Sine(Glide(t, 240, 130, 0.15)) * AttackDecay(t, 0.001, 0.42) +
               0.15f * noise.Next() * Decay(t, 0.02);
    });
}

// Hand clap: three quick bursts of band-passed noise and a short tail.
Instrument Clap() {
    Svf filter(kRate);
    WhiteNoise noise(57);
    return Drum("clap", 0.3, [&](double t) {
        filter.Run(noise.Next(), 1300, 1.6);
        const double burst = std::fmod(t, 0.011);
        const float shape = t < 0.033 ? Decay(burst, 0.02) : 0.7f * Decay(t - 0.033, 0.22);
        return 2.2f * filter.band() * shape;
    });
}

// Rim shot: a hard wooden click, dry and short.
Instrument Rim() {
    Oscillator body(kRate), overtone(kRate);
    WhiteNoise noise(58);
    return Drum("rim", 0.09, [&](double t) {
        return (0.7f * body.Sine(1650) + 0.4f * overtone.Sine(820) + 0.3f * noise.Next()) * AttackDecay(t, 0.0003, 0.07);
    });
}

}  // namespace

Instrument MakeInstrument(const std::string& name) {
    static const std::map<std::string, std::function<Instrument()>> kMakers = {
        {"saw", SawLead},    {"pulse", PulseLead}, {"bass", Bass},
        {"pad", Pad},        {"chip", Chip},       {"brass", Brass},
        {"bell", Bell},      {"kick", Kick},       {"snare", Snare},
        {"hat", [] { return Hat("hat", 0.07, 53); }},
        {"openhat", [] { return Hat("open hat", 0.35, 54); }},
        {"crash", Crash},    {"tom", Tom},
        {"square", SquareLead}, {"strings", Strings}, {"organ", Organ},
        {"acid", AcidBass},  {"sub", SubBass},    {"pluck", Pluck},
        {"epiano", ElectricPiano}, {"clap", Clap}, {"rim", Rim},
    };
    const auto it = kMakers.find(name);
    if (it == kMakers.end()) throw std::runtime_error("unknown instrument " + name);
    return it->second();
}

bool HoldsNotes(const Instrument& instrument) { return instrument.envelope.sustain >= 0; }

}  // namespace assetgen
