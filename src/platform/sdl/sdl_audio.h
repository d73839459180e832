// Sound through SDL2_mixer: effects as WAV chunks on one channel, so a new
// effect cuts off the one playing, and module music rendered by libopenmpt
// into the mixer's music hook.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <libopenmpt/libopenmpt.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/gain_ramp.h"
#include "platform/sdl/sound_files.h"

namespace quorbital {

class SdlAudio {
public:
    // Opens the device; false (and silence from then on) when there is none.
    bool Open();
    ~SdlAudio();

    // Takes the effects and tunes read for the game; the effects are
    // converted for the device here.
    void Adopt(SoundFiles files);
    void PlayEffect(const char* name);
    void PlayTune(const char* name);
    void StopTune();
    // Volumes in percent; both glide to silence while muted.
    void SetVolumes(int32_t musicPercent, int32_t soundPercent, bool muted);
    // Music plays softer while the game's window is in the background.
    void SetBackground(bool background);

private:
    static void MusicHook(void* self, Uint8* stream, int length);
    static void EffectGain(int channel, void* stream, int length, void* self);

    struct Effect {
        std::string name;
        Mix_Chunk* chunk;
    };
    struct Tune {
        std::string name;
        openmpt_module* module;
    };
    bool open_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    std::vector<Effect> effects_;
    std::vector<Tune> tunes_;
    std::mutex lock_;  // guards playing_ against the audio thread
    openmpt_module* playing_ = nullptr;
    GainRamp musicGain_;
    GainRamp effectGain_;
    float musicLevel_ = 1.0f;  // the music's gain from its volume and mute
    bool background_ = false;
};

}  // namespace quorbital
