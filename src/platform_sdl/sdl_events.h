#pragma once

#include <SDL.h>

#include <deque>

#include "platform/system_event.h"

namespace platform {

// Appends what one SDL event means to the run loop, in the order the system's
// own messages would come: nothing, one event, or several (a text with more
// than one character, or a key that also types a control character).
void TranslateSdlEvent(const SDL_Event& event, std::deque<SystemEvent>* out);

}  // namespace platform
