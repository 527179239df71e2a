#pragma once

#include <string>

namespace art {

// The widgets' pictures under <out>/gfx/gui/: buttons in their four looks,
// round pause and close buttons, dialog panels, a full-screen panel, an edit
// box, slider, check box, progress bar and list box parts, a label plaque,
// the play screen's side panel and the level map's preview frame.
bool WriteWidgetImages(const std::string& out);

}  // namespace art
