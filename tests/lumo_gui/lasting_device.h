#pragma once

#include "support/fake_texture_render.h"

namespace lumoguitest {

// The device that process-wide templates (the puzzle's effects and borders,
// the board's) are loaded on. It outlives every test, so the copies that
// play in any later test still draw on a live device; what the effect
// layer draws is read from its calls.
testsupport::FakeTextureRender& LastingDevice();

}  // namespace lumoguitest
