#include "play_fixture.h"

#include <filesystem>
#include <thread>

#include "app/velk_app.h"
#include "app_fixture.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "lumo_gui/game.h"
#include "platform/platform.h"
#include "platform/sdl/platform_sdl.h"
#include "platform/sdl/x_player.h"
#include "render/driver_pin.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "support/source_dir.h"

namespace apptest {

namespace {

namespace fs = std::filesystem;

// Frames a click waits for: the motion, the press and the release each take
// one pass of the run loop, and the press reaches the windows a frame later.
constexpr int kClickFrames = 5;

// The game's application taking turns with the player after every frame.
class TurnTakingApp : public VelkApp {
public:
    TurnTakingApp(Turns* turns, int frame_limit) : turns_(turns), frames_left_(frame_limit) {}

    void Step() override {
        VelkApp::Step();
        if (--frames_left_ == 0) {
            ADD_FAILURE() << "the game ran out of frames";
            Stop();
            return;
        }
        turns_->PlayersTurn();
        if (turns_->HasPlayerFinished() && IsRunning()) {
            ADD_FAILURE() << "the player stopped before the game ended";
            Stop();
        }
    }

private:
    Turns* turns_;
    int frames_left_;
};

}  // namespace

void Turns::PlayersTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (player_finished_) {
        return;
    }
    players_turn_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !players_turn_ || player_finished_; });
}

bool Turns::GamesTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (game_ended_) {
        return false;
    }
    players_turn_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return players_turn_ || game_ended_; });
    return !game_ended_;
}

void Turns::WaitForFirstFrame() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return players_turn_ || game_ended_; });
}

void Turns::PlayerFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    player_finished_ = true;
    players_turn_ = false;
    changed_.notify_all();
}

void Turns::GameEnded() {
    std::lock_guard<std::mutex> lock(mutex_);
    game_ended_ = true;
    changed_.notify_all();
}

bool Turns::HasPlayerFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return player_finished_;
}

PlayTest::PlayTest() : user_data_("XDG_DATA_HOME", game_.File("home").c_str()) {
    const fs::path root = testsupport::SourceDir();
    fs::create_symlink(root / "data", game_.File("data"));
    fs::create_symlink(root / "qm.png", game_.File("qm.png"));
}

PlayTest::~PlayTest() = default;

void PlayTest::RunGame(const std::function<void()>& player, int frame_limit) {
    ASSERT_TRUE(display_.IsRunning()) << display_.Error();
    // A fresh set of turns for every start.
    turns_ = std::make_unique<Turns>();
    auto* platform_sdl = new platform::PlatformSDL;
    platform::Platform::Instance()->SetImplementation(platform_sdl);
    {
        render::RenderGL device;
        render::Render::Instance()->SetImplementation(&device);
        TurnTakingApp app(turns_.get(), frame_limit);
        std::thread player_thread([&] {
            turns_->WaitForFirstFrame();
            // The start-up has loaded the GL driver by now.
            rendertest::KeepGraphicsDriverLoaded();
            hand_ = std::make_unique<platformtest::XPlayer>();
            EXPECT_TRUE(hand_->IsConnected());
            EXPECT_TRUE(hand_->FindWindow("Quillmere"));
            player();
            hand_.reset();
            turns_->PlayerFinished();
        });
        platform::Platform::Instance()->Run(&app);
        turns_->GameEnded();
        player_thread.join();
        TakeDownServices();
    }
}

bool PlayTest::Frames(int count, uint32_t ms) {
    for (int i = 0; i < count; ++i) {
        ticks_.Advance(ms);
        if (!turns_->GamesTurn()) {
            return false;
        }
    }
    return true;
}

bool PlayTest::WaitFor(const std::function<bool()>& condition, int frames, uint32_t ms) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) {
            return true;
        }
        if (!Frames(1, ms)) {
            return false;
        }
    }
    return condition();
}

std::string PlayTest::Screen() const {
    const std::vector<std::string>& names = gui::RootWindow::Instance()->screen_names;
    return names.empty() ? "" : names.back();
}

bool PlayTest::ScreenIs(const std::string& file) const {
    return Screen() == file;
}

core::ptr<gui::Window> PlayTest::At(const std::string& path) const {
    return gui::RootWindow::Instance()->FindChild(path);
}

bool PlayTest::Shows(const std::string& path) const {
    std::string above;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        above = path.substr(0, end);
        const core::ptr<gui::Window> window = At(above);
        if (!window || !window->visible) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool PlayTest::IsEnabled(const std::string& path) const {
    const core::ptr<gui::Window> window = At(path);
    return window && window->enabled;
}

std::string PlayTest::TextAt(const std::string& path) const {
    const core::ptr<gui::Window> window = At(path);
    return window ? window->GetProperty("text").ToString() : "";
}

lumo::Game* PlayTest::Game() const {
    return dynamic_cast<lumo::Game*>(At("board").get());
}

void PlayTest::Click(const std::string& path) {
    const core::ptr<gui::Window> window = At(path);
    ASSERT_TRUE(window) << path;
    const math::Rect& on_screen = window->GetScreenRect();
    ClickAt((on_screen.left + on_screen.right) / 2, (on_screen.top + on_screen.bottom) / 2);
}

void PlayTest::ClickAt(float x, float y, uint32_t ms) {
    hand_->MoveTo(static_cast<int>(x), static_cast<int>(y));
    hand_->Press(true);
    hand_->Press(false);
    Frames(kClickFrames, ms);
}

void PlayTest::Type(const std::string& text) {
    hand_->Type(text);
    // Each letter is a key press, a typed character and a key release, and
    // the run loop takes one of them a frame.
    Frames(static_cast<int>(text.size()) * 6 + kClickFrames);
}

void PlayTest::Key(const std::string& key_name) {
    hand_->Key(key_name);
    Frames(kClickFrames);
}

void PlayTest::FrameAt(uint32_t ticks) {
    ticks_.Set(ticks);
    turns_->GamesTurn();
}

uint32_t PlayTest::Now() const {
    return ticks_.Now();
}

std::string PlayTest::UserFolder() const {
    return game_.File("home/Quillmere");
}

}  // namespace apptest
