/*
 * Checks platform::TranslateSdlEvent against a table. Each case builds one SDL_Event with a small
 * helper, translates it into a fresh deque, and compares the result with the events expected. Both
 * sides are flattened to "kind:code " text by Describe, so a mismatch prints the whole sequence,
 * with its order and count. The cases cover key presses and releases, keys that also type a
 * character on press, text input, mouse buttons, window events and quit. Several inputs, such as
 * pointer motion, a side button, a moved window and text outside the set, must produce nothing.
 */
#include "platform_sdl/sdl_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

using platform::SystemEvent;

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    // Value-initialising the whole union leaves every field except the ones set below at zero, so
    // the translator never reads leftover bytes.
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copying one byte less than the buffer keeps its last byte at the zero from the {}
    // initialisation, so overlong text is cut but still terminated.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// A trailing space follows each event, so an empty deque gives the empty string, which is what the
// cases expecting nothing compare against.
std::string Describe(const std::deque<SystemEvent>& events) {
    std::string text;
    for (const SystemEvent& event : events) {
        text += std::to_string(event.kind) + ":" + std::to_string(event.code) + " ";
    }
    return text;
}

// The expected vector goes through the same formatting as the translator's output, so the two
// strings differ only where the events do.
std::string Expect(const std::vector<SystemEvent>& events) {
    return Describe(std::deque<SystemEvent>(events.begin(), events.end()));
}

TEST(SdlEventsTest, EachSdlEventBecomesTheEventsTheSystemWouldSend) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::vector<SystemEvent> expected;
    };
    // Key codes are virtual-key numbers: SDLK_q gives 81 and SDLK_LEFT gives 37. Buttons count
    // left, right and middle as 0, 1 and 2. Window events and quit carry code 0. Backspace, Enter,
    // Tab and Escape add a character event with their own code on press only.
    const Case cases[] = {
        {"letter key", Key(SDL_KEYDOWN, SDLK_q), {{SystemEvent::kKeyDown, 81}}},
        {"key up", Key(SDL_KEYUP, SDLK_LEFT), {{SystemEvent::kKeyUp, 37}}},
        {"backspace also types",
         Key(SDL_KEYDOWN, SDLK_BACKSPACE),
         {{SystemEvent::kKeyDown, 8}, {SystemEvent::kCharacter, 8}}},
        {"enter also types",
         Key(SDL_KEYDOWN, SDLK_RETURN),
         {{SystemEvent::kKeyDown, 13}, {SystemEvent::kCharacter, 13}}},
        {"tab also types",
         Key(SDL_KEYDOWN, SDLK_TAB),
         {{SystemEvent::kKeyDown, 9}, {SystemEvent::kCharacter, 9}}},
        {"escape also types",
         Key(SDL_KEYDOWN, SDLK_ESCAPE),
         {{SystemEvent::kKeyDown, 27}, {SystemEvent::kCharacter, 27}}},
        {"escape released types nothing", Key(SDL_KEYUP, SDLK_ESCAPE), {{SystemEvent::kKeyUp, 27}}},
        {"text, one event per byte",
         Text("a\xC3\xA9\xE2\x82\xAC"),
         {{SystemEvent::kCharacter, 'a'},
          {SystemEvent::kCharacter, 0xE9},
          {SystemEvent::kCharacter, 0x80}}},
        {"text outside the set", Text("\xE4\xB8\xAD"), {}},
        {"left button",
         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
         {{SystemEvent::kButtonDown, 0}}},
        {"right button up",
         Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
         {{SystemEvent::kButtonUp, 1}}},
        {"middle button",
         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE),
         {{SystemEvent::kButtonDown, 2}}},
        {"side button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), {}},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), {{SystemEvent::kActivate, 0}}},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), {{SystemEvent::kDeactivate, 0}}},
        {"close button", Window(SDL_WINDOWEVENT_CLOSE), {{SystemEvent::kQuit, 0}}},
        {"minimized", Window(SDL_WINDOWEVENT_MINIMIZED), {{SystemEvent::kMinimized, 0}}},
        {"restored", Window(SDL_WINDOWEVENT_RESTORED), {{SystemEvent::kRestored, 0}}},
        {"moved", Window(SDL_WINDOWEVENT_MOVED), {}},
        {"quit", Plain(SDL_QUIT), {{SystemEvent::kQuit, 0}}},
        {"pointer motion is no input", Plain(SDL_MOUSEMOTION), {}},
    };
    // Each case gets its own empty deque, so output from one case cannot leak into the next, and
    // SCOPED_TRACE names the case that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<SystemEvent> out;
        platform::TranslateSdlEvent(c.event, &out);
        EXPECT_EQ(Describe(out), Expect(c.expected));
    }
}

}  // namespace
