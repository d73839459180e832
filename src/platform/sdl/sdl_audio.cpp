/*
 * Plays sound effects and module music through SDL2_mixer. Open sets up the device, a single
 * effect channel with a gain callback and the music hook; Adopt then takes the loaded sounds.
 * PlayTune and StopTune only swap playing_ under lock_, and MusicHook renders that module on the
 * audio thread. SetVolumes and SetBackground set targets on two GainRamps, which the hook and
 * EffectGain apply to each buffer.
 */
#include "platform/sdl/sdl_audio.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace quorbital {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: effects are not late
constexpr int kEffectChannel = 0;
// Music and an effect playing together must not clip: each keeps 3 dB of
// headroom, which leaves their loudest moments just under full scale.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 71 / 100;  // -3 dB
constexpr float kBackgroundMusicGain = 0.3f;  // about -10 dB: still there, out of the way
constexpr int kRampsPerSecond = 25;  // a change of volume glides over 40 ms

}  // namespace

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        std::fprintf(stderr, "quorbital: no sound device (%s); playing without sound\n", SDL_GetError());
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);  // the device may differ from what was asked
    Mix_AllocateChannels(1);
    Mix_Volume(kEffectChannel, kEffectVolume);
    Mix_HookMusic(&SdlAudio::MusicHook, this);
    // At 44100 Hz this is 44100 / 25 = 1764 frames, 40 ms; a device opened at 48000 Hz gets 1920.
    musicGain_.SetRampFrames(rate_ / kRampsPerSecond);
    effectGain_.SetRampFrames(rate_ / kRampsPerSecond);
    Mix_RegisterEffect(kEffectChannel, &SdlAudio::EffectGain, nullptr, this);
    open_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // The hook goes first so the audio thread stops reading modules before they are destroyed, and
    // channels halt before their chunks are freed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (Effect& e : effects_) Mix_FreeChunk(e.chunk);
    for (Tune& t : tunes_) openmpt_module_destroy(t.module);
    Mix_CloseAudio();
}

void SdlAudio::Adopt(SoundFiles files) {
    if (!open_) return;
    for (const LoadedEffect& effect : files.effects) {
        // An effect that cannot be wrapped or loaded is skipped without a message, and PlayEffect
        // then plays nothing for its name.
        SDL_RWops* memory = SDL_RWFromConstMem(effect.wav.data(), static_cast<int>(effect.wav.size()));
        if (!memory) continue;
        // The chunk is a copy of its own, in the device's format.
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(memory, 1)) effects_.push_back({effect.name, chunk});
    }
    // exchange leaves nullptr in the loaded tune, so tunes_ alone holds the module, destroyed in
    // the destructor.
    for (LoadedTune& tune : files.tunes) tunes_.push_back({tune.name, std::exchange(tune.module, nullptr)});
}

void SdlAudio::PlayEffect(const char* name) {
    for (Effect& e : effects_)
        if (e.name == name) Mix_PlayChannel(kEffectChannel, e.chunk, 0);
}

void SdlAudio::PlayTune(const char* name) {
    for (Tune& t : tunes_) {
        if (t.name != name) continue;
        std::lock_guard<std::mutex> guard(lock_);
        // Every call restarts the tune from its start, even one already playing.
        openmpt_module_set_position_seconds(t.module, 0.0);
        playing_ = t.module;
        return;
    }
    // An unknown name stops the music rather than leaving the old tune on.
    StopTune();
}

void SdlAudio::StopTune() {
    std::lock_guard<std::mutex> guard(lock_);
    playing_ = nullptr;
}

void SdlAudio::MusicHook(void* self, Uint8* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    std::lock_guard<std::mutex> guard(audio->lock_);
    const int channels = audio->channels_;
    const size_t frameBytes = static_cast<size_t>(channels) * sizeof(int16_t);
    // A 4096-byte stereo buffer has frameBytes 4 and 1024 frames; if the module yields 300, the
    // last 724 frames (2896 bytes) are zeroed.
    const size_t frames = static_cast<size_t>(length) / frameBytes;
    auto* out = reinterpret_cast<int16_t*>(stream);
    size_t done = 0;
    if (audio->playing_) {
        if (channels == 1) done = openmpt_module_read_mono(audio->playing_, audio->rate_, frames, out);
        else if (channels == 2) done = openmpt_module_read_interleaved_stereo(audio->playing_, audio->rate_, frames, out);
        else if (channels == 4) done = openmpt_module_read_interleaved_quad(audio->playing_, audio->rate_, frames, out);
    }
    // Silence fills what the module did not render: the tune's end, no tune, or a channel count
    // other than 1, 2 or 4.
    std::memset(stream + done * frameBytes, 0, (frames - done) * frameBytes);
    audio->musicGain_.Apply(out, static_cast<int32_t>(frames), channels);
}

// Runs on the audio thread over each effect before it is mixed.
void SdlAudio::EffectGain(int, void* stream, int length, void* self) {
    auto* audio = static_cast<SdlAudio*>(self);
    const int32_t channels = audio->channels_;
    const int32_t frames = length / static_cast<int32_t>(channels * sizeof(int16_t));
    audio->effectGain_.Apply(static_cast<int16_t*>(stream), frames, channels);
}

void SdlAudio::SetVolumes(int32_t musicPercent, int32_t soundPercent, bool muted) {
    musicLevel_ = muted ? 0.0f : GainForVolume(musicPercent);
    // In the background the music gets 0.3 of its level; each target is reached over the ramp, not
    // at once.
    musicGain_.SetTarget(background_ ? musicLevel_ * kBackgroundMusicGain : musicLevel_);
    effectGain_.SetTarget(muted ? 0.0f : GainForVolume(soundPercent));
}

void SdlAudio::SetBackground(bool background) {
    background_ = background;
    musicGain_.SetTarget(background_ ? musicLevel_ * kBackgroundMusicGain : musicLevel_);
}

}  // namespace quorbital
