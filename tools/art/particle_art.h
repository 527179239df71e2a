#pragma once

#include <string>

namespace art {

// White 32 x 32 particle pictures under <out>/gfx/particles/, tinted by the
// particle systems that draw them: a soft glow and a four-pointed glint.
bool WriteParticles(const std::string& out);

}  // namespace art
