// G91, the last galaxy and the fight with the alien: B minor leaning on
// the flat second (C), 150 BPM. Ominous and fast: a grinding semitone
// ostinato, diminished colours and toms like a heartbeat. It stares in
// quietly, then fights and falls back to the heartbeat in turns, and sinks
// to the stare again before the fight resumes.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kAlienScore = R"score(
name   The Eye
speed  6
bpm    150

melody   lead  saw                           vol 57 pan 72
melody   low   pulse                         vol 32 pan 184
echo     ghost lead delay 5                  vol 22 pan 232
melody   bass  bass                          vol 60
chords   pad   pad voices 3 low f#3 spread 180   vol 30
arpeggio arp   chip low b4                   vol 16 pan 24
drums    beat                                vol 60
drums    hats                                vol 28 pan 200

pattern stare level 48               # the eye opens: held semitones over the ostinato
lead  f#5:16 | g5:16 | f#5:16 | c6:12 b5:4
low   r:64
bass  b1:2 b1 c2 b1 b1 b1 c2 b1 | c2:2 c2 b1 c2 c2 c2 b1 c2 | b1:2 b1 c2 b1 b1 b1 c2 b1 | c2:2 c2 b1 c2 f#1 f#1 f#2 f#1
pad   Bm:16 C:16 Bm:16 Cmaj7:12 F#:4
arp   Bm:16 C:16 Bm:16 C:12 F#:4
beat  C.......l.....l.| k.......l.....l.| k.......l.....l.| k.......l.l.m.t.
hats  h...h...h...h...| h...h...h...h...| h...h...h...h...| h...h...h.h.h.h.
end

pattern menace level 84              # the theme creeps around B and falls to F sharp
lead  b4:4 d5:2 c#5:2 b4:4 f#5:4 | g5:4 e5:2 c5:2 e5:4 g5:4 | f#5:6 e5:2 d5:4 c#5:4 | c#5:4 a#4 f#4 a#4
low   b3:4 d4:2 c#4:2 b3:4 f#4:4 | g4:4 e4:2 c4:2 e4:4 g4:4 | f#4:6 e4:2 d4:4 c#4:4 | c#4:4 a#3 f#3 a#3
bass  b1:2 b1 c2 b1 b1 b1 c2 b1 | c2:2 c2 b1 c2 c2 c2 b1 c2 | b1:2 b1 c2 b1 b1 b1 c2 b1 | f#1:2 f#1 f#2 f#1 f#1 f#1 f#2 a#1
pad   Bm:16 C:16 Bm:16 F#:16
arp   Bm:16 C:16 Bm:16 F#:16
beat  C...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s.ss
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.
end

pattern onslaught level 100           # the fight: the lead climbs over G and E minor
lead  b5:4 d6 g6 f#6:2 e6:2 | f#6:4 c#6 a#5 c#6 | g6:4 e6 b5 g5:2 a5:2 | a#5:8 c#6:4 f#6:4
low   b4:4 d5 g5 f#5:2 e5:2 | f#5:4 c#5 a#4 c#5 | g5:4 e5 b4 g4:2 a4:2 | a#4:8 c#5:4 f#5:4
bass  g1:2 g1 g2 g1 g1 g1 g2 g1 | f#1:2 f#1 f#2 f#1 f#1 f#1 f#2 f#1 | e1:2 e1 e2 e1 e1 e1 e2 e1 | f#1:2 f#1 f#2 f#1 f#2 f#1 f#2 f#1
pad   G:16 F#:16 Em:16 F#:16
arp   G:16 F#:16 Em:16 F#:16
beat  C...s.k.k...s.k.| k...s.k.k...s.k.| k...s.k.k...s.k.| k.k.s.k.k.s.S.S.
hats  hhhohhhohhhohhho| hhhohhhohhhohhho| hhhohhhohhhohhho| hhhohhhohhhooooo
end

pattern pulse level 64               # a heartbeat: toms and bass, the lead stabs
lead  r:8 b5:2 c6:2 r:4 | r:8 c6:2 b5:2 r:4 | r:8 d6:2 c6:2 r:4 | f#6:16
low   r:64
bass  b1:2 b1 c2 b1 b1 b1 c2 b1 | c2:2 c2 b1 c2 c2 c2 b1 c2 | b1:2 b1 c2 b1 b1 b1 c2 b1 | f#1:2 f#1 f#2 f#1 f#1 f#2 f#1 f#2
pad   Bm:16 C:16 Bdim:16 F#:16
arp   Bm:16 C:16 Bdim:16 F#:16
beat  C.l.....l.l.....| k.l.....l.l.....| k.l.....l.l.....| k.t.t.m.m.l.l.ss
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.oooo
end

pattern finale level 100              # the menace theme high, closing on the dominant
lead  b5:4 d6:2 c#6:2 b5:4 f#6:4 | g6:4 e6:2 c6:2 e6:4 g6:4 | f#6:6 e6:2 d6:4 c#6:4 | a#5:8 c#6:4 f#5:4
low   b4:4 d5:2 c#5:2 b4:4 f#5:4 | g5:4 e5:2 c5:2 e5:4 g5:4 | f#5:6 e5:2 d5:4 c#5:4 | a#4:8 c#5:4 f#4:4
bass  b1:2 b1 c2 b1 b1 b1 c2 b1 | c2:2 c2 b1 c2 c2 c2 b1 c2 | b1:2 b1 c2 b1 b1 b1 c2 b1 | f#1:2 f#1 f#2 f#1 f#2 f#1 f#2 a#1
pad   Bm:16 C:16 Bm:16 F#:16
arp   Bm:16 C:16 Bm:16 F#:16
beat  C...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s...| k.k.s.s.s.s.S.S.
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.o...
end

order stare loop menace onslaught pulse menace onslaught pulse finale stare
)score";

}  // namespace assetgen
