/*
 * Sets up an 800 x 600 GL device through SDL on a private X server, storing in error_ the first
 * step that failed, and times one draw with GPU work completed on both sides.
 */
#include "harness/gl_bench.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>

#include "platform/platform.h"
#include "render/gl_test_window.h"

namespace benchsupport {

GlBench::GlBench() {
    if (!display_.IsRunning()) {
        error_ = "no X server: " + display_.Error();
        return;
    }
    // video_ is set only after SDL_Init succeeds, so the destructor quits SDL only in that case.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no video: ") + SDL_GetError();
        return;
    }
    video_ = true;
    platform::Platform::Instance()->SetImplementation(new rendertest::GlTestWindow());
    device_ = std::make_unique<render::RenderGL>();
    if (!device_->Init(800, 600, 32, false)) {
        error_ = "no GL device";
        return;
    }
    device_->SetOrtho(800.0f, 600.0f);
    ready_ = true;
}

GlBench::~GlBench() {
    // The device is released before the platform and SDL it depends on.
    device_.reset();
    if (video_) {
        platform::Platform::Destroy();
        SDL_Quit();
    }
}

double GlBench::TimedFrame(const std::function<void()>& draw) {
    device_->BeginScene();
    device_->Clear();
    device_->FlushDraws();  // the clear waits for a first draw; it is done here
    // Waiting here keeps the clear and any earlier GPU work out of the measured time.
    glFinish();
    const auto begin = std::chrono::steady_clock::now();
    draw();
    device_->FlushDraws();
    // Flushing and then finishing makes the measured seconds include the driver's execution of the
    // draw, not just its submission.
    glFinish();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    device_->EndScene();
    return seconds;
}

}  // namespace benchsupport
