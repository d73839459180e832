// Gamepads as keys: what each button holds and presses in play, on the
// menus and in the name entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_form.h"
#include "platform/gamepad_input.h"
#include "platform/platform.h"

namespace quorbital::testing {
namespace {

// A pad and the game's name entry, kept in step as the game would keep them.
class Pad {
public:
    // The context is set at once, so the pad knows its mode and the name length before the first
    // Update.
    explicit Pad(InputMode mode) { Context(mode); }
    // The pad is told the mode, the current name length and the longest name allowed. This must be
    // called again after every change to the name, or the pad's place in the name falls out of
    // step.
    void Context(InputMode mode) {
        mode_ = mode;
        pad.SetContext({mode, static_cast<int32_t>(name.size()), kEntryNameMax});
    }
    // Sets the pads' state; returns the key presses it made, and types them
    // into the name when in the name entry.
    std::vector<int32_t> Set(const PadState& s) {
        // The buffer holds the most presses an Update can report, and n is how many it filled.
        int32_t presses[GamepadInput::kMaxPresses];
        const int n = pad.Update(s, presses);
        std::vector<int32_t> made(presses, presses + n);
        if (mode_ == InputMode::NameEntry) {
            for (int32_t key : made) {
                // Backspace on an empty name does nothing. Enter is never typed, and characters
                // past kEntryNameMax are dropped.
                if (key == kKeyBackspace && !name.empty()) name.pop_back();
                else if (key != kKeyBackspace && key != kKeyEnter && name.size() < kEntryNameMax) name += char(key);
            }
            // The pad learns the new length after typing.
            Context(mode_);
        }
        return made;
    }
    // One press and release of the button state given.
    std::vector<int32_t> Tap(const PadState& s) {
        auto made = Set(s);
        // The empty state releases every button.
        Set({});
        return made;
    }

