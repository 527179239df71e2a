/*
 * Starts a real GL device on a GlTestWindow and stops it again. StartGlDevice returns a failure
 * that names the step that failed, and StopGlDevice takes the pieces down in reverse order.
 */
#include "render/gl_test_device.h"

#include <SDL.h>

#include "platform/platform.h"
#include "render/gl_test_window.h"

namespace rendertest {

::testing::AssertionResult StartGlDevice(std::unique_ptr<render::RenderGL>& device) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return ::testing::AssertionFailure() << "no video: " << SDL_GetError();
    }
    // Any platform left from an earlier test is destroyed before the window is installed.
    platform::Platform::Destroy();
    auto* window = new GlTestWindow();
    platform::Platform::Instance()->SetImplementation(window);  // owns it from here
    // The window is checked only after it is installed, so a failed window is still destroyed with
    // the platform.
    if (window->GetWindow() == nullptr) {
        return ::testing::AssertionFailure() << "no window: " << SDL_GetError();
    }
    device = std::make_unique<render::RenderGL>();
    if (!device->Init(800, 600, 32, false)) {
        return ::testing::AssertionFailure() << "the GL device did not start";
    }
    device->SetOrtho(800.0f, 600.0f);
    return ::testing::AssertionSuccess();
}

// The device goes first, then the platform with its window, then SDL, so nothing outlives what it
// draws into.
void StopGlDevice(std::unique_ptr<render::RenderGL>& device) {
    device.reset();
    platform::Platform::Destroy();
    SDL_Quit();
}

}  // namespace rendertest
