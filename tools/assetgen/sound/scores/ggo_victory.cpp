// GGO, the victory: C major, 120 BPM, a march. The alien is beaten: two
// brass horns in thirds over swelling strings, timpani toms and a marching
// snare. The horns call once over a timpani roll; the loop sounds the
// fanfare, turns through A minor to the heroic A flat and B flat, lands on
// C in glory, lets the strings and bells parade the theme, and marches back.
#include "sound/scores/scores.h"

namespace assetgen {

// Patterns here give no rows, yet every track bar adds up to 16, as in g4:2 g4:1 g4:1 c5:12, or
// c6:4 e6 g6 e6 with each bare note taking the 4 before it. Drum bars are 16 characters, so each
// pattern runs 64 rows. Counted from fanfare, after the order's loop word, six patterns make 384
// rows: 384 × 6 × 2.5 / 120 = 48 s, only just above the 45-second minimum in WriteTunes, so
// cutting a pattern from that part of the order makes the build throw. With call included the tune
// lasts 56 s.
const char* const kVictoryScore = R"score(
name   Victory
speed  6
bpm    120
melody   horn  brass                         vol 58 pan 80
melody   horn2 brass                         vol 40 pan 176
melody   bells bell                          vol 30 pan 214
melody   bass  bass                          vol 58
chords   pad   strings voices 3 low g3 spread 150   vol 28
drums    beat                                vol 62
drums    snare                               vol 44 pan 150
drums    timp                                vol 50 pan 96

pattern call level 58                # the horns call over a timpani roll
horn  g4:2 g4:1 g4:1 c5:12 | r:16 | g4:2 g4:1 g4:1 d5:12 | r:16
horn2 e4:2 e4:1 e4:1 g4:12 | r:16 | d4:2 d4:1 d4:1 b4:12 | r:16
bells r:64
bass  c2:16 | c2:16 | g1:16 | g1:16
pad   C:32 G:32
beat  c...............| ................| c...............| ................
snare ................| ................| ................| s.s.s.s.ssssSSSS
timp  llllllllllllllll| l...............| llllllllllllllll| l.......l.l.m.mm
end

pattern fanfare level 92             # the fanfare: three quick notes and a leap, twice
horn  g4:2 g4:1 g4:1 c5:6 e5:2 g5:4 | a5:6 g5:2 f5:4 a5:4 | g5:2 g5:1 g5:1 d6:6 c6:2 b5:4 | c6:12 r:4
horn2 e4:2 e4:1 e4:1 g4:6 c5:2 e5:4 | f5:6 e5:2 c5:4 f5:4 | d5:2 d5:1 d5:1 b5:6 a5:2 g5:4 | e5:12 r:4
bells c6:4 e6 g6 e6 | c6:4 f6 a6 f6 | b5:4 d6 g6 d6 | c6:4 e6 g6 c7
bass  c2:4 c3 g1 c2 | f1:4 f2 c2 f1 | g1:4 g2 d2 g1 | c2:4 c3 g1 c2
pad   C:16 F:16 G:16 C:16
beat  C.......k.......| k.......k.......| k.......k.......| C.......k.......
snare ..s.s.s...s.ss.s| ..s.s.s...s.ss.s| ..s.s.s...s.ss.s| ..s.s.s...s.sSsS
timp  l.......l.......| m.......m.......| l.......l.......| l.......l...m.m.
end

pattern triumph level 98             # through A minor to the heroic A flat and B flat
horn  e5:4 a5 c6:8 | c6:4 a5 f5:8 | ab5:6 g5:2 ab5:4 c6:4 | d6:6 c6:2 bb5:4 d6:4
horn2 c5:4 e5 a5:8 | a5:4 f5 c5:8 | eb5:6 eb5:2 eb5:4 ab5:4 | bb5:6 a5:2 f5:4 bb5:4
bells a5:4 c6 e6 c6 | a5:4 c6 f6 c6 | ab5:4 c6 eb6 c6 | bb5:4 d6 f6 d6
bass  a1:4 a2 e2 a1 | f1:4 f2 c2 f1 | ab1:4 ab2 eb2 ab1 | bb1:4 bb2 f2 d2
pad   Am:16 F:16 Ab:16 Bb:16
beat  C.......k.......| k.......k.......| C.......k.......| k.......k.......
snare ..s.s.s...s.ss.s| ..s.s.s...s.ss.s| ..s.s.s...s.ss.s| s.s.s.s.ssssSSSS
timp  l.......l.......| m.......m.......| l.......l.......| l.l.m.m.t.t.t.tt
end

pattern glory level 100              # landing on C: the theme broad and high
horn  g5:4 c6:4 e6:8 | d6:6 c6:2 b5:4 g5:4 | a5:4 c6 d6 c6 | b5:8 d6:8
horn2 e5:4 g5:4 c6:8 | b5:6 a5:2 g5:4 d5:4 | f5:4 a5 b5 a5 | g5:8 b5:8
bells c7:4 g6 e6 g6 | b6:4 g6 d6 g6 | a6:4 f6 c6 f6 | g6:4 d6 b5 d6
bass  c2:4 c3 g1 c2 | g1:4 g2 d2 b1 | f1:4 f2 c2 a1 | g1:4 g2 d2 g1
pad   C:16 G:16 F:16 G:16
beat  C.......k.......| k.......k.......| C.......k.......| k.......k.k.k.k.
snare ..s.s.s...s.ss.s| ..s.s.s...s.ss.s| ..s.s.s...s.ss.s| s.s.s.s.sSsSSSSS
timp  l.......l.......| l.......l.......| m.......m.......| l...l...l.l.l.ll
end

pattern parade level 52              # the horns rest; strings and bells parade the theme
horn  r:64
horn2 r:64
bells g5:2 g5:1 g5:1 c6:6 e6:2 g6:4 | a6:6 g6:2 f6:4 a6:4 | g6:2 g6:1 g6:1 d6:6 c6:2 b5:4 | c6:12 r:4
bass  c2:8 g1:8 | f1:8 c2:8 | g1:8 d2:8 | a1:8 e1:8
pad   C:16 F:16 G:16 Am:16
beat  k...............| k...............| k...............| k.......k.......
snare ....s.......s...| ....s.......s...| ....s.......s...| ....s...s.s.ssss
timp  ................| ................| ................| l.......m...m.m.
end

order call loop fanfare triumph glory parade triumph glory
)score";

}  // namespace assetgen
