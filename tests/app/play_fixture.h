#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/ptr.h"
#include "gui/window.h"
#include "math/vector2.h"
#include "support/log_capture.h"
#include "support/packed_game.h"
#include "support/scoped_env.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"
#include "support/xvfb_display.h"

namespace lumo {
class Game;
}
namespace game {
class User;
}
namespace platformtest {
class XPlayer;
}

namespace apptest {

// Hands the turn back and forth between the game's frames and the player:
// only one of the two threads runs at any time, so the player looks at the
// windows and the board while the game stands still.
class Turns {
public:
    // The game's thread, after each frame: the player's turn until they ask
    // for the next frame or have finished.
    void PlayersTurn();
    // The player's thread: one frame of the game. False once the game has
    // ended, at once.
    bool GamesTurn();
    // The player's thread, before anything else: waits for the first frame.
    void WaitForFirstFrame();
    void PlayerFinished();
    void GameEnded();
    bool HasPlayerFinished();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool players_turn_ = false;
    bool player_finished_ = false;
    bool game_ended_ = false;
};

// The game as a player meets it: the game's SDL platform and GL device on a
// private X server, the shipped data, the player's folder in a temporary
// folder and the clock moved by the player, frame by frame. The player sees
// the screen through its windows and the board to choose what to do, and
// acts only through the X server's mouse and keyboard, at screen positions.
class PlayTest : public ::testing::Test {
protected:
    // The game in a folder that links the source tree's data/ and icon.
    PlayTest();
    // The game in a folder holding only `archive` (the build's data.pak) and
    // the icon beside it, as a player gets it: no data/ folder.
    explicit PlayTest(const std::string& archive);
    ~PlayTest() override;

    // Starts the game and lets `player` play it, by turns with its frames,
    // until the game ends (at most `frame_limit` frames).
    void RunGame(const std::function<void()>& player, int frame_limit = 30000);

