#pragma once

#include "math/vector2.h"

namespace gui {

class Window;

// Where (0, 0) of the window's parent lies on the screen: the places of its
// ancestors in the root window's live tree added up. (0, 0) for a window
// outside that tree. What plays on the effect layer, which draws in screen
// coordinates, goes to a window's place plus this.
math::Vector2 ParentOriginOnScreen(const Window& window);

}  // namespace gui
