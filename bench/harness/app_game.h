#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/velk_app.h"
#include "render/render_gl.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace benchsupport {

// Which screens and preload lists a game folder holds.
enum class Screens {
    // The stand-in screens of bench/game_data, with a play-screen preload
    // list of every ball, board picture, effect, sprite and sound.
    kStandIns,
    // The game's own, as shipped.
    kShipped,
};

// A private X server, and a working folder with the shipped data, the
// screens asked for, and the player's own folder.
class GameFolder {
public:
    explicit GameFolder(Screens screens = Screens::kStandIns);
    bool IsReady() const { return display_.IsRunning(); }
    const std::string& Error() const { return display_.Error(); }
    const testsupport::TempDir& Dir() const { return dir_; }

private:
    testsupport::XvfbDisplay display_;
    testsupport::TempDir dir_;
    testsupport::ScopedEnv data_home_{"XDG_DATA_HOME", dir_.File("home").c_str()};
};

// The game's services on the GL device in a window of the private X server,
// started in the working folder of the moment.
class Game {
public:
    Game();
    // The window and device go before the X server does.
    ~Game();
    VelkApp& App() { return *app_; }
    render::RenderGL& Device() { return device_; }

private:
    render::RenderGL device_;
    std::unique_ptr<VelkApp> app_;
};

// Runs `measure` in a fresh process, where nothing of the game exists yet
// (its own empty player folder included), and hands back the figures it returns; nothing when the process ended
// without an answer.
std::optional<std::vector<double>> InFreshProcess(
    const std::function<std::vector<double>()>& measure);

// Runs the program's benchmarks with the sound mixing into nothing, so they
// need no sound card. Called from main, after the stack base is marked.
int RunBenchmarks(int argc, char** argv);

}  // namespace benchsupport
