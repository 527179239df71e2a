#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "core/functor_factory.h"
#include "game/users.h"
#include "gui/list_box.h"
#include "gui/window.h"

// The main menu's players' dialog: every player it holds can be chosen, Add
// makes no more players than the list shows, and Play without a chosen
// player says what to do.
namespace contenttest {

namespace {

class PlayersDialogTest : public ScreenTest {
protected:
    PlayersDialogTest() {
        core::FunctorFactory::Instance()->RegisterFunctor(
            "preload_map", core::ptr<core::Functor>(new NotingFunctor("preload_map", &calls_)));
    }

    // What the player does in the dialog: types a name and clicks Add.
    void Add(const std::string& name) {
        Eval("set_text('players/name', '" + name + "'); players_add");
    }
    int Players() { return std::stoi(Eval("userlist_size")); }
    const gui::ListBox& List() { return dynamic_cast<const gui::ListBox&>(At("players/list")); }

    // Players listed and none of them chosen, as the engine leaves them when
    // the profile file names none of its players: the script is told so
    // directly while the object lives, whatever the profiles hold.
    class NoneChosen {
    public:
        explicit NoneChosen(PlayersDialogTest& test) : test_(test) {
            test_.Eval("class Object; def userlist_selected; nil; end; end");
        }
        ~NoneChosen() { test_.Eval("class Object; remove_method :userlist_selected; end"); }

    private:
        PlayersDialogTest& test_;
    };

    std::vector<std::string> calls_;
};

// The list shows as many lines as Add makes players; one more is refused
// with the reason, and a deletion makes room again.
TEST_F(PlayersDialogTest, AddMakesNoMorePlayersThanTheListShows) {
    Show("data/gui/main.xml", 1);
    Eval("players_open");
    const int lines = std::stoi(Eval("players_list_lines"));
    ASSERT_GT(lines, 1);
    EXPECT_EQ(lines, static_cast<int>(std::floor(List().GetRect().Height() / List().size)))
        << "the list shows another number of lines than Add allows";
    const math::Rect& field = At("players/list_field").GetRect();
    const math::Rect& list = List().GetRect();
    EXPECT_TRUE(list.left >= field.left && list.top >= field.top && list.right <= field.right &&
                list.bottom <= field.bottom)
        << "the list runs out of its field";

    for (int i = 1; i <= lines; ++i) {
        Add("Player " + std::to_string(i));
    }
    EXPECT_EQ(lines, Players());
    EXPECT_EQ("", TextAt("players/message"));
    Add("One too many");
    EXPECT_EQ(lines, Players());
    EXPECT_EQ("false", Eval("user_exists?('One too many')"));
    EXPECT_EQ("The list is full: delete a player to add another.", TextAt("players/message"));

    Eval("players_delete; players_delete_confirmed");
    EXPECT_EQ(lines - 1, Players());
    Add("One too many");
    EXPECT_EQ(lines, Players());
    EXPECT_EQ("One too many", Eval("userlist_selected"));
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// A profile file of more players than the list shows keeps the newest out
// of sight: typing such a name and clicking Add chooses that player, and
// Play then plays as them; no new player is made.
TEST_F(PlayersDialogTest, APlayerOutOfTheListsSightIsChosenByTypingTheName) {
    Show("data/gui/main.xml", 1);
    const int lines = std::stoi(Eval("players_list_lines"));
    const int stored = lines + 2;
    for (int i = 1; i <= stored; ++i) {
        AddPlayer("Player " + std::to_string(i), {});
    }
    Eval("user_select('Player 1')");
    Show("data/gui/main.xml", 1);
    Eval("players_open");
    ASSERT_EQ(stored, static_cast<int>(List().items.size()));
    const std::string hidden = "Player " + std::to_string(stored);

    Add(hidden);
    EXPECT_EQ(hidden, Eval("userlist_selected"));
    EXPECT_EQ(stored, Players());
    EXPECT_EQ(hidden + " is playing.", TextAt("players/message"));
    EXPECT_EQ("", TextAt("players/name"));
    Add("Someone new");
    EXPECT_EQ(stored, Players());
    EXPECT_EQ("The list is full: delete a player to add another.", TextAt("players/message"));
    Eval("players_play");
    EXPECT_EQ(std::vector<std::string>{"preload_map"}, calls_);
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// Play on the menu, Play in the dialog and the extras without a chosen
// player open the dialog and ask for a player: a new one when there is
// none, one of the list when the list has some.
TEST_F(PlayersDialogTest, PlayWithoutAChosenPlayerAsksForOne) {
    struct Case {
        std::vector<std::string> stored;
        const char* message;
    };
    const Case cases[] = {
        {{}, "Type your name and click Add to start."},
        {{"Anna", "Ben"}, "Click your name in the list, or add a new player."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        for (const std::string& name : c.stored) {
            AddPlayer(name, {});
        }
        const NoneChosen none(*this);
        Show("data/gui/main.xml", 1);
        ASSERT_EQ(static_cast<int>(c.stored.size()), Players());
        EXPECT_EQ("Welcome!", TextAt("menu/welcome"));
        for (const char* press : {"menu_play", "players_play", "extras_open"}) {
            SCOPED_TRACE(press);
            Eval("players_say('')");
            Eval(press);
            EXPECT_TRUE(At("players").visible);
            EXPECT_EQ(c.message, TextAt("players/message"));
            EXPECT_FALSE(At("extras").visible);
        }
    }
    EXPECT_EQ(std::vector<std::string>{}, calls_);
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

}  // namespace

}  // namespace contenttest
