// G78, galaxies 7 to 9: F minor, 150 BPM, a broken beat. Deep space and no
// way back: a squelching acid bass in running sixteenths, a syncopated kick
// under a hard snare, power chords, and a saw lead doubled an octave below
// that wails up the minor scale and snaps to a C major chord at each turn.
// The bass alone opens it and returns between the themes; stops and hits
// before the loop pull the riff back in.
#include "sound/scores/scores.h"

namespace assetgen {

// Rows last 6 * 2.5 / 150, exactly 0.1 s, so a 16-row bar takes 1.6 s and a 64-row pattern 6.4 s;
// the bass's running 1-row notes sound ten to a second. In the pad lines F5, Db5, Eb5 and C5 are
// chords of the header's A5 form, and riff's 'r:32 Eb5:16 C5:16' still fills 64 rows. Lengths
// carry on, so edge's 'eb6:4 r:8 g5:2 bb5:2' is one 16-row bar. Here ghost is a drum channel of
// rim shots, not an echo. Riff plays once; the loop runs from assault, which comes three times per
// pass.
const char* const kDeepGalaxiesScore = R"score(
name   Deep Field
speed  6
bpm    150
melody   lead  saw                           vol 58 pan 56
melody   low   pulse                         vol 34 pan 200
melody   bass  acid                          vol 64 pan 118
chords   pad   pad voices 3 low f3 spread 170    vol 24
drums    beat                                vol 62
drums    ghost                               vol 34 pan 176
drums    hats                                vol 28 pan 80

pattern riff level 60                # the acid riff alone, then the broken beat under it
lead  r:64
low   r:64
bass  f2:1 f2 f3 f2 ab2 f2 c3 f2 eb3 f2 f3 f2 c3 f2 ab2 c3 | db2:1 db2 db3 db2 f2 db2 ab2 db2 b2 db2 db3 db2 ab2 db2 f2 ab2 | eb2:1 eb2 eb3 eb2 g2 eb2 bb2 eb2 db3 eb2 eb3 eb2 bb2 eb2 g2 bb2 | c2:1 c2 c3 c2 e2 c2 g2 c2 bb2 c2 c3 c2 g2 c2 e2 g2
pad   r:32 Eb5:16 C5:16
beat  ................| ................| k.k...s..k..s...| k.k...s..k..s.ss
ghost ................| ................| .......r.....r..| .......r.....r..
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.
end

pattern assault level 94             # the theme climbs the minor scale and snaps to C major
lead  f5:4 ab5:2 c6:4 bb5:2 ab5:4 | db6:6 c6:2 ab5:8 | eb6:4 db6:2 c6:4 bb5:2 g5:4 | e5:4 g5 c6 e6
low   f4:4 ab4:2 c5:4 bb4:2 ab4:4 | db5:6 c5:2 ab4:8 | eb5:4 db5:2 c5:4 bb4:2 g4:4 | e4:4 g4 c5 e5
bass  f2:1 f2 f3 f2 ab2 f2 c3 f2 eb3 f2 f3 f2 c3 f2 ab2 c3 | db2:1 db2 db3 db2 f2 db2 ab2 db2 b2 db2 db3 db2 ab2 db2 f2 ab2 | eb2:1 eb2 eb3 eb2 g2 eb2 bb2 eb2 db3 eb2 eb3 eb2 bb2 eb2 g2 bb2 | c2:1 c2 c3 c2 e2 c2 g2 c2 bb2 c2 c3 c2 g2 c2 e2 g2
pad   F5:16 Db5:16 Eb5:16 C5:16
beat  C.k...s..k..s...| k.k...s..k..s...| k.k...s..k..s...| k.k...s..k..s.ss
ghost .......r.....r..| .......r.....r..| .......r.....r..| .......r........
hats  hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh
end

pattern fury level 100                # the second theme through B flat minor and G flat
lead  bb5:6 c6:2 db6:8 | db6:4 bb5:4 gb5:8 | c6:6 db6:2 eb6:8 | e6:8 g6:4 e6:4
low   bb4:6 c5:2 db5:8 | db5:4 bb4:4 gb4:8 | c5:6 db5:2 eb5:8 | e5:8 g5:4 e5:4
bass  bb1:1 bb1 bb2 bb1 db2 bb1 f2 bb1 ab2 bb1 bb2 bb1 f2 bb1 db2 f2 | gb1:1 gb1 gb2 gb1 bb1 gb1 db2 gb1 e2 gb1 gb2 gb1 db2 gb1 bb1 db2 | ab1:1 ab1 ab2 ab1 c2 ab1 eb2 ab1 gb2 ab1 ab2 ab1 eb2 ab1 c2 eb2 | c2:1 c2 c3 c2 e2 c2 g2 c2 bb2 c2 c3 c2 g2 c2 e2 g2
pad   Bbm:16 Gb:16 Ab:16 C:16
beat  C.k...s..k..s...| k.k...s..k..s...| k.k...s..k..s...| k.k.s.k.s.s.S.S.
ghost .......r.....r..| .......r.....r..| .......r.....r..| ................
hats  hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohoooo
end

pattern rumble level 62              # the riff under held chords, the beat thinned to hats and ghosts
lead  r:64
low   f5:16 | db5:16 | eb5:16 | e5:16
bass  f2:1 f2 f3 f2 ab2 f2 c3 f2 eb3 f2 f3 f2 c3 f2 ab2 c3 | db2:1 db2 db3 db2 f2 db2 ab2 db2 b2 db2 db3 db2 ab2 db2 f2 ab2 | eb2:1 eb2 eb3 eb2 g2 eb2 bb2 eb2 db3 eb2 eb3 eb2 bb2 eb2 g2 bb2 | c2:1 c2 c3 c2 e2 c2 g2 c2 bb2 c2 c3 c2 g2 c2 e2 g2
pad   Fm:16 Db:16 Eb:16 C:16
beat  k...............| k...............| k...............| k.k...s..k..s.ss
ghost .......r.....r..| .......r.....r..| .......r.....r..| .......r.....r..
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| hhhhhhhhhhhhhhhh
end

pattern edge level 70                # stops and hits over the held chords, then the riff pulls back in
lead  f6:4 r:12 | db6:4 r:12 | eb6:4 r:8 g5:2 bb5:2 | c6:16
low   f5:4 r:12 | db5:4 r:12 | eb5:4 r:8 g4:2 bb4:2 | c5:16
bass  f2:4 r:12 | db2:4 r:12 | eb2:4 r:8 eb3:2 eb2:2 | c2:1 c2 c3 c2 e2 c2 g2 c2 bb2 c2 c3 c2 g2 c2 e2 g2
pad   F5:16 Db5:16 Eb5:16 C:16
beat  C...............| C...............| C.......k.k.s.s.| k.t.t.m.m.l.l.ss
ghost ................| ................| ................| ................
hats  ................| ................| ........h.h.h.h.| hhohhhohhhohoooo
end

order riff loop assault fury rumble assault fury rumble assault edge
)score";

}  // namespace assetgen
