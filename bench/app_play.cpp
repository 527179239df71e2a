// The application on a private X server with the GL device and the shipped
// levels, played for a minute of game time: the board tests' greedy player
// clicks the balls with the mouse, and when a level is over, or the board
// has nothing left worth a click, clicks the play screen's button that loads
// the play screen again with the player's next level (the same one after a
// loss), behind the loading screen. The game clock is scripted, one frame
// every 50 ms. Each run is a fresh process with a fresh player; the figure
// is its peak resident memory (MB) over start-up, menus and the minute, with
// the peak before the first level beside it and what was played, and beside
// them the peak of a bare SDL2 + OpenGL window that presented one frame,
// measured in the same run; each figure is reported as the median and range
// of five such pairs. QUILL_BENCH_QUICK cuts the minute to 10 s.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "gui/root_window.h"
#include "harness/app_game.h"
#include "harness/first_frame.h"
#include "harness/spread.h"
#include "input/mouse.h"
#include "lumo/greedy_player.h"
#include "lumo_gui/game.h"
#include "script/engine.h"
#include "script/stack_base.h"
#include "support/hand_input.h"
#include "support/scoped_env.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

constexpr uint32_t kFrame = 50;
// Frames for a level's end to play out before the player goes on.
constexpr int kEndFrames = 20;
// Where bench/game_data/gui/game.xml puts the board and its button.
constexpr float kBoardLeft = 70.0f;
constexpr float kBoardTop = 60.0f;
constexpr float kCell = 30.0f;
constexpr int32_t kNextX = 750;
constexpr int32_t kNextY = 575;

// The screen coordinate of a cell's middle, from the board's edge.
int32_t CellMiddle(float edge, int32_t cell) {
    return static_cast<int32_t>(edge + (static_cast<float>(cell) + 0.5f) * kCell);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The game on its play screen, frame by frame on the scripted clock, with
// the hand in place of the system's mouse.
class Session {
public:
    Session(VelkApp& app, testsupport::ScriptedTicks& ticks)
        : app_(app), ticks_(ticks), start_(ticks.Now()) {
        input::Mouse* mouse = input::Mouse::Instance();
        delete mouse->GetImplementation();
        mouse->SetImplementation(hand_);
    }

    uint32_t Elapsed() const { return elapsed_; }

    // A frame at that much play time; a pressed button is let go before the
    // next one, so every press is a click.
    void FrameAt(uint32_t elapsed) {
        elapsed_ = elapsed;
        ticks_.Set(start_ + elapsed_);
        app_.Step();
        hand_->buttons[0] = false;
    }
    void Frame() { FrameAt(elapsed_ + kFrame); }

    // The pointer moves there and the button goes down, seen by the next
    // frame.
    void Press(int32_t x, int32_t y) {
        hand_->x = x;
        hand_->y = y;
        hand_->buttons[0] = true;
    }

    static lumo::Game* Board() {
        return dynamic_cast<lumo::Game*>(gui::RootWindow::Instance()->FindChild("board").get());
    }

private:
    VelkApp& app_;
    testsupport::ScriptedTicks& ticks_;
    testsupport::HandMouse* hand_ = new testsupport::HandMouse;
    uint32_t start_;
    uint32_t elapsed_ = 0;
};

// Plays levels until the minute is up: peak memory before play, peak memory
// after it, levels ended, levels won and clicks on balls.
std::vector<double> PlayAMinute(const benchsupport::GameFolder& folder) {
    const uint32_t minute = benchsupport::QuickRun() ? 10000 : 60000;
    testsupport::TempDir home;
    testsupport::ScopedEnv data_home("XDG_DATA_HOME", home.Path().c_str());
    testsupport::WorkingFolder working(folder.Dir().Path());
    testsupport::ScriptedTicks ticks(1000);
    benchsupport::Game game;
    game.App().Step();
    script::Engine::Instance()->Eval("user_add('player')");
    game.App().ShowMain();
    game.App().ShowGame();
    const double before = PeakResidentMegabytes();

    Session session(game.App(), ticks);
    double levels = 0.0;
    double won = 0.0;
    double clicks = 0.0;
    while (session.Elapsed() < minute) {
        lumo::Game* board = Session::Board();
        if (board == nullptr) {
            return {};
        }
        const uint32_t level_start = session.Elapsed();
        contenttest::GreedyPlayer player([&](uint32_t t) { session.FrameAt(level_start + t); },
                                         [&](int32_t x, int32_t y) {
                                             session.Press(CellMiddle(kBoardLeft, x),
                                                           CellMiddle(kBoardTop, y));
                                         });
        player.StopAt(minute - level_start);
        clicks += player.Play(board->board).clicks;
        if (session.Elapsed() >= minute) {
            break;
        }
        levels += 1.0;
        won += board->board.won ? 1.0 : 0.0;
        for (int frame = 0; frame < kEndFrames; ++frame) {
            session.Frame();
        }
        session.Press(kNextX, kNextY);
        session.Frame();
        session.Frame();
    }
    return {before, PeakResidentMegabytes(), levels, won, clicks};
}

// Fresh processes in turn, each paired with a bare window right after it.
constexpr int kRounds = 5;

void PeakMemoryOverAMinuteOfPlay(benchmark::State& state) {
    const benchsupport::GameFolder folder;
    if (!folder.IsReady()) {
        state.SkipWithError(folder.Error().c_str());
        return;
    }
    for (auto _ : state) {
        std::vector<double> before_play;
        std::vector<double> peaks;
        std::vector<double> bare_peaks;
        std::vector<double> over_bare;
        std::vector<double> levels;
        std::vector<double> won;
        std::vector<double> clicks;
        for (int round = 0; round < kRounds; ++round) {
            const std::optional<std::vector<double>> figures =
                benchsupport::InFreshProcess([&] { return PlayAMinute(folder); });
            if (!figures || figures->size() != 5) {
                state.SkipWithError("the minute of play did not finish");
                return;
            }
            const auto bare = benchsupport::BareWindowColdStart();
            if (!bare) {
                state.SkipWithError("the bare window did not present a frame");
                return;
            }
            before_play.push_back((*figures)[0]);
            peaks.push_back((*figures)[1]);
            levels.push_back((*figures)[2]);
            won.push_back((*figures)[3]);
            clicks.push_back((*figures)[4]);
            bare_peaks.push_back(bare->peak_mb);
            over_bare.push_back((*figures)[1] - bare->peak_mb);
        }
        benchsupport::ReportSpread(state, "peak_over_bare_MB", over_bare);
        benchsupport::ReportSpread(state, "peak_MB", peaks);
        benchsupport::ReportSpread(state, "bare_window_peak_MB", bare_peaks);
        benchsupport::ReportSpread(state, "peak_before_play_MB", before_play);
        benchsupport::ReportSpread(state, "levels_ended", levels);
        benchsupport::ReportSpread(state, "levels_won", won);
        benchsupport::ReportSpread(state, "ball_clicks", clicks);
    }
}
BENCHMARK(PeakMemoryOverAMinuteOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    return benchsupport::RunBenchmarks(argc, argv);
}
