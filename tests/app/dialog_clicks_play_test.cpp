#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/window.h"
#include "lumo/ball.h"
#include "lumo/greedy_player.h"
#include "lumo_gui/game.h"
#include "play_fixture.h"
#include "support/play_hints.h"
#include "support/scoped_env.h"
#include "support/window_manager.h"

namespace {

// The game's own pace: 100 frames a second.
constexpr uint32_t kFrame = 10;
// A quick player clicks four times a second.
constexpr int kFramesBetweenClicks = 25;
// The frames a click of PlayTest::ClickAt takes.
constexpr int kClickFrames = 5;
// A player sees what a click did a third of a second later.
constexpr int kSeeingFrames = 33;
// An end dialog or a hint is up this long, at the least, before a click
// presses its buttons: long enough to read its title.
constexpr uint32_t kReadingTime = 1000;
constexpr int kReadingFrames = kReadingTime / kFrame;
// Without a key or a mouse button this long, the game takes the player for
// gone.
constexpr uint32_t kIdleTime = 50000;

class DialogClicksPlayTest : public apptest::PlayTest {
protected:
    // A player on the level (counted from 1) who has seen every hint but
    // the one named.
    void PlayerOnLevel(int level, const std::string& hint_not_seen,
                       const std::map<std::string, std::string>& more = {}) {
        std::map<std::string, std::string> options = testsupport::HintsSeenBut(hint_not_seen);
        options.insert(more.begin(), more.end());
        options["max_level"] = std::to_string(level - 1);
        KnownPlayer("Quinn", options);
    }

    bool ReachTheLevel(int level) {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return false;
        }
        Open("menu/play", "data/gui/map2.xml");
        Open(Stone("level", level), "data/gui/game.xml");
        return !HasFatalFailure();
    }

    // Clicks at the point four times a second, at the game's pace, as a
    // player still clicking at the board as the dialog opens under the
    // pointer, until the dialog has come and gone. The frames it showed,
    // or -1 when it did not come and go within `clicks`.
    int FramesUpUnderClicks(const math::Vector2& at, const std::string& dialog, int clicks) {
        int frames_shown = 0;
        bool gone = false;
        WatchEveryFrame([&] {
            if (Shows(dialog)) {
                ++frames_shown;
            } else if (frames_shown > 0) {
                gone = true;
            }
        });
        for (int click = 0; click < clicks && !gone; ++click) {
            ClickAt(at.x, at.y, kFrame);
            for (int frame = kClickFrames; frame < kFramesBetweenClicks && !gone; ++frame) {
                if (!Frames(1, kFrame)) {
                    break;
                }
            }
        }
        WatchEveryFrame(nullptr);
        return gone ? frames_shown : -1;
    }

    // A player clicks four times a second where the dialog's button comes
    // up: the dialog stays for its reading time, and a click soon after it
    // presses the button.
    void ExpectUpForItsReadingTimeUnderClicks(const std::string& button,
                                              const std::string& dialog) {
        const std::optional<math::Vector2> at = MiddleOf(button);
        ASSERT_TRUE(at);
        const int frames_up = FramesUpUnderClicks(*at, dialog, 60);
        ASSERT_NE(-1, frames_up) << dialog << " did not come, or did not go";
        EXPECT_GE(frames_up, kReadingFrames) << "a click meant for a ball pressed " << button;
        EXPECT_LE(frames_up, kReadingFrames + 2 * kFramesBetweenClicks)
            << "the clicks after the reading time pressed nothing";
    }

    // The middle of a board cell whose click takes a group of three or more
    // balls, outside the rectangle (screen coordinates).
    static bool GroupOutside(lumo::Game& game, const math::Rect& outside, math::Vector2* at) {
        lumo::Board& board = game.board;
        const math::Rect& on_screen = game.GetScreenRect();
        for (int32_t x = 0; x < board.balls.width; ++x) {
            for (int32_t y = 0; y < board.balls.height; ++y) {
                const math::Vector2 cell = contenttest::CellCentre(board, x, y);
                const math::Vector2 middle(on_screen.left + cell.x, on_screen.top + cell.y);
                if (!outside.Contains(middle) && GroupSize(board, x, y) >= 3) {
                    *at = middle;
                    return true;
                }
            }
        }
        return false;
    }