    GamepadInput pad;
    std::string name;

private:
    InputMode mode_;
};

// Builds a state with one button down through a pointer to member, for example With(&PadState::a)
// for A alone.
PadState With(bool PadState::*button) {
    PadState s;
    s.*button = true;
    return s;
}

TEST(GamepadInput, ButtonsAreTheGamesKeysInPlayAndOnTheMenus) {
    struct Case {
        const char* what;
        InputMode mode;
        PadState state;
        int32_t key;
    };
    // The stick values and the full trigger lie beyond the default dead zone, so each counts as
    // held.
    PadState stickLeft, stickDown, trigger;
    stickLeft.stickX = -0.8f;
    stickDown.stickY = 0.9f;
    trigger.rightTrigger = 1.0f;
    // The same button can mean another key in each mode: A is Ctrl in play and Enter on the menus.
    const Case cases[] = {
        {"d-pad left turns", InputMode::Play, With(&PadState::dpadLeft), kKeyLeft},
        {"d-pad right turns", InputMode::Play, With(&PadState::dpadRight), kKeyRight},
        {"d-pad up thrusts", InputMode::Play, With(&PadState::dpadUp), kKeyUp},
        {"stick left turns", InputMode::Play, stickLeft, kKeyLeft},
        {"stick down reverses", InputMode::Play, stickDown, kKeyDown},
        {"A fires", InputMode::Play, With(&PadState::a), kKeyCtrl},
        {"the trigger fires", InputMode::Play, trigger, kKeyCtrl},
        {"Start pauses", InputMode::Play, With(&PadState::start), kKeySpace},
        {"B is Esc", InputMode::Play, With(&PadState::b), kKeyEsc},
        {"Back is Esc", InputMode::Play, With(&PadState::back), kKeyEsc},
        {"d-pad down moves the box", InputMode::Menus, With(&PadState::dpadDown), kKeyDown},
        {"A selects", InputMode::Menus, With(&PadState::a), kKeyEnter},
        {"Start selects", InputMode::Menus, With(&PadState::start), kKeySpace},
        {"Back leaves", InputMode::Menus, With(&PadState::back), kKeyEsc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pad pad(c.mode);
        EXPECT_EQ(pad.Set(c.state), std::vector<int32_t>{c.key});
        EXPECT_TRUE(pad.pad.Holds(c.key));
        // The second Set with the same state makes no new press, but the key is still held; the
        // empty state then lets it go.
        EXPECT_EQ(pad.Set(c.state), std::vector<int32_t>{}) << "held, it is pressed once";
        EXPECT_TRUE(pad.pad.Holds(c.key));
        pad.Set({});
        EXPECT_FALSE(pad.pad.Holds(c.key));
    }
}

TEST(GamepadInput, TheStickRestsInsideTheDeadZone) {
    Pad pad(InputMode::Play);
    // With a dead zone of 30, 0.29 on either axis rests and 0.31 to the right holds the key.
    pad.pad.SetDeadZone(30);
    PadState s;
    s.stickX = 0.29f;
    s.stickY = -0.29f;
    EXPECT_EQ(pad.Set(s), std::vector<int32_t>{});
    EXPECT_FALSE(pad.pad.Holds(kKeyRight));
    s.stickX = 0.31f;
    EXPECT_EQ(pad.Set(s), std::vector<int32_t>{kKeyRight});
    pad.pad.SetDeadZone(100);  // the stick left out: the d-pad alone steers
    s.stickX = 1.0f;
    pad.Set(s);
    EXPECT_FALSE(pad.pad.Holds(kKeyRight));
}

TEST(GamepadInput, AButtonHeldAcrossAChangeOfScreenWaitsForItsRelease) {
    Pad pad(InputMode::Play);
    pad.Set(With(&PadState::a));
    EXPECT_TRUE(pad.pad.Holds(kKeyCtrl));
    pad.Context(InputMode::Menus);  // the game ended while the player fired
    // After the change of mode the held A holds neither key.
    EXPECT_FALSE(pad.pad.Holds(kKeyEnter));
    EXPECT_FALSE(pad.pad.Holds(kKeyCtrl));
    EXPECT_EQ(pad.Set(With(&PadState::a)), std::vector<int32_t>{});
    EXPECT_FALSE(pad.pad.Holds(kKeyEnter));
    pad.Set({});
    // A must be released first; only then does it press Enter.
    EXPECT_EQ(pad.Set(With(&PadState::a)), std::vector<int32_t>{kKeyEnter});
    pad.pad.Reset();  // the pad was unplugged
    EXPECT_FALSE(pad.pad.Holds(kKeyEnter));
}

TEST(GamepadInput, ANameIsTypedWithThePadAlone) {
    Pad pad(InputMode::NameEntry);
    const PadState up = With(&PadState::dpadUp), down = With(&PadState::dpadDown);
    pad.Tap(up);
    EXPECT_EQ(pad.name, "A");
    pad.Tap(up);
    EXPECT_EQ(pad.name, "B");
    pad.Tap(With(&PadState::dpadRight));  // B stays, the cursor moves on
    // The first press at a new place shows A whichever way it goes; further presses go on from
    // there, down going from A to space to 9.
    pad.Tap(down);
    EXPECT_EQ(pad.name, "BA");
    pad.Tap(down);
    EXPECT_EQ(pad.name, "B ");
    pad.Tap(down);
    EXPECT_EQ(pad.name, "B9");
    pad.Tap(With(&PadState::a));  // A accepts too
    // After A accepts 9, up starts a new A at the next place, giving "B9A" until B takes it away.
    pad.Tap(up);
    pad.Tap(With(&PadState::b));  // B deletes the character being chosen...
    EXPECT_EQ(pad.name, "B9");
    pad.Tap(With(&PadState::b));  // ...and then the ones before it
    EXPECT_EQ(pad.name, "B");
    pad.Tap(up);
    EXPECT_EQ(pad.name, "BA");
    EXPECT_FALSE(pad.pad.Holds(kKeyUp)) << "in the name entry the d-pad is not an arrow key";
    // Start ends the entry with Enter.
    EXPECT_EQ(pad.Set(With(&PadState::start)), std::vector<int32_t>{kKeyEnter});
    EXPECT_TRUE(pad.pad.Holds(kKeyEnter));
}

TEST(GamepadInput, TheKeyboardsTypingEndsThePadsCharacter) {
    Pad pad(InputMode::NameEntry);
    pad.Tap(With(&PadState::dpadUp));
    pad.name += 'X';  // typed on the keyboard
    // The pad learns that the name has grown, so its next character goes after the X.
    pad.Context(InputMode::NameEntry);
    pad.Tap(With(&PadState::dpadUp));
    // The pad's first A stays, the typed X follows, and the new A comes after it.
    EXPECT_EQ(pad.name, "AXA");
}

TEST(GamepadInput, AFullNameTakesNoMoreCharacters) {
    Pad pad(InputMode::NameEntry);
    pad.name = std::string(kEntryNameMax, 'Q');
    pad.Context(InputMode::NameEntry);
    // With the name full, a press on the d-pad makes no key at all.
    EXPECT_EQ(pad.Tap(With(&PadState::dpadUp)), std::vector<int32_t>{});
    EXPECT_EQ(pad.name, std::string(kEntryNameMax, 'Q'));
}

TEST(GamepadInput, TheNameCharactersCycleThroughLettersDigitsAndSpace) {
    // The order is A to Z, 0 to 9, then space, and it wraps both ways.
    EXPECT_EQ(CycleNameCharacter('A', 1), 'B');
    EXPECT_EQ(CycleNameCharacter('Z', 1), '0');
    EXPECT_EQ(CycleNameCharacter('9', 1), ' ');
    EXPECT_EQ(CycleNameCharacter(' ', 1), 'A');
    EXPECT_EQ(CycleNameCharacter('A', -1), ' ');
    EXPECT_EQ(CycleNameCharacter('0', -1), 'Z');
}

}  // namespace
}  // namespace quorbital::testing
