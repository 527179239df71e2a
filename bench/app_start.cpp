// The application on a private X server with the GL device and the shipped
// data: the time from a fresh process to the first presented frame of the
// splash screen, and a switch from the main menu to the play screen behind
// the loading screen with a preload list of every ball, board picture,
// effect and sound. The screens themselves are small stand-ins.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/velk_app.h"
#include "platform/platform.h"
#include "platform/sdl/platform_sdl.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "script/stack_base.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"
#include "support/xvfb_display.h"

namespace {

namespace fs = std::filesystem;

double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

std::string Saying(const std::string& text) {
    return "<gui><handlers><handler name=\"on_load\" code=\"log('" + text +
           "')\"/></handlers></gui>";
}

// A private X server, and a working folder with the shipped data, the
// stand-in screens and the play screen's preload list.
struct GameDisplay {
    GameDisplay();
    testsupport::XvfbDisplay display;
    testsupport::TempDir dir;
};

GameDisplay::GameDisplay() {
    const fs::path data = fs::path(QUILL_SOURCE_DIR) / "data";
    dir.LinkTree(data.string(), "data");
    std::string list;
    for (const char* folder : {"gfx/balls", "gfx/board", "effects", "sprites", "sfx"}) {
        for (const auto& entry : fs::directory_iterator(data / folder)) {
            const std::string name = entry.path().filename().string();
            list +=
                std::string(folder) == "sfx" ? name : "data/" + std::string(folder) + "/" + name;
            list += "\n";
        }
    }
    dir.Write("data/preload_game", list);
    dir.Write("data/preload_main", "data/gfx/backgrounds/background1.png\n");
    for (const char* screen : {"splash/splash1", "load", "load_nl", "main", "game"}) {
        dir.Write(std::string("data/gui/") + screen + ".xml", Saying(screen));
    }
}

// The game's services on the GL device in a window of a private X server.
class Game {
public:
    Game() {
        render::Render::Instance()->SetImplementation(&device_);
        platform::Platform::Instance()->SetImplementation(new platform::PlatformSDL);
        app_ = std::make_unique<VelkApp>();
        app_->StartUp();
    }
    // The window and device go before the X server does.
    ~Game() {
        app_.reset();
        platform::Platform::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
    }
    VelkApp& App() { return *app_; }

private:
    render::RenderGL device_;
    std::unique_ptr<VelkApp> app_;
};

void ColdStartToFirstFrame(benchmark::State& state) {
    const GameDisplay game_display;
    if (!game_display.display.IsRunning()) {
        state.SkipWithError(game_display.display.Error().c_str());
        return;
    }
    for (auto _ : state) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const double start = Milliseconds();
        const pid_t child = fork();
        if (child == 0) {
            // A fresh process: nothing of the game exists yet.
            testsupport::WorkingFolder folder(game_display.dir.Path());
            Game game;
            game.App().Step();
            const double elapsed = Milliseconds() - start;
            (void)!write(pipe_ends[1], &elapsed, sizeof elapsed);
            _exit(0);
        }
        close(pipe_ends[1]);
        double elapsed = 0.0;
        const bool read_back = read(pipe_ends[0], &elapsed, sizeof elapsed) == sizeof elapsed;
        close(pipe_ends[0]);
        waitpid(child, nullptr, 0);
        if (!read_back) {
            state.SkipWithError("the start-up did not finish");
            return;
        }
        state.SetIterationTime(elapsed / 1e3);
    }
}
BENCHMARK(ColdStartToFirstFrame)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void SwitchFromTheMainMenuToThePlayScreen(benchmark::State& state) {
    const GameDisplay game_display;
    if (!game_display.display.IsRunning()) {
        state.SkipWithError(game_display.display.Error().c_str());
        return;
    }
    testsupport::WorkingFolder folder(game_display.dir.Path());
    Game game;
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
    // Sound mixes into nothing, so the benchmark needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
