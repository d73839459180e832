// The instruments of the tunes, synthesised into module samples: leads,
// basses, pads, keys, chip arpeggio, bell, brass and a drum kit.
#pragma once

#include <string>

#include "sound/module.h"

namespace assetgen {

// Makes the named instrument; throws for an unknown name. Names: saw, pulse,
// square, bass, acid, sub, pad, strings, organ, chip, pluck, epiano, bell,
// brass, kick, snare, clap, rim, hat, openhat, crash, tom.
Instrument MakeInstrument(const std::string& name);

// Whether the instrument holds its note until a key-off (it has a volume
// envelope with a sustain point), so that rests must release it.
bool HoldsNotes(const Instrument& instrument);

}  // namespace assetgen
