// How many tiles from one texture page the GL device draws in a 10 ms
// frame, against SDL's own renderer at its best (batching on) drawing the
// same quads with SDL_RenderGeometry on the same driver, both on a private X
// server. 32 x 32 tiles weigh filling; 2 x 2 ones weigh submitting.

#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "harness/gl_bench.h"
#include "render/bitmap.h"
#include "render/itexture.h"
#include "render/render_gl.h"
#include "support/xvfb_display.h"

namespace {

// Sixteen solid-coloured images; with i at most 15, ImageColour stays inside 0..1 (red 0.2 to
// 0.95, green 1.0 to 0.25).
constexpr int kImages = 16;
constexpr double kFrameMs = 10.0;
// More tiles than either renderer draws in a frame.
constexpr size_t kPlacements = size_t{1} << 21;

// One tile's top-left corner in the 800 x 600 window and the index of its image.
struct Placement {
    float x, y;
    int image;
};

// The fixed seed gives both benchmarks the same placements for the same tile side, so they draw
// identical quads. The ranges stop at 800 - tile and 600 - tile, so every tile lies wholly inside
// the window.
std::vector<Placement> RandomPlacements(size_t count, int tile) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> x(0.0f, 800.0f - tile);
    std::uniform_real_distribution<float> y(0.0f, 600.0f - tile);
    std::uniform_int_distribution<int> image(0, kImages - 1);
    std::vector<Placement> placements(count);
    for (Placement& p : placements) {
        p = {x(random), y(random), image(random)};
    }
    return placements;
}

// Alpha 0.9 makes every tile blend with what lies under it.
math::Color ImageColour(int i) {
    return math::Color(0.2f + 0.05f * i, 1.0f - 0.05f * i, 0.5f, 0.9f);
}

// The most tiles whose frame, finished by the driver, takes at most kFrameMs.
int TilesInAFrame(const std::function<double(int)>& frame_ms) {
    // Takes the best of three frames, so one slow frame does not shrink the count.
    auto measure = [&](int n) {
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            best = std::min(best, frame_ms(n));
        }
        return best;
    };
    // The doubling that follows stops at kPlacements (2^21), because no more placements exist to
    // draw.
    const int most = static_cast<int>(kPlacements);
    int low = 0;
    int high = 64;
    // Doubles from 64 until a frame goes over budget, so low always fits and high does not. If
    // even 64 tiles overrun, low stays 0 and the bisection searches 0..64.
    while (measure(high) <= kFrameMs) {
        low = high;
        if (high == most) {
            return most;  // at least this many
        }
        high = std::min(high * 2, most);
    }
    // Bisects until the gap is at most 16 tiles or 1% of low. With low at 10,000 the search stops
    // once the gap is 100 or less, and it returns low, a count that was seen to fit.
    while (high - low > std::max(16, low / 100)) {
        const int middle = (low + high) / 2;
        (measure(middle) <= kFrameMs ? low : high) = middle;
    }
    return low;
}

