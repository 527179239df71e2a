// The application on a private X server with the GL device and the shipped
// data: the time from a fresh process to the first presented frame of the
// splash screen, and a switch from the main menu to the play screen behind
// the loading screen with a preload list of every ball, board picture,
// effect, sprite and sound. The screens are the stand-ins of bench/game_data;
// the play screen among them holds the board window on its first level.
#include <benchmark/benchmark.h>
#include <time.h>

#include <optional>
#include <vector>

#include "harness/app_game.h"
#include "script/stack_base.h"
#include "support/working_folder.h"

namespace {

double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void ColdStartToFirstFrame(benchmark::State& state) {
    const benchsupport::GameFolder folder;
    if (!folder.IsReady()) {
        state.SkipWithError(folder.Error().c_str());
        return;
    }
    for (auto _ : state) {
        const double start = Milliseconds();
        const std::optional<std::vector<double>> elapsed =
            benchsupport::InFreshProcess([&]() -> std::vector<double> {
                testsupport::WorkingFolder working(folder.Dir().Path());
                benchsupport::Game game;
                game.App().Step();
                return {Milliseconds() - start};
            });
        if (!elapsed) {
            state.SkipWithError("the start-up did not finish");
            return;
        }
        state.SetIterationTime(elapsed->front() / 1e3);
    }
}
BENCHMARK(ColdStartToFirstFrame)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void SwitchFromTheMainMenuToThePlayScreen(benchmark::State& state) {
    const benchsupport::GameFolder folder;
    if (!folder.IsReady()) {
        state.SkipWithError(folder.Error().c_str());
        return;
    }
    testsupport::WorkingFolder working(folder.Dir().Path());
    benchsupport::Game game;
    for (auto _ : state) {
        state.PauseTiming();
        game.App().ShowMain();
        state.ResumeTiming();
        game.App().ShowGame();
    }
}
BENCHMARK(SwitchFromTheMainMenuToThePlayScreen)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    return benchsupport::RunBenchmarks(argc, argv);
}
