// The sound keys: F7 and F8 lower and raise the volume, F9 mutes. The change
// glides in the audio thread and is kept in the player's settings.
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sound_controls.h"
#include "storage/settings_file.h"

namespace quorbital {

bool SdlPlatform::HandleVolumeKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key != SDLK_F7 && key != SDLK_F8 && key != SDLK_F9) return false;
    if (event.type == SDL_KEYUP || !options_.settings) return true;
    if (key == SDLK_F9 && event.key.repeat) return true;  // held, it must not flicker on and off
    options_.settings->PlayerChange([&, settings = options_.settings->Effective()](Settings& s) {
        Settings changed = settings;
        if (key == SDLK_F9) ToggleMute(changed);
        else StepVolume(changed, key == SDLK_F8 ? kVolumeStep : -kVolumeStep);
        s.musicVolume = changed.musicVolume;
        s.soundVolume = changed.soundVolume;
        s.mute = changed.mute;
    });
    ApplyVolumes();
    return true;
}

void SdlPlatform::ApplyVolumes() {
    if (!audio_ || !options_.settings) return;
    const Settings& s = options_.settings->Effective();
    audio_->SetVolumes(s.musicVolume, s.soundVolume, s.mute);
}

}  // namespace quorbital
