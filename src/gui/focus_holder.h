#pragma once

namespace gui {

class Window;

// A window class that can hold the keyboard focus (the edit box) derives
// from this as well, so that scripts can give the focus to it and to no
// other window.
class FocusHolder {
public:
    virtual ~FocusHolder() = default;
};

bool CanHoldFocus(const Window& window);

}  // namespace gui
