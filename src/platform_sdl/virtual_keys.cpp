/*
 * Converts SDL keycodes to virtual-key numbers. Letters, digits, keypad 1-9 and F1-F24 are
 * computed from where the key falls in its SDL range. Every other key is looked up in a table of
 * single pairs, and a key found in neither gives 0. The table allows several SDL keys to share one
 * virtual key.
 */
#include "platform_sdl/virtual_keys.h"

namespace platform {

namespace {

// One table entry, from an SDL keycode to its virtual-key number.
struct KeyPair {
    SDL_Keycode sdl;
    int32_t virtual_key;
};

// Keys whose numbers follow no range of either side.
constexpr KeyPair kSingleKeys[] = {
    {SDLK_BACKSPACE, kVkBackspace},
    {SDLK_TAB, kVkTab},
    {SDLK_RETURN, kVkEnter},
    {SDLK_KP_ENTER, kVkEnter},
    {SDLK_LSHIFT, kVkShift},
    {SDLK_RSHIFT, kVkShift},
    {SDLK_LCTRL, kVkControl},
    {SDLK_RCTRL, kVkControl},
    {SDLK_LALT, kVkAlt},
    {SDLK_RALT, kVkAlt},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, kVkEscape},
    {SDLK_SPACE, kVkSpace},
    {SDLK_PAGEUP, kVkPageUp},
    {SDLK_PAGEDOWN, kVkPageDown},
    {SDLK_END, kVkEnd},
    {SDLK_HOME, kVkHome},
    {SDLK_LEFT, kVkLeft},
    {SDLK_UP, kVkUp},
    {SDLK_RIGHT, kVkRight},
    {SDLK_DOWN, kVkDown},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, kVkInsert},
    {SDLK_DELETE, kVkDelete},
    {SDLK_LGUI, 91},
    {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},
    {SDLK_KP_0, kVkNumpad0},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

}  // namespace

int32_t VirtualKeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL letter keycodes are the lower-case characters, while the virtual keys are
        // upper-case: SDLK_c gives 'A' + 2, that is 'C'.
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    // SDL numbers the keypad 1-9 apart from its 0.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        // SDLK_KP_3 gives kVkNumpad0 + 1 + 2 = kVkNumpad0 + 3, because the keypad 0 comes from the
        // table instead.
        return kVkNumpad0 + 1 + (key - SDLK_KP_1);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return kVkF1 + (key - SDLK_F1);
    }
    if (key >= SDLK_F13 && key <= SDLK_F24) {
        // SDL keeps F13-F24 apart from F1-F12, but the virtual keys run on, so F13 gives kVkF1 +
        // 12.
        return kVkF1 + 12 + (key - SDLK_F13);
    }
    // This is a linear search, and the first match wins. Left and right modifier keys, and both
    // Enter keys, reach the same virtual key.
    for (const KeyPair& pair : kSingleKeys) {
        if (pair.sdl == key) {
            return pair.virtual_key;
        }
    }
    // Keys in no range and absent from the table have no virtual key.
    return 0;
}

}  // namespace platform
