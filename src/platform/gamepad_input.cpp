/*
 * Turns the combined pad state into the game's key codes. Update finds fresh presses: buttons down
 * now, not down last time, and not latched by a mode change. KeyFor maps each press to a key; in
 * the name entry, PressInNameEntry maps it instead and types characters by cycling them.
 * UpdateHeld then rebuilds the table that Holds reads, using the context last given to SetContext.
 */
#include "platform/gamepad_input.h"

#include <algorithm>

#include "platform/platform.h"

namespace quorbital {

namespace {

constexpr float kTriggerPoint = 0.5f;  // a trigger pulled half way fires
constexpr int32_t kDeadZoneMaxPercent = 100;
constexpr int32_t kNoKey = -1;

}  // namespace

char CycleNameCharacter(char c, int step) {
    static constexpr char kCycle[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
    // sizeof counts the terminating null, so the cycle holds 37 characters.
    constexpr int kCount = sizeof kCycle - 1;
    const char* at = std::find(kCycle, kCycle + kCount, c);
    // A character outside the cycle counts as 'A'.
    const int index = at == kCycle + kCount ? 0 : static_cast<int>(at - kCycle);
    // The double modulo wraps negative steps: 'A' with step -1 gives (-1 % 37 + 37) % 37 = 36,
    // which is the space.
    return kCycle[((index + step) % kCount + kCount) % kCount];
}

void GamepadInput::SetDeadZone(int32_t percent) {
    // For example, 25 gives 0.25 of the stick's travel. Values outside 0-100 are clamped first.
    deadZone_ = static_cast<float>(std::clamp(percent, 0, kDeadZoneMaxPercent)) / kDeadZoneMaxPercent;
}

void GamepadInput::SetContext(const InputContext& context) {
    if (context.mode != context_.mode) {
        // Every button down at the switch is latched, so it acts only after it has been released.
        std::copy(down_, down_ + kButtons, latched_);
        cycling_ = 0;
    }
    context_ = context;
    // Held keys follow the new mode's mapping at once.
    UpdateHeld();
}

void GamepadInput::Reset() {
    std::fill(down_, down_ + kButtons, false);
    std::fill(latched_, latched_ + kButtons, false);
    cycling_ = 0;
    UpdateHeld();
}

void GamepadInput::ReadButtons(const PadState& s, bool* down) const {
    // A stick resting inside the dead zone is centred; a full dead zone
    // leaves the stick out and only the d-pad steers.
    auto beyond = [&](float value) { return deadZone_ < 1.0f && value > deadZone_; };
    // A negative stickY is up, so up tests the negated value.
    down[kUp] = s.dpadUp || beyond(-s.stickY);
    down[kDown] = s.dpadDown || beyond(s.stickY);
    down[kLeft] = s.dpadLeft || beyond(-s.stickX);
    down[kRight] = s.dpadRight || beyond(s.stickX);
    down[kA] = s.a;
    down[kB] = s.b;
    down[kBack] = s.back;
    down[kStart] = s.start;
    down[kTrigger] = s.rightTrigger >= kTriggerPoint;
}

// The key a button holds and presses in play and on the menus. In the name
// entry only Start (Enter) and Back (Esc) are keys; the rest type.
int32_t GamepadInput::KeyFor(Button button) const {
    const InputMode mode = context_.mode;
    switch (button) {
        case kStart: return mode == InputMode::NameEntry ? kKeyEnter : kKeySpace;
        case kBack: return kKeyEsc;
        default: break;
    }
    // In the name entry, only Start and Back map to keys.
    if (mode == InputMode::NameEntry) return kNoKey;
    switch (button) {
        case kUp: return kKeyUp;
        case kDown: return kKeyDown;
        case kLeft: return kKeyLeft;
        case kRight: return kKeyRight;
        case kA: return mode == InputMode::Menus ? kKeyEnter : kKeyCtrl;
        case kB: return kKeyEsc;
        case kTrigger: return kKeyCtrl;
        default: return kNoKey;
    }
}

int GamepadInput::PressInNameEntry(Button button, int32_t* presses) {
    int count = 0;
    switch (button) {
        case kUp:
        case kDown: {
            // The cycled character is replaced only while the name's length is the one it had when
            // that character was typed. Up on 'A' then sends Backspace and 'B'.
            if (cycling_ != 0 && context_.nameLength == cyclingLength_) {
                presses[count++] = kKeyBackspace;
                cycling_ = CycleNameCharacter(cycling_, button == kUp ? 1 : -1);
            } else if (context_.nameLength < context_.nameMax) {
                cycling_ = 'A';
                // This counts the new character in the stored context, so the next Up or Down sees
                // the name still at that length and goes on cycling.
                cyclingLength_ = ++context_.nameLength;
            } else {
                break;  // the name is full
            }
            presses[count++] = cycling_;
            break;
        }
        case kRight:
        // The cycled character stays, and the next Up or Down starts a new one.
        case kA: cycling_ = 0; break;  // the character stays; the next one starts
        case kLeft:
        case kB:
            presses[count++] = kKeyBackspace;
            // The stored length follows the deletion but never drops below zero.
            if (context_.nameLength > 0) --context_.nameLength;
            cycling_ = 0;
            break;
        default:
            // Start and Back still reach their keys through KeyFor.
            if (const int32_t key = KeyFor(button); key != kNoKey) presses[count++] = key;
            break;
    }
    return count;
}

int GamepadInput::Update(const PadState& state, int32_t* presses) {
    bool down[kButtons];
    ReadButtons(state, down);
    int count = 0;
    for (int i = 0; i < kButtons; ++i) {
        const auto button = static_cast<Button>(i);
        // Releasing a button clears its latch, so its next press counts.
        if (!down[i]) latched_[i] = false;
        const bool pressed = down[i] && !down_[i] && !latched_[i];
        down_[i] = down[i];
        if (!pressed) continue;
        if (context_.mode == InputMode::NameEntry) {
            // Each button writes at most two presses, so all the buttons together stay within
            // kMaxPresses.
            count += PressInNameEntry(button, presses + count);
        } else if (const int32_t key = KeyFor(button); key != kNoKey) {
            presses[count++] = key;
        }
    }
    UpdateHeld();
    return count;
}

void GamepadInput::UpdateHeld() {
    std::fill(std::begin(held_), std::end(held_), false);
    for (int i = 0; i < kButtons; ++i) {
        // Latched buttons hold no key until they are released.
        if (!down_[i] || latched_[i]) continue;
        if (const int32_t key = KeyFor(static_cast<Button>(i)); key != kNoKey) held_[key] = true;
    }
}

// Codes outside 0-255 are never held.
bool GamepadInput::Holds(int32_t key) const { return key >= 0 && key < 256 && held_[key]; }

}  // namespace quorbital
