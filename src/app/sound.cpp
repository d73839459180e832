// Music and sound effects: looping module music and short effects, all from
// the data folder. A missing or unreadable file is silent and the game goes on.
#include <cstdio>

#include "main_form.h"

namespace quorbital {

namespace {

constexpr const char* kEffects[] = {"MOE.DAT",  "MOT.DAT",  "BLSH.DAT", "BLSH2.DAT", "REXP.DAT",
                                    "SHEX.DAT", "MINC.DAT", "NIEL.DAT", "ENSH.DAT",  "EEXP.DAT"};
constexpr const char* kTunes[] = {"G12.MUS", "G56.MUS", "G34.MUS", "G78.MUS", "G91.MUS", "GGO.MUS", "GTT.MUS"};

}  // namespace

// The effects and tunes can be read while the splash shows; OpenMusic then
// finds them ready.
void MainForm::PrepareMusic() {
    platform.PrepareAudio(paths.dataDir, kEffects, static_cast<int>(std::size(kEffects)), kTunes,
                          static_cast<int>(std::size(kTunes)));
}

// Opens the sound device and loads every effect and tune once, so nothing
// is read from disk during play.
void MainForm::OpenMusic() {
    musicPath.reserve(paths.dataDir.size() + 16);  // PlayMusic then never allocates
    platform.OpenAudio(paths.dataDir, kEffects, static_cast<int>(std::size(kEffects)), kTunes,
                       static_cast<int>(std::size(kTunes)));
}

void MainForm::PlayMusic(const char* file) {
    musicPath = paths.dataDir;
    musicPath += '/';
    musicPath += file;
    StopMusic();
    platform.PlayTune(file);
    musicFile = file;
}

void MainForm::StopMusic() {
    platform.StopTune();
    musicFile = "";
}

void MainForm::CloseMusic() { platform.CloseAudio(); }

void MainForm::PlaySoundFx(const char* file) { platform.PlaySound(file); }

}  // namespace quorbital
