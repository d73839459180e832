// GTT, the end of a game, under the name entry and the top-20 table: G
// major, 92 BPM. Calm and a little wistful: bells over soft seventh chords,
// the drums reduced to a brush of hats. It swells to the brightest phrase
// and settles again, softer each time it winds down.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kHighScoresScore = R"score(
name   Hall of Fame
speed  6
bpm    92

melody   bells bell                          vol 64 pan 84
melody   harp  bell                          vol 36 pan 208
melody   bass  bass                          vol 60
chords   pad   pad voices 3 low g3 spread 170    vol 44
drums    beat                                vol 56
drums    hats                                vol 27 pan 150

pattern reflect level 62             # a looking-back phrase over gentle sevenths
bells b5:4 a5:2 g5:2 d5:8 | e5:4 g5 b5 a5 | g5:4 e5:2 c5:2 e5:8 | d5:4 f#5 a5:8
harp  g4:2 b4 d5 f#5 d5 b4 g4 b4 | e4:2 g4 b4 d5 b4 g4 e4 g4 | c4:2 e4 g4 b4 g4 e4 c4 e4 | d4:2 f#4 a4 c5 a4 f#4 d4 f#4
bass  g1:12 d2:4 | e2:12 b1:4 | c2:12 g1:4 | d2:12 a1:4
pad   Gmaj7:16 Em7:16 Cmaj7:16 D:16
beat  k...............| ........k.......| k...............| ........k.......
hats  ....h.......h...| ....h.......h...| ....h.......h...| ....h.......h...
end

pattern remember level 78            # the tune climbs, then rests on D
bells d6:4 b5 g5 b5 | a5:4 f#5 d5:8 | e5:4 g5 c6 b5 | a5:12 r:4
harp  g4:2 b4 d5 g5 d5 b4 g4 b4 | b3:2 d4 f#4 b4 f#4 d4 b3 d4 | c4:2 e4 g4 c5 g4 e4 c4 e4 | d4:2 f#4 a4 d5 a4 f#4 d4 f#4
bass  g1:12 d2:4 | b1:12 f#1:4 | c2:12 g1:4 | d2:12 a1:4
pad   G:16 Bm:16 C:16 D:16
beat  k...............| ........k.......| k...............| ........k.......
hats  ....h.......h...| ....h.......h...| ....h.......h...| ....h.......h...
end

pattern table level 100               # the names go up: the brightest phrase
bells g5:2 a5:2 b5:4 e6:8 | d6:4 c6:4 g5:8 | b5:2 c6:2 d6:4 g5:8 | a5:8 f#5:4 d5:4
harp  e4:2 g4 b4 e5 b4 g4 e4 g4 | c4:2 e4 g4 c5 g4 e4 c4 e4 | g4:2 b4 d5 g5 d5 b4 g4 b4 | d4:2 f#4 a4 d5 a4 f#4 d4 f#4
bass  e2:12 b1:4 | c2:12 g1:4 | g1:12 d2:4 | d2:12 a1:4
pad   Em:16 C:16 G:16 D:16
beat  k.......k.......| k.......k.......| k.......k.......| k.......k...k...
hats  ..h...h...h...h.| ..h...h...h...h.| ..h...h...h...h.| ..h...h...h...h.
end

pattern rest level 52                # winding down, then the dominant leads back in
bells c6:8 a5:8 | f#5:8 d5:8 | g5:16 | b5:4 a5 f#5 d5
harp  a3:2 c4 e4 g4 e4 c4 a3 c4 | d4:2 f#4 a4 c5 a4 f#4 d4 f#4 | g3:2 b3 d4 g4 d4 b3 g3 b3 | d4:2 f#4 a4 d5 a4 f#4 d4 f#4
bass  a1:12 e2:4 | d2:12 a1:4 | g1:12 d2:4 | d2:12 a1:4
pad   Am7:16 D7:16 Gsus4:8 G:8 D:16
beat  k...............| ........k.......| k...............| ................
hats  ....h.......h...| ....h.......h...| ....h.......h...| ....h...h...h.h.
end

order reflect remember table reflect rest
)score";

}  // namespace assetgen
