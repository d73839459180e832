// G34, galaxies 4 to 6: C minor, 132 BPM. The chase tightens: a galloping
// bass, open hats pushing the off-beats and a biting saw lead. A half-time
// breakdown in the middle drops back before the theme charges in again.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kMiddleGalaxiesScore = R"score(
name   Pursuit
speed  6
bpm    132

melody   lead  saw                           vol 62 pan 76
echo     ghost lead delay 2                  vol 24 pan 212
melody   bass  bass                          vol 60
chords   pad   pad voices 3 low g3 spread 120    vol 28
arpeggio arp   chip low c5                   vol 19 pan 188
drums    beat                                vol 60
drums    hats                                vol 30 pan 150

pattern ignite level 62              # the gallop starts under the chords alone
lead  r:64
bass  c2:2 c2:1 c2:1 c3:2 c2:2 c2:2 c2:1 c2:1 c3:2 c2:2 | ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 | eb2:2 eb2:1 eb2:1 eb3:2 eb2:2 eb2:2 eb2:1 eb2:1 eb3:2 eb2:2 | g1:2 g1:1 g1:1 g2:2 g1:2 g1:2 g1:1 g1:1 g2:2 g1:2
pad   Cm:16 Ab:16 Eb:16 G:16
arp   Cm:16 Ab:16 Eb:16 G:16
beat  C.....k...k.s...| k.....k...k.s...| k.....k...k.s...| k.....k.t.t.m.l.
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.
end

pattern pursuit level 92             # the theme: short stabs, then a long reach up
lead  g5:2 g5 c6:4 bb5:2 g5 eb5:4 | f5:2 g5 ab5:4 g5:2 f5 eb5:4 | eb5:2 f5 g5:4 bb5 eb6 | d6:6 c6:2 bb5:4 f5:4
bass  c2:2 c2:1 c2:1 c3:2 c2:2 c2:2 c2:1 c2:1 c3:2 c2:2 | ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 | eb2:2 eb2:1 eb2:1 eb3:2 eb2:2 eb2:2 eb2:1 eb2:1 eb3:2 eb2:2 | bb1:2 bb1:1 bb1:1 bb2:2 bb1:2 bb1:2 bb1:1 bb1:1 bb2:2 bb1:2
pad   Cm:16 Ab:16 Eb:16 Bb:16
arp   Cm:16 Ab:16 Eb:16 Bb:16
beat  C.....k...k.s...| k.....k...k.s...| k.....k...k.s...| k.....k...k.s.ss
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.
end

pattern strike level 100              # the answer climbs through F minor and D flat
lead  c6:4 ab5 f5 ab5 | f5:4 ab5 db6 ab5 | d6:4 b5 g5 f5:2 d5:2 | b5:6 c6:2 d6:8
bass  f1:2 f1:1 f1:1 f2:2 f1:2 f1:2 f1:1 f1:1 f2:2 f1:2 | db2:2 db2:1 db2:1 db3:2 db2:2 db2:2 db2:1 db2:1 db3:2 db2:2 | g1:2 g1:1 g1:1 g2:2 g1:2 g1:2 g1:1 g1:1 g2:2 g1:2 | g1:2 g1:1 g1:1 g2:2 g1:2 g1:2 g2:2 f2:2 d2:2
pad   Fm:16 Db:16 G:16 G7:16
arp   Fm:16 Db:16 G:16 G7:16
beat  C.....k...k.s...| k.....k...k.s...| k.....k...k.s...| k.k.s.k.s.s.S.S.
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.h.h.h.h.h.o...
end

pattern breakdown level 58           # half time: drums and toms, the lead answers itself
lead  c5:8 r:8 | eb5:8 r:8 | g5:8 r:4 f5:2 eb5:2 | d5:16
bass  c2:4 c2 c3 c2 | ab1:4 ab1 ab2 ab1 | f1:4 f1 f2 f1 | g1:4 g2 g1 g2
pad   Cm:16 Ab:16 Fm:16 G:16
arp   Cm:16 Ab:16 Fm:16 G:16
beat  C.......s.......| k.....k.s.......| k.......s.......| k.t.t.m.m.l.l.ss
hats  h...h...h...h...| h...h...h...h...| h...h...h...h...| h...h...h...o...
end

pattern home level 96                # the theme once more, ending on the dominant
lead  g5:2 g5 c6:4 bb5:2 g5 eb5:4 | f5:2 g5 ab5:4 g5:2 f5 eb5:4 | eb5:2 f5 g5:4 c6 eb6 | d6:12 b5:4
bass  c2:2 c2:1 c2:1 c3:2 c2:2 c2:2 c2:1 c2:1 c3:2 c2:2 | ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 | ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 ab1:2 ab1:1 ab1:1 ab2:2 ab1:2 | g1:2 g1:1 g1:1 g2:2 g1:2 g1:2 g1:1 g1:1 g2:2 g1:2
pad   Cm:16 Ab:16 Fm:16 G:16
arp   Cm:16 Ab:16 Fm:16 G:16
beat  C.....k...k.s...| k.....k...k.s...| k.....k...k.s...| k.....k.s.s.S.S.
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.o...
end

order ignite loop pursuit strike pursuit breakdown pursuit strike home
)score";

}  // namespace assetgen
