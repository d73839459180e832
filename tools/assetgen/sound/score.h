// Reads a tune's score, a plain text written for people, into a module.
//
// A score has a header and then patterns and the order they play in.
// A word starting with '#' begins a comment. Header lines:
//
//   name   Title Theme          module name (20 characters kept)
//   speed  6                    ticks per row
//   bpm    100                  tempo; one row lasts speed * 2.5 / bpm s
//   melody NAME INSTR [vol V] [pan P]
//   chords NAME INSTR voices N low NOTE [spread S] [vol V] [pan P]
//                               N channels holding the chord's tones, each
//                               placed in the octave from NOTE upwards and
//                               panned S apart (40 unless given)
//   arpeggio NAME INSTR low NOTE [vol V] [pan P]
//                               one channel cycling root, third and fifth
//   drums  NAME [vol V] [pan P]
//   echo   NAME SOURCE delay ROWS [vol V] [pan P]
//                               repeats a melody ROWS rows later, softer
//
// Patterns hold one or more lines per channel; a channel's lines run on
// from each other and must fill the pattern exactly (64 rows unless given):
//
//   pattern NAME [rows N] [level PERCENT]   level scales every volume
//   lead  e5:4 d5:2 c5:2 | a4:8 r:8      note:rows, r rest, ~ hold
//   pad   Am:16 F:16 | C:16 G:16        chords: A, Am, Asus2, Asus4, Adim,
//                                        Aaug, A7, Am7, Amaj7, A5, Aadd9
//   beat  k...s...k.k.s... | ...        drums, one letter a row:
//                                        k kick, s snare, h hat, o open hat,
//                                        c crash, t m l high/mid/low tom,
//                                        p clap, r rim shot,
//                                        capitals accented, '.' nothing
//   end
//   order NAME loop NAME ...          after the end the song starts over
//                                        at 'loop' (at the first without it)
//
// A note's length carries to the next token when it is left out, and '@V'
// after a note or chord sets that one's volume. Bar lines '|' are only for
// the reader.
#pragma once

#include <functional>
#include <string>

#include "sound/module.h"

namespace assetgen {

using InstrumentSource = std::function<Instrument(const std::string& name)>;

// Builds the module a score describes; throws std::runtime_error naming the
// line of the first mistake.
Module ParseScore(const std::string& text, const InstrumentSource& instruments);

}  // namespace assetgen
