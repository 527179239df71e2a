#pragma once

#include <gtest/gtest.h>

#include <memory>

namespace render {
class RenderGL;
}

namespace rendertest {

// Starts SDL's video on the current display, installs a GlTestWindow in the
// platform front end and makes an 800 x 600 GL device on it, with the
// logical screen of the same size. On failure, says which step failed.
::testing::AssertionResult StartGlDevice(std::unique_ptr<render::RenderGL>* device);
// Lets go of the device, the window and SDL's video.
void StopGlDevice(std::unique_ptr<render::RenderGL>* device);

}  // namespace rendertest
