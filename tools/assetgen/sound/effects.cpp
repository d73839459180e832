#include "sound/effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace assetgen {

namespace {

constexpr int kRate = kEffectRate;
// The loudest any effect may peak, and the fades that keep the edges silent.
constexpr double kPeakLimitDb = -1.5;
constexpr double kFadeIn = 0.001;
constexpr double kDcCutoff = 15;  // Hz; nothing an effect says lies below it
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

// Menu select: two rising bell notes, a fifth apart. Each is a sine with two
// overtones that die away first, so it rings clear without a buzz above it;
// the first note rings on under the second.
Signal MenuSelect() {
    constexpr double kSecondNote = 0.07;
    constexpr double kNotes[] = {14, 21};  // B5, then F#6
    std::vector<Oscillator> partials(6, Oscillator(kRate));
    return Render(0.2, [&](double t) {
        float sum = 0;
        for (size_t n = 0; n < 2; ++n) {
            const double local = t - kSecondNote * static_cast<double>(n);
            if (local < 0) continue;
            const double hz = NoteHz(kNotes[n]);
            const float tone = partials[3 * n].Sine(hz) + 0.3f * Decay(local, 0.06) * partials[3 * n + 1].Sine(2 * hz) +
                               0.12f * Decay(local, 0.04) * partials[3 * n + 2].Sine(3 * hz);
            sum += tone * AttackDecay(local, 0.002, n == 0 ? 0.12 : 0.14);
        }
        return sum;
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

// A rock breaking. It opens with a crack of three irregular snaps that has
// died away within 10 ms, before the next tick: the game cuts the effect
// short whenever something else is hit, so a run of hits plays just these
// cracks, one per tick, and crackles instead of buzzing. The thump and the
// gravel crunch of the break come in after the crack.
Signal RockHit() {
    struct Snap {
        double at, level, hz;
    };
    constexpr Snap kSnaps[] = {{0.0, 1.0, 3200}, {0.0029, 0.6, 1900}, {0.0061, 0.35, 4200}};
    constexpr double kSnapDecay = 0.0035;   // 60 dB down in 3.5 ms
    constexpr double kBodyFrom = 0.011;     // where the break's body starts
    Oscillator thump(kRate);
    std::vector<Svf> snapFilters(3, Svf(kRate));
    Svf filter(kRate);
    WhiteNoise noise(11);
    Random grain(12);
    float held = 0;
    int holdLeft = 0;
    Signal s = Render(0.42, [&](double t) {
        const float n = noise.Next();
        float crack = 0;
        for (size_t i = 0; i < 3; ++i) {
            snapFilters[i].Run(n, kSnaps[i].hz, 0.9);
            const double local = t - kSnaps[i].at;
            if (local >= 0) crack += static_cast<float>(kSnaps[i].level) * snapFilters[i].band() *
                                     AttackDecay(local, 0.0003, kSnapDecay);
        }
        // Sample-and-hold noise with a slowing clock: the crunch of gravel.
        if (--holdLeft <= 0) {
            held = grain.Range(-1, 1);
            holdLeft = 1 + static_cast<int>(t * 60);
        }
        filter.Run(0.6f * n + 0.4f * held, Glide(t, 5000, 250, 0.35), 0.9);
        const double body = std::max(0.0, t - kBodyFrom);
        const float swell = static_cast<float>(std::min(1.0, body / 0.015));
        const float crunch = filter.low() * swell * Decay(body, 0.38);
        const float low = thump.Sine(Glide(body, 140, 45, 0.12)) * swell * Decay(body, 0.18);
        return 5.0f * crack + 0.9f * crunch + 0.7f * low;
    });
    Saturate(s, 2.0f);
    return s;
}

// The ship's explosion: a deep boom. A low thump whose pitch falls like a
// giant drum, a short muffled blast, a rumble that rolls and wavers for a
// second and a half, and bits of debris knocking and ticking as they fall
// back, fewer and fainter as it dies away. Nearly all its early energy lies
// below 200 Hz; the debris adds the detail that small speakers still play.
Signal ShipExplosion() {
    constexpr double kLength = 1.5;
    constexpr double kDebrisFrom = 0.28;
    Oscillator boom(kRate), body(kRate);
    Svf blast(kRate), crack(kRate), roar(kRate), rumbleA(kRate), rumbleB(kRate);
    std::vector<Svf> knocks(2, Svf(kRate));
    WhiteNoise noise(21);
    Random debris(23);
    // Two voices take the knocks in turn, so a new one never cuts the last.
    struct Knock {
        double at = -1, hz = 1000;
        float level = 0;
    };
    Knock voices[2];
    size_t nextVoice = 0;
    double nextHit = kDebrisFrom;
    Signal s = Render(kLength, [&](double t) {
        const float n = noise.Next();
        const double hz = Glide(t, 110, 33, 0.4);
        const float thump = boom.Sine(hz) * AttackDecay(t, 0.004, 1.2);
        const float overtone = body.Sine(2 * hz) * AttackDecay(t, 0.004, 0.35);
        blast.Run(n, Glide(t, 380, 100, 0.12), 0.7);
        const float punch = blast.low() * AttackDecay(t, 0.003, 0.3);
        // The impact's edge and the fire's roar: short and quiet, but they
        // give the boom its front on small speakers.
        crack.Run(n, 1800, 0.8);
        roar.Run(n, Glide(t, 900, 300, 0.5), 1.2);
        const float edge = crack.band() * AttackDecay(t, 0.001, 0.06) + roar.band() * AttackDecay(t, 0.02, 0.7);
        // Brown rumble: noise through two low-pass stages, its level wavering.
        rumbleA.Run(n, 120, 0.7);
        rumbleB.Run(rumbleA.low(), 85, 0.8);
        const float waver = 0.7f + 0.6f * Fbm(static_cast<float>(t) * 6, 0.5f, 0.5f, 24, 3);
        const float rumble = rumbleB.low() * waver * AttackDecay(t, 0.05, kLength * 1.05);
        // Debris: each knock a short ring of filtered noise at its own pitch.
        if (t >= nextHit) {
            Knock& k = voices[nextVoice];
            nextVoice ^= 1;
            k = {t, debris.Range(500, 2600), debris.Range(0.3f, 1.0f) * Decay(t - kDebrisFrom, 1.6)};
            const double gap = 0.02 + 0.12 * (t - kDebrisFrom);
            nextHit = t + gap * debris.Range(0.4f, 1.6f);
        }
        float grit = 0;
        for (size_t v = 0; v < 2; ++v) {
            const Knock& k = voices[v];
            if (k.at < 0) continue;
            knocks[v].Run(n, k.hz, 3.0);
            grit += knocks[v].band() * k.level * AttackDecay(t - k.at, 0.002, 0.05);
        }
        return 1.0f * thump + 0.15f * overtone + 2.2f * punch + 0.35f * edge + 9.0f * rumble + 0.35f * grit;
    });
    Saturate(s, 1.1f);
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
    HighPass(s, kRate, kDcCutoff);
    FadeEdges(s, kRate, kFadeIn, kFadeOut);
    CentreMean(s);
    Level(s, rmsDb, kPeakLimitDb);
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
