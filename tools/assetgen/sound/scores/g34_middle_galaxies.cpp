// G34, galaxies 4 to 6: G dorian in a galloping 12/8, 140 beats a minute
// (bars of 12 rows, a beat every three). The chase: a biting brass lead,
// a rocking organ on the chords, a long-short gallop in the bass and a
// shuffled hat; the major sixth (E) over G minor and the C major chord give
// it its dorian swagger. A half-time stretch on the toms drops back before
// the theme charges in again.
#include "sound/scores/scores.h"

namespace assetgen {

// With speed 6 and bpm 105 a row lasts 15 / 105, about 0.143 s, so a beat every three rows falls
// each 0.43 s, which is 140 a minute. A 12-row bar then takes about 1.71 s, and each pattern sets
// rows 48 for four such bars, about 6.9 s. Each drum line gives 12 letters a bar, and the ghost
// echo's 3-row delay is exactly one beat. Lengths carry on, so the last spurs bar 'd5:3 f#5 a5 c6'
// is four 3-row notes, 12 rows. Saddle plays once; the loop runs from chase, and chase and reach
// each come twice per pass.
const char* const kMiddleGalaxiesScore = R"score(
name   Pursuit
speed  6
bpm    105
melody   lead  brass                         vol 56 pan 168
echo     ghost lead delay 3                  vol 18 pan 40
melody   bass  bass                          vol 60
chords   organ organ voices 3 low g3 spread 120  vol 24 pan 88
arpeggio arp   chip low g5                   vol 15 pan 220
drums    beat                                vol 62
drums    snare                               vol 50 pan 140
drums    hats                                vol 30 pan 64

pattern saddle rows 48 level 58      # the gallop sets off under the organ
lead  r:48
bass  g1:2 g1:1 g1:2 g1:1 g1:2 g1:1 f1:2 f1:1 | c2:2 c2:1 c2:2 c2:1 c2:2 c2:1 bb1:2 bb1:1 | g1:2 g1:1 g1:2 g1:1 g1:2 g1:1 f1:2 f1:1 | f1:2 f1:1 f1:2 f1:1 d2:2 d2:1 d2:2 d2:1
organ Gm:12 C:12 Gm:12 F:6 D:6
arp   r:48
beat  C.....k.....| k.....k.....| k.....k.....| k.....k.t.ml
snare ............| ............| ...p.....p..| ...p.....p.p
hats  h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h
end

pattern chase rows 48 level 88       # the theme: a run up to D, the dorian E, and a fall to F
lead  g5:2 a5:1 bb5:3 d6:3 c6:2 bb5:1 | a5:3 g5:2 e5:1 g5:6 | g5:2 a5:1 bb5:3 d6:2 f6:1 d6:3 | c6:6 a5:3 f5:3
bass  g1:2 g1:1 d2:2 g1:1 g1:2 g1:1 f2:2 g1:1 | c2:2 c2:1 g2:2 c2:1 c2:2 c2:1 bb2:2 c2:1 | g1:2 g1:1 d2:2 g1:1 g1:2 g1:1 f2:2 g1:1 | f1:2 f1:1 c2:2 f1:1 f1:2 f1:1 eb2:2 f1:1
organ Gm:12 C:12 Gm:12 F:12
arp   r:48
beat  C.....k..k..| k.....k..k..| k.....k..k..| k.....k..k..
snare ...s.....s..| ...s.....s..| ...s.....s..| ...s.....s.s
hats  h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h
end

pattern reach rows 48 level 96       # the answer through E flat and F, up to a D major pull
lead  eb6:3 d6:2 c6:1 bb5:3 g5:3 | f5:2 g5:1 a5:3 c6:6 | bb5:3 a5:2 g5:1 d5:3 e5:3 | d5:6 f#5:3 a5:3
bass  eb2:2 eb2:1 bb2:2 eb2:1 eb2:2 eb2:1 bb1:2 eb2:1 | f1:2 f1:1 c2:2 f1:1 f1:2 f1:1 c2:2 f1:1 | g1:2 g1:1 d2:2 g1:1 c2:2 c2:1 g2:2 c2:1 | d2:2 d2:1 a2:2 d2:1 d2:2 d2:1 f#2:2 a2:1
organ Eb:12 F:12 Gm:6 C:6 D:12
arp   Eb:12 F:12 Gm:6 C:6 D:12
beat  C.....k..k..| k.....k..k..| k.....k..k..| k..k..k.kk.k
snare ...s.....s..| ...s.....s..| ...s.....s..| ...s.....sSS
hats  h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.o...
end

pattern stride rows 48 level 100     # the theme again with the arpeggio racing above
lead  g5:2 a5:1 bb5:3 d6:3 c6:2 bb5:1 | a5:3 g5:2 e5:1 g5:6 | g5:2 a5:1 bb5:3 d6:2 f6:1 d6:3 | c6:3 d6:2 c6:1 a5:3 f5:3
bass  g1:2 g1:1 d2:2 g1:1 g1:2 g1:1 f2:2 g1:1 | c2:2 c2:1 g2:2 c2:1 c2:2 c2:1 bb2:2 c2:1 | g1:2 g1:1 d2:2 g1:1 g1:2 g1:1 f2:2 g1:1 | f1:2 f1:1 c2:2 f1:1 f1:2 f1:1 eb2:2 f1:1
organ Gm:12 C:12 Gm:12 F:12
arp   Gm:12 C:12 Gm:12 F:12
beat  C.....k..k..| k.....k..k..| C.....k..k..| k.....k..k..
snare ...s.....s..| ...s.....s..| ...s.....s..| ...s.....s.s
hats  h.ho.hh.ho.h| h.ho.hh.ho.h| h.ho.hh.ho.h| h.ho.hh.ho.h
end

pattern canter rows 48 level 54      # half time: bass and toms, the brass calling from afar
lead  g5:12 | r:6 e5:3 g5:3 | bb5:12 | a5:6 r:6
bass  g1:6 g1:6 | c2:6 c2:6 | eb2:6 eb2:6 | d2:6 d2:3 a1:3
organ Gm:12 C:12 Eb:12 D:12
arp   r:48
beat  k...........| k.....l.....| k...........| k.....l..m.t
snare ......p.....| ......p.....| ......p.....| ......p..sss
hats  h..h..h..h..| h..h..h..h..| h..h..h..h..| h..h..h..hhh
end

pattern spurs rows 48                # the answer once more, the toms rolling back into the chase
lead  eb6:3 d6:2 c6:1 bb5:3 g5:3 | f5:2 g5:1 a5:3 c6:6 | bb5:3 a5:2 g5:1 d5:3 e5:3 | d5:3 f#5 a5 c6
bass  eb2:2 eb2:1 bb2:2 eb2:1 eb2:2 eb2:1 bb1:2 eb2:1 | f1:2 f1:1 c2:2 f1:1 f1:2 f1:1 c2:2 f1:1 | g1:2 g1:1 d2:2 g1:1 c2:2 c2:1 g2:2 c2:1 | d2:2 d2:1 d2:2 d2:1 d2:2 d2:1 a1:2 c2:1
organ Eb:12 F:12 Gm:6 C:6 D7:12
arp   Eb:12 F:12 Gm:6 C:6 D7:12
beat  C.....k..k..| k.....k..k..| k.....k..k..| k..t..m..l..
snare ...s.....s..| ...s.....s..| ...s.....s..| ...s..s..sSS
hats  h.ho.hh.ho.h| h.ho.hh.ho.h| h.ho.hh.ho.h| h.hh.hh.o...
end

order saddle loop chase reach stride canter chase reach spurs
)score";

}  // namespace assetgen
