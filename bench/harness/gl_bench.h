#pragma once

#include <functional>
#include <memory>
#include <string>

#include "render/render_gl.h"
#include "support/xvfb_display.h"

namespace benchsupport {

// A private X server, SDL's video, the render tests' 800 x 600 GL window as
// the platform and a GL device on it with an 800 x 600 projection; all of it
// taken down again, device first, when the object goes.
class GlBench {
public:
    GlBench();
    ~GlBench();
    GlBench(const GlBench&) = delete;
    GlBench& operator=(const GlBench&) = delete;

    bool IsReady() const { return ready_; }
    // What did not start, for the benchmark's skip message.
    const std::string& Error() const { return error_; }
    render::RenderGL& Device() { return *device_; }

    // One frame in seconds: the scene's clear stays outside the measured
    // time, the driver's work on what `draw` sends is finished inside it.
    double TimedFrame(const std::function<void()>& draw);

private:
    testsupport::XvfbDisplay display_;
    bool video_ = false;
    std::unique_ptr<render::RenderGL> device_;
    bool ready_ = false;
    std::string error_;
};

}  // namespace benchsupport