    // Unlocked balls that match, joined up, down, left and right.
    static int GroupSize(lumo::Board& board, int32_t x, int32_t y) {
        const core::ptr<lumo::Ball>& first = board.balls.At(x, y);
        if (!first || first->locked) {
            return 0;
        }
        std::vector<std::pair<int32_t, int32_t>> group{{x, y}};
        for (size_t next = 0; next < group.size(); ++next) {
            const auto [cx, cy] = group[next];
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int32_t nx = cx + dx;
                const int32_t ny = cy + dy;
                if (!board.balls.Contains(nx, ny)) {
                    continue;
                }
                const core::ptr<lumo::Ball>& ball = board.balls.At(nx, ny);
                const bool joined =
                    std::find(group.begin(), group.end(), std::pair{nx, ny}) != group.end();
                if (!joined && ball && !ball->locked && first->Matches(ball)) {
                    group.emplace_back(nx, ny);
                }
            }
        }
        return static_cast<int>(group.size());
    }

    // From the level, its time standing still, until the game takes the
    // player for gone and pauses.
    bool IdleUntilThePause() {
        return WaitFor([&] { return Shows("pause"); }, kIdleTime / 1000 + 20, 1000);
    }

    // The pause dialog, and the level under it, stay; its buttons take
    // clicks once the game is awake, and then it waits for one.
    void ExpectThePauseWaitsForADeliberateClick() {
        Frames(kSeeingFrames, kFrame);
        EXPECT_TRUE(ScreenIs("data/gui/game.xml")) << "the click that woke the game led off";
        EXPECT_TRUE(Shows("pause"));
        EXPECT_FALSE(Shows("board")) << "the click that woke the game resumed the level";
        EXPECT_TRUE(WaitFor([&] { return TakesClicks("pause/answers/map"); }, 200, kFrame))
            << "the pause takes no click after the game woke";
        Frames(2 * kReadingFrames, kFrame);
        EXPECT_TRUE(Shows("pause")) << "the pause went by itself";
    }
};

// A player still clicking at the board as the level ends, right where the
// summary's Next level comes up, sees the summary for its reading time:
// the clicks that come meanwhile press nothing, and the first after it
// leads on.
TEST_F(DialogClicksPlayTest, ClicksAtTheBoardAsTheLevelEndsLeaveTheSummaryUpForItsReadingTime) {
    PlayerOnLevel(3, "", {{"cheats_enabled", "true"}});
    RunGame([&] {
        if (!ReachTheLevel(3)) {
            return;
        }
        ASSERT_EQ("3  Little Heart", TextAt("level_title"));
        // The plates go at a key, and the level is won at the next click.
        PointAt("board");
        Key("F8");
        ASSERT_TRUE(log_.Has("cleaning level"));
        ExpectUpForItsReadingTimeUnderClicks("won/answers/next", "won");
        EXPECT_TRUE(Soon([&] { return TextAt("level_title") == "4  Pebble Path"; }))
            << TextAt("level_title");
        QuitFromALevel();
    });
    ExpectNoTroubleInTheLog();
}

// The time's hint opens ten seconds into a level under a player clicking
// four times a second right where its Go on comes up: it stays for its
// reading time, then Go on takes the click.
TEST_F(DialogClicksPlayTest, ClicksAtTheBoardAsTheTimeHintOpensLeaveItUpForItsReadingTime) {
    PlayerOnLevel(2, "timer");
    RunGame([&] {
        if (!ReachTheLevel(2)) {
            return;
        }
        const lumo::Game* game = WindowAt<lumo::Game>("board");
        ASSERT_TRUE(game);
        // Up to a moment before the hint, without a click.
        ASSERT_TRUE(WaitFor([&] { return game->board.game_time > 8500; }, 200, 50));
        ASSERT_FALSE(Shows("hint"));
        ExpectUpForItsReadingTimeUnderClicks("hint/answers/close", "hint");
        EXPECT_EQ("1", SavedPlayer("Quinn")->GetOptions().Get("hint_seen_timer").ToString());
        QuitFromALevel();
    });
    ExpectNoTroubleInTheLog();
}

