/*
 * Drives the real game from a test: the game runs its frame loop on the calling thread while a
 * second thread plays it through X input. Turns passes control between the two threads one frame
 * at a time. RunGame seeds the random source, installs an SDL platform, a fresh GL device and a
 * TurnTakingApp, then starts the player thread. That thread waits for the first frame before it
 * connects its input. Each helper that points, clicks or types gives the game a fixed number of
 * frames through Frames, and the window queries read the GUI singletons while the game waits for
 * its turn.
 */
#include "play_fixture.h"

#include <filesystem>
#include <thread>

#include "app/velk_app.h"
#include "app_fixture.h"
#include "core/context.h"
#include "game/user.h"
#include "game/users.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "lumo/greedy_player.h"
#include "lumo_gui/game.h"
#include "math/random.h"
#include "platform/platform.h"
#include "platform_sdl/platform_sdl.h"
#include "platform_sdl/x_player.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "support/device_for_the_run.h"
#include "support/source_dir.h"

namespace apptest {

namespace {

// The clock between two frames of a level left to run out: long steps, so
// the level's minutes pass in a few hundred frames.
constexpr uint32_t kIdleFrame = 500;
// A player who sits still this long is taken for gone and the game pauses.
constexpr uint32_t kFidgetEvery = 30000;

namespace fs = std::filesystem;

// Frames a click waits for: the motion, the press and the release each take
// one pass of the run loop, and the press reaches the windows a frame later.
constexpr int kClickFrames = 5;

// A deal of the game's chance that the greedy player wins.
constexpr uint32_t kDeal = 2024;

// The game's application taking turns with the player after every frame.
class TurnTakingApp : public VelkApp {
public:
    // frame_limit is how many frames the game may run before the test fails; turns is borrowed
    // from the fixture, which keeps it for the whole run.
    TurnTakingApp(Turns* turns, int frame_limit) : turns_(turns), frames_left_(frame_limit) {}

    // After each game frame the player gets its turn and the game blocks until the turn comes
    // back. Running out of frames, or the player finishing while the game still runs, fails the
    // test and stops the loop.
    void Step() override {
        VelkApp::Step();
        // The count drops before the check, so a limit of 1 stops right after the first frame,
        // before the player has had a turn.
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

// Runs on the game thread: hands the turn to the player and blocks until GamesTurn hands it back
// or the player finishes. Once the player has finished, the game no longer waits at all.
void Turns::PlayersTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (player_finished_) {
        return;
    }
    players_turn_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !players_turn_ || player_finished_; });
}

// Runs on the player thread: hands the turn back and blocks until the next frame's PlayersTurn. It
// gives false when the game has ended, before or during the wait, so the caller stops asking for
// frames.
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

// Blocks the player thread until the game has run its first frame or has ended without one, so the
// player starts only after a frame has run.
void Turns::WaitForFirstFrame() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return players_turn_ || game_ended_; });
}

// Clearing players_turn_ as well lets a PlayersTurn that is waiting return at once and never wait
// again.
void Turns::PlayerFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    player_finished_ = true;
    players_turn_ = false;
    changed_.notify_all();
}

// Wakes a player blocked in GamesTurn or WaitForFirstFrame; both then see the end.
void Turns::GameEnded() {
    std::lock_guard<std::mutex> lock(mutex_);
    game_ended_ = true;
    changed_.notify_all();
}

bool Turns::HasPlayerFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return player_finished_;
}

// Makes a temporary working folder with symbolic links to the source tree's data folder and icon,
// so the game reads its unpacked files in place.
PlayTest::PlayTest() : linked_(std::make_unique<testsupport::TempDir>()) {
    const fs::path root = testsupport::SourceDir();
    fs::create_symlink(root / "data", linked_->File("data"));
    fs::create_symlink(root / "qm.png", linked_->File("qm.png"));
    working_folder_ = std::make_unique<testsupport::WorkingFolder>(linked_->Path());
}

// Plays from a folder built from the given archive; an error while building it fails the test, but
// construction goes on.
PlayTest::PlayTest(const std::string& archive)
    : packed_(std::make_unique<testsupport::PackedGame>(archive)) {
    EXPECT_EQ("", packed_->Error());
    working_folder_ = std::make_unique<testsupport::WorkingFolder>(packed_->Path());
}

PlayTest::~PlayTest() = default;

