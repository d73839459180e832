// G56, galaxies 1 to 3: E minor, 120 BPM. The journey sets out: a steady
// rock beat, pulsing eighth-note bass and a hollow pulse lead. The engines
// start once; then the loop cruises, drops to bass and arpeggio halfway and
// turns back to the theme with a snare roll.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kFirstGalaxiesScore = R"score(
name   Setting Out
speed  6
bpm    120

melody   lead  pulse                         vol 64 pan 100
echo     ghost lead delay 3                  vol 26 pan 200
melody   bass  bass                          vol 60
chords   pad   pad voices 3 low g3 spread 130    vol 32
arpeggio arp   chip low e5                   vol 20 pan 212
drums    beat                                vol 60
drums    hats                                vol 34 pan 56

pattern launch level 55              # engines start: beat, bass and arpeggio
lead  r:64
bass  e2:2 e2 e3 e2 e2 e2 e3 e2 | c2:2 c2 c3 c2 c2 c2 c3 c2 | a1:2 a1 a2 a1 a1 a1 a2 a1 | b1:2 b1 b2 b1 b1 b1 b2 b1
pad   Em:16 C:16 Am:16 B:16
arp   Em:16 C:16 Am:16 B:16
beat  C...............| k...............| k.......k.......| k...k...k.k.s.ss
hats  ................| ........h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.
end

pattern cruise level 88              # the main theme, syncopated over a bright cycle
lead  e5:3 g5:3 b5:2 a5:4 g5:4 | e5:3 g5:3 c6:2 b5:4 g5:4 | d5:3 g5:3 b5:2 d6:4 b5:2 a5:2 | a5:8 f#5:4 d5:4
bass  e2:2 e2 e3 e2 e2 e2 e3 e2 | c2:2 c2 c3 c2 c2 c2 c3 c2 | g1:2 g1 g2 g1 g1 g1 g2 g1 | d2:2 d2 d3 d2 d2 d2 d3 d2
pad   Em:16 C:16 G:16 D:16
arp   Em:16 C:16 G:16 D:16
beat  C...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s.s.
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.o.
end

pattern climb level 94               # the theme again, reaching up at its end
lead  e5:3 g5:3 b5:2 a5:4 g5:4 | e5:3 g5:3 c6:2 b5:4 g5:4 | d5:3 g5:3 b5:2 d6:4 b5:2 a5:2 | a5:4 b5 c6 d6
bass  e2:2 e2 e3 e2 e2 e2 e3 e2 | c2:2 c2 c3 c2 c2 c2 c3 c2 | g1:2 g1 g2 g1 g1 g1 g2 g1 | d2:2 d2 d3 d2 e2 e3 f#2 f#3
pad   Em:16 C:16 G:16 D:16
arp   Em:16 C:16 G:16 D:16
beat  C...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s...| k...s...k.s.s.ss
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.....
end

pattern drift level 90               # the second theme looks back, down to the dominant
lead  c6:4 b5:2 a5:2 e5:8 | g5:4 f#5:2 e5:2 b4:8 | c5:2 e5 g5 c6 b5:4 g5:4 | f#5:8 d#5:4 b4:4
bass  a1:2 a1 a2 a1 a1 a1 a2 a1 | e2:2 e2 e3 e2 e2 e2 e3 e2 | c2:2 c2 c3 c2 c2 c2 c3 c2 | b1:2 b1 b2 b1 b1 b1 b2 b1
pad   Am:16 Em:16 C:16 B:16
arp   Am:16 Em:16 C:16 B:16
beat  C...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s.s.
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.o.
end

pattern coast level 60               # the lead rests; the arpeggio and bass carry on
lead  r:64
bass  e2:2 e3 e2 e3 e2 e3 e2 e3 | c2:2 c3 c2 c3 c2 c3 c2 c3 | a1:2 a2 a1 a2 a1 a2 a1 a2 | b1:2 b2 b1 b2 b1 b2 b1 b2
pad   Em:16 C:16 Am:16 B:16
arp   Em:16 C:16 Am:16 B:16
beat  C...............| ................| ................| ........s.s.ssss
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.
end

pattern turn level 100                # a held close that turns back to the start
lead  e5:16 | g5:8 e5:8 | a5:4 c6 e6 c6 | b5:8 d#5:4 f#5:4
bass  e2:2 e2 e3 e2 e2 e2 e3 e2 | c2:2 c2 c3 c2 c2 c2 c3 c2 | a1:2 a1 a2 a1 a1 a1 a2 a1 | b1:2 b1 b2 b1 b1 b2 b1 b2
pad   Em:16 C:16 Am:16 B:16
arp   Em:16 C:16 Am:16 B:16
beat  C...s...k.k.s...| k...s...k.k.s...| k...s...k.k.s...| k.k.s.k.s.s.S.S.
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.o.
end

order launch loop cruise climb drift coast cruise drift turn
)score";

}  // namespace assetgen
