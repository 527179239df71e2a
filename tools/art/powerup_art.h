#pragma once

#include <string>

namespace art {

// The power-up buttons' pictures under <out>/gfx/gui/powerups/, 56 x 56:
// for each of the eight power-ups a charged face (<name>_front.png) and an
// empty one (<name>_back.png) for the charge to sweep over, and the rings
// shared by all of them: ready, under the pointer, pressed, and the empty
// and locked slots; and the faces again at 44 x 44 under powerups/small/ for
// the shop's rows.
bool WritePowerupImages(const std::string& out);

}  // namespace art
