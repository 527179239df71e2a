#pragma once

#include <string>

#include "gui/button.h"

namespace gui {

// The image button under the tag "progress_button", which keeps still
// whatever its screen does: its update does nothing at all, so it runs no
// "on_update", follows no state switch and updates no child.
class ProgressButton : public Button {
public:
    using Button::Button;
    static void Register();

    void Update() override {}

protected:
    // Clears the alpha modulation the picture was drawn with: the caption
    // takes the window's colour modulation and no alpha of its own.
    void EndSteadyImage() override;
};

}  // namespace gui
