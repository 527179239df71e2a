#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/window.h"
#include "lumo_gui/game.h"
#include "play_fixture.h"
#include "support/play_hints.h"

namespace {

// The game's own pace: 100 frames a second.
constexpr uint32_t kFrame = 10;
// A quick player clicks four times a second.
constexpr int kFramesBetweenClicks = 25;
// The frames a click of PlayTest::ClickAt takes.
constexpr int kClickFrames = 5;
// A player sees a dialog that opened under the pointer a third of a second
// later, and stops clicking.
constexpr int kSeeingFrames = 33;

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

    // Clicks at the point four times a second, at the game's pace, until a
    // moment after the dialog opened, as a player who goes on clicking until
    // they see it. The clicks that came while it showed, or -1 when it did
    // not come within `clicks`.
    int ClickOnAsTheDialogOpens(const math::Vector2& at, const std::string& dialog, int clicks) {
        int frames_shown = 0;
        WatchEveryFrame([&] { frames_shown += Shows(dialog) ? 1 : 0; });
        int on_the_dialog = 0;
        for (int click = 0; click < clicks && frames_shown < kSeeingFrames; ++click) {
            on_the_dialog += Shows(dialog) ? 1 : 0;
            ClickAt(at.x, at.y, kFrame);
            for (int frame = kClickFrames; frame < kFramesBetweenClicks; ++frame) {
                if (frames_shown >= kSeeingFrames || !Frames(1, kFrame)) {
                    break;
                }
            }
        }
        WatchEveryFrame(nullptr);
        return frames_shown >= kSeeingFrames ? on_the_dialog : -1;
    }

    // The middle of the window, hidden or not.
    math::Vector2 MiddleOf(const std::string& path) const {
        const math::Rect& rect = At(path)->GetScreenRect();
        return math::Vector2((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

};

// A player still clicking at the board as the level ends, right where the
// summary's Next level comes up, sees the summary: it takes no click until
// a moment after it opened, and then a click on Next level leads on.
TEST_F(DialogClicksPlayTest, ClicksAtTheBoardAsTheLevelEndsLeaveTheSummaryUp) {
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
        const math::Vector2 next = MiddleOf("won/next");
        const int clicks_on_the_summary = ClickOnAsTheDialogOpens(next, "won", 60);
        ASSERT_NE(-1, clicks_on_the_summary) << "the summary did not come, or left";
        EXPECT_GE(clicks_on_the_summary, 1) << "no click came while the summary was up";
        Frames(kSeeingFrames, kFrame);
        EXPECT_TRUE(ScreenIs("data/gui/game.xml"));
        EXPECT_EQ("3  Little Heart", TextAt("level_title")) << "a click meant for a ball led on";
        EXPECT_TRUE(Shows("won"));

        Click("won/next");
        EXPECT_TRUE(Soon([&] { return TextAt("level_title") == "4  Pebble Path"; }))
            << TextAt("level_title");
        QuitFromALevel();
    });
    ExpectNoTroubleInTheLog();
}

// The time's hint opens ten seconds into a level under a player clicking at
// the board four times a second, right at the hint's middle, where any click
// closes it: it stays up until a click after its first moment.
TEST_F(DialogClicksPlayTest, ClicksAtTheBoardAsTheTimeHintOpensLeaveItUp) {
    PlayerOnLevel(2, "timer");
    RunGame([&] {
        if (!ReachTheLevel(2)) {
            return;
        }
        // Up to a moment before the hint, without a click.
        ASSERT_TRUE(WaitFor([&] { return Game()->board.game_time > 8500; }, 200, 50));
        ASSERT_FALSE(Shows("hint"));
        const int clicks_on_the_hint =
            ClickOnAsTheDialogOpens(math::Vector2(400, 300), "hint", 40);
        ASSERT_NE(-1, clicks_on_the_hint) << "the hint did not come, or left";
        EXPECT_GE(clicks_on_the_hint, 1) << "no click came while the hint was up";
        Frames(kSeeingFrames, kFrame);
        EXPECT_TRUE(Shows("hint/timer"));
        EXPECT_EQ("Mind the time", TextAt("hint/timer/title"));

        EXPECT_TRUE(CloseTheHint()) << "a click after the moment";
        QuitFromALevel();
    });
    ExpectNoTroubleInTheLog();
}

}  // namespace
