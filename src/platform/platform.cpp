/*
 * The parts of Platform shared by every implementation. Key polling switches between the script's
 * keys and the real ones. Showing a frame can keep a copy of it and time the Present. Each effect
 * played can be logged.
 */
#include "platform/platform.h"

#include <utility>

namespace quorbital {

bool Platform::IsKeyDown(int32_t key) {
    if (key < 0 || key > 255) return false;
    return scripted_ ? scriptedDown_[key] : OsKeyDown(key);
}

void Platform::SetScriptedKey(int32_t key, bool down) {
    if (key >= 0 && key <= 255) scriptedDown_[key] = down;
}

void Platform::ShowFrame(const Surface& frame) {
    if (keepFrames_) {
        lastFrame_.width = frame.width;
        lastFrame_.height = frame.height;
        lastFrame_.pixels = frame.pixels;
    }
    // The clock is read only when stats are being kept. The length of Present in clock counts goes
    // to FrameShown.
    const int64_t start = paceStats_ ? ClockNow() : 0;
    Present(frame);
    if (paceStats_) paceStats_->FrameShown(ClockNow() - start);
}

void Platform::PlaySound(const char* file) {
    if (logSounds_) soundLog_.push_back(file);
    PlayEffect(file);
}

// Returns the log and leaves it empty for the next call.
std::vector<const char*> Platform::TakeSoundLog() { return std::exchange(soundLog_, {}); }

}  // namespace quorbital
