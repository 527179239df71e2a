#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "config/config.h"
#include "core/clock.h"
#include "core/ptr.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "lumo/board.h"
#include "lumo/level.h"
#include "math/random.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t kWidth = 22;
constexpr int32_t kHeight = 16;

// A full board of the game's size: every cell exists, the top row feeds new
// balls, and every cell starts with a ball. An 8 x 5 block of colour 1 sits
// at the bottom among a checker of colours 2 and 3; with `one_colour` every
// ball is colour 1.
core::ptr<lumo::Level> FullLevel(bool one_colour) {
    std::string cells, emitters, plates, balls;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            cells += '1';
            emitters += y == 0 ? '1' : '0';
            plates += '1';
            const bool in_block = x >= 7 && x < 15 && y >= kHeight - 5;
            balls += one_colour || in_block ? '1' : ((x + y) % 2 == 0 ? '2' : '3');
        }
    }
    core::ptr<lumo::Level> level(new lumo::Level());
    level->options.Set("colors", core::Value("4"));
    level->options.Set("time_limit", core::Value("600"));
    level->options.Set("map", core::Value(cells + ";" + emitters + ";" + plates + ";" + balls));
    return level;
}

// The game clock only runs forward (a smaller tick reads as a wrap), so
// every benchmark run continues the one timeline.
class Timeline {
public:
    static Timeline& Shared() {
        static Timeline timeline;
        return timeline;
    }

    uint32_t Advance(uint32_t milliseconds) {
        now_ += milliseconds;
        ticks_.Set(now_);
        core::Clock::Instance()->Update();
        return now_;
    }

private:
    uint32_t now_ = 1000;
    testsupport::ScriptedTicks ticks_{now_};
};

// The game's effect files come from the repository; the settings, which are
// written back when the process ends, go to a folder of their own.
void UseGameDataAndPrivateSettings() {
    static bool done = false;
    if (done) {
        return;
    }
    static testsupport::TempDir settings;
    core::Config::SetPath(settings.File("config.cfg"));
    io::Loader::Instance()->ClearSources();
    io::Loader::Instance()->AddSource(
        core::ptr<io::Loader::Source>(new io::FileSystemSource(QUILL_SOURCE_DIR "/")));
    done = true;
}

std::unique_ptr<lumo::Board> NewBoard(bool one_colour) {
    UseGameDataAndPrivateSettings();
    auto board = std::make_unique<lumo::Board>(kWidth, kHeight);
    board->cell_width = 10.0f;
    board->cell_height = 10.0f;
    board->factory.cell_size = math::Vector2(10.0f, 10.0f);
    board->SetLevel(FullLevel(one_colour));
    return board;
}

// The play screen takes every ball that entered the board; without it the
// list would only grow.
void DrainAppearedBalls(lumo::Board& board) {
    while (board.PopAppearedBall()) {
    }
}

// The fall step right after a click took the 40-ball block: the placeholders
// expire, 40 columns of balls start falling and the emitters refill. With
// effects, the same update also runs the 40 removal effects the click started
// from the game's effect files; a quiet board shows the board's own share.
void BM_FallStepAfterGroupRemoval(benchmark::State& state) {
    Timeline& timeline = Timeline::Shared();
    math::Random::Instance()->Seed(3);
    auto board = NewBoard(false);
    board->quiet = state.range(0) == 0;
    for (auto _ : state) {
        DrainAppearedBalls(*board);
        board->Reset();
        timeline.Advance(10);
        board->Update();
        board->OnClick(math::Vector2(75.0f, 155.0f));
        timeline.Advance(60);
        const auto begin = std::chrono::steady_clock::now();
        board->Update();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}
// Each iteration also resets the board and clicks, which play the real
// effect files and take milliseconds, so the count is fixed rather than
// grown until the short timed part adds up.
BENCHMARK(BM_FallStepAfterGroupRemoval)
    ->ArgName("effects")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// The hover preview over a board of one colour: the whole board is one group.
void BM_UpdateHoverOneColour(benchmark::State& state) {
    Timeline::Shared();  // the board reads the scripted clock
    auto board = NewBoard(true);
    board->SetMousePosition(math::Vector2(115.0f, 85.0f));
    for (auto _ : state) {
        board->UpdateHover();
    }
}
BENCHMARK(BM_UpdateHoverOneColour)->Unit(benchmark::kMicrosecond);

// A colour wave from the top-left corner over a board of one colour: every
// fall step from its start to its last ring removes a ring of balls. The time
// is per fall step.
void BM_ColourWaveFallStep(benchmark::State& state) {
    Timeline& timeline = Timeline::Shared();
    auto board = NewBoard(true);
    int64_t steps = 0;
    for (auto _ : state) {
        DrainAppearedBalls(*board);
        board->Reset();
        board->RemoveColor(0, 0);
        int64_t wave_steps = 0;
        const auto begin = std::chrono::steady_clock::now();
        while (!board->waves.empty()) {
            timeline.Advance(60);
            board->Update();
            ++wave_steps;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count() /
                               static_cast<double>(wave_steps));
        steps = wave_steps;
    }
    state.counters["fall_steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_ColourWaveFallStep)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
