// G78, galaxies 7 to 9: F sharp minor, 144 BPM. Deep space and no way back:
// the lead doubled an octave down, power chords and a relentless kick. The
// riff alone opens it and comes back between the themes; the stops and hits
// at the end pull the riff back in.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kDeepGalaxiesScore = R"score(
name   Deep Field
speed  6
bpm    144

melody   lead  saw                           vol 58 pan 60
melody   low   pulse                         vol 38 pan 200
echo     ghost lead delay 3                  vol 20 pan 224
melody   bass  bass                          vol 60
chords   pad   pad voices 3 low f#3 spread 160   vol 28
arpeggio arp   chip low f#5                  vol 16 pan 36
drums    beat                                vol 60
drums    hats                                vol 30 pan 176

pattern riff level 68                # the bass riff, the kick on every beat
lead  r:64
low   r:64
bass  f#1:2 f#1 f#2 f#1 a1 f#1 e2 f#1 | d1:2 d1 d2 d1 f#1 d1 c#2 d1 | e1:2 e1 e2 e1 g#1 e1 d2 e1 | c#2:2 c#2 c#3 c#2 e#2 c#2 b2 c#2
pad   F#5:16 D5:16 E5:16 C#5:16
arp   F#m:16 D:16 E:16 C#:16
beat  C...k.s.k...k.s.| k...k.s.k...k.s.| k...k.s.k...k.s.| k...k.s.k.t.m.l.
hats  hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh
end

pattern assault level 94             # the theme, leaping up the F sharp minor chord
lead  f#5:2 a5 c#6 f#6:4 e6:2 c#6:4 | d6:2 c#6 a5:4 f#5 a5 | e5:2 g#5 b5 e6:4 d6:2 b5:4 | c#6:8 b5:2 a5 g#5:4
low   f#4:2 a4 c#5 f#5:4 e5:2 c#5:4 | d5:2 c#5 a4:4 f#4 a4 | e4:2 g#4 b4 e5:4 d5:2 b4:4 | c#5:8 b4:2 a4 g#4:4
bass  f#1:2 f#1 f#2 f#1 a1 f#1 e2 f#1 | d1:2 d1 d2 d1 f#1 d1 c#2 d1 | e1:2 e1 e2 e1 g#1 e1 d2 e1 | c#2:2 c#2 c#3 c#2 e#2 c#2 b2 c#2
pad   F#m:16 D:16 E:16 C#:16
arp   F#m:16 D:16 E:16 C#:16
beat  C...k.s.k...k.s.| k...k.s.k...k.s.| k...k.s.k...k.s.| k...k.s.k...k.ss
hats  hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh
end

pattern fury level 100                # the second theme rises a step at a time
lead  b5:4 d6 f#6:6 e6:2 | d6:4 c#6 a5:8 | c#6:4 e6 a6:6 g#6:2 | g#6:4 e#6 c#6:8
low   b4:4 d5 f#5:6 e5:2 | d5:4 c#5 a4:8 | c#5:4 e5 a5:6 g#5:2 | g#5:4 e#5 c#5:8
bass  b1:2 b1 b2 b1 d2 b1 a2 b1 | d1:2 d1 d2 d1 f#1 d1 c#2 d1 | a1:2 a1 a2 a1 c#2 a1 g#2 a1 | c#2:2 c#2 c#3 c#2 e#2 c#2 b2 c#2
pad   Bm:16 D:16 A:16 C#:16
arp   Bm:16 D:16 A:16 C#:16
beat  C...k.s.k...k.s.| k...k.s.k...k.s.| k...k.s.k...k.s.| k.k.k.s.k.s.S.S.
hats  hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohhhoh| hhohhhohhhohoooo
end

pattern edge level 62                # stops and hits over the held chords, then the riff pulls back in
lead  f#6:4 r:12 | d6:4 r:12 | e6:4 r:8 g#6:2 b6:2 | c#7:16
low   f#5:4 r:12 | d5:4 r:12 | e5:4 r:8 g#5:2 b5:2 | c#6:16
bass  f#1:4 r:12 | d1:4 r:12 | e1:4 r:8 e2:2 e1:2 | c#2:2 c#2 c#3 c#2 e#2 c#2 b2 c#2
pad   F#5:16 D5:16 E5:16 C#:16
arp   F#m:4 r:12 D:4 r:12 E:16 C#:16
beat  C...............| C...............| C.......k.k.s.s.| k.t.t.m.m.l.l.ss
hats  ................| ................| ........h.h.h.h.| hhohhhohhhohoooo
end

order riff loop assault fury riff assault fury riff edge
)score";

}  // namespace assetgen
