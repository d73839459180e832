// GTT, the end of a game, under the name entry and the top-20 table: F
// major, a lazy 84 BPM swing (bars of 12 rows, a beat every three, the
// off-beats played late). Unhurried, like the lounge after the fight: an
// electric piano on soft seventh chords and on the tune, a walking bass, a
// rim shot on two and four and a brushed swing hat. It drifts in on the
// chords, swings through the tune and the bridge, floats on a plucked echo
// with no kick at all, and settles back into the tune.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kHighScoresScore = R"score(
name   Hall of Fame
speed  6
bpm    63
melody   keys  epiano                        vol 58 pan 60
melody   pluck pluck                         vol 28 pan 220
melody   bass  bass                          vol 56
chords   piano epiano voices 3 low f4 spread 150  vol 32 pan 164
chords   pad   strings voices 3 low f3 spread 220 vol 18
drums    beat                                vol 44
drums    rims                                vol 34 pan 104
drums    hats                                vol 22 pan 180

pattern dusk rows 48 level 46        # the chords alone, a brush of hats
keys  r:48
pluck r:48
bass  f1:12 | d2:12 | g1:12 | c2:12
piano Fmaj7:12 Dm7:12 Gm7:12 C7:12
pad   r:48
beat  ............| ............| ............| ............
rims  ............| ............| ............| .........r..
hats  ...h.....h..| ...h.....h..| h.hh.hh.hh.h| h.hh.hh.hh.h
end

pattern tune rows 48 level 74        # the tune, taking its time over the walking bass
keys  a5:6 g5:2 f5:1 e5:3 | f5:3 d5:2 c5:1 d5:6 | bb5:6 a5:2 g5:1 f5:3 | e5:9 g5:3
pluck r:48
bass  f1:3 a1 c2 e2 | d2:3 c2 a1 f1 | g1:3 bb1 d2 f2 | c2:3 e2 g1 bb1
piano Fmaj7:12 Dm7:12 Gm7:12 C7:12
pad   r:48
beat  k.......k...| k.......k...| k.......k...| k.......k...
rims  ...r.....r..| ...r.....r..| ...r.....r..| ...r.....r..
hats  h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h
end

pattern bridge rows 48 level 82      # the bridge reaches up through B flat and A minor
keys  d6:6 c6:2 bb5:1 a5:3 | c6:6 a5:3 e5:3 | g5:3 a5:2 bb5:1 d6:3 c6:3 | bb5:6 g5:6
pluck r:6 f5:3 a5:3 | r:6 e5:3 g5:3 | r:6 d5:3 f5:3 | r:6 e5:3 bb5:3
bass  bb1:3 d2 f2 a1 | a1:3 c2 e2 g1 | g1:3 f1 d1 f1 | c2:3 bb1 g1 e1
piano Bbmaj7:12 Am7:12 Gm7:12 C7:12
pad   Bbmaj7:12 Am7:12 Gm7:12 C7:12
beat  k.......k...| k.......k...| k.......k...| k.......k.k.
rims  ...r.....r..| ...r.....r..| ...r.....r..| ...r.....r.r
hats  h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h
end

pattern float rows 48 level 44       # no kick: the pluck echoes the tune over long bass notes
keys  r:48
pluck a5:6 g5:2 f5:1 e5:3 | f5:3 d5:2 c5:1 d5:6 | bb5:6 a5:2 g5:1 f5:3 | e5:9 g5:3
bass  f1:12 | d2:12 | g1:12 | c2:12
piano Fmaj7:12 Dm7:12 Gm7:12 C7:12
pad   Fmaj7:12 Dm7:12 Gm7:12 C7:12
beat  ............| ............| ............| ............
rims  ............| .........r..| ............| ...r.....r..
hats  ...h.....h..| ...h.....h..| ...h.....h..| h.hh.hh.hh.h
end

pattern again rows 48 level 88       # the tune again, the strings and the pluck answering it
keys  a5:6 g5:2 f5:1 e5:3 | f5:3 d5:2 c5:1 d5:6 | bb5:6 a5:2 g5:1 f5:3 | e5:9 g5:3
pluck r:9 c6:3 | r:9 a5:3 | r:9 d6:3 | r:6 c6:2 bb5:1 g5:3
bass  f1:3 a1 c2 e2 | d2:3 c2 a1 f1 | g1:3 bb1 d2 f2 | c2:3 e2 g1 bb1
piano Fmaj7:12 Dm7:12 Gm7:12 C7:12
pad   Fmaj7:12 Dm7:12 Gm7:12 C7:12
beat  k.......k...| k.......k...| k.......k...| k.......k...
rims  ...r.....r..| ...r.....r..| ...r.....r..| ...r.....r..
hats  h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h
end

pattern home rows 48 level 70        # the bridge once more, winding down to the C seventh
keys  d6:6 c6:2 bb5:1 a5:3 | c6:6 a5:3 e5:3 | g5:3 a5:2 bb5:1 d6:3 c6:3 | c6:12
pluck r:6 f5:3 a5:3 | r:6 e5:3 g5:3 | r:6 d5:3 f5:3 | r:12
bass  bb1:3 d2 f2 a1 | a1:3 c2 e2 g1 | g1:3 f1 d1 f1 | c2:12
piano Bbmaj7:12 Am7:12 Gm7:12 C7:12
pad   Bbmaj7:12 Am7:12 Gm7:12 C7:12
beat  k.......k...| k.......k...| k.......k...| k...........
rims  ...r.....r..| ...r.....r..| ...r.....r..| ............
hats  h.hh.hh.hh.h| h.hh.hh.hh.h| h.hh.hh.hh.h| ...h.....h..
end

order dusk loop tune bridge float again home
)score";

}  // namespace assetgen
