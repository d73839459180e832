// Gamepads as the game's keys. Every pad plugged in is read into one
// PadState (several pads act as one); GamepadInput turns the changes into the
// key presses and held keys the game already understands, by what the player
// is doing: playing, on the menus, or typing a name.
#pragma once

#include <cstdint>

namespace quorbital {

// All pads together: a button is down when it is down on any pad, and each
// stick axis is the one pushed furthest.
struct PadState {
    float stickX = 0;  // left stick, -1 (left) to 1 (right)
    float stickY = 0;  // -1 (up) to 1 (down)
    float rightTrigger = 0;  // 0 to 1
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
    bool a = false, b = false, back = false, start = false;
};

// What the player is doing, which decides what the buttons mean.
enum class InputMode { Play, Menus, NameEntry };

struct InputContext {
    InputMode mode = InputMode::Menus;
    int32_t nameLength = 0;  // the name typed so far, in the name entry
    int32_t nameMax = 0;     // the longest name the game takes
};

class GamepadInput {
public:

    // Percent of a stick's travel that counts as resting.
    void SetDeadZone(int32_t percent);
    // A button held when the context changes acts only once it has been
    // released: the fire button held as a game ends must not pick a menu entry.
    void SetContext(const InputContext& context);
    // Reads the pads' new state. The key presses it makes are written to
    // presses (at most kMaxPresses); returns how many.
    int Update(const PadState& state, int32_t* presses);
    // Whether the pads hold the game's key down.
    bool Holds(int32_t key) const;
    // All pads gone: nothing is held any more.
    void Reset();

private:
public:
    enum Button { kUp, kDown, kLeft, kRight, kA, kB, kBack, kStart, kTrigger, kButtons };
    // A button makes at most two presses (in the name entry: delete, type).
    static constexpr int kMaxPresses = 2 * kButtons;

private:
    int32_t KeyFor(Button button) const;
    void ReadButtons(const PadState& state, bool* down) const;
    int PressInNameEntry(Button button, int32_t* presses);
    void UpdateHeld();

    float deadZone_ = 0.25f;
    InputContext context_;
    bool down_[kButtons] = {};
    bool latched_[kButtons] = {};  // held across a context change: ignored until released
    bool held_[256] = {};          // by game key code
    // The name entry: the character the pads are cycling, typed at the end of
    // the name, and the name's length with it; any other change to the name
    // (a key typed, a deletion) ends the cycling.
    char cycling_ = 0;
    int32_t cyclingLength_ = -1;
};

// The character after (step 1) or before (step -1) c in the name entry's
// cycle A-Z, 0-9, space.
char CycleNameCharacter(char c, int step);

}  // namespace quorbital