// Milliseconds from since to now, by the monotonic steady clock.
double Elapsed(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// Tiles the device drew in a frame, by tile side, for the comparison.
std::map<int, int> g_device_tiles;

// state.range(0) is the tile side in pixels.
void BM_DeviceTiles(benchmark::State& state) {
    const int tile = static_cast<int>(state.range(0));
    benchsupport::GlBench gl;
    if (!gl.IsReady()) {
        state.SkipWithError(gl.Error().c_str());
        return;
    }
    render::RenderGL& device = gl.Device();
    std::vector<std::unique_ptr<render::ITexture>> images;
    for (int i = 0; i < kImages; ++i) {
        // Each bitmap has a one-texel border around the tile, matching the layout of the SDL page.
        render::Bitmap bitmap(tile + 2, tile + 2);
        bitmap.Fill(ImageColour(i));
        images.emplace_back(device.AllocateTexture(bitmap));
    }
    const std::vector<Placement> placements = RandomPlacements(kPlacements, tile);
    auto frame = [&](int n) {
        // The lambda scales TimedFrame's result by 1000 so it compares with kFrameMs in
        // milliseconds.
        return 1000.0 * gl.TimedFrame([&] {
            for (int i = 0; i < n; ++i) {
                const Placement& p = placements[static_cast<size_t>(i)];
                device.DrawTexturedRect(math::Rect(p.x, p.y, p.x + tile, p.y + tile),
                                        math::Color(1, 1, 1, 1), images[p.image].get(),
                                        math::Rect::Unit);
            }
        });
    };
    for (auto _ : state) {
        // The count is stored by tile side for BM_SdlRenderGeometryTiles, which is registered
        // after this benchmark. If it did not run, that lookup yields 0.
        g_device_tiles[tile] = TilesInAFrame(frame);
    }
    state.counters["tiles_in_10ms"] = g_device_tiles[tile];
}
BENCHMARK(BM_DeviceTiles)->Arg(32)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SdlRenderGeometryTiles(benchmark::State& state) {
    const int tile = static_cast<int>(state.range(0));
    testsupport::XvfbDisplay display;
    if (!display.IsRunning() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no X server");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver turns SDL's batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("sdl tiles", 0, 0, 800, 600, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // One page holding every image side by side, as the device packs them.
    const int page_side = 1024;
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, page_side, page_side);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> texels(static_cast<size_t>(tile) * tile);
    for (int i = 0; i < kImages; ++i) {
        const math::Color c = ImageColour(i);
        // Packs in ARGB8888 order to match the texture format. For example, alpha 0.9 becomes 229
        // after truncation.
        const uint32_t packed = uint32_t(c.a * 255) << 24 | uint32_t(c.r * 255) << 16 |
                                uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255);
        std::fill(texels.begin(), texels.end(), packed);
        const SDL_Rect at{i * (tile + 2) + 1, 1, tile, tile};
        // The pitch is tile * 4 bytes, because each row of texels is packed with no padding.
        SDL_UpdateTexture(page, &at, texels.data(), tile * 4);
    }
    const std::vector<Placement> placements = RandomPlacements(kPlacements, tile);
    // Two triangles, 0-1-2 and 0-2-3, cover the four corners of each quad.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    auto frame = [&](int n) {
        // Clears, flushes and finishes before starting the clock, so the clear's cost falls
        // outside the timing.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            const Placement& p = placements[static_cast<size_t>(i)];
            // For image 3 with 32-pixel tiles, u0 = (3 * 34 + 1) / 1024 = 103/1024 and u1 =
            // 135/1024. v0 is 1/1024 because every image sits in row 1.
            const float u0 = (p.image * (tile + 2) + 1) / float(page_side);
            const float u1 = u0 + tile / float(page_side);
            const float v0 = 1.0f / page_side;
            const float v1 = v0 + tile / float(page_side);
            const SDL_Color white{255, 255, 255, 255};
            const SDL_Vertex quad[4] = {{{p.x, p.y}, white, {u0, v0}},
                                        {{p.x + tile, p.y}, white, {u1, v0}},
                                        {{p.x + tile, p.y + tile}, white, {u1, v1}},
                                        {{p.x, p.y + tile}, white, {u0, v1}}};
            SDL_RenderGeometry(renderer, page, quad, 4, indices, 6);
        }
        // Flushing the batch and waiting for the driver inside the timing counts the GPU's work.
        // Presenting comes after the clock stops.
        SDL_RenderFlush(renderer);
        glFinish();
        const double ms = Elapsed(start);
        SDL_RenderPresent(renderer);
        return ms;
    };
    int tiles = 0;
    for (auto _ : state) {
        tiles = TilesInAFrame(frame);
    }
    state.counters["tiles_in_10ms"] = tiles;
    // Skips the ratio when not even one tile fit, which avoids dividing by zero.
    if (tiles > 0) {
        state.counters["device_over_sdl"] = static_cast<double>(g_device_tiles[tile]) / tiles;
    }
    SDL_DestroyTexture(page);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_SdlRenderGeometryTiles)->Arg(32)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
