// The ten sound effects of the game, synthesised from oscillators, FM,
// filtered noise, envelopes and pitch sweeps.
#pragma once

#include <string>
#include <vector>

#include "sound/synth.h"

namespace assetgen {

constexpr int kEffectRate = 44100;

struct Effect {
    std::string file;  // name in the data folder
    Signal samples;    // at kEffectRate, edges faded, levelled
};

// Every effect, in a fixed order.
std::vector<Effect> MakeEffects();

}  // namespace assetgen
