#pragma once

#include <string>

namespace art {

// White particle pictures under <out>/gfx/particles/, tinted by the effects
// that draw them: a soft 32 x 32 glow and four-pointed glint, and a 128 x 128
// glow for flashes stretched over many cells.
bool WriteParticles(const std::string& out);

}  // namespace art
