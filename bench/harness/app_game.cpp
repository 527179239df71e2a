#include "harness/app_game.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/platform.h"
#include "platform_sdl/platform_sdl.h"
#include "render/render.h"
#include "support/game_folder.h"

namespace benchsupport {

namespace fs = std::filesystem;

GameFolder::GameFolder(Screens screens) {
    fs::create_directories(dir_.File("data"));
    if (screens == Screens::kShipped) {
        testsupport::LinkShippedData(QUILL_SOURCE_DIR, dir_.Path());
        fs::create_symlink(fs::path(QUILL_SOURCE_DIR) / "qm.png", dir_.File("qm.png"));
        return;
    }
    const fs::path data = fs::path(QUILL_SOURCE_DIR) / "data";
    fs::copy(fs::path(QUILL_SOURCE_DIR) / "bench/game_data", dir_.File("data"),
             fs::copy_options::recursive);
    std::string list;
    // For example, x.png in gfx/balls is listed as data/gfx/balls/x.png, while a.wav in sfx is
    // listed as just a.wav.
    for (const char* folder : {"gfx/balls", "gfx/board", "effects", "sprites", "sfx"}) {
        for (const auto& entry : fs::directory_iterator(data / folder)) {
            const std::string name = entry.path().filename().string();
            // Sounds are named as the sample cache names them, without their folder.
            list +=
                std::string(folder) == "sfx" ? name : "data/" + std::string(folder) + "/" + name;
            list += "\n";
        }
    }
    dir_.Write("data/preload_game", list);
    testsupport::LinkShippedData(QUILL_SOURCE_DIR, dir_.Path());
}

// The device and the platform are installed before the app is made, so StartUp finds both in
// place.
Game::Game() {
    render::Render::Instance()->SetImplementation(&device_);
    platform::Platform::Instance()->SetImplementation(new platform::PlatformSDL);
    app_ = std::make_unique<VelkApp>();
    app_->StartUp();
}

// The app goes first, while the platform and the device it uses still exist.
Game::~Game() {
    app_.reset();
    platform::Platform::Destroy();
    render::Render::Instance()->SetImplementation(nullptr);
}

std::optional<std::vector<double>> InFreshProcess(
    const std::function<std::vector<double>()>& measure) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        return std::nullopt;
    }
    // Each process starts without players or settings, so a profile the last
    // one saved (a hint marked seen) does not change what this one draws.
    const testsupport::TempDir home;
    // The player folder is created before the fork, and its destructor runs only after waitpid, so
    // it outlives the child.
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        const std::vector<double> figures = measure();
        const size_t count = figures.size();
        (void)!write(pipe_ends[1], &count, sizeof count);
        (void)!write(pipe_ends[1], figures.data(), count * sizeof(double));
        // _exit ends the child without running the destructors of the state it inherited from the
        // parent.
        _exit(0);
    }
    // The parent closes its write end so that read sees end of file if the child dies without
    // writing, instead of blocking.
    close(pipe_ends[1]);
    size_t count = 0;
    std::vector<double> figures;
    if (read(pipe_ends[0], &count, sizeof count) == sizeof count) {
        figures.resize(count);
        const ssize_t size = static_cast<ssize_t>(count * sizeof(double));
        if (read(pipe_ends[0], figures.data(), static_cast<size_t>(size)) != size) {
            figures.clear();
            count = 0;
        }
    }
    close(pipe_ends[0]);
    waitpid(child, nullptr, 0);
    // An empty figure list is treated the same as no answer.
    if (count == 0) {
        return std::nullopt;
    }
    return figures;
}

int RunBenchmarks(int argc, char** argv) {
    // The variable is set before Initialize, so every benchmark that starts SDL audio gets the
    // dummy driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
