/*
 * Reads up to eight game controllers at once as a single pad. Start brings up SDL's controller
 * support and the player's mapping file, and HandleEvent opens and closes pads as SDL reports
 * them. Poll merges the open pads into one PadState and hands it to GamepadInput, which turns it
 * into key presses. Stop, also run by the destructor, closes everything and resets that input.
 */
#include "platform/sdl/sdl_gamepad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "storage/xdg_dirs.h"

namespace quorbital {

namespace {

constexpr float kAxisFull = 32767.0f;

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL's range is -32768 to 32767, so the lowest reading divides to just below -1 and is
    // clamped; triggers, 0 to 32767, give 0 to 1.
    return std::clamp(SDL_GameControllerGetAxis(pad, axis) / kAxisFull, -1.0f, 1.0f);
}

bool Button(SDL_GameController* pad, SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(pad, button) != 0;
}

// The axis pushed furthest from the centre of the two.
float Furthest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

SdlGamepads::~SdlGamepads() { Stop(); }

void SdlGamepads::Stop() {
    for (SDL_GameController*& pad : pads_) {
        if (pad) SDL_GameControllerClose(pad);
        pad = nullptr;
    }
    // Only a successful Start is matched with a quit; with slots null and started_ false, a second
    // call does nothing more.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
    input_.Reset();
}

void SdlGamepads::Start(int32_t deadZonePercent) {
    // The dead zone is set even when the subsystem fails to start.
    input_.SetDeadZone(deadZonePercent);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "quorbital: no gamepads (%s); playing with the keyboard\n", SDL_GetError());
        return;
    }
    started_ = true;
    // A player may add mappings for a pad SDL does not know yet, in the file
    // format SDL's own database uses (SDL_GAMECONTROLLERCONFIG works as well).
    if (const std::string config = ConfigHome(); !config.empty()) {
        const std::string file = config + "/quorbital/gamecontrollerdb.txt";
        // A missing file is passed over silently, the 1 lets SDL close the file, and only a file
        // that fails to load is reported.
        if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb"); in && SDL_GameControllerAddMappingsFromRW(in, 1) < 0)
            std::fprintf(stderr, "quorbital: %s: %s\n", file.c_str(), SDL_GetError());
    }
    // The pads already plugged in come as SDL_CONTROLLERDEVICEADDED events.
}

bool SdlGamepads::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        Open(event.cdevice.which);
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        Close(event.cdevice.which);
        return true;
    }
    return false;
}

void SdlGamepads::Open(int deviceIndex) {
    // Pads are matched by instance id, the value removal events carry, so an added event for a pad
    // already open does nothing.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : pads_)
        if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance) return;
    SDL_GameController** slot = std::find(std::begin(pads_), std::end(pads_), nullptr);
    // A pad beyond eight is ignored, and is not opened later when a slot frees.
    if (slot == std::end(pads_)) return;  // enough pads already
    *slot = SDL_GameControllerOpen(deviceIndex);
    if (!*slot) std::fprintf(stderr, "quorbital: cannot use the gamepad: %s\n", SDL_GetError());
}

void SdlGamepads::Close(SDL_JoystickID instance) {
    for (SDL_GameController*& pad : pads_) {
        if (!pad || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != instance) continue;
        SDL_GameControllerClose(pad);
        pad = nullptr;
    }
    if (std::all_of(std::begin(pads_), std::end(pads_), [](SDL_GameController* p) { return p == nullptr; }))
        input_.Reset();
}

int SdlGamepads::Poll(int32_t* presses) {
    if (!started_) return 0;
    PadState state;
    for (SDL_GameController* pad : pads_) {
        if (!pad) continue;
        // Sticks keep the reading furthest from the centre (-0.4 and 0.7 give 0.7), the trigger
        // its largest, and a button counts when any pad holds it.
        state.stickX = Furthest(state.stickX, Axis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        state.stickY = Furthest(state.stickY, Axis(pad, SDL_CONTROLLER_AXIS_LEFTY));
        state.rightTrigger = std::max(state.rightTrigger, Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        state.dpadUp |= Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
        state.dpadDown |= Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        state.dpadLeft |= Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        state.dpadRight |= Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        state.a |= Button(pad, SDL_CONTROLLER_BUTTON_A);
        state.b |= Button(pad, SDL_CONTROLLER_BUTTON_B);
        state.back |= Button(pad, SDL_CONTROLLER_BUTTON_BACK);
        state.start |= Button(pad, SDL_CONTROLLER_BUTTON_START);
    }
    return input_.Update(state, presses);
}

}  // namespace quorbital
