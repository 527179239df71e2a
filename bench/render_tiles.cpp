// How many 32 x 32 tiles from one texture page the GL device draws in a
// 10 ms frame, against SDL's own renderer drawing the same quads with
// SDL_RenderGeometry on the same driver, both on a private X server.

#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/platform.h"
#include "render/bitmap.h"
#include "render/gl_test_window.h"
#include "render/itexture.h"
#include "render/render_gl.h"
#include "support/xvfb_display.h"

namespace {

constexpr int kImages = 16;
constexpr int kTile = 32;
constexpr double kFrameMs = 10.0;

struct Placement {
    float x, y;
    int image;
};

std::vector<Placement> RandomPlacements(size_t count) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> x(0.0f, 800.0f - kTile);
    std::uniform_real_distribution<float> y(0.0f, 600.0f - kTile);
    std::uniform_int_distribution<int> image(0, kImages - 1);
    std::vector<Placement> placements(count);
    for (Placement& p : placements) {
        p = {x(random), y(random), image(random)};
    }
    return placements;
}

math::Color ImageColour(int i) {
    return math::Color(0.2f + 0.05f * i, 1.0f - 0.05f * i, 0.5f, 0.9f);
}

// The most tiles whose frame, finished by the driver, takes at most kFrameMs.
int TilesInAFrame(const std::function<double(int)>& frame_ms) {
    auto measure = [&](int n) {
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            best = std::min(best, frame_ms(n));
        }
        return best;
    };
    int low = 0;
    int high = 64;
    while (measure(high) <= kFrameMs) {
        low = high;
        high *= 2;
    }
    while (high - low > std::max(16, low / 100)) {
        const int middle = (low + high) / 2;
        (measure(middle) <= kFrameMs ? low : high) = middle;
    }
    return low;
}

double Elapsed(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

int g_device_tiles = 0;

void BM_DeviceTiles(benchmark::State& state) {
    testsupport::XvfbDisplay display;
    if (!display.IsRunning() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no X server");
        return;
    }
    auto* window = new rendertest::GlTestWindow();
    platform::Platform::Instance()->SetImplementation(window);
    {
        render::RenderGL device;
        device.Init(800, 600, 32, false);
        device.SetOrtho(800.0f, 600.0f);
        std::vector<std::unique_ptr<render::ITexture>> images;
        for (int i = 0; i < kImages; ++i) {
            render::Bitmap bitmap(kTile + 2, kTile + 2);
            bitmap.Fill(ImageColour(i));
            images.emplace_back(device.AllocateTexture(bitmap));
        }
        const std::vector<Placement> placements = RandomPlacements(1 << 20);
        auto frame = [&](int n) {
            device.BeginScene();
            device.Clear();
            glFinish();
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < n; ++i) {
                const Placement& p = placements[static_cast<size_t>(i)];
                device.DrawTexturedRect(math::Rect(p.x, p.y, p.x + kTile, p.y + kTile),
                                        math::Color(1, 1, 1, 1), images[p.image].get(),
                                        math::Rect::Unit);
            }
            device.FlushDraws();
            glFinish();
            const double ms = Elapsed(start);
            device.EndScene();
            return ms;
        };
        for (auto _ : state) {
            g_device_tiles = TilesInAFrame(frame);
        }
        state.counters["tiles_in_10ms"] = g_device_tiles;
        images.clear();
    }
    platform::Platform::Destroy();
    SDL_Quit();
}
BENCHMARK(BM_DeviceTiles)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SdlRenderGeometryTiles(benchmark::State& state) {
    testsupport::XvfbDisplay display;
    if (!display.IsRunning() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no X server");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("sdl tiles", 0, 0, 800, 600, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // One page holding every image side by side, as the device packs them.
    const int page_side = 1024;
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, page_side, page_side);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> texels(static_cast<size_t>(kTile) * kTile);
    for (int i = 0; i < kImages; ++i) {
        const math::Color c = ImageColour(i);
        const uint32_t packed = uint32_t(c.a * 255) << 24 | uint32_t(c.r * 255) << 16 |
                                uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255);
        std::fill(texels.begin(), texels.end(), packed);
        const SDL_Rect at{i * (kTile + 2) + 1, 1, kTile, kTile};
        SDL_UpdateTexture(page, &at, texels.data(), kTile * 4);
    }
    const std::vector<Placement> placements = RandomPlacements(1 << 20);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    auto frame = [&](int n) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            const Placement& p = placements[static_cast<size_t>(i)];
            const float u0 = (p.image * (kTile + 2) + 1) / float(page_side);
            const float u1 = u0 + kTile / float(page_side);
            const float v0 = 1.0f / page_side;
            const float v1 = v0 + kTile / float(page_side);
            const SDL_Color white{255, 255, 255, 255};
            const SDL_Vertex quad[4] = {{{p.x, p.y}, white, {u0, v0}},
                                        {{p.x + kTile, p.y}, white, {u1, v0}},
                                        {{p.x + kTile, p.y + kTile}, white, {u1, v1}},
                                        {{p.x, p.y + kTile}, white, {u0, v1}}};
            SDL_RenderGeometry(renderer, page, quad, 4, indices, 6);
        }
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
    if (tiles > 0) {
        state.counters["device_over_sdl"] = static_cast<double>(g_device_tiles) / tiles;
    }
    SDL_DestroyTexture(page);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_SdlRenderGeometryTiles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
