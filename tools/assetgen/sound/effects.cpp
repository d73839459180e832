#include "sound/effects.h"

#include <cmath>
#include <functional>

namespace assetgen {

namespace {

constexpr int kRate = kEffectRate;
// The loudest any effect may peak, and the fades that keep the edges silent.
constexpr double kPeakLimitDb = -1.5;
constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.008;

// Renders seconds of sound from a per-sample generator of the time in seconds.
Signal Render(double seconds, const std::function<float(double)>& sample) {
    Signal s(static_cast<size_t>(Samples(seconds, kRate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = sample(static_cast<double>(i) / kRate);
    return s;
}

// Menu highlight: a soft sine blip that leans upwards.
Signal MenuMove() {
    Oscillator osc(kRate), overtone(kRate);
    return Render(0.075, [&](double t) {
        const double hz = Glide(t, 900, 1200, 0.05);
        return (osc.Sine(hz) + 0.15f * overtone.Sine(2 * hz)) * AttackDecay(t, 0.004, 0.07);
    });
}

// Menu select: two rising square notes, a fifth apart, softened by a filter.
Signal MenuSelect() {
    Oscillator osc(kRate);
    Svf filter(kRate);
    constexpr double kSecondNote = 0.07;
    return Render(0.2, [&](double t) {
        const bool second = t >= kSecondNote;
        const double hz = second ? NoteHz(14) : NoteHz(7);  // B5, then F#6
        const double local = second ? t - kSecondNote : t;
        filter.Run(osc.Pulse(hz, 0.35), 3500, 0.8);
        return filter.low() * AttackDecay(local, 0.003, second ? 0.13 : 0.08);
    });
}

// The ship's laser: a pulse wave diving in pitch, with a little FM fizz.
Signal Laser(double seconds, double fromHz, double toHz, double sweep, uint64_t seed) {
    Oscillator carrier(kRate), modulator(kRate);
    Svf filter(kRate);
    WhiteNoise noise(seed);
    return Render(seconds, [&](double t) {
        const double hz = Glide(t, fromHz, toHz, sweep);
        const double fm = 1 + 0.08 * modulator.Sine(hz * 1.5);
        const float tone = carrier.Pulse(hz * fm, 0.5) + 0.1f * noise.Next() * Decay(t, 0.03);
        filter.Run(tone, 2.5 * hz + 1500, 1.2);
        return filter.low() * AttackDecay(t, 0.002, seconds * 1.1);
    });
}

// A rock breaking: a thump, a noise burst closing down and a grainy crunch.
Signal RockHit() {
    Oscillator thump(kRate);
    Svf filter(kRate);
    WhiteNoise noise(11);
    Random grain(12);
    float held = 0;
    int holdLeft = 0;
    Signal s = Render(0.42, [&](double t) {
        // Sample-and-hold noise with a slowing clock: the crunch of gravel.
        if (--holdLeft <= 0) {
            held = grain.Range(-1, 1);
            holdLeft = 1 + static_cast<int>(t * 60);
        }
        filter.Run(0.6f * noise.Next() + 0.4f * held, Glide(t, 5000, 250, 0.35), 0.9);
        const float body = filter.low() * AttackDecay(t, 0.002, 0.4);
        const float low = thump.Sine(Glide(t, 140, 45, 0.12)) * AttackDecay(t, 0.001, 0.18);
        return 0.9f * body + 0.7f * low;
    });
    Saturate(s, 2.5f);
    return s;
}

// The ship's explosion: a deep boom, then rumbling brown noise that rolls
// off slowly with a wavering cutoff.
Signal ShipExplosion() {
    Oscillator boom(kRate), wobble(kRate);
    Svf filter(kRate), rumble(kRate);
    WhiteNoise noise(21);
    Signal s = Render(1.5, [&](double t) {
        const float n = noise.Next();
        const double cutoff = Glide(t, 4000, 180, 1.1) * (1 + 0.3 * wobble.Sine(7));
        filter.Run(n, cutoff, 0.8);
        rumble.Run(n, 90, 1.5);
        const float crack = filter.low() * AttackDecay(t, 0.003, 1.4);
        const float roll = 2.5f * rumble.low() * AttackDecay(t, 0.05, 1.5);
        const float low = boom.Sine(Glide(t, 90, 28, 0.5)) * AttackDecay(t, 0.002, 0.7);
        return crack + roll + 0.9f * low;
    });
    Saturate(s, 2.0f);
    return s;
}

// A mineral collected: four FM bell tones rising through a major chord.
Signal MineralChime() {
    constexpr double kNotes[] = {15, 19, 22, 27};  // C6 E6 G6 C7
    constexpr double kStep = 0.06;
    std::vector<Oscillator> carriers(4, Oscillator(kRate)), modulators(4, Oscillator(kRate));
    return Render(0.5, [&](double t) {
        float sum = 0;
        for (size_t i = 0; i < 4; ++i) {
            const double local = t - kStep * static_cast<double>(i);
            if (local < 0) continue;
            const double hz = NoteHz(kNotes[i]);
            const double index = 2.5 * Decay(local, 0.15);
            const float mod = modulators[i].Sine(hz * 3.5);
            sum += carriers[i].Sine(hz * (1 + index * mod * 0.1)) * AttackDecay(local, 0.002, 0.3);
        }
        return sum;
    });
}

// An extra ship: a short brass call, two quick notes and a held one, with
// the filter opening on each note as a horn's tone brightens.
Signal ExtraShipFanfare() {
    struct Note {
        double start, length, semitones;
    };
    constexpr Note kCall[] = {{0.0, 0.11, 10}, {0.12, 0.11, 10}, {0.24, 0.4, 15}};  // G5 G5 C6
    std::vector<Oscillator> saws(6, Oscillator(kRate));
    Oscillator vibrato(kRate);
    Svf filter(kRate);
    return Render(0.8, [&](double t) {
        float sum = 0;
        float brightness = 0;
        for (size_t i = 0; i < 3; ++i) {
            const Note& n = kCall[i];
            const double local = t - n.start;
            if (local < 0 || local > n.length + 0.16) continue;
            const double vib = local > 0.15 ? 1 + 0.006 * vibrato.Sine(6) : 1;
            const double root = NoteHz(n.semitones) * vib;
            const float env = std::min(1.0, local / 0.01) * (local > n.length ? Decay(local - n.length, 0.12) : 1) *
                              (0.7f + 0.3f * Decay(local, 0.2));
            // A fifth below doubles the call like a second horn.
            sum += env * (saws[2 * i].Saw(root) + 0.6f * saws[2 * i + 1].Saw(root * 2 / 3.0));
            brightness = std::max(brightness, env * (0.5f + 0.5f * Decay(local, 0.25)));
        }
        filter.Run(sum, 600 + 4000 * brightness, 0.9);
        return filter.low();
    });
}

// The alien's shot: a throbbing FM tone that rises and falls like a
// charge being thrown, its brightness fading as it flies off.
Signal AlienShot() {
    Oscillator carrier(kRate), modulator(kRate), throb(kRate);
    Svf filter(kRate);
    constexpr double kLength = 0.3;
    Signal s = Render(kLength, [&](double t) {
        const double arc = std::sin(kPi * t / kLength);
        const double hz = 260 + 600 * arc;
        const double index = 1 + 4 * Decay(t, 0.3);
        const float phaseMod = static_cast<float>(index) * modulator.Sine(hz * 2.01);
        const float tone = carrier.Sine(hz * (1 + 0.5 * phaseMod));
        filter.Run(tone, 1200 + 2500 * arc, 2.5);
        const float tremolo = 0.65f + 0.35f * throb.Sine(26);
        return (0.6f * filter.low() + 0.5f * filter.band()) * tremolo * AttackDecay(t, 0.008, kLength);
    });
    Saturate(s, 2.0f);
    return s;
}

// A hit on the alien: a heavy low knock with a metallic ring above it.
Signal AlienHit() {
    Oscillator knock(kRate);
    std::vector<Oscillator> ring(3, Oscillator(kRate));
    constexpr double kRingHz[] = {347, 521, 803};  // inharmonic, like struck plate
    Svf filter(kRate);
    WhiteNoise noise(41);
    Signal s = Render(0.55, [&](double t) {
        const float low = knock.Sine(Glide(t, 160, 38, 0.25)) * AttackDecay(t, 0.002, 0.5);
        float metal = 0;
        for (size_t i = 0; i < 3; ++i) metal += ring[i].Sine(kRingHz[i]) * Decay(t, 0.35 - 0.07 * i);
        filter.Run(noise.Next(), Glide(t, 2500, 200, 0.2), 1.0);
        return low + 0.22f * metal + 0.5f * filter.low() * Decay(t, 0.15);
    });
    Saturate(s, 1.5f);
    return s;
}

Effect Finish(const std::string& file, Signal s, double rmsDb) {
    Level(s, rmsDb, kPeakLimitDb);
    FadeEdges(s, kRate, kFadeIn, kFadeOut);
    return {file, std::move(s)};
}

}  // namespace

std::vector<Effect> MakeEffects() {
    // Target loudness per effect: the explosion the loudest, the menu blip soft.
    return {
        Finish("MOE.DAT", MenuMove(), -18),
        Finish("MOT.DAT", MenuSelect(), -16),
        Finish("BLSH.DAT", Laser(0.2, 2200, 260, 0.17, 1), -16),
        Finish("BLSH2.DAT", Laser(0.12, 3600, 700, 0.1, 2), -16),
        Finish("REXP.DAT", RockHit(), -14),
        Finish("SHEX.DAT", ShipExplosion(), -12),
        Finish("MINC.DAT", MineralChime(), -16),
        Finish("NIEL.DAT", ExtraShipFanfare(), -15),
        Finish("ENSH.DAT", AlienShot(), -15),
        Finish("EEXP.DAT", AlienHit(), -13),
    };
}

}  // namespace assetgen
