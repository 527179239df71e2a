// What the game's loads cost on the GL device under a private X server, with
// the shipped screens and preload lists, each figure paired in the same run
// with an anchor and printed as a ratio to it, so that a busy machine moves
// both alike:
// - the switch from the main menu to the play screen, against as many
//   presented loading frames alone as its list has lines, and against a bare
//   SDL2 + OpenGL window's cold start;
// - a cold start of the game to its first presented splash frame, exec
//   included, against the bare window presenting one frame, with the silent
//   audio driver and with the machine's own sound;
// - the process CPU time per wall time of the main menu and of the play
//   screen on a level (a new player's first hint up, and playing), each at
//   the 100 fps limit for 20 s, against the software driver's default
//   rasterizer threads, against the device without its opaque shortcuts and
//   against a bare SDL2 + OpenGL window presenting at the same limit.
// QUILL_BENCH_QUICK cuts the 20 s to 3 s.
#include <benchmark/benchmark.h>
#include <time.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gui/root_window.h"
#include "harness/app_game.h"
#include "harness/first_frame.h"
#include "harness/frames_at_the_limit.h"
#include "harness/spread.h"
#include "script/engine.h"
#include "script/stack_base.h"
#include "support/scoped_env.h"
#include "support/working_folder.h"

namespace {

constexpr int kPairs = 7;

// Lines of a shipped preload list, as the switch counts them.
size_t LinesOf(const std::string& list) {
    std::ifstream file(std::string(QUILL_SOURCE_DIR) + "/data/preload_" + list, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    size_t lines = 1;
    for (char c : text.str()) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

// Marks every hint of the play screen seen by the player, as for a player
// who has met them all: the board runs instead of waiting under a hint.
void MarkEveryHintSeen() {
    std::ifstream file(std::string(QUILL_SOURCE_DIR) + "/data/gui/game.xml", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::regex hint(R"(game_hint\('([a-z_]+)'\))");
    const std::string screen = text.str();
    for (std::sregex_iterator it(screen.begin(), screen.end(), hint), end; it != end; ++it) {
        script::Engine::Instance()->Eval("seluser_set_option('hint_seen_" + (*it)[1].str() +
                                         "', '1')");
    }
}

// The game started, a player made and the main menu shown, as a player gets there.
void ToTheMainMenu(benchsupport::Game& game) {
    game.App().Step();
    script::Engine::Instance()->Eval("user_add('player')");
    game.App().ShowMain();
}

std::vector<double> BareWindowColdStarts(int count) {
    std::vector<double> starts;
    for (int i = 0; i < count; ++i) {
        if (const auto bare = benchsupport::BareWindowColdStart()) {
            starts.push_back(bare->at_ms);
        }
    }
    return starts;
}

void SwitchFromTheMainMenuToThePlayScreen(benchmark::State& state) {
    const benchsupport::GameFolder folder(benchsupport::Screens::kShipped);
    if (!folder.IsReady()) {
        state.SkipWithError(folder.Error().c_str());
        return;
    }
    // The loading frames alone: a list of as many lines, each a document the
    // cache already holds.
    const size_t lines = LinesOf("game");
    std::string frames_list;
    for (size_t i = 0; i < lines; ++i) {
        frames_list += i == 0 ? "data/gui/load.xml" : "\ndata/gui/load.xml";
    }
    folder.Dir().Write("data/preload_frames_alone", frames_list);
    for (auto _ : state) {
        // Switch and frames alone in turn: kPairs of each.
        const auto figures = benchsupport::InFreshProcess([&] {
            testsupport::WorkingFolder working(folder.Dir().Path());
            benchsupport::Game game;
            ToTheMainMenu(game);
            std::vector<double> ms;
            for (int i = 0; i < kPairs; ++i) {
                double start = benchsupport::Seconds(CLOCK_MONOTONIC);
                game.App().ShowGame();
                ms.push_back((benchsupport::Seconds(CLOCK_MONOTONIC) - start) * 1e3);
                game.App().ShowMain();
                start = benchsupport::Seconds(CLOCK_MONOTONIC);
                game.App().PreloadResources("frames_alone", "data/gui/load.xml",
                                            "data/gui/load_nl.xml");
                gui::RootWindow::Instance()->PopScreens();
                ms.push_back((benchsupport::Seconds(CLOCK_MONOTONIC) - start) * 1e3);
                game.App().ShowMain();
            }
            return ms;
        });
        if (!figures || figures->size() != 2 * kPairs) {
            state.SkipWithError("the switches did not finish");
            return;
        }
        std::vector<double> switches;
        std::vector<double> frames;
        for (int i = 0; i < kPairs; ++i) {
            switches.push_back((*figures)[2 * i]);
            frames.push_back((*figures)[2 * i + 1]);
        }
        const std::vector<double> bare = BareWindowColdStarts(kPairs);
        benchsupport::ReportSpread(state, "switch_ms", switches);
        benchsupport::ReportSpread(state, "frames_alone_ms", frames);
        benchsupport::ReportSpread(state, "bare_start_ms", bare);
        benchsupport::ReportSpread(state, "switch_per_frames_alone",
                                   benchsupport::Ratios(switches, frames));
        benchsupport::ReportSpread(state, "switch_per_bare_start",
                                   benchsupport::Ratios(switches, bare));
        state.counters["loading_frames"] = static_cast<double>(lines);
    }
}
BENCHMARK(SwitchFromTheMainMenuToThePlayScreen)->Iterations(1)->Unit(benchmark::kSecond);

// Cold starts of the game and of the bare window in pairs.
void MeasureColdStarts(benchmark::State& state) {
    const benchsupport::GameFolder folder(benchsupport::Screens::kShipped);
    if (!folder.IsReady()) {
        state.SkipWithError(folder.Error().c_str());
        return;
    }
    for (auto _ : state) {
        std::vector<double> game;
        std::vector<double> bare;
        for (int i = 0; i < kPairs; ++i) {
            const auto started = benchsupport::ColdStartToFirstFrame(QUILL_GAME, folder.Dir().Path());
            const auto anchor = benchsupport::BareWindowColdStart();
            if (!started || !anchor) {
                state.SkipWithError("a start did not present a frame");
                return;
            }
            game.push_back(started->at_ms);
            bare.push_back(anchor->at_ms);
        }
        benchsupport::ReportSpread(state, "game_ms", game);
        benchsupport::ReportSpread(state, "bare_ms", bare);
        benchsupport::ReportSpread(state, "game_per_bare", benchsupport::Ratios(game, bare));
    }
}

// With SDL's silent audio driver, as every benchmark runs.
void ColdStartToTheFirstSplashFrame(benchmark::State& state) {
    MeasureColdStarts(state);
}
BENCHMARK(ColdStartToTheFirstSplashFrame)->Iterations(1)->Unit(benchmark::kSecond);

// With whatever sound the machine has, as a player starts it: looking for a
// sound server or a card that is not there takes time of its own.
void ColdStartToTheFirstSplashFrameWithTheMachinesSound(benchmark::State& state) {
    const testsupport::ScopedEnv machines_driver("SDL_AUDIODRIVER", nullptr);
    MeasureColdStarts(state);
}
BENCHMARK(ColdStartToTheFirstSplashFrameWithTheMachinesSound)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// What a software GL driver does unless told otherwise: a rasterizer thread
// per online CPU.
std::string DriverDefaultThreads() {
    return std::to_string(std::thread::hardware_concurrency());
}

// How a round starts the game.
struct Variant {
    // LP_NUM_THREADS; null: none, so the game picks.
    const char* threads;
    bool opaque_shortcuts;
};

// state.range(0): 0 the main menu; 1 the play screen on a new player's
// first level, its first hint up over the paused board; 2 the same level
// playing, for a player who has seen every hint. Each round runs the game as it starts by itself, which picks the
// software driver's rasterizer threads for the desktop; then with the
// driver's own default, as a player's LP_NUM_THREADS would set it; then
// without the device's opaque shortcuts (no copies, no skipped clear,
// everything blended), the same pixels drawn the long way; then the anchor,
// a bare SDL2 + OpenGL window presenting at the same limit.
void CpuAtTheFrameLimit(benchmark::State& state) {
    const benchsupport::GameFolder folder(benchsupport::Screens::kShipped);
    if (!folder.IsReady()) {
        state.SkipWithError(folder.Error().c_str());
        return;
    }
    const int64_t screen = state.range(0);
    const double seconds = benchsupport::QuickRun() ? 3.0 : 20.0;
    const int rounds = benchsupport::QuickRun() ? 1 : 3;
    const auto run = [&](const Variant& variant) {
        return benchsupport::InFreshProcess([&]() -> std::vector<double> {
            const testsupport::ScopedEnv driver_threads("LP_NUM_THREADS", variant.threads);
            testsupport::WorkingFolder working(folder.Dir().Path());
            benchsupport::Game game;
            game.Device().SetOpaqueShortcuts(variant.opaque_shortcuts);
            ToTheMainMenu(game);
            if (screen == 2) {
                MarkEveryHintSeen();
            }
            if (screen != 0) {
                game.App().ShowGame();
            }
            game.App().OnActivate();
            return benchsupport::FramesAtTheLimit([&] { game.App().Step(); }, seconds);
        });
    };
    const std::string driver_default = DriverDefaultThreads();
    const Variant variants[] = {
        {nullptr, true}, {driver_default.c_str(), true}, {nullptr, false}};
    // The three variants, then the anchor.
    const auto measure = [&](int v) {
        return v < 3 ? run(variants[v]) : benchsupport::InFreshProcess([&] {
            return benchsupport::BareWindowAtTheLimit(seconds);
        });
    };
    const char* const names[] = {"", "default_threads_", "no_shortcuts_", "bare_window_"};
    for (auto _ : state) {
        // [run][cpu share, fps, CPU ms per frame]
        std::vector<double> figures[4][3];
        for (int round = 0; round < rounds; ++round) {
            for (int v = 0; v < 4; ++v) {
                const auto got = measure(v);
                if (!got || got->size() != 3) {
                    state.SkipWithError("the frames did not finish");
                    return;
                }
                for (size_t i = 0; i < 3; ++i) {
                    figures[v][i].push_back((*got)[i]);
                }
            }
        }
        for (int v = 0; v < 4; ++v) {
            const std::string name = names[v];
            benchsupport::ReportSpread(state, name + "cpu_per_wall", figures[v][0]);
            benchsupport::ReportSpread(state, name + "fps", figures[v][1]);
            benchsupport::ReportSpread(state, name + "cpu_ms_per_frame", figures[v][2]);
        }
        benchsupport::ReportSpread(state, "cpu_per_wall_per_default_threads",
                                   benchsupport::Ratios(figures[0][0], figures[1][0]));
        benchsupport::ReportSpread(state, "cpu_per_wall_per_no_shortcuts",
                                   benchsupport::Ratios(figures[0][0], figures[2][0]));
        benchsupport::ReportSpread(state, "cpu_per_wall_per_bare_window",
                                   benchsupport::Ratios(figures[0][0], figures[3][0]));
        state.counters["seconds"] = seconds;
    }
}
BENCHMARK(CpuAtTheFrameLimit)
    ->ArgName("screen")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    return benchsupport::RunBenchmarks(argc, argv);
}
