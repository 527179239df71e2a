#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "core/context.h"
#include "core/functor.h"
#include "core/functor_factory.h"
#include "game/users.h"
#include "gui/input_event.h"
#include "gui/root_window.h"
#include "gui/window.h"

// What the map and the play screen's dialogs decide: which levels are open,
// and which level the play screen is told to play next.
namespace contenttest {

namespace {

// Counts the screen switches to the play screen the scripts ask for.
class CountingFunctor : public core::Functor {
public:
    explicit CountingFunctor(int* count) : count_(count) {}
    void operator()() override { ++*count_; }

private:
    int* count_;
};

class ScreenChoicesTest : public ScreenTest {
protected:
    ScreenChoicesTest() {
        core::FunctorFactory::Instance()->RegisterFunctor(
            "preload_game", core::ptr<core::Functor>(new CountingFunctor(&games_started_)));
    }

    std::string Option(const std::string& key) {
        return game::Users::Instance()->GetSelected()->GetOptions().Get(key).ToString();
    }
    static std::string Shared(const std::string& key) {
        return core::Context::Instance()->Get(key).ToString();
    }
    // How the map shows a level (counted from 1): won, open or locked.
    std::string StoneLook(int level) {
        const std::string episode = "episode_" + std::to_string((level - 1) / 6 + 1) + "/";
        const gui::Window& open = At(episode + "level_" + std::to_string(level));
        const gui::Window& won = At(episode + "done_" + std::to_string(level));
        if (won.visible && !open.visible) {
            return "won";
        }
        if (open.visible && !won.visible) {
            return open.enabled ? "open" : "locked";
        }
        return "both or neither shown";
    }

    int games_started_ = 0;
};

TEST_F(ScreenChoicesTest, TheMapOpensEveryLevelUpToTheNewestAndPlaysThemAsTheyAre) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> options;
        std::vector<std::pair<int, std::string>> looks;  // level counted from 1
        int clicked;                                     // index of the level started
        const char* custom_play;
        const char* last_level;  // afterwards
    };
    const Case cases[] = {
        {"a new player", {}, {{1, "open"}, {2, "locked"}, {24, "locked"}}, 0, "0", ""},
        {"the newest level",
         {{"max_level", "7"}},
         {{1, "won"}, {7, "won"}, {8, "open"}, {9, "locked"}},
         7,
         "0",
         ""},
        {"an older level again",
         {{"max_level", "7"}, {"last_level", "6"}},
         {{3, "won"}},
         2,
         "1",
         "2"},
        {"every level won",
         {{"max_level", "23"}, {"finished", "1"}},
         {{1, "won"}, {24, "won"}},
         23,
         "1",
         "23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Users::Instance()->Delete("Mara");
        AddPlayer("Mara", c.options);
        Show("data/gui/map2.xml", 1);
        for (const auto& [level, look] : c.looks) {
            EXPECT_EQ(look, StoneLook(level)) << "level " << level;
        }
        const int started = games_started_;
        Eval("map_play(" + std::to_string(c.clicked) + ")");
        EXPECT_EQ(started + 1, games_started_);
        EXPECT_EQ(c.custom_play, Shared("custom_play"));
        EXPECT_EQ(c.last_level, Option("last_level"));
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// After a level the dialogs' buttons say which level comes next: the newest
// open one, the one just played once more without counting a second win
// against the newest, or the same one as it was chosen before.
TEST_F(ScreenChoicesTest, ThePlayScreensDialogsChooseTheNextLevel) {
    struct Case {
        const char* button_code;
        const char* custom_play;
        const char* last_level;
    };
    const Case cases[] = {
        {"game_next", "0", ""},
        {"game_replay", "1", "3"},
        {"game_again", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button_code);
        game::Users::Instance()->Delete("Mara");
        AddPlayer("Mara", {{"max_level", "3"}});
        core::Context::Instance()->Set("custom_play", core::Value(std::string("0")));
        Show("data/gui/game.xml", 1);
        EXPECT_EQ("4  Pebble Path", TextAt("level_title")) << "the newest level";
        const int started = games_started_;
        Eval(c.button_code);
        EXPECT_EQ(started + 1, games_started_);
        EXPECT_EQ(c.custom_play, Shared("custom_play"));
        EXPECT_EQ(c.last_level, Option("last_level"));
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// The pointer on a locked stone shows what opens it, on the map and in the
// level chooser; the stone takes the click (its tooltip makes it a target),
// but starts nothing and keeps the preview on the newest level.
TEST_F(ScreenChoicesTest, ALockedLevelSaysWhatOpensItAndStartsNothing) {
    AddPlayer("Mara", {{"max_level", "7"}});
    for (const char* screen : {"data/gui/map2.xml", "data/gui/map.xml"}) {
        SCOPED_TRACE(screen);
        Show(screen, 1);
        for (int level : {9, 10, 24}) {
            SCOPED_TRACE(level);
            ASSERT_EQ("locked", StoneLook(level));
            const std::string stone = "episode_" + std::to_string((level - 1) / 6 + 1) +
                                      "/level_" + std::to_string(level);
            gui::RootWindow* root = gui::RootWindow::Instance();
            const math::Rect& at = At(stone).GetScreenRect();
            const math::Vector2 middle((at.left + at.right) / 2, (at.top + at.bottom) / 2);
            root->OnEvent(gui::InputEvent(gui::InputEvent::MouseMove, 0, middle));
            ASSERT_TRUE(root->shown_tooltip) << "no tooltip over the locked stone";
            EXPECT_EQ(&At(stone + "/disabled_tooltip"), root->shown_tooltip.get());
            EXPECT_EQ("Win level " + std::to_string(level - 1) + " to open this one.",
                      TextAt(stone + "/disabled_tooltip/text"));
            const int started = games_started_;
            root->OnEvent(gui::InputEvent(gui::InputEvent::ButtonDown, 0, middle));
            root->OnEvent(gui::InputEvent(gui::InputEvent::ButtonUp, 0, middle));
            EXPECT_EQ(started, games_started_) << "a locked level started";
            EXPECT_EQ("8  Rose Window", TextAt("preview_title"));
        }
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

}  // namespace

}  // namespace contenttest
