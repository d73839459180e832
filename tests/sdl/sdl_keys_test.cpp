// Which key presses and typed characters reach the game, on any layout.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"

namespace quorbital {
namespace {

// Builds a keysym from only a scancode and a keycode; modifiers and the other fields stay zero.
SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Keysym key{};
    key.scancode = scancode;
    key.sym = sym;
    return key;
}

// The cases expect digits to follow the scancode, so a layout whose number row yields symbols
// still gives digits. Keypad, letter, F11 and F12 keys give -1, because letters arrive through
// text instead.
TEST(SdlKeys, TheNumberRowIsDigitsOnEveryLayoutAndLettersComeAsText) {
    struct Case {
        const char* what;
        SDL_Keysym key;
        int32_t game;
    } cases[] = {
        {"QWERTY 1", Key(SDL_SCANCODE_1, SDLK_1), '1'},
        {"AZERTY & key", Key(SDL_SCANCODE_1, SDLK_AMPERSAND), '1'},
        {"AZERTY a-grave key", Key(SDL_SCANCODE_0, 0xE0), '0'},
        {"keypad 1", Key(SDL_SCANCODE_KP_1, SDLK_KP_1), -1},
        {"a letter key", Key(SDL_SCANCODE_A, SDLK_q), -1},
        {"Enter", Key(SDL_SCANCODE_RETURN, SDLK_RETURN), kKeyEnter},
        {"keypad Enter", Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), kKeyEnter},
        {"right Ctrl", Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL), kKeyCtrl},
        {"space", Key(SDL_SCANCODE_SPACE, SDLK_SPACE), kKeySpace},
        {"F11", Key(SDL_SCANCODE_F11, SDLK_F11), -1},
        {"F12", Key(SDL_SCANCODE_F12, SDLK_F12), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GameKeyFromSdl(c.key), c.game) << c.what;

    EXPECT_EQ(GameKeyFromText('q'), 'Q');
    EXPECT_EQ(GameKeyFromText('Z'), 'Z');
    // Only letters pass as text, upper-cased; digits, space, punctuation and single non-ASCII
    // bytes give -1.
    for (char c : {'1', ' ', '&', '!', '\xC3', '\xA9'}) EXPECT_EQ(GameKeyFromText(c), -1) << static_cast<int>(c);
}

}  // namespace
}  // namespace quorbital
