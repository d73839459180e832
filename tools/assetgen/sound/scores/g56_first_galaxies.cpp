// G56, galaxies 1 to 3: D mixolydian, 126 BPM, four on the floor. The
// journey sets out bright and bouncing: a bare square lead with a dotted
// echo on the other side, an octave-jumping bass, claps on the backbeat and
// open hats on every off-beat; the flat seventh (C) keeps it cheeky rather
// than grand. The engines start once; then the loop cruises, coasts on the
// arpeggio halfway and turns back with a clap build.
#include "sound/scores/scores.h"

namespace assetgen {

// Rows last 6 * 2.5 / 126, about 0.119 s, so the kick on every fourth row lands 126 times a minute
// and a 64-row pattern takes about 7.6 s. The ghost echo's 3 rows put it about 0.36 s behind the
// lead. Each channel's lines must fill 64 rows: 'd2:2 d3 d2 d3 d2 d3 d2 d3' is eight 2-row notes,
// one 16-row bar, because the 2 carries on. Coast's lead 'r:52 a5:4 c6 d6' is 52 plus three 4-row
// notes. Launch plays once; the loop returns to cruise, and cruise and soar each play twice per
// pass.
const char* const kFirstGalaxiesScore = R"score(
name   Setting Out
speed  6
bpm    126
melody   lead  square                        vol 46 pan 64
echo     ghost lead delay 3                  vol 18 pan 204
melody   bass  bass                          vol 60
chords   pad   pad voices 3 low g3 spread 140    vol 26
arpeggio arp   chip low d5                   vol 18 pan 196
drums    beat                                vol 62
drums    claps                               vol 44 pan 150
drums    hats                                vol 30 pan 92

pattern launch level 54              # engines start: kick, bouncing bass and arpeggio
lead  r:64
bass  d2:2 d3 d2 d3 d2 d3 d2 d3 | c2:2 c3 c2 c3 c2 c3 c2 c3 | g1:2 g2 g1 g2 g1 g2 g1 g2 | d2:2 d3 d2 d3 c2 c3 a1 a2
pad   D:16 C:16 G:16 D:16
arp   D:16 C:16 G:16 D:16
beat  C...k...k...k...| k...k...k...k...| k...k...k...k...| k...k...k...k.k.
claps ................| ................| ....p.......p...| ....p.......p.pp
hats  ................| ..o...o...o...o.| ..o...o...o...o.| h.o.h.o.h.o.h.o.
end

pattern cruise level 86              # the theme: a leap up the D chord, a cheeky C, home
lead  d5:2 f#5 a5 d6:4 c6:2 a5:4 | g5:2 e5 c5 e5:4 g5:2 a5:4 | b5:2 a5 g5 d5:4 g5:2 b5:4 | c6:4 a5 f#5 d5
bass  d2:2 d3 d2 d3 d2 d3 d2 d3 | c2:2 c3 c2 c3 c2 c3 c2 c3 | g1:2 g2 g1 g2 g1 g2 g1 g2 | d2:2 d3 d2 d3 d2 d3 d2 d3
pad   D:16 C:16 G:16 D:16
arp   D:16 C:16 G:16 D:16
beat  C...k...k...k...| k...k...k...k...| k...k...k...k...| k...k...k...k...
claps ....p.......p...| ....p.......p...| ....p.......p...| ....p.......p...
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.
end

pattern soar level 94                # the second theme climbs G, A, B minor and bends back on C
lead  b5:4 d6 b5:2 a5 g5:4 | a5:4 c#6 e6 c#6 | d6:6 c#6:2 b5:4 f#5:4 | e5:2 g5 c6 e6 d6:4 c6:4
bass  g1:2 g2 g1 g2 g1 g2 g1 g2 | a1:2 a2 a1 a2 a1 a2 a1 a2 | b1:2 b2 b1 b2 b1 b2 b1 b2 | c2:2 c3 c2 c3 c2 c3 a1 a2
pad   G:16 A:16 Bm:16 C:16
arp   G:16 A:16 Bm:16 C:16
beat  C...k...k...k...| k...k...k...k...| k...k...k...k...| k...k...k...k.k.
claps ....p.......p...| ....p.......p...| ....p.......p...| ....p.......p.pp
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.hhhh
end

pattern blaze                        # the theme with the snare joining the claps and a twist at its end
lead  d5:2 f#5 a5 d6:4 c6:2 a5:4 | g5:2 e5 c5 e5:4 g5:2 a5:4 | b5:2 a5 g5 d5:4 g5:2 b5:4 | c6:2 d6 c6 a5 f#5:4 d5:4
bass  d2:2 d3 d2 d3 d2 d3 d2 d3 | c2:2 c3 c2 c3 c2 c3 c2 c3 | g1:2 g2 g1 g2 g1 g2 g1 g2 | d2:2 d3 d2 d3 d2 d3 d2 d3
pad   D:16 C:16 G:16 D:16
arp   D:16 C:16 G:16 D:16
beat  C...s...k...s...| k...s...k...s...| C...s...k...s...| k...s...k...s.s.
claps ....p.......p...| ....p.......p...| ....p.......p...| ....p.......p...
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.
end

pattern coast level 52               # the kick rests; arpeggio, bass and claps coast along
lead  r:52 a5:4 c6 d6
bass  d2:2 d3 d2 d3 d2 d3 d2 d3 | c2:2 c3 c2 c3 c2 c3 c2 c3 | g1:2 g2 g1 g2 g1 g2 g1 g2 | a1:2 a2 a1 a2 a1 a2 a1 a2
pad   D:16 C:16 G:16 A:16
arp   D:16 C:16 G:16 A:16
beat  ................| ................| ................| k...k...k.k.kkkk
claps ....p.......p...| ....p.......p...| ....p.......p...| ....p...p.p.pppp
hats  ..h...h...h...h.| ..h...h...h...h.| ..h...h...h...h.| h.h.h.h.hhhhhhhh
end

pattern turn                         # the second theme held high, turning back to D
lead  b5:4 d6 b5:2 a5 g5:4 | a5:4 c#6 e6 c#6 | d6:6 c#6:2 b5:4 f#5:4 | a5:4 c6 c#6 e6
bass  g1:2 g2 g1 g2 g1 g2 g1 g2 | a1:2 a2 a1 a2 a1 a2 a1 a2 | b1:2 b2 b1 b2 b1 b2 b1 b2 | a1:2 a2 a1 a2 a1 a2 c#2 e2
pad   G:16 A:16 Bm:16 A:16
arp   G:16 A:16 Bm:16 A:16
beat  C...s...k...s...| k...s...k...s...| k...s...k...s...| k.k.s.k.s.s.S.S.
claps ....p.......p...| ....p.......p...| ....p.......p...| ....p.......p...
hats  h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.o.h.o.h.o.h.o.| h.h.h.h.h.h.o...
end

order launch loop cruise soar cruise blaze coast soar turn
)score";

}  // namespace assetgen