    // --- The player's part, called from `player` ---
    // That many frames, the clock moving `ms` before each. False once the
    // game has ended.
    bool Frames(int count, uint32_t ms = 20);
    // From now on `watch` runs after every frame, in the player's turn, to
    // see what a frame showed before the next one may take it away.
    void WatchEveryFrame(std::function<void()> watch) { watch_ = std::move(watch); }
    // Frames until the condition holds; false when it did not within the
    // frames or the game ended.
    bool WaitFor(const std::function<bool()>& condition, int frames, uint32_t ms = 20);
    // The screen file loaded last.
    std::string Screen() const;
    bool ScreenIs(const std::string& file) const;
    // The window at the path, or empty.
    core::ptr<gui::Window> At(const std::string& path) const;
    // The window at the path, of that kind; null when there is none, and the
    // test fails naming the path, instead of crashing on content that lost it.
    template <typename Kind = gui::Window>
    Kind* WindowAt(const std::string& path) const {
        Kind* window = dynamic_cast<Kind*>(At(path).get());
        if (window == nullptr) {
            ADD_FAILURE() << "no window at " << path << " of the kind the test needs";
        }
        return window;
    }
    // The middle of the window on the screen, hidden or not; none, and the
    // test fails naming the path, when there is no window there.
    std::optional<math::Vector2> MiddleOf(const std::string& path) const;
    // The window and every window above it are visible.
    bool Shows(const std::string& path) const;
    bool IsEnabled(const std::string& path) const;
    std::string TextAt(const std::string& path) const;
    // The play screen's board window, or null.
    lumo::Game* Game() const;
    // Every window above the window is enabled, so a click can reach it (a
    // disabled window itself is still there to be clicked, and does
    // nothing): a dialog that opens during play, or that was up while the
    // game slept, holds its buttons back for a moment.
    bool TakesClicks(const std::string& path) const;
    // Once the window takes clicks, moves the mouse to its middle, clicks,
    // and waits a few frames for the game to take the click.
    void Click(const std::string& path);
    // Moves the mouse to the middle of the window and waits a few frames.
    void PointAt(const std::string& path);
    void ClickAt(float x, float y, uint32_t ms = 20);
    // Presses the button at the first point, moves to the second and
    // releases it there, a few frames after each step.
    void DragFromTo(float from_x, float from_y, float to_x, float to_y);
    void Type(const std::string& text);
    void Key(const std::string& key_name);
    // Another program's window opens and, under a window manager, takes the
    // focus from the game's.
    void OpenAnotherWindow();
    // From the splash screen past the logo screen, with a click once the main
    // menu has loaded behind it.
    void ReachTheMainMenu();
    // In the players' dialog, types the name into its name box and presses
    // Return; the new profile is the selected one.
    void AddAPlayer(const std::string& name);
    // From the start of the game to the map as a new player: past the logo,
    // Play, a name typed into the players' dialog, and its Play.
    void ReachTheMapAsANewPlayer(const std::string& name);
    // From the map, opens the first level and plays it to a win as the
    // greedy player would, clicking the cells it chooses with the mouse,
    // until the win dialog shows.
    void WinTheFirstLevel();
    // From the map, opens the level (counted from 1) and plays it as
    // PlayOn does.
    bool PlayALevel(int level, const std::function<bool()>& stop = [] { return false; });
    // Plays the level on the play screen as the greedy player would until
    // it is won and its dialog shows (true), or `stop` says enough after a
    // frame or the player has no move left (false); the level goes on as it
    // stands. A hint that shows on the way takes the player's next click:
    // it goes to the hint's own button instead of the board.
    bool PlayOn(const std::function<bool()>& stop = [] { return false; });
    // Lets the level's time run out in long frames, the player moving now and
    // then so that the game does not take it for gone; true once the loss
    // dialog shows within the frames.
    bool LetTheTimeRunOut(int frames);
    // Clicks the hint's own button while a hint shows; true once none does.
    bool CloseTheHint();
    // The X server hands the game its input a moment after the player gave
    // it, so what a click or a key does shows within a few frames.
    bool Soon(const std::function<bool()>& condition);
    // Clicks the button and waits for the screen it leads to.
    void Open(const std::string& button, const std::string& screen);
    // Clicks the button that leads to the main menu, then Quit there.
    void QuitThrough(const std::string& button);
    // From the play screen through the pause dialog, the map and the menu.
    void QuitFromALevel();
    // Quit on the main menu; the game ends.
    void Quit();
    // Clicks the middle of a cell of the play screen's board.
    void ClickCell(int32_t x, int32_t y);
    // The map's stone of a level (counted from 1) in its episode of six.
    static std::string Stone(const char* kind, int level);
    static std::string Shared(const std::string& key);
    // The profiles as the next start reads them from the player's folder.
    core::ptr<game::User> SavedPlayer(const std::string& name) const;
    // Before the game starts: a player who has played before, as the profiles
    // on disk keep them, now the selected one.
    void KnownPlayer(const std::string& name, const std::map<std::string, std::string>& options);
    // Moves the clock to the time and runs a frame.
    void FrameAt(uint32_t ticks);
    uint32_t Now() const;

    // No run met a script error or a file it could not read.
    void ExpectNoTroubleInTheLog() const;

    // The folder the game keeps the player's files in.
    std::string UserFolder() const;

    testsupport::XvfbDisplay display_{"1024x768x24"};
    // The player's folder lives apart from the game's, which may hold
    // nothing but the archive.
    testsupport::TempDir home_;
    testsupport::ScopedEnv user_data_{"XDG_DATA_HOME", home_.Path().c_str()};
    // No sound device at all: a sound that plays in real time would hold up
    // the effects it belongs to while the clock races ahead.
    testsupport::ScopedEnv no_sound_{"SDL_AUDIODRIVER", "no_such_driver"};
    testsupport::ScriptedTicks ticks_{1000};
    testsupport::LogCapture log_;

private:
    // The game's folder: one or the other.
    std::unique_ptr<testsupport::TempDir> linked_;
    std::unique_ptr<testsupport::PackedGame> packed_;
    std::unique_ptr<testsupport::WorkingFolder> working_folder_;
    std::unique_ptr<Turns> turns_;
    std::unique_ptr<platformtest::XPlayer> hand_;
    std::function<void()> watch_;
};

}  // namespace apptest
