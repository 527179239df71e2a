/*
 * Checks platform::VirtualKeyFromSdl against a table of SDL keycodes and the numbers expected for
 * them, naming each failing key with SDL's own key name.
 */
#include "platform_sdl/virtual_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeysTest, SdlKeysGetTheNumbersScriptsCompareAgainst) {
    struct Case {
        SDL_Keycode sdl;
        int32_t virtual_key;
    };
    // Left and right modifiers share one number, and so do Return and keypad Enter. Letters give
    // their capitals (SDLK_a is 65) and digits give their characters. Keys with no counterpart,
    // such as SDLK_UNKNOWN and SDLK_AUDIOPLAY, give 0.
    const Case cases[] = {
        {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13},  {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
        {SDLK_LEFT, 37},     {SDLK_UP, 38},        {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},
        {SDLK_a, 65},        {SDLK_z, 90},         {SDLK_0, 48},      {SDLK_9, 57},
        {SDLK_F1, 112},      {SDLK_F12, 123},      {SDLK_F13, 124},   {SDLK_TAB, 9},
        {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 46},    {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},
        {SDLK_LCTRL, 17},    {SDLK_RCTRL, 17},     {SDLK_LALT, 18},   {SDLK_RALT, 18},
        {SDLK_HOME, 36},     {SDLK_END, 35},       {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34},
        {SDLK_INSERT, 45},   {SDLK_KP_0, 96},      {SDLK_KP_1, 97},   {SDLK_KP_9, 105},
        {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109}, {SDLK_PAUSE, 19},  {SDLK_MINUS, 189},
        {SDLK_PERIOD, 190},  {SDLK_QUOTE, 222},    {SDLK_UNKNOWN, 0}, {SDLK_AUDIOPLAY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        EXPECT_EQ(platform::VirtualKeyFromSdl(c.sdl), c.virtual_key);
    }
}

}  // namespace