void PlayTest::RunGame(const std::function<void()>& player, int frame_limit) {
    ASSERT_TRUE(display_.IsRunning()) << display_.Error();
    // A fresh set of turns for every start.
    turns_ = std::make_unique<Turns>();
    // The same deal every run: the greedy player does not win every one.
    math::Random::Instance()->Seed(kDeal);
    // Every run installs a new SDL platform in the platform singleton.
    auto* platform_sdl = new platform::PlatformSDL;
    platform::Platform::Instance()->SetImplementation(platform_sdl);
    {
        // A device of its own on this start's window, where the effects the
        // game loaded once for the process will look for it.
        render::RenderGL& device = testsupport::DeviceForTheRun<render::RenderGL>::Renew();
        render::Render::Instance()->SetImplementation(&device);
        // The app, the player thread and the services all end inside this block, before the run's
        // device is ended after it.
        TurnTakingApp app(turns_.get(), frame_limit);
        // Only this thread creates the input hand, after the first frame. A failed assertion
        // inside player only returns from that function, so the thread still reaches
        // PlayerFinished.
        std::thread player_thread([&] {
            turns_->WaitForFirstFrame();
            hand_ = std::make_unique<platformtest::XPlayer>();
            EXPECT_TRUE(hand_->IsConnected());
            EXPECT_TRUE(hand_->FindWindow("Quillmere"));
            player();
            hand_.reset();
            turns_->PlayerFinished();
        });
        // Runs the game loop here until the app stops; GameEnded then releases a player still
        // waiting for a frame, so the join does not wait on a blocked thread.
        platform::Platform::Instance()->Run(&app);
        turns_->GameEnded();
        player_thread.join();
        TakeDownServices();
    }
    testsupport::DeviceForTheRun<render::RenderGL>::End();
}

// Moves the test clock on by ms, then lets the game run one frame, count times; watch_, if set,
// runs after each frame. It gives false as soon as the game has ended, which Quit relies on.
bool PlayTest::Frames(int count, uint32_t ms) {
    for (int i = 0; i < count; ++i) {
        ticks_.Advance(ms);
        if (!turns_->GamesTurn()) {
            return false;
        }
        if (watch_) {
            watch_();
        }
    }
    return true;
}

// Checks the condition before each frame and once more at the end, so it is called at most frames
// + 1 times; it gives up early only when the game ends.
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

// The screen shown is the last name in the root window's screen list, or empty before any has
// loaded.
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

// Every prefix of the slash path must name a visible window: for players/add it checks players,
// then players/add. A hidden parent therefore hides a child marked visible.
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

// Only the ancestors are checked, not the window itself: for hint/answers/close it checks hint and
// hint/answers. A path with no slash always takes clicks.
bool PlayTest::TakesClicks(const std::string& path) const {
    for (size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
        const core::ptr<gui::Window> above = At(path.substr(0, end));
        if (!above || !above->enabled) {
            return false;
        }
    }
    return true;
}

// Gives the centre of the window's screen rectangle, or nothing when no window is at the path.
std::optional<math::Vector2> PlayTest::MiddleOf(const std::string& path) const {
    const gui::Window* window = WindowAt(path);
    if (window == nullptr) {
        return std::nullopt;
    }
    const math::Rect& on_screen = window->GetScreenRect();
    return math::Vector2((on_screen.left + on_screen.right) / 2,
                         (on_screen.top + on_screen.bottom) / 2);
}

// A parent may still be disabled while a screen comes in, so the click waits up to 200 frames for
// the whole path to take clicks.
void PlayTest::Click(const std::string& path) {
    ASSERT_TRUE(At(path)) << "no window at " << path;
    ASSERT_TRUE(WaitFor([&] { return TakesClicks(path); }, 200)) << path << " takes no click";
    const std::optional<math::Vector2> middle = MiddleOf(path);
    ASSERT_TRUE(middle);
    ClickAt(middle->x, middle->y);
}

void PlayTest::PointAt(const std::string& path) {
    const std::optional<math::Vector2> middle = MiddleOf(path);
    ASSERT_TRUE(middle);
    // The centre is truncated to whole pixels for the input hand.
    hand_->MoveTo(static_cast<int>(middle->x), static_cast<int>(middle->y));
    Frames(kClickFrames);
}

// Move, press and release go out together, then kClickFrames frames let the game take each event;
// ms sets the frame length, and ClickCell passes 1.
void PlayTest::ClickAt(float x, float y, uint32_t ms) {
    hand_->MoveTo(static_cast<int>(x), static_cast<int>(y));
    hand_->Press(true);
    hand_->Press(false);
    Frames(kClickFrames, ms);
}

