// G91, the last galaxy and the fight with the alien: B minor leaning on the
// flat second (C) and the flat fifth (F), 135 BPM in an uneven 7/8 (bars of
// 14 rows, counted 2+2+3). Tense rather than fast: a plucked ostinato that
// rubs F against F sharp, a sub bass grinding B against C, a rim shot ticking
// like a clock and strings that creep up a semitone at a time. The eye opens
// quietly; the loop stalks, strikes, climbs, falls silent to a heartbeat and
// tritone bells, and strikes again.
#include "sound/scores/scores.h"

namespace assetgen {

// Each pattern holds 56 rows, and every track fills them as four bars of 14. A bar like b1:8 c2:6
// adds up to 14. A bar of bare notes after a length, such as b3:2 f#4 c4 f#4 b3 d4 f4, adds up to
// 14 only when each bare note takes the 2 before it. Drum bars are 14 characters, so changing one
// length means rebalancing its bar. Counted from stalk, the pattern after the order's loop word,
// eight patterns of 56 rows at speed 6 and 135 BPM last 448 × 6 × 2.5 / 135 ≈ 49.8 s, above the
// 45-second minimum WriteTunes checks; all ten patterns last about 62.2 s.
const char* const kAlienScore = R"score(
name   The Eye
speed  6
bpm    135
melody   lead  saw                           vol 52 pan 64
melody   low   pulse                         vol 28 pan 196
melody   high  strings                       vol 34 pan 180
melody   ost   pluck                         vol 44 pan 36
melody   bells bell                          vol 30 pan 220
melody   bass  sub                           vol 62
chords   pad   pad voices 3 low f#3 spread 150   vol 24
drums    beat                                vol 62
drums    ticks                               vol 32 pan 100
drums    hats                                vol 26 pan 212

pattern stare rows 56 level 40       # the eye opens: the ostinato, the clock and a low heartbeat
lead  r:56
low   r:56
high  f#5:14 | g5:14 | f#5:14 | f5:14
ost   b3:2 f#4 c4 f#4 b3 d4 f4 | b3:2 f#4 c4 f#4 b3 d4 f4 | b3:2 f#4 c4 f#4 b3 d4 f4 | b3:2 f#4 c4 f#4 b3 d4 f4
bells r:56
bass  b1:8 c2:6 | b1:8 c2:6 | b1:8 c2:6 | b1:8 f1:6
pad   Bm:14 C:14 Bm:14 Bdim:14
beat  l..l..........| l..l..........| l..l..........| l..l......m.t.
ticks r.r.r.r.r.r.r.| r.r.r.r.r.r.r.| r.r.r.r.r.r.r.| r.r.r.r.r.r.r.
hats  ..............| ..............| ..h...h...h.h.| ..h...h...h.hh
end

pattern stalk rows 56 level 70       # the menace theme creeps round B, a semitone up and back
lead  b4:6 c5:4 b4:4 | d5:6 eb5:4 d5:4 | f5:6 e5:4 c5:4 | b4:10 r:4
low   b3:6 c4:4 b3:4 | d4:6 eb4:4 d4:4 | f4:6 e4:4 c4:4 | b3:10 r:4
high  r:56
ost   b3:2 f#4 c4 f#4 b3 d4 f4 | c4:2 g4 c4 g4 c4 eb4 g4 | b3:2 f#4 c4 f#4 b3 d4 f4 | f#3:2 c#4 g3 c#4 f#3 a#3 c4
bells r:56
bass  b1:8 c2:6 | c2:8 b1:6 | b1:8 c2:6 | f#1:8 f1:6
pad   Bm:14 C:14 Bdim:14 F#:14
beat  k...k...s...k.| k...k...s...k.| k...k...s...k.| k...k...s.s.s.
ticks r.r.r.r.r.r.r.| r.r.r.r.r.r.r.| r.r.r.r.r.r.r.| r.r.r.r.r.r.r.
hats  ..h...h...h.h.| ..h...h...h.h.| ..h...h...h.h.| ..h...h...h.h.
end

pattern strike rows 56 level 94      # the fight: the theme leaps high and hangs on F sharp
lead  b5:2 c6 d6:4 f6:6 | e6:4 c6:4 b5:6 | d6:2 eb6 f6:4 ab6:6 | f#6:14
low   b4:2 c5 d5:4 f5:6 | e5:4 c5:4 b4:6 | d5:2 eb5 f5:4 ab5:6 | f#5:14
high  b5:14 | c6:14 | b5:14 | a#5:14
ost   b3:2 f#4 c4 f#4 b3 d4 f4 | c4:2 g4 c4 g4 c4 eb4 g4 | b3:2 f#4 c4 f#4 b3 d4 f4 | f#3:2 c#4 g3 c#4 f#3 a#3 c4
bells r:56
bass  b1:2 b2 b1 b2 c2 c3 b1 | c2:2 c3 c2 c3 b1 b2 c2 | b1:2 b2 b1 b2 c2 c3 b1 | f#1:2 f#2 f#1 f#2 f1 f2 f#1
pad   Bm:14 C:14 Bdim:14 F#:14
beat  C.k.k...S...k.| k.k.k...S...k.| k.k.k...S...k.| k.k.k...S.s.SS
ticks ..r...r.....r.| ..r...r.....r.| ..r...r.....r.| ..r...r.......
hats  hhhohhhohhhoho| hhhohhhohhhoho| hhhohhhohhhoho| hhhohhhohhhooo
end

pattern climb rows 56 level 100      # the strings creep up a semitone a bar under stabbing saws
lead  b5:2 r:4 b5:2 r:6 | c6:2 r:4 c6:2 r:6 | c#6:2 r:4 c#6:2 r:6 | d6:2 r:4 d6:2 f#6:6
low   b4:2 r:4 b4:2 r:6 | c5:2 r:4 c5:2 r:6 | c#5:2 r:4 c#5:2 r:6 | d5:2 r:4 d5:2 f#5:6
high  f#5:14 | g5:14 | g#5:14 | a5:14
ost   b3:2 f#4 c4 f#4 b3 d4 f4 | c4:2 g4 c4 g4 c4 eb4 g4 | c#4:2 g#4 c#4 g#4 c#4 e4 g4 | d4:2 a4 d4 a4 c#4 a#3 c4
bells r:56
bass  b1:2 b2 b1 b2 b1 b2 b1 | c2:2 c3 c2 c3 c2 c3 c2 | c#2:2 c#3 c#2 c#3 c#2 c#3 c#2 | d2:2 d3 d2 d3 c#2 c2 f#1
pad   Bm:14 C:14 C#dim:14 D:7 F#:7
beat  C...k...s...k.| k...k...s...k.| k.s.k.s.s.s.k.| s.s.s.s.ssssSS
ticks r.r.r.r.r.r.r.| r.r.r.r.r.r.r.| rrrrrrrrrrrrrr| ..............
hats  hhhhhhhhhhhhhh| hhhhhhhhhhhhhh| hhhhhhhhhhhhhh| hhhhhhhhhhhooo
end

pattern void rows 56 level 40        # silence but for the ostinato, a heartbeat and tritone bells
lead  r:56
low   r:56
high  r:56
ost   b3:2 f#4 c4 f#4 b3 d4 f4 | b3:2 f#4 c4 f#4 b3 d4 f4 | b3:2 f#4 c4 f#4 b3 d4 f4 | b3:2 f#4 c4 f#4 b3 d4 f4
bells b5:14 | f6:14 | b5:14 | f6:7 c6:7
bass  b1:14 | b1:14 | b1:14 | c2:14
pad   Bm:14 Bdim:14 Bm:14 C:14
beat  l..l..........| l..l..........| l..l..........| l..l....m.m.tt
ticks ..............| ..............| r...r...r...r.| r.r.r.r.rrrrrr
hats  ..............| ..............| ..............| ..h...h...h.hh
end

pattern finale rows 56               # the menace theme high over the full fight, closing on F sharp
lead  b5:6 c6:4 b5:4 | d6:6 eb6:4 d6:4 | f6:6 e6:4 c6:4 | b5:6 a#5:4 f#5:4
low   b4:6 c5:4 b4:4 | d5:6 eb5:4 d5:4 | f5:6 e5:4 c5:4 | b4:6 a#4:4 f#4:4
high  b5:14 | c6:14 | c#6:14 | c6:14
ost   b3:2 f#4 c4 f#4 b3 d4 f4 | c4:2 g4 c4 g4 c4 eb4 g4 | b3:2 f#4 c4 f#4 b3 d4 f4 | f#3:2 c#4 g3 c#4 f#3 a#3 c4
bells b6:14 | r:42
bass  b1:2 b2 b1 b2 c2 c3 b1 | c2:2 c3 c2 c3 b1 b2 c2 | b1:2 b2 b1 b2 c2 c3 b1 | f#1:2 f#2 f#1 f#2 f1 f2 f#1
pad   Bm:14 C:14 Bdim:14 F#:14
beat  C.k.k...S...k.| k.k.k...S...k.| k.k.k...S...k.| k.k.s.s.S.S.SS
ticks ..r...r.....r.| ..r...r.....r.| ..r...r.....r.| ..r...r.......
hats  hhhohhhohhhoho| hhhohhhohhhoho| hhhohhhohhhoho| hhhohhhohhhooo
end

order stare loop stalk strike climb void stalk strike climb finale
)score";

}  // namespace assetgen
