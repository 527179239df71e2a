// One frame of the play screen as the game runs it: the root window's update
// (the board window moving its full 22 x 16 board on and rebuilding its
// tiles), the running effects' update, then the drawing of both, with the
// shipped sprites and effects and a click now and then that keeps removal
// effects playing. On the recording device with vertex buffers in client
// memory (µs), and on the GL device on a private X server with the driver's
// work finished inside the measured time (ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "audio/sample_cache.h"
#include "config/config.h"
#include "core/clock.h"
#include "effects/effect_factory.h"
#include "effects/effect_layer.h"
#include "game/users.h"
#include "gui/container.h"
#include "gui/root_window.h"
#include "harness/buffering_recorder.h"
#include "harness/gl_bench.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "lumo/board_resources.h"
#include "lumo/level_set.h"
#include "lumo/level_view_resources.h"
#include "lumo/powerup_set.h"
#include "lumo_gui/game.h"
#include "lumo_gui/register_game_windows.h"
#include "math/random.h"
#include "render/font_manager.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"

namespace {

constexpr int kColumns = 22;
constexpr int kRows = 16;
constexpr uint32_t kFrameMs = 10;
// A click every so many frames, a fresh start of the level every so many.
constexpr int64_t kClickEvery = 25;
constexpr int64_t kResetEvery = 500;

// Every cell of the board, fed from the top row, plates of one to three in
// diagonal stripes, five colours and far more time than any run takes.
std::string FullLevelSet() {
    std::string cells, emitters, plates;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            cells += '1';
            emitters += y == 0 ? '1' : '0';
            plates += static_cast<char>('1' + (x + y) % 3);
        }
    }
    return "<levelset name=\"bench\"><level id=\"0\" name=\"full\" uid=\"1\"><options>"
           "<option name=\"background\" value=\"background1\"/>"
           "<option name=\"colors\" value=\"5\"/>"
           "<option name=\"time_limit\" value=\"100000\"/>"
           "<option name=\"map\" value=\"" +
           cells + ";" + emitters + ";" + plates + "\"/></options></level></levelset>\n";
}

// The play screen loaded into the root window over the device given, with its
// settings, profiles and files in a temporary folder; the game clock scripted.
class PlayScreen {
public:
    explicit PlayScreen(render::IRender* device) : ticks_(now_) {
        render::Render::Instance()->SetImplementation(device);
        // The shared pictures and effect templates are made anew on this
        // run's device: those of an earlier run belong to a device now gone.
        lumo::LevelViewResources::Get() = lumo::LevelViewResources();
        lumo::BoardResources::Get().loaded = false;
        core::Config::SetPath(dir_.File("config.cfg"));
        dir_.Write("levels.xml", FullLevelSet());
        dir_.Write("play.xml",
                   "<gui><container id=\"back\" x=\"0\" y=\"0\" w=\"800\" h=\"600\"/>"
                   "<uw_board id=\"board\" x=\"70\" y=\"60\" w=\"660\" h=\"480\"/></gui>");
        io::Loader* loader = io::Loader::Instance();
        loader->ClearSources();
        loader->AddSource(
            core::ptr<io::Loader::Source>(new io::FileSystemSource(dir_.Path() + "/")));
        loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource("")));
        audio::SampleCache::Instance()->SetFolder("data/sfx/");
        render::FontManager::Instance()->SetFolder("data/fonts/");
        effects::RegisterEffects();
        gui::Container::Register();
        lumo::RegisterGameWindows();
        core::Clock::Instance()->Update();
        math::Random::Instance()->Seed(11);
        lumo::LevelSet::Instance()->Load("levels.xml");
        gui::RootWindow::Instance()->LoadScreen("play.xml", true);
        game_ = dynamic_cast<lumo::Game*>(gui::RootWindow::Instance()->FindChild("board").get());
    }

    ~PlayScreen() {
        gui::RootWindow::Destroy();
        effects::EffectLayer::Destroy();
        lumo::PowerupSet::Destroy();
        lumo::LevelSet::Destroy();
        game::Users::Destroy();
        render::TextureManager::Destroy();
        render::FontManager::Destroy();
        core::Config::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
    }

    bool Ready() const { return game_ != nullptr; }

    // The clock moves on by one frame; now and then the player clicks a ball
    // or the level starts again.
    void NextFrame() {
        if (frame_ % kResetEvery == 0) {
            game_->Reset();
        } else if (frame_ % kClickEvery == 0) {
            const float x = static_cast<float>((frame_ / kClickEvery) * 7 % kColumns);
            const float y = static_cast<float>((frame_ / kClickEvery) * 5 % kRows);
            game_->OnEvent(gui::InputEvent(gui::InputEvent::ButtonDown, 0,
                                           math::Vector2(85.0f + x * 30.0f, 75.0f + y * 30.0f)));
        }
        ++frame_;
        now_ += kFrameMs;
        ticks_.Set(now_);
        core::Clock::Instance()->Update();
    }

    // What the game's frame does with the screen and the running effects.
    static void UpdateAndDraw() {
        gui::RootWindow::Instance()->Update();
        effects::EffectLayer::Instance()->Update();
        gui::RootWindow::Instance()->Draw();
        effects::EffectLayer::Instance()->Draw();
    }

    size_t RunningEffects() const { return game_->board.effects.Count(); }

private:
    testsupport::TempDir dir_;
    // The game clock only runs forward, so every run goes on from the last.
    static inline uint32_t now_ = 1000;
    testsupport::ScriptedTicks ticks_;
    lumo::Game* game_ = nullptr;
    int64_t frame_ = 0;
};

double Seconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

void PlayScreenFrameRecording(benchmark::State& state) {
    if (chdir(QUILL_SOURCE_DIR) != 0) {
        state.SkipWithError("no source folder");
        return;
    }
    benchsupport::BufferingRecorder device;
    PlayScreen screen(&device);
    if (!screen.Ready()) {
        state.SkipWithError("no play screen");
        return;
    }
    double effects = 0.0;
    for (auto _ : state) {
        screen.NextFrame();
        device.calls.clear();
        const auto begin = std::chrono::steady_clock::now();
        PlayScreen::UpdateAndDraw();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - begin));
        effects += static_cast<double>(screen.RunningEffects());
    }
    state.counters["board_effects_per_frame"] = effects / static_cast<double>(state.iterations());
}
BENCHMARK(PlayScreenFrameRecording)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void PlayScreenFrameGL(benchmark::State& state) {
    if (chdir(QUILL_SOURCE_DIR) != 0) {
        state.SkipWithError("no source folder");
        return;
    }
    benchsupport::GlBench gl;
    if (!gl.IsReady()) {
        state.SkipWithError(gl.Error().c_str());
        return;
    }
    PlayScreen screen(&gl.Device());
    if (!screen.Ready()) {
        state.SkipWithError("no play screen");
        return;
    }
    for (auto _ : state) {
        screen.NextFrame();
        state.SetIterationTime(gl.TimedFrame(&PlayScreen::UpdateAndDraw));
    }
}
BENCHMARK(PlayScreenFrameGL)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
