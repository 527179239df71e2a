// One frame of the level view over a board of the play screen's size, with
// the game's own pictures, ball sprites and effect files, on the recording
// device with vertex buffers in client memory. The time is the view's Update
// (which makes the tile layers anew) and Draw: the tile layers, the balls
// and their sprites, and the removal effects of a click, which a fresh click
// keeps running.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "audio/sample_cache.h"
#include "config/config.h"
#include "core/clock.h"
#include "effects/effect_factory.h"
#include "harness/buffering_recorder.h"
#include "lumo/board.h"
#include "lumo/level.h"
#include "lumo/level_view.h"
#include "math/random.h"
#include "render/font_manager.h"
#include "render/render.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t kWidth = 22;
constexpr int32_t kHeight = 16;

// Every cell but the four corners and a hole of 2 x 2 in the middle, plates
// of one to three in stripes, four colours, balls everywhere and an 8 x 5
// block of colour 1 at the bottom to click.
core::ptr<lumo::Level> CarvedLevel() {
    std::string cells, emitters, plates, balls;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            const bool corner = (x == 0 || x == kWidth - 1) && (y == 0 || y == kHeight - 1);
            const bool hole = (x == 10 || x == 11) && (y == 5 || y == 6);
            cells += corner || hole ? '0' : '1';
            emitters += y == 0 ? '1' : '0';
            plates += static_cast<char>('0' + (x + y) % 4);
            const bool in_block = x >= 7 && x < 15 && y >= kHeight - 5;
            balls += in_block ? '1' : ((x + y) % 2 == 0 ? '2' : '3');
        }
    }
    core::ptr<lumo::Level> level(new lumo::Level());
    level->options.Set("colors", core::Value("4"));
    level->options.Set("time_limit", core::Value("600"));
    level->options.Set("map", core::Value(cells + ";" + emitters + ";" + plates + ";" + balls));
    return level;
}

void LevelViewFrame(benchmark::State& state) {
    // The board's settings are written back when the process ends: into a
    // folder of their own, not into the source folder this runs in.
    static testsupport::TempDir settings;
    core::Config::SetPath(settings.File("config.cfg"));
    if (chdir(QUILL_SOURCE_DIR) != 0) {
        state.SkipWithError("no source folder");
        return;
    }
    benchsupport::BufferingRecorder device;
    render::Render::Instance()->SetImplementation(&device);
    audio::SampleCache::Instance()->SetFolder("data/sfx/");
    render::FontManager::Instance()->SetFolder("data/fonts/");
    effects::RegisterEffects();
    // The game clock only runs forward, so every run goes on from the last.
    static uint32_t now = 1000;
    testsupport::ScriptedTicks ticks(now);
    core::Clock::Instance()->Update();
    math::Random::Instance()->Seed(3);
    {
        lumo::Board board(kWidth, kHeight);
        board.cell_width = 30.0f;
        board.cell_height = 30.0f;
        lumo::LevelView view(math::Rect(0.0f, 0.0f, 660.0f, 480.0f), &board, false);
        board.SetLevel(CarvedLevel());
        int64_t frame = 0;
        size_t effects_drawn = 0;
        double update_seconds = 0.0;
        for (auto _ : state) {
            if (frame % 100 == 0) {
                while (board.PopAppearedBall()) {
                }
                board.Reset();
                board.OnClick(math::Vector2(345.0f, 435.0f));
            }
            now += 10;
            ticks.Set(now);
            core::Clock::Instance()->Update();
            board.Update();
            device.calls.clear();
            const auto begin = std::chrono::steady_clock::now();
            view.Update();
            const auto updated = std::chrono::steady_clock::now();
            view.Draw();
            const auto end = std::chrono::steady_clock::now();
            update_seconds += std::chrono::duration<double>(updated - begin).count();
            state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
            effects_drawn += board.effects.Count();
            ++frame;
        }
        state.counters["update_us"] = update_seconds * 1e6 / static_cast<double>(frame);
        state.counters["effects_per_frame"] =
            static_cast<double>(effects_drawn) / static_cast<double>(frame);
    }
    render::Render::Instance()->SetImplementation(nullptr);
}
BENCHMARK(LevelViewFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
