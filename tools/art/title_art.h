#pragma once

#include <string>

namespace art {

// Under <out>/gfx/gui/: the "Quillmere" logo lettered from the system's
// DejaVu Sans Bold, the splash picture and the main menu's background.
bool WriteTitleImages(const std::string& out);

// The window icon, a teal ball with a cream Q, into the given file.
bool WriteIcon(const std::string& path);

}  // namespace art
