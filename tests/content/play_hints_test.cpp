#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "game/users.h"
#include "gui/window.h"
#include "lumo/board.h"
#include "lumo_gui/game.h"
#include "math/rect.h"
#include "support/play_hints.h"
#include "support/plates_left.h"

// The play screen teaches by hints over the paused board: the board fires
// its teaching events, and the screen shows each hint once to a player.
namespace contenttest {

namespace {

// The second level: it brings no special ball, token or first level's goal
// of its own, so only the events a test fires show hints.
class PlayHintsTest : public ScreenTest {
protected:
    void Fire(const std::string& event) { At("board").CallHandler(event); }
    bool Paused() { return dynamic_cast<lumo::Game&>(At("board")).board.paused; }
    bool HintShows(const std::string& name) {
        return At("hint").visible && At("hint/" + name).visible;
    }
    // Frames until the hint's buttons take clicks, its title read.
    void ReadTheHint() {
        for (int frame = 0; frame < 300 && !At("hint/answers").enabled; ++frame) {
            Frame();
        }
        ASSERT_TRUE(At("hint/answers").enabled) << "the hint's buttons stay held";
    }
    std::string Option(const std::string& key) {
        return game::Users::Instance()->GetSelected()->GetOptions().Get(key).ToString();
    }
};

// Every teaching event the board fires has a hint with a title and a text;
// it shows over the paused board, closes by its own button, and never shows
// to that player again, also after the level starts anew.
TEST_F(PlayHintsTest, EveryTeachingEventShowsItsHintOncePerPlayer) {
    struct Case {
        const char* event;
        const char* hint;
    };
    const Case cases[] = {
        {"on_first_level_start", "goal"},
        {"after_first_remove", "first_remove"},
        {"timer_tutorial", "timer"},
        {"powerups_tutorial", "powerups"},
        {"chain_appear", "chain"},
        {"badball_appear", "badball"},
        {"remove_row_appear", "remove_row"},
        {"remove_col_appear", "remove_col"},
        {"remove_cross_appear", "remove_cross"},
        {"remove_block_appear", "remove_block"},
        {"remove_color_appear", "remove_color"},
        {"remove_diag_appear", "remove_diag"},
        {"remove_diag_cross_appear", "remove_diag_cross"},
        {"addtime_appear", "addtime"},
        {"replater_appear", "replater"},
        {"makebadballs_appear", "makebadballs"},
        {"token_appear", "token"},
    };
    AddPlayer("Mara", {{"max_level", "1"}});
    Show("data/gui/game.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        ASSERT_FALSE(At("hint").visible);
        Fire(c.event);
        Frame();
        EXPECT_TRUE(HintShows(c.hint));
        EXPECT_TRUE(Paused()) << "the time runs under the hint";
        EXPECT_NE("", TextAt("hint/" + std::string(c.hint) + "/title"));
        EXPECT_EQ("1", Option(std::string("hint_seen_") + c.hint));
        At("hint/answers/close").CallHandler("on_click");
        EXPECT_FALSE(At("hint").visible);
        EXPECT_FALSE(At("hint/" + std::string(c.hint)).visible) << "left behind for the next hint";
        EXPECT_FALSE(Paused());
    }
    Show("data/gui/game.xml");
    for (const Case& c : cases) {
        Fire(c.event);
        EXPECT_FALSE(At("hint").visible) << c.event << " showed its hint again";
    }
    EXPECT_FALSE(Paused());
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// Each hint has a title of its own, which no other hint and no other
// heading of the play screen or the jigsaw uses: a title shared with the
// win's praise would read as praise where a hint teaches.
TEST_F(PlayHintsTest, EveryHintHasATitleOfItsOwn) {
    AddPlayer("Mara", {{"max_level", "1"}});
    Show("data/gui/game.xml");
    std::set<std::string> headings;
    for (const char* key : {"win_banner", "won_title", "lost_title", "finished_title",
                            "episode_done_title", "pause_title", "jigsaw_won_title"}) {
        headings.insert(Eval(std::string("localize('") + key + "')"));
    }
    std::set<std::string> titles;
    const std::string prefix = "hint_seen_";
    for (const auto& [option, seen] : testsupport::HintsSeenBut()) {
        const std::string hint = option.substr(prefix.size());
        const std::string title = TextAt("hint/" + hint + "/title");
        SCOPED_TRACE(hint + ": " + title);
        EXPECT_NE("", title);
        EXPECT_TRUE(titles.insert(title).second) << "another hint has it";
        EXPECT_EQ(0u, headings.count(title)) << "a heading of the play screen or the jigsaw";
    }
}

// Hints that come together show one after the other over a board that stays
// paused until the last is closed; a hint that comes while the pause dialog
// is up waits for it; Escape closes a hint once it has been read and does
// not open the pause.
TEST_F(PlayHintsTest, HintsThatMeetWaitTheirTurn) {
    AddPlayer("Mara", {{"max_level", "1"}});
    Show("data/gui/game.xml");
    Fire("token_appear");
    Fire("remove_row_appear");
    Fire("token_appear");
    EXPECT_TRUE(HintShows("token"));
    Eval("game_hint_close");
    EXPECT_TRUE(HintShows("remove_row"));
    EXPECT_FALSE(At("hint/token").visible);
    EXPECT_TRUE(Paused()) << "resumed between two hints";
    ReadTheHint();
    Eval("game_escape");
    EXPECT_FALSE(At("hint").visible);
    EXPECT_FALSE(At("pause").visible);
    EXPECT_FALSE(Paused());

    Eval("game_pause");
    EXPECT_FALSE(At("board").visible) << "the board shows behind the pause";
    Fire("timer_tutorial");
    EXPECT_FALSE(At("hint").visible) << "a hint over the pause dialog";
    Eval("game_resume");
    EXPECT_TRUE(At("board").visible);
    EXPECT_TRUE(HintShows("timer"));
    EXPECT_TRUE(Paused());
    ReadTheHint();
    Eval("game_escape");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// Time running low warns with a blink of the time bar and goes on by
// itself; nothing stops the player.
TEST_F(PlayHintsTest, TimeRunningLowBlinksTheTimeBarOnce) {
    AddPlayer("Mara", {{"max_level", "1"}});
    Show("data/gui/game.xml");
    std::string blinks;
    for (int frame = 0; frame < 100; ++frame) {
        Fire("on_timeout");
        const char shown = At("time_glow").visible ? '#' : '.';
        if (blinks.empty() || blinks.back() != shown) {
            blinks += shown;
        }
    }
    EXPECT_EQ("#.#.", blinks);
    EXPECT_FALSE(At("hint").visible);
    EXPECT_FALSE(At("pause").visible);
    EXPECT_FALSE(Paused());
}

// What the plaque's "Plates left" and the loss say, against the board's own
// count of the plate layers the level started with and still has: the
// share still to clear, rounded up, so 100% as the level starts.
TEST_F(PlayHintsTest, PlatesLeftIsTheShareOfTheLevelsPlateLayersStillToClear) {
    // The dialog panel's drawn frame, in pixels.
    constexpr float kPanelFrame = 12.0f;
    using Cells = std::vector<lumo::BoardCell*>;
    struct Case {
        const char* what;
        int level;
        // Wears layers off the plated cells, in the board's order.
        std::function<void(const Cells&)> wear;
        // The whole percentage the case comes to, where it is one.
        const char* exact;
    };
    const auto wear_cells = [](size_t count) {
        return [count](const Cells& plated) {
            for (size_t i = 0; i < count && i < plated.size(); ++i) {
                plated[i]->plates = 0;
            }
        };
    };
    const Case cases[] = {
        {"the first frame, after another level was won", 1, [](const Cells&) {}, "100%"},
        // 1 - 0.7 comes to a hair above 0.3.
        {"35 of the first level's 50 plates cleared", 1, wear_cells(35), "30%"},
        {"all but the last plate cleared", 1, wear_cells(49), "2%"},
        {"a double plate's first layer worn", 3,
         [](const Cells& plated) {
             for (lumo::BoardCell* cell : plated) {
                 if (cell->plates == 2) {
                     cell->plates = 1;
                     return;
                 }
             }
             ADD_FAILURE() << "the level has no double plate";
         },
         nullptr},
        {"a plate maker laid more than were cleared", 1,
         [](const Cells& plated) {
             plated[0]->plates = 0;
             plated[1]->plates += 2;
         },
         "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> options = testsupport::HintsSeenBut();
        options["max_level"] = std::to_string(c.level - 1);
        game::Users::Instance()->Delete("Mara");
        AddPlayer("Mara", options);
        // Shared values outlive a level: the last one's end must not show.
        Eval("context_set('board_progress', '1')");
        Show("data/gui/game.xml", 1);
        lumo::Game& game = dynamic_cast<lumo::Game&>(At("board"));
        Cells plated;
        for (int32_t y = 0; y < game.board.cells.height; ++y) {
            for (int32_t x = 0; x < game.board.cells.width; ++x) {
                lumo::BoardCell& cell = game.board.cells.At(x, y);
                if (cell.exists && cell.plates > 0) {
                    plated.push_back(&cell);
                }
            }
        }
        ASSERT_GE(plated.size(), 2u);
        c.wear(plated);
        Frame();
        const uint32_t start = game.level_plates;
        const uint32_t left = game.board.CountPlates();
        ASSERT_GT(start, 0u);
        const std::string figure = testsupport::PlatesLeftFigure(left, start);
        EXPECT_EQ(figure, TextAt("plates_left")) << left << " of " << start << " layers left";
        if (c.exact != nullptr) {
            EXPECT_EQ(c.exact, figure) << "the case no longer comes to what it says";
        }
        Eval("game_lost");
        EXPECT_EQ(figure + " of the plate layers were left.", TextAt("lost/reason"));
        // Inside the panel's frame, at the widest figure too, as drawn.
        Frame();
        const math::Rect line = At("lost/reason").rect;
        const math::Rect panel = At("lost/panel").rect;
        EXPECT_GE(line.left, panel.left + kPanelFrame);
        EXPECT_LE(line.right, panel.right - kPanelFrame);
        EXPECT_EQ(figure, TextAt("plates_left")) << "the loss changed the figure";
    }
    EXPECT_TRUE(At("lost").visible);
    EXPECT_EQ("A lost level keeps no tokens.", TextAt("lost/tokens"));
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

}  // namespace

}  // namespace contenttest
