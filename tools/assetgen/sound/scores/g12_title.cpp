// G12, the title theme: A minor, 108 BPM, half-time drums. One hook that
// sticks: a dotted climb up the A minor chord and a fall, played by the saw
// lead on the left, its echo on the right and bells an octave above, over
// wide strings and a sub bass. The bells ring the hook alone once to open;
// the loop answers it, lifts into C major, drops to the bells again and
// returns with everything at once.
#include "sound/scores/scores.h"

namespace assetgen {

// Rows last 6 * 2.5 / 108, about 0.139 s, so each 64-row pattern runs about 8.9 s and the ghost
// echo's 3-row delay trails the lead by about 0.42 s. Each channel's lines must add up to 64 rows:
// the intro bass is four 16-row notes, and the lift bells' 'f5:2 a5 c6 a5 f5 a5 c6 a5' fills one
// 16-row bar because the 2 carries on. Level scales volumes as a percentage, so the intro's bells
// at vol 30 and level 40 come to 12. The order plays the intro once, then loops from hook through
// finale.
const char* const kTitleScore = R"score(
name   Quorbital
speed  6
bpm    108
melody   lead  saw                              vol 56 pan 72
echo     ghost lead delay 3                     vol 18 pan 224
melody   bells bell                             vol 30 pan 176
melody   bass  sub                              vol 62
chords   pad   strings voices 3 low g3 spread 150   vol 30
arpeggio arp   chip low a4                      vol 17 pan 36
drums    beat                                   vol 60
drums    hats                                   vol 26 pan 200

pattern intro level 40      # the hook rung softly on the bells over the strings
lead  r:64
bells a5:3 e6:3 a6:2 g6:4 e6:4 | d6:3 e6:3 c6:2 b5:8 | a5:3 e6:3 a6:2 c7:4 b6:4 | g6:3 e6:3 d6:2 d6:8
bass  a1:16 | f1:16 | c2:16 | g1:16
pad   Am:16 F:16 C:16 G:16
arp   r:64
beat  c............... | ................ | ................ | ........s...s.ss
hats  ................ | ................ | h.......h....... | h...h...h.h.hhhh
end

pattern hook level 84       # the hook in full: lead and bells together, drums in half time
lead  a4:3 e5:3 a5:2 g5:4 e5:4 | d5:3 e5:3 c5:2 b4:8 | a4:3 e5:3 a5:2 c6:4 b5:4 | g5:3 e5:3 d5:2 d5:8
bells a5:3 e6:3 a6:2 g6:4 e6:4 | d6:3 e6:3 c6:2 b5:8 | a5:3 e6:3 a6:2 c7:4 b6:4 | g6:3 e6:3 d6:2 d6:8
bass  a1:6 a1:2 a2:4 a1:4 | f1:6 f1:2 f2:4 f1:4 | c2:6 c2:2 c3:4 c2:4 | g1:6 g1:2 g2:4 g1:4
pad   Am:16 F:16 C:16 G:16
arp   r:64
beat  C.....k.s.....k. | k.....k.s.....k. | k.....k.s.....k. | k.....k.s.....k.
hats  h.h.h.h.h.h.h.h. | h.h.h.h.h.h.h.h. | h.h.h.h.h.h.h.h. | h.h.h.h.h.h.h.o.
end

pattern answer level 90     # the same climb answered downwards, ending on E
lead  a4:3 e5:3 a5:2 g5:4 e5:4 | f5:3 e5:3 c5:2 a4:8 | d5:3 e5:3 f5:2 e5:4 d5:4 | e5:12 r:4
bells a5:3 e6:3 a6:2 g6:4 e6:4 | f6:3 e6:3 c6:2 a5:8 | d6:3 e6:3 f6:2 e6:4 d6:4 | e6:12 r:4
bass  a1:6 a1:2 a2:4 a1:4 | f1:6 f1:2 f2:4 f1:4 | g1:6 g1:2 g2:4 g1:4 | e1:6 e1:2 e2:4 e2:2 g#1:2
pad   Am:16 F:16 G:16 E:16
arp   Am:16 F:16 G:16 E:16
beat  C.....k.s.....k. | k.....k.s.....k. | k.....k.s.....k. | k.....k.s.s.S.S.
hats  h.h.h.h.h.h.h.h. | h.h.h.h.h.h.h.h. | h.h.h.h.h.h.h.h. | h.h.h.h.h.h.o...
end

pattern lift level 96       # the relative major: long notes above, the bells running below
lead  c6:8 b5:4 a5:4 | b5:8 d6:8 | e6:6 d6:2 c6:4 b5:4 | a5:12 g#5:4
bells f5:2 a5 c6 a5 f5 a5 c6 a5 | g5:2 b5 d6 b5 g5 b5 d6 b5 | e5:2 g5 b5 g5 c5 e5 a5 e5 | e5:2 g#5 b5 g#5 e5 g#5 b5 d6
bass  f1:4 f2 f1 f2 | g1:4 g2 g1 g2 | e1:4 e2 a1 a2 | e1:4 e2 e1 e2
pad   F:16 G:16 Em:8 Am:8 E:16
arp   F:16 G:16 Em:8 Am:8 E:16
beat  C.....k.s.....k. | k.....k.s.....k. | k.....k.s.....k. | k.k...k.s.s.S.SS
hats  h.o.h.o.h.o.h.o. | h.o.h.o.h.o.h.o. | h.o.h.o.h.o.h.o. | h.o.h.o.h.h.h.h.
end

pattern hush level 46       # a breath: the drums drop out and the bells carry the hook
lead  r:64
bells a5:3 e6:3 a6:2 g6:4 e6:4 | d6:3 e6:3 c6:2 b5:8 | a5:3 e6:3 a6:2 c7:4 b6:4 | g6:3 e6:3 d6:2 e6:8
bass  a1:16 | f1:16 | c2:16 | e1:16
pad   Am:16 F:16 C:16 E:16
arp   Am:16 F:16 C:16 E:16
beat  ................ | ................ | ................ | ........s.s.ssss
hats  ....h.......h... | ....h.......h... | ..h...h...h...h. | h.h.h.h.hhhhhhhh
end

pattern full                # the hook with everything: driving bass, arpeggio, open hats
lead  a4:3 e5:3 a5:2 g5:4 e5:4 | d5:3 e5:3 c5:2 b4:8 | a4:3 e5:3 a5:2 c6:4 b5:4 | g5:3 e5:3 d5:2 d5:8
bells a5:3 e6:3 a6:2 g6:4 e6:4 | d6:3 e6:3 c6:2 b5:8 | a5:3 e6:3 a6:2 c7:4 b6:4 | g6:3 e6:3 d6:2 d6:8
bass  a1:2 a2 a1 a2 a1 a2 a1 a2 | f1:2 f2 f1 f2 f1 f2 f1 f2 | c2:2 c3 c2 c3 c2 c3 c2 c3 | g1:2 g2 g1 g2 g1 g2 g1 g2
pad   Am:16 F:16 C:16 G:16
arp   Am:16 F:16 C:16 G:16
beat  C.....k.s.....k. | k.....k.s.....k. | C.....k.s.....k. | k.....k.s.....k.
hats  h.o.h.o.h.o.h.o. | h.o.h.o.h.o.h.o. | h.o.h.o.h.o.h.o. | h.o.h.o.h.o.h.o.
end

pattern finale              # the answer once more, a snare roll leading back to the hook
lead  a4:3 e5:3 a5:2 g5:4 e5:4 | f5:3 e5:3 c5:2 a4:8 | d5:3 e5:3 f5:2 e5:4 d5:4 | e5:8 g#5:4 b5:4
bells a5:3 e6:3 a6:2 g6:4 e6:4 | f6:3 e6:3 c6:2 a5:8 | d6:3 e6:3 f6:2 e6:4 d6:4 | e6:8 g#6:4 b6:4
bass  a1:2 a2 a1 a2 a1 a2 a1 a2 | f1:2 f2 f1 f2 f1 f2 f1 f2 | g1:2 g2 g1 g2 g1 g2 g1 g2 | e1:2 e2 e1 e2 e1 e2 g#1 b1
pad   Am:16 F:16 G:16 E:16
arp   Am:16 F:16 G:16 E:16
beat  C.....k.s.....k. | k.....k.s.....k. | k.....k.s.k.s.k. | k.s.s.s.S.S.S.SS
hats  h.o.h.o.h.o.h.o. | h.o.h.o.h.o.h.o. | h.o.h.o.h.o.h.o. | h.h.h.h.h.h.o...
end

order intro loop hook answer lift hush full finale
)score";

}  // namespace assetgen