// Each step gets its own frames, so the game sees the pointer at the start, the press there, the
// motion while held, and only then the release.
void PlayTest::DragFromTo(float from_x, float from_y, float to_x, float to_y) {
    hand_->MoveTo(static_cast<int>(from_x), static_cast<int>(from_y));
    Frames(kClickFrames);
    hand_->Press(true);
    Frames(kClickFrames);
    hand_->MoveTo(static_cast<int>(to_x), static_cast<int>(to_y));
    Frames(kClickFrames);
    hand_->Press(false);
    Frames(kClickFrames);
}

// For "Anna" this runs 4 * 6 + 5 = 29 frames.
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

void PlayTest::OpenAnotherWindow() {
    hand_->OpenAnotherWindow();
    Frames(kClickFrames);
}

// Sets the clock to an absolute time instead of advancing it, then runs one frame; watch_ is
// skipped once the game has ended.
void PlayTest::FrameAt(uint32_t ticks) {
    ticks_.Set(ticks);
    if (turns_->GamesTurn() && watch_) {
        watch_();
    }
}

uint32_t PlayTest::Now() const {
    return ticks_.Now();
}

std::string PlayTest::UserFolder() const {
    return home_.File("Quillmere");
}

// The splash must appear within 5 frames and the loaded logo within 300; a click at 400,300 then
// has to reach the main menu within 50 frames.
void PlayTest::ReachTheMainMenu() {
    ASSERT_TRUE(WaitFor([&] { return ScreenIs("data/gui/splash/splash1.xml"); }, 5));
    ASSERT_TRUE(WaitFor([&] { return ScreenIs("data/gui/logo_loaded.xml"); }, 300)) << Screen();
    ClickAt(400, 300);
    ASSERT_TRUE(WaitFor([&] { return ScreenIs("data/gui/main.xml"); }, 50)) << Screen();
}

// Types straight into the players' dialog without a click, so the name box must already hold the
// keyboard focus; Enter then adds the player and selects them.
void PlayTest::AddAPlayer(const std::string& name) {
    Type(name);
    EXPECT_TRUE(Soon([&] { return TextAt("players/name") == name; })) << TextAt("players/name");
    Key("Return");
    ASSERT_TRUE(Soon([&] { return static_cast<bool>(game::Users::Instance()->GetSelected()); }));
    EXPECT_EQ(name, game::Users::Instance()->GetSelected()->GetName());
}

// Each stage returns on a fatal failure, so later steps never run against the wrong screen.
void PlayTest::ReachTheMapAsANewPlayer(const std::string& name) {
    ReachTheMainMenu();
    if (HasFatalFailure()) {
        return;
    }
    Click("menu/play");
    ASSERT_TRUE(Soon([&] { return Shows("players"); }));
    AddAPlayer(name);
    if (HasFatalFailure()) {
        return;
    }
    Open("players/play", "data/gui/map2.xml");
}

void PlayTest::WinTheFirstLevel() {
    // The title is read after the win dialog has shown.
    ASSERT_TRUE(PlayALevel(1));
    EXPECT_EQ("1  First Ripples", TextAt("level_title"));
}

// Opens the level's stone on the map and plays it. It gives false on a fatal failure, on a screen
// with no board, or on a loss.
bool PlayTest::PlayALevel(int level, const std::function<bool()>& stop) {
    Open(Stone("level", level), "data/gui/game.xml");
    return !HasFatalFailure() && PlayOn(stop);
}

bool PlayTest::PlayOn(const std::function<bool()>& stop) {
    if (Game() == nullptr) {
        ADD_FAILURE() << "no board on " << Screen();
        return false;
    }
    // The player's time runs from here; a hint closed on the way moves the
    // clock on by the frames it took, and the player's time with it.
    uint32_t start = Now();
    // Set once the player exists, so the frame callback can stop the player it belongs to.
    contenttest::GreedyPlayer* playing = nullptr;
    contenttest::GreedyPlayer player(
        [&](uint32_t t) {
            // The player's own time t is laid over the clock from start, so frame times follow the
            // player's moves.
            FrameAt(start + t);
            if (stop()) {
                playing->StopAt(0);
            }
        },
        [&](int32_t x, int32_t y) {
            // While a hint is shown, the move closes it instead of clicking the board. start moves
            // on by the time that took, so the player's next t lands after it.
            if (!Shows("hint")) {
                ClickCell(x, y);
                return;
            }
            const uint32_t before = Now();
            CloseTheHint();
            start += Now() - before;
        });
    playing = &player;
    const contenttest::PlayResult result = player.Play(Game()->board);
    if (!result.won) {
        return false;
    }
    // The win effect plays out, then the dialog comes.
    EXPECT_TRUE(WaitFor([&] { return Shows("won"); }, 200, 50)) << TextAt("level_title");
    return true;
}

