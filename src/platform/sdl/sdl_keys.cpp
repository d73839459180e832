/*
 * Maps SDL keyboard input to the game's key codes: key events through GameKeyFromSdl, typed
 * letters through GameKeyFromText and held keys through SdlKeyHeld, with -1 or false where the
 * game has no such key.
 */
#include "platform/sdl/sdl_keys.h"

#include "platform/platform.h"

namespace quorbital {

int32_t GameKeyFromSdl(const SDL_Keysym& keysym) {
    // Digits go by scancode, the key's place on the keyboard, so the number row gives digits
    // whatever its symbols; SDL puts 0 after 9, hence its own test.
    if (keysym.scancode >= SDL_SCANCODE_1 && keysym.scancode <= SDL_SCANCODE_9)
        return '1' + (keysym.scancode - SDL_SCANCODE_1);
    if (keysym.scancode == SDL_SCANCODE_0) return '0';
    switch (keysym.sym) {
        case SDLK_LEFT: return kKeyLeft;
        case SDLK_RIGHT: return kKeyRight;
        case SDLK_UP: return kKeyUp;
        case SDLK_DOWN: return kKeyDown;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return kKeyCtrl;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kKeyEnter;
        case SDLK_ESCAPE: return kKeyEsc;
        case SDLK_SPACE: return kKeySpace;
        case SDLK_BACKSPACE: return kKeyBackspace;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return kKeyPlus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return kKeyMinus;
        default: break;
    }
    return -1;
}

int32_t GameKeyFromText(char c) {
    // Letters are uppercased; any other byte, each byte of a non-ASCII character included, gives
    // -1.
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if (c >= 'A' && c <= 'Z') return c;
    return -1;
}

bool SdlKeyHeld(int32_t gameKey) {
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    // Keycodes go through the current layout to scancodes, so a held letter is the key that types
    // it.
    auto held = [&](SDL_Keycode k) { return state[SDL_GetScancodeFromKey(k)] != 0; };
    switch (gameKey) {
        case kKeyLeft: return held(SDLK_LEFT);
        case kKeyRight: return held(SDLK_RIGHT);
        case kKeyUp: return held(SDLK_UP);
        case kKeyDown: return held(SDLK_DOWN);
        case kKeyCtrl: return held(SDLK_LCTRL) || held(SDLK_RCTRL);
        case kKeyEnter: return held(SDLK_RETURN) || held(SDLK_KP_ENTER);
        case kKeyEsc: return held(SDLK_ESCAPE);
        case kKeySpace: return held(SDLK_SPACE);
        case kKeyBackspace: return held(SDLK_BACKSPACE);
        default: break;
    }
    // SDL's letter keycodes are the lowercase ASCII letters, so 'Q' checks SDLK_a + 16.
    if (gameKey >= 'A' && gameKey <= 'Z') return held(SDLK_a + (gameKey - 'A'));
    if (gameKey >= '0' && gameKey <= '9') return held(SDLK_0 + (gameKey - '0'));
    return false;
}

}  // namespace quorbital
