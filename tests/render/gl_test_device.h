#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "render/render_gl.h"

namespace rendertest {

// Starts SDL's video, an 800 x 600 GlTestWindow installed as the platform,
// and a GL device on it with an 800 x 600 projection, for tests that read
// back what the device drew on a private X server. The failure names the
// step that failed.
::testing::AssertionResult StartGlDevice(std::unique_ptr<render::RenderGL>& device);
// Ends the device, the window and SDL's video.
void StopGlDevice(std::unique_ptr<render::RenderGL>& device);

}  // namespace rendertest
