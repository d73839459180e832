// Gamepads through SDL's GameController API: SDL's own mapping database
// names the buttons of most pads, pads come and go at any time, and all of
// them together act as one (GamepadInput turns them into the game's keys).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/gamepad_input.h"

namespace quorbital {

class SdlGamepads {
public:
    ~SdlGamepads();
    // Starts SDL's game-controller support. Without it the game plays on
    // with the keyboard alone.
    void Start(int32_t deadZonePercent);
    // Closes the pads; before SDL itself is shut down.
    void Stop();
    // A pad plugged in or pulled out; true when the event was one of those.
    bool HandleEvent(const SDL_Event& event);
    // Reads every pad; writes the key presses made (at most
    // GamepadInput::kMaxPresses) and returns how many.
    int Poll(int32_t* presses);
    GamepadInput& Input() { return input_; }

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance);

    static constexpr int kMaxPads = 8;
    bool started_ = false;
    SDL_GameController* pads_[kMaxPads] = {};
    GamepadInput input_;
};

}  // namespace quorbital
