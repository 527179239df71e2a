#pragma once

#include <string>

namespace art {

// Under <out>/gfx/gui/: the "Quillmere" logo lettered from the system's
// DejaVu Sans Bold, the splash picture and the main menu's background; and
// the window icon <out>/gfx/qm.png.
bool WriteTitleImages(const std::string& out);

}  // namespace art
