/*
 * Tests the player list window against the game's profile store. The fixture points the store at
 * users.dat in the temporary folder, registers the list type and empties $changes, which only the
 * "left" list's on_change handler fills. Lines reads a list's items and marks the one at
 * selected_line. The tests show three things. Both lists follow adds, selections and deletions
 * made through the store. Filling logs the names. A click selects a player in every list. They
 * also check that a newer file on disk wins over what the lists show, and that a list built in
 * code fills at the next change.
 */
#include "lumo_gui/user_list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/user.h"
#include "game/users.h"
#include "gui/widget_fixture.h"
#include "script/engine.h"

namespace guitest {
namespace {

using gui::UserListBox;
using Strings = std::vector<std::string>;

// Two lists of the players, each 200 x 100 with lines 20 high: "left" at
// (100, 100) and "right" at (400, 100).
class UserListBoxTest : public WidgetTest {
protected:
    UserListBoxTest() {
        // The path must be set before anything asks for the store, so every read and write goes to
        // the temporary file.
        game::Users::SetPath(dir_.Path() + "/users.dat");
        UserListBox::Register();
        script::Engine::Instance()->Eval("$changes = []");
    }
    ~UserListBoxTest() override {
        gui::RootWindow::Destroy();
        game::Users::Destroy();
    }

    // This only adds the player; the steps below show that adding also selects the newest one.
    static void AddUser(const std::string& name) {
        game::Users::Instance()->Add(core::ptr<game::User>(new game::User(name)));
    }

    // Only "left" has a handler, so $changes records the events of one list, not two.
    void ShowLists() {
        const char* handler =
            "<handlers><handler name='on_change'>$changes.push($value)</handler></handlers>";
        Show(std::string("<gui>") +
             "<userlistbox id='left' x='100' y='100' w='200' h='100' size='20'>" + handler +
             "</userlistbox><userlistbox id='right' x='400' y='100' w='200' h='100' size='20'/>"
             "</gui>");
    }

    // The lines of a list, the selected one marked with "*".
    Strings Lines(const std::string& path) {
        UserListBox& list = Find<UserListBox>(path);
        Strings lines;
        // selected_line is -1 when nothing is selected. No index matches it, so no line gets a
        // star.
        for (size_t i = 0; i < list.items.size(); ++i) {
            const bool selected = static_cast<int32_t>(i) == list.selected_line;
            lines.push_back(list.items[i].text + (selected ? "*" : ""));
        }
        return lines;
    }
};

TEST_F(UserListBoxTest, EveryListFollowsEveryChangeOfTheProfiles) {
    ShowLists();
    // No players: no lines, no selection, and the log says so.
    EXPECT_TRUE(Lines("left").empty());
    EXPECT_EQ(Find<UserListBox>("left").selected_line, -1);
    // One "userlist:" heading per list: both lists filled once, even with no players.
    EXPECT_EQ(LinesStartingWith("userlist:").size(), 2u);

    struct Step {
        const char* what;
        // A plain function pointer is enough, because the lambdas capture nothing and convert to
        // it.
        void (*act)();
        Strings lines;
    };
    const Step steps[] = {
        {"add ann", [] { AddUser("ann"); }, {"ann*"}},
        {"add bob", [] { AddUser("bob"); }, {"ann", "bob*"}},
        {"add cid", [] { AddUser("cid"); }, {"ann", "bob", "cid*"}},
        {"select ann", [] { game::Users::Instance()->Select("ann"); }, {"ann*", "bob", "cid"}},
        {"delete bob", [] { game::Users::Instance()->Delete("bob"); }, {"ann*", "cid"}},
        // The selected player goes: the first one left is selected.
        {"delete ann", [] { game::Users::Instance()->Delete("ann"); }, {"cid*"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Lines("left"), step.lines);
        EXPECT_EQ(Lines("right"), step.lines);
    }
    // Selections made through the store rather than by a click never fire on_change.
    EXPECT_EQ(Global("$changes"), "[]");
}

// The list asks for the names first and then writes them under its heading.
TEST_F(UserListBoxTest, FillingLogsTheNamesCountedThenListed) {
    struct Case {
        Strings players;
        Strings logged;
    };
    // The first case adds no one. The second adds ann and bob, so the players never carry over
    // between cases.
    const Case cases[] = {
        {{}, {"Users::GetNames 0 names", "userlist:"}},
        {{"ann", "bob"}, {"Users::GetNames 2 names", "userlist:", " ann", " bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged.front());
        for (const std::string& name : c.players) {
            AddUser(name);
        }
        // Only log lines written after this point, by this Show, are checked.
        const size_t before = log_.Lines().size();
        Show("<gui><userlistbox id='left' x='100' y='100' w='200' h='100' size='20'/></gui>");
        Strings logged;
        for (size_t i = before; i < log_.Lines().size(); ++i) {
            const std::string& line = log_.Lines()[i];
            // Names are logged with a leading space under the heading, so these three prefixes
            // keep the fill's own lines and drop the rest.
            if (line.rfind("Users::GetNames", 0) == 0 || line.rfind("userlist:", 0) == 0 ||
                line.rfind(' ', 0) == 0) {
                logged.push_back(line);
            }
        }
        EXPECT_EQ(logged, c.logged);
    }
}

TEST_F(UserListBoxTest, AClickSelectsThatPlayerInEveryList) {
    AddUser("ann");
    AddUser("bob");
    ShowLists();
    EXPECT_EQ(Lines("left"), Strings({"ann", "bob*"}));
    const size_t rebuilt = LinesStartingWith("userlist:").size();

    Click(150, 110);
    EXPECT_EQ(game::Users::Instance()->GetSelected()->GetName(), "ann");
    EXPECT_EQ(Lines("left"), Strings({"ann*", "bob"}));
    EXPECT_EQ(Lines("right"), Strings({"ann*", "bob"}));
    EXPECT_EQ(Global("$changes"), "[\"ann\"]");
    // The click rebuilds each of the two lists once, so there are two new headings.
    EXPECT_EQ(LinesStartingWith("userlist:").size(), rebuilt + 2);

    // The current player clicked again: nothing is rebuilt, the handler runs.
    Click(150, 110);
    EXPECT_EQ(LinesStartingWith("userlist:").size(), rebuilt + 2);
    EXPECT_EQ(Global("$changes"), "[\"ann\", \"ann\"]");
}

TEST_F(UserListBoxTest, APlayerGoneFromANewerFileIsNeverShown) {
    AddUser("ann");
    AddUser("bob");
    ShowLists();
    // Another copy of the game deletes both players.
    {
        // A second store on the same file stands in for another copy of the game. Its block ends
        // before the click.
        game::Users other(dir_.Path() + "/users.dat");
        other.Delete("ann");
        other.Delete("bob");
    }
    // Clicking "bob" reads the newer file first: the list empties and no
    // line is left to report.
    Click(150, 130);
    EXPECT_TRUE(Lines("left").empty());
    EXPECT_TRUE(Lines("right").empty());
    EXPECT_FALSE(game::Users::Instance()->GetSelected());
    EXPECT_EQ(Global("$changes"), "[]");
}

TEST_F(UserListBoxTest, AListMadeByCodeFillsAtTheFirstChange) {
    AddUser("ann");
    // Built in code with an empty font pointer. ann is already in the store, but the list stays
    // empty until a change comes.
    UserListBox list("players", math::Rect(0, 0, 100, 100), core::ptr<render::IFont>(), 20.0f);
    EXPECT_TRUE(list.items.empty());
    AddUser("bob");
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.selected_line, 1);
}

}  // namespace
}  // namespace guitest
