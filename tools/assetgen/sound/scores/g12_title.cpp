// G12, the title theme: D minor, 100 BPM. Wide and a little mysterious, a
// call out into space over slow chords; the drums stay light. It fades in
// once, then loops through its themes, a quiet breath in the middle and a
// snare roll that leads back to the first theme.
#include "sound/scores/scores.h"

namespace assetgen {

const char* const kTitleScore = R"score(
name   Quorbital
speed  6
bpm    100

melody   lead  saw                          vol 64 pan 92
echo     ghost lead delay 3                 vol 26 pan 210
melody   bass  bass                         vol 60
chords   pad   pad voices 3 low a3 spread 150   vol 34
arpeggio arp   chip low a4                  vol 20 pan 40
drums    beat                               vol 60
drums    hats                               vol 30 pan 200

pattern intro level 45      # out of the dark: the chords alone, the arpeggio sparkling on the left
lead  r:64
bass  d2:16 | bb1:16 | g1:16 | a1:16
pad   Dm:16 Bb:16 Gm:16 A:16
arp   Dm:16 Bb:16 Gm:16 A:16
beat  c............... | ................ | ................ | ................
hats  ................ | ................ | ........h...h... | h...h...h.h.h.hh
end

pattern call level 85       # the first theme, climbing and answering itself across the stereo field
lead  d5:6 e5:2 f5:4 a5:4 | g5:6 f5:2 d5:8 | bb4:4 d5 g5 f5:2 e5:2 | e5:8 c#5:4 a4:4
bass  d2:6 d2:2 a2:4 d3:4 | bb1:6 bb1:2 f2:4 bb2:4 | g1:6 g1:2 d2:4 g2:4 | a1:6 a1:2 e2:4 a2:4
pad   Dm:16 Bb:16 Gm:16 A:16
arp   Dm:16 Bb:16 Gm:16 A:16
beat  C.....k.s.......| k.....k.s.......| k.....k.s.......| k.....k.s...s.s.
hats  ..h...h...h...h.| ..h...h...h...h.| ..h...h...h...h.| ..h...h...h.hhh.
end

pattern rise level 92       # the second theme opens into the relative major
lead  f5:4 g5 a5 bb5 | a5:8 c6:4 a5:4 | g5:6 e5:2 c5:4 e5:4 | a5:12 r:4
bass  bb1:6 bb1:2 f2:4 bb2:4 | f1:6 f1:2 c2:4 f2:4 | c2:6 c2:2 g2:4 c3:4 | a1:6 a1:2 e2:4 a2:4
pad   Bb:16 F:16 C:16 A:16
arp   Bb:16 F:16 C:16 A:16
beat  C.....k.s.......| k.....k.s.......| k.....k.s.......| k.....k.s.s.sss.
hats  ..h...h...h...h.| ..h...h...h...h.| ..h...h...h...h.| ..h...h...h...h.
end

pattern drift level 55      # a breath: the drums drop out and the theme hangs in the echo
lead  d5:12 r:4 | f5:12 r:4 | g5:8 a5:8 | e5:12 r:4
bass  bb1:16 | g1:16 | bb1:16 | a1:16
pad   Bbmaj7:16 Gm:16 Bbmaj7:16 Asus4:8 A:8
arp   r:64
beat  ................ | ................ | ................ | ........s.s.ssss
hats  h.......h....... | h.......h....... | h.......h....... | h...h...h.h.hhhh
end

pattern summit              # the climax walks down to the dominant
lead  a5:4 d6:4 c6:2 a5:2 f5:4 | g5:4 e5 c5 e5 | f5:4 d5 bb4 d5 | c#5:8 e5:4 a5:4
bass  d2:4 d3 d2 d3 | c2:4 c3 c2 c3 | bb1:4 bb2 bb1 bb2 | a1:4 a2 a1 e2
pad   Dm:16 C:16 Bb:16 A:16
arp   Dm:16 C:16 Bb:16 A:16
beat  C.....k.s.....k.| k.....k.s.....k.| k.....k.s.....k.| k.k...k.s.s.S.S.
hats  h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.h.h.| h.h.h.h.h.h.o...
end

pattern home level 90       # settles on D, then a roll builds back into the theme
lead  d5:16 | d5:8 f5:8 | g5:8 bb5:8 | a5:12 r:4
bass  d2:6 d2:2 a2:4 d3:4 | bb1:6 bb1:2 f2:4 bb2:4 | g1:6 g1:2 d2:4 g2:4 | a1:4 a1 a2 a1:2 e2:2
pad   Dm:16 Bb:16 Gm:16 A:16
arp   Dm:16 Bb:16 Gm:16 A:16
beat  C.......s.......| k.......s.......| k...k...s...k...| k.k.s.s.ssssSSSS
hats  h...h...h...h...| h...h...h...h...| h.h.h.h.h.h.h.h.| h.h.h.h.hhhhhhhh
end

order intro loop call rise drift summit call home
)score";

}  // namespace assetgen