// Once a hint can be answered, a click on the board beside its panel still
// does nothing: the hint stays up and the board as it was. Its own button
// closes it, and the same click then takes the group.
TEST_F(DialogClicksPlayTest, AClickBesideAnOpenHintLeavesItUpAndTheBoardAsItWas) {
    PlayerOnLevel(2, "timer");
    RunGame([&] {
        if (!ReachTheLevel(2)) {
            return;
        }
        ASSERT_TRUE(WaitFor([&] { return Shows("hint/timer"); }, 400, 50));
        ASSERT_TRUE(WaitFor([&] { return TakesClicks("hint/answers/close"); }, 200, kFrame));
        lumo::Game* game = WindowAt<lumo::Game>("board");
        const gui::Window* panel = WindowAt("hint/panel");
        ASSERT_TRUE(game && panel);
        math::Vector2 beside;
        ASSERT_TRUE(GroupOutside(*game, panel->GetScreenRect(), &beside))
            << "no group beside the hint's panel";
        const lumo::Board& board = game->board;
        const uint32_t score = board.score;
        const uint32_t plates = board.plates_left;

        ClickAt(beside.x, beside.y, kFrame);
        Frames(kSeeingFrames, kFrame);
        EXPECT_TRUE(Shows("hint/timer")) << "a click beside the hint closed it";
        EXPECT_EQ(score, board.score) << "the click reached the board";
        EXPECT_EQ(plates, board.plates_left);

        ASSERT_TRUE(CloseTheHint());
        ClickAt(beside.x, beside.y, kFrame);
        EXPECT_TRUE(Soon([&] { return board.score > score; })) << "the group was not there";
        QuitFromALevel();
    });
    ExpectNoTroubleInTheLog();
}

// After 50 s without a key or a button (the test's clock) the game pauses
// the level itself. Whatever wakes it, a click on Map, Enter with the
// pointer on Map or Escape, presses nothing: the pause waits, and a second
// click on Map leads to the map.
TEST_F(DialogClicksPlayTest, TheClickOrKeyThatWakesTheGamePressesNothing) {
    PlayerOnLevel(4, "");
    RunGame([&] {
        if (!ReachTheLevel(4)) {
            return;
        }
        const std::vector<std::pair<const char*, std::function<void()>>> wakings = {
            {"a click on Map",
             [&] {
                 const std::optional<math::Vector2> map = MiddleOf("pause/answers/map");
                 ASSERT_TRUE(map);
                 ClickAt(map->x, map->y, kFrame);
             }},
            {"Enter with the pointer on Map",
             [&] {
                 PointAt("pause/answers/map");
                 Key("Return");
             }},
            {"Escape", [&] { Key("Escape"); }},
        };
        for (const auto& [what, wake] : wakings) {
            SCOPED_TRACE(what);
            ASSERT_TRUE(IdleUntilThePause());
            EXPECT_FALSE(TakesClicks("pause/answers/map")) << "the pause takes clicks in sleep";
            wake();
            ExpectThePauseWaitsForADeliberateClick();
            Open("pause/answers/map", "data/gui/map2.xml");
            Open(Stone("level", 4), "data/gui/game.xml");
            if (HasFatalFailure()) {
                return;
            }
        }
        QuitFromALevel();
    });
    ExpectNoTroubleInTheLog();
}

// The same pause comes when another program takes the focus from the
// game's window; the click on Map that gives the focus back presses
// nothing, and the next one leads to the map. SDL would drop a click that
// comes within a few milliseconds of the focus, but not one the window
// manager hands on later, nor on other systems: here it hands every one on,
// so the pause alone has to hold it.
class FocusLossPlayTest : public DialogClicksPlayTest {
protected:
    testsupport::ScopedEnv focus_click_{"SDL_MOUSE_FOCUS_CLICKTHROUGH", "1"};
    testsupport::WindowManager window_manager_;
};

TEST_F(FocusLossPlayTest, TheClickThatGivesTheFocusBackPressesNothing) {
    ASSERT_TRUE(window_manager_.IsRunning()) << window_manager_.Error();
    PlayerOnLevel(2, "");
    RunGame([&] {
        if (!ReachTheLevel(2)) {
            return;
        }
        OpenAnotherWindow();
        ASSERT_TRUE(WaitFor([&] { return Shows("pause"); }, 300, kFrame))
            << "the level went on without the focus";
        EXPECT_FALSE(TakesClicks("pause/answers/map"))
            << "the pause takes clicks without the focus";
        const std::optional<math::Vector2> map = MiddleOf("pause/answers/map");
        ASSERT_TRUE(map);
        ClickAt(map->x, map->y, kFrame);
        ExpectThePauseWaitsForADeliberateClick();
        Open("pause/answers/map", "data/gui/map2.xml");
        if (!HasFatalFailure()) {
            QuitThrough("menu");
        }
    });
    ExpectNoTroubleInTheLog();
}

}  // namespace
