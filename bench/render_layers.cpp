// A frame of the main menu's kind on the GL device under a private X server:
// an opaque full-screen picture, a logo and a panel with transparent parts,
// and a row of buttons, after the frame's clear. Paired rounds time it with
// the device's opaque shortcuts (no clear under the opaque background, which
// is copied onto the window, as are the longest opaque runs of rows of the
// pictures with holes) against the same frame without them, by the wall
// clock with the driver's work finished inside each frame.

#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "harness/gl_bench.h"
#include "harness/paired_rounds.h"
#include "render/bitmap.h"
#include "render/itexture.h"
#include "render/render_gl.h"

namespace {

// An image of that size in its transparent border; alpha 255 everywhere,
// or a transparent disc cut out of its middle.
render::Bitmap Picture(int width, int height, bool with_hole) {
    render::Bitmap bitmap(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2;
            const int dy = y - height / 2;
            const bool hole = with_hole && dx * dx + dy * dy < (height / 3) * (height / 3);
            const uint32_t alpha = hole ? 0u : 255u;
            bitmap.SetPixel(x + 1, y + 1,
                            alpha << 24 | static_cast<uint32_t>(x & 255) << 16 |
                                static_cast<uint32_t>(y & 255) << 8 | 0x40u);
        }
    }
    return bitmap;
}

double FrameMs(render::RenderGL& device, const std::function<void()>& draw) {
    device.BeginScene();
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    device.Clear();
    draw();
    device.FlushDraws();
    glFinish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    device.EndScene();
    return ms;
}

void BM_MenuLayersWithOpaqueShortcutsAgainstWithout(benchmark::State& state) {
    benchsupport::GlBench gl;
    if (!gl.IsReady()) {
        state.SkipWithError(gl.Error().c_str());
        return;
    }
    render::RenderGL& device = gl.Device();
    const std::unique_ptr<render::ITexture> background(
        device.AllocateTexture(Picture(800, 600, false)));
    const std::unique_ptr<render::ITexture> logo(device.AllocateTexture(Picture(600, 180, true)));
    const std::unique_ptr<render::ITexture> panel(device.AllocateTexture(Picture(500, 400, true)));
    const std::unique_ptr<render::ITexture> button(device.AllocateTexture(Picture(160, 40, true)));
    const math::Color white(1, 1, 1, 1);
    const auto draw = [&] {
        device.DrawTexturedRect(math::Rect(0, 0, 800, 600), white, background.get(),
                                math::Rect::Unit);
        device.DrawTexturedRect(math::Rect(100, 4, 700, 184), white, logo.get(), math::Rect::Unit);
        device.DrawTexturedRect(math::Rect(150, 190, 650, 590), white, panel.get(),
                                math::Rect::Unit);
        for (int i = 0; i < 5; ++i) {
            const float top = 220.0f + 60.0f * i;
            device.DrawTexturedRect(math::Rect(320, top, 480, top + 40), white, button.get(),
                                    math::Rect::Unit);
        }
    };
    // Milliseconds per frame.
    benchsupport::PairedRounds(
        state,
        [&] {
            device.SetOpaqueShortcuts(true);
            return FrameMs(device, draw);
        },
        [&] {
            device.SetOpaqueShortcuts(false);
            return FrameMs(device, draw);
        });
}
BENCHMARK(BM_MenuLayersWithOpaqueShortcutsAgainstWithout)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
