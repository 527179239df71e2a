/*
 * Turns one SDL event into the run loop's SystemEvent entries, appended to the caller's deque, and
 * keeps no state of its own. Keys pass through VirtualKeyFromSdl, typed text through a
 * Windows-1252 conversion, and mouse buttons through ButtonFromSdl. Window changes are handled by
 * TranslateWindowEvent. Any event or sub-event that none of the switches below names adds nothing
 * to the queue.
 */
#include "platform_sdl/sdl_events.h"

#include "core/windows1252.h"
#include "platform/input_state.h"
#include "platform_sdl/virtual_keys.h"

namespace platform {

namespace {

// SDL reports these keys only as keys, while the system also delivers them as
// typed characters, which count as input even though they are never queued.
bool TypesControlCharacter(int32_t virtual_key) {
    return virtual_key == kVkBackspace || virtual_key == kVkTab || virtual_key == kVkEnter ||
           virtual_key == kVkEscape;
}

// Maps only left, right and middle; *button is written only when the function returns true.
bool ButtonFromSdl(Uint8 sdl_button, int32_t* button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            *button = kLeftButton;
            return true;
        case SDL_BUTTON_RIGHT:
            *button = kRightButton;
            return true;
        case SDL_BUTTON_MIDDLE:
            *button = kMiddleButton;
            return true;
        // Other buttons, such as the side buttons, have no game button, and the caller then queues
        // nothing.
        default:
            return false;
    }
}

void TranslateWindowEvent(const SDL_WindowEvent& event, std::deque<SystemEvent>* out) {
    // Only focus, close, minimize and restore matter to the run loop; moves, resizes and the rest
    // are dropped.
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out->push_back({SystemEvent::kActivate, 0});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out->push_back({SystemEvent::kDeactivate, 0});
            break;
        // Closing the window is treated like an application quit, so the run loop sees a single
        // kind of quit.
        case SDL_WINDOWEVENT_CLOSE:
            out->push_back({SystemEvent::kQuit, 0});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            out->push_back({SystemEvent::kMinimized, 0});
            break;
        case SDL_WINDOWEVENT_RESTORED:
            out->push_back({SystemEvent::kRestored, 0});
            break;
        default:
            break;
    }
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, std::deque<SystemEvent>* out) {
    switch (event.type) {
        case SDL_QUIT:
            out->push_back({SystemEvent::kQuit, 0});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, out);
            break;
        case SDL_KEYDOWN: {
            // A key with no virtual-key number still queues a key-down, with key 0.
            const int32_t key = VirtualKeyFromSdl(event.key.keysym.sym);
            out->push_back({SystemEvent::kKeyDown, key});
            // The character event comes after the key-down, so Backspace yields kKeyDown then
            // kCharacter, both carrying the key's virtual-key number.
            if (TypesControlCharacter(key)) {
                out->push_back({SystemEvent::kCharacter, key});
            }
            break;
        }
        case SDL_KEYUP:
            // A key release never types anything, so no character event follows.
            out->push_back({SystemEvent::kKeyUp, VirtualKeyFromSdl(event.key.keysym.sym)});
            break;
        case SDL_TEXTINPUT:
            // Each byte of the converted text becomes its own character event, in order, so a
            // string of three characters queues three events.
            for (const char byte : core::Utf8ToWindows1252(event.text.text)) {
                // The unsigned cast keeps bytes above 127 positive: 0xE9 becomes 233, not the -23
                // a signed char would give.
                out->push_back({SystemEvent::kCharacter, static_cast<unsigned char>(byte)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int32_t button = 0;
            // Buttons that ButtonFromSdl rejects are dropped for both press and release, so
            // presses and releases stay paired.
            if (ButtonFromSdl(event.button.button, &button)) {
                out->push_back({event.type == SDL_MOUSEBUTTONDOWN ? SystemEvent::kButtonDown
                                                                  : SystemEvent::kButtonUp,
                                button});
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace platform
