#pragma once

#include <string>

namespace art {

// Full-screen backgrounds (800 x 600) with their 160 x 120 miniatures under
// <out>/gfx/backgrounds/, and the 32 x 32 mouse cursor under <out>/gfx/mouse/.
bool WriteBackgrounds(const std::string& out);
bool WriteCursor(const std::string& out);
// The window icon, written to that file.
bool WriteIcon(const std::string& file);

}  // namespace art
