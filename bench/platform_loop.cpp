// The real run loop on a private X server: an application showing empty
// frames for three seconds under the game's active and inactive frame-rate
// limit. Reports the rate it kept, whether that is within 3% of the limit,
// and the process CPU time one empty frame costs.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/frame_counter.h"
#include "platform/platform.h"
#include "platform_sdl/platform_sdl.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "support/xvfb_display.h"

namespace {

constexpr double kRunSeconds = 3.0;
constexpr double kTolerance = 0.03;

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Opens the window and shows empty frames held at one of the game's two
// limits whatever the window's focus does, and stops once it has shown frames
// for the run time. Frames are timed from the end of the first step, so that
// opening the window and the first frame's set-up stay out of the figures.
class TimedFrames : public platform::Application {
public:
    explicit TimedFrames(bool active) : active_(active) {}

    void StartUp() override {
        GetPlatform()->Init(800, 600, 32, false, "Quillmere");
        HoldLimit();
    }

    void Step() override {
        render::IRender* device = render::Render::Instance()->GetImplementation();
        device->BeginScene();
        if (device->IsInScene()) {
            device->Clear();
            device->EndScene();
        }
        frame_counter_.Tick();
        const double now = Seconds(CLOCK_MONOTONIC);
        if (frames_ < 0) {
            start_ = now;
            cpu_start_ = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        }
        ++frames_;
        end_ = now;
        if (end_ - start_ >= kRunSeconds) {
            cpu_end_ = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            Stop();
        }
    }

    void OnActivate() override { HoldLimit(); }
    void OnDeactivate() override { HoldLimit(); }

    // Frames shown after the first one.
    int64_t Frames() const { return frames_; }
    double WallSeconds() const { return end_ - start_; }
    double CpuSeconds() const { return cpu_end_ - cpu_start_; }

private:
    void HoldLimit() { frame_counter_.SetMinInterval(active_ ? 1000 / 100 : 1000 / 15); }

    bool active_;
    platform::FrameCounter frame_counter_;
    int64_t frames_ = -1;
    double start_ = 0.0;
    double end_ = 0.0;
    double cpu_start_ = 0.0;
    double cpu_end_ = 0.0;
};

// state.range(0): the limit in frames per second that the application's mode
// stands for; state.range(1): 1 for the active mode, 0 for the inactive one.
void EmptyFramesAtTheLimit(benchmark::State& state) {
    const double limit = static_cast<double>(state.range(0));
    const bool active = state.range(1) != 0;
    testsupport::XvfbDisplay display;
    if (!display.IsRunning()) {
        state.SkipWithError(display.Error().c_str());
        return;
    }
    for (auto _ : state) {
        auto device = std::make_unique<render::RenderGL>();
        render::Render::Instance()->SetImplementation(device.get());
        platform::Platform::Instance()->SetImplementation(new platform::PlatformSDL);
        // Made after the platform: an application keeps the one installed then.
        TimedFrames application(active);
        platform::Platform::Instance()->Run(&application);
        // The device goes before the window it draws on.
        render::Render::Instance()->SetImplementation(nullptr);
        device.reset();
        platform::Platform::Destroy();

        const double fps = static_cast<double>(application.Frames()) / application.WallSeconds();
        const bool within = std::fabs(fps - limit) <= limit * kTolerance;
        const double cpu_us =
            application.CpuSeconds() * 1e6 / static_cast<double>(application.Frames());
        state.SetIterationTime(application.WallSeconds());
        state.counters["fps"] = fps;
        state.counters["within_3pct"] = within ? 1 : 0;
        state.counters["cpu_us_per_frame"] = cpu_us;
        state.counters["frames"] = static_cast<double>(application.Frames());
        char label[96];
        std::snprintf(label, sizeof(label), "limit %.0f: %.2f fps, %s 3%%", limit, fps,
                      within ? "within" : "NOT within");
        state.SetLabel(label);
    }
}
BENCHMARK(EmptyFramesAtTheLimit)
    ->ArgNames({"limit", "active"})
    ->Args({100, 1})
    ->Args({15, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
