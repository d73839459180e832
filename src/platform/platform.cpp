#include "platform/platform.h"

namespace quorbital {

bool Platform::IsKeyDown(int32_t key) {
    if (key < 0 || key > 255) return false;
    return scripted_ ? scriptedDown_[key] : OsKeyDown(key);
}

void Platform::SetScriptedKey(int32_t key, bool down) {
    if (key >= 0 && key <= 255) scriptedDown_[key] = down;
}

void Platform::PlaySound(const char* file) {
    if (soundLogCount_ < kSoundLogSize) soundLog_[soundLogCount_++] = file;
    PlayEffect(file);
}

int Platform::TakeSoundLog(const char** out, int max) {
    const int n = soundLogCount_ < max ? soundLogCount_ : max;
    for (int i = 0; i < n; ++i) out[i] = soundLog_[i];
    soundLogCount_ = 0;
    return n;
}

}  // namespace quorbital