// Gives whether the hint is gone within 50 frames; with no hint shown it is true at once.
bool PlayTest::CloseTheHint() {
    if (Shows("hint")) {
        Click("hint/answers/close");
    }
    return Soon([&] { return !Shows("hint"); });
}

// Allows 50 frames of the default length.
bool PlayTest::Soon(const std::function<bool()>& condition) {
    return WaitFor(condition, 50);
}

// Fails fatally unless the named screen file appears within 50 frames of the click; the message
// names the screen reached instead.
void PlayTest::Open(const std::string& button, const std::string& screen) {
    Click(button);
    ASSERT_TRUE(WaitFor([&] { return ScreenIs(screen); }, 50)) << button << " led to " << Screen();
}

void PlayTest::QuitThrough(const std::string& button) {
    Open(button, "data/gui/main.xml");
    if (!HasFatalFailure()) {
        Quit();
    }
}

// Leaves the level through the pause dialog to the map, then through the menu to the main menu,
// and quits from there.
void PlayTest::QuitFromALevel() {
    Click("pause_button");
    ASSERT_TRUE(Soon([&] { return Shows("pause"); }));
    Open("pause/answers/map", "data/gui/map2.xml");
    if (!HasFatalFailure()) {
        QuitThrough("menu");
    }
}

// The game must end within 50 frames of the click; Frames gives false as soon as it has.
void PlayTest::Quit() {
    Click("menu/quit");
    EXPECT_FALSE(Frames(50)) << "the game still runs after Quit";
}

// A line containing EngineRuby:, Error, Can't load or require: Error fails the test, unless it
// starts with the collection note or the mixer-device message.
void PlayTest::ExpectNoTroubleInTheLog() const {
    for (const std::string& line : log_.Lines()) {
        if (line.rfind("EngineRuby: RunGC", 0) == 0 ||
            line.rfind("Error: Can't initialize SDL_mixer device", 0) == 0) {
            continue;  // a collection at every change of screen; the silence asked for
        }
        for (const char* trouble : {"EngineRuby:", "Error", "Can't load", "require: Error"}) {
            EXPECT_EQ(line.find(trouble), std::string::npos) << line;
        }
    }
}

// Clicks the centre of cell x,y. With the board's left at 100 and cells 40 wide, x = 2 gives 100 +
// 2.5 * 40 = 200. Frames of 1 ms keep the player's clock almost still.
void PlayTest::ClickCell(int32_t x, int32_t y) {
    lumo::Game* game = Game();
    const math::Rect& board = game->GetScreenRect();
    ClickAt(board.left + (static_cast<float>(x) + 0.5f) * game->board.cell_width,
            board.top + (static_cast<float>(y) + 0.5f) * game->board.cell_height, 1);
}

// Six levels make one episode: level 7 gives episode_2/level_7, and level 6 gives
// episode_1/level_6.
std::string PlayTest::Stone(const char* kind, int level) {
    return "episode_" + std::to_string((level - 1) / 6 + 1) + "/" + kind + "_" +
           std::to_string(level);
}

std::string PlayTest::Shared(const std::string& key) {
    return core::Context::Instance()->Get(key).ToString();
}

// Reads the users file afresh from the user folder, so it sees only what was saved to disk; the
// tests check the result for null.
core::ptr<game::User> PlayTest::SavedPlayer(const std::string& name) const {
    game::Users saved(UserFolder() + "/users.dat");
    return saved.Find(name);
}

// Writes a player with these options into the users file before the game starts; MarkChanged must
// report that the file was written.
void PlayTest::KnownPlayer(const std::string& name,
                           const std::map<std::string, std::string>& options) {
    std::filesystem::create_directories(UserFolder());
    game::Users users(UserFolder() + "/users.dat");
    core::ptr<game::User> user(new game::User(name));
    for (const auto& [key, value] : options) {
        user->GetOptions().Set(key, core::Value(value));
    }
    users.Add(user);
    EXPECT_TRUE(users.MarkChanged()) << "the profile was not written";
}

// Runs frames of kIdleFrame ms until the lost dialog shows. At 500 ms a frame, every 60 frames
// (30000 ms) it clicks the side panel and closes any hint, so the game neither pauses for an
// absent player nor stops the time.
bool PlayTest::LetTheTimeRunOut(int frames) {
    uint32_t last_fidget = Now();
    return WaitFor(
        [&] {
            if (Now() - last_fidget >= kFidgetEvery) {
                last_fidget = Now();
                ClickAt(760, 300);  // the side panel, where a click does nothing
                CloseTheHint();     // a hint stops the time
            }
            return Shows("lost");
        },
        frames, kIdleFrame);
}

}  // namespace apptest
