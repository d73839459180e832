// GGO, the victory: B flat major, 112 BPM. The alien is beaten: a brass
// fanfare over marching snares, with bells ringing the chords. The march
// steps back to let the bells lead; the broad close calls the fanfare back.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kVictoryScore = R"score(
name   Victory
speed  6
bpm    112

melody   horn  brass                         vol 64 pan 96
melody   bells bell                          vol 34 pan 204
melody   bass  bass                          vol 60
chords   pad   pad voices 3 low a3 spread 140    vol 32
arpeggio arp   chip low bb4                  vol 16 pan 44
drums    beat                                vol 60
drums    hats                                vol 30 pan 168

pattern fanfare level 92             # the call: three quick notes and a leap
horn  f5:2 f5 f5 bb5:10 | a5:4 g5:2 f5:2 c6:8 | bb5:4 a5:2 g5:2 d6:8 | c6:4 bb5 g5 eb5
bells d6:4 f6 bb6 f6 | c6:4 f6 a6 f6 | d6:4 g6 bb6 g6 | eb6:4 g6 bb6 g6
bass  bb1:4 bb2 f2 bb2 | f1:4 f2 c2 f2 | g1:4 g2 d2 g2 | eb2:4 eb3 bb1 eb2
pad   Bb:16 F:16 Gm:16 Eb:16
arp   Bb:16 F:16 Gm:16 Eb:16
beat  C.......s...s.s.| k.......s...s.s.| k.......s...s.s.| k.......s.s.ssss
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.
end

pattern triumph level 100             # the answer soars and lands on G minor
horn  g5:4 bb5 eb6:8 | f6:4 eb6:2 d6:2 c6:8 | d6:4 c6:2 bb5:2 a5:4 f5:4 | g5:8 bb5:4 d6:4
bells eb6:4 g6 bb6 g6 | f6:4 a6 c7 a6 | d6:4 f6 a6 f6 | d6:4 g6 bb6 g6
bass  eb2:4 eb3 bb1 eb2 | f1:4 f2 c2 f2 | d2:4 d3 a1 d2 | g1:4 g2 d2 g2
pad   Eb:16 F:16 Dm:16 Gm:16
arp   Eb:16 F:16 Dm:16 Gm:16
beat  C.......s...s.s.| k.......s...s.s.| k.......s...s.s.| k.......s.s.ssss
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.
end

pattern parade level 62              # a march through the home chords, bells leading
horn  r:16 | r:16 | r:8 f5:4 a5:4 | bb5:16
bells bb5:2 d6 f6 bb6 f6 d6 bb5 d6 | c6:2 f6 a6 c7 a6 f6 c6 f6 | bb5:2 eb6 g6 bb6 c6 f6 a6 c7 | bb6:8 f6:8
bass  eb2:4 eb2 eb3 eb2 | f1:4 f1 f2 f1 | eb2:4 eb3 f1 f2 | bb1:4 bb2 f2 bb2
pad   Eb:16 F:16 Eb:8 F:8 Bb:16
arp   Eb:16 F:16 Eb:8 F:8 Bb:16
beat  C.s.s...s.s.s...| k.s.s...s.s.s...| k.s.s...s.s.s...| k.s.s.s.S.S.S.S.
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.
end

pattern salute level 100              # a broad close on B flat that calls the fanfare back
horn  d6:8 c6:4 bb5:4 | c6:8 a5:8 | bb5:4 c6 d6 eb6 | f6:16
bells f6:4 d6 bb5 d6 | f6:4 c6 a5 c6 | g6:4 eb6 bb5 eb6 | a6:4 f6 c6 a5
bass  bb1:4 bb2 f2 bb2 | f1:4 f2 c2 f2 | eb2:4 eb3 bb1 eb2 | f1:4 f2 f1 f2
pad   Bb:16 F:16 Eb:16 F:16
arp   Bb:16 F:16 Eb:16 F:16
beat  C.......s...s.s.| k.......s...s.s.| k.......s...s.s.| k.k.s.s.S.S.S.S.
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.o...
end

order fanfare triumph parade fanfare triumph parade salute
)score";

}  // namespace assetgen
