/*
 * Implements the headless platform. Display modes come from the list the test sets. Each mode
 * change is logged but applied only when changeResult reports success. Messages are recorded and
 * echoed to stderr. Pressed keys go both into a held-key table and into a ring queue that
 * NextKeyDown empties oldest first.
 */
#include "platform/headless_platform.h"

#include <cstdio>
#include <cstring>

namespace quorbital {

// Effects are logged from the start, so tests can read them through TakeSoundLog.
HeadlessPlatform::HeadlessPlatform() { SetSoundLog(true); }

bool HeadlessPlatform::EnumMode(int32_t index, DisplayMode& mode) {
    if (index < 0 || index >= static_cast<int32_t>(modes.size())) return false;
    mode = modes[static_cast<size_t>(index)];
    return true;
}

int32_t HeadlessPlatform::ChangeMode(const DisplayMode& mode) {
    changes.push_back(mode);
    // A failed change is still recorded in changes, but the current mode stays as it was.
    if (changeResult == kDispChangeSuccessful) current = mode;
    return changeResult;
}

// Roughly the size of bold sans-serif text: enough to place the splash.
void HeadlessPlatform::MeasureSplashText(const char* text, double points, int32_t& width, int32_t& height) {
    // Points become pixels at 96 per inch, with 0.62 of that per character. At 12 points that is
    // 16 pixels, so 10 characters measure 99 x 19.
    const double pixels = points * 96.0 / 72.0;
    width = static_cast<int32_t>(std::strlen(text) * pixels * 0.62);
    height = static_cast<int32_t>(pixels * 1.2);
}

void HeadlessPlatform::ShowMessage(const char* title, const char* text, MessageIcon) {
    messages.push_back(std::string(title) + ": " + text);
    std::fprintf(stderr, "%s: %s\n", title, text);
}

void HeadlessPlatform::PressKey(int32_t key) {
    if (key >= 0 && key < 256) down_[key] = true;
    // Once 256 presses wait unread, further ones are dropped, though their keys still count as
    // held.
    if (queueCount_ < kQueueSize) queue_[(queueHead_ + queueCount_++) % kQueueSize] = key;
}

void HeadlessPlatform::ReleaseKey(int32_t key) {
    if (key >= 0 && key < 256) down_[key] = false;
}

bool HeadlessPlatform::NextKeyDown(int32_t& key) {
    if (queueCount_ == 0) return false;
    key = queue_[queueHead_];
    queueHead_ = (queueHead_ + 1) % kQueueSize;
    --queueCount_;
    return true;
}

}  // namespace quorbital
