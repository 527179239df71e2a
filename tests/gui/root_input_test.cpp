#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/root_window.h"
#include "root_fixture.h"

namespace guitest {
namespace {

using Lines = std::vector<std::string>;

// root_input.xml on screen: left (10, 10)-(110, 60) with a tooltip, right
// (111, 10)-(191, 60), the container panel (200, 100)-(500, 300) holding ok
// (220, 130)-(300, 170), the disabled off (350, 130)-(430, 170) with a
// disabled tooltip, and drag (220, 220)-(420, 240), which holds the mouse
// capture while pressed.
class RootInputTest : public RootTest {
protected:
    RootInputTest() { Root().LoadScreen("root_input.xml", true); }
};

TEST_F(RootInputTest, InputSequencesRunTheHandlersOfTheWindowsUnderThePointer) {
    struct Case {
        const char* what;
        Lines steps;
        Lines handlers;
    };
    const Case cases[] = {
        {"hover and leave", {"move 50 30", "move 600 500"}, {"left enter", "left leave"}},
        {"a pointer standing still enters once", {"move 50 30", "frame", "frame"}, {"left enter"}},
        {"straight onto a neighbour: the leave comes first",
         {"move 50 30", "move 150 30"},
         {"left enter", "left leave", "right enter"}},
        {"the container's empty area leaves only the child",
         {"move 250 150", "move 210 110", "move 600 500"},
         {"panel enter", "ok enter", "ok leave", "panel leave"}},
        {"a click on a nested window",
         {"move 250 150", "down 0", "up 0"},
         {"panel enter", "ok enter", "ok click"}},
        {"released outside: no click",
         {"move 250 150", "down 0", "move 600 500", "up 0"},
         {"panel enter", "ok enter", "ok leave", "panel leave"}},
        {"out and back in before the release: no click",
         {"move 250 150", "down 0", "move 210 110", "move 250 150", "up 0"},
         {"panel enter", "ok enter", "ok leave", "ok enter"}},
        {"the right button never clicks",
         {"move 250 150", "down 1", "up 1"},
         {"panel enter", "ok enter"}},
        {"Enter clicks at the pointer",
         {"move 250 150", "key 13", "unkey 13"},
         {"panel enter", "ok enter", "ok click"}},
        {"Space held for frames clicks once",
         {"move 250 150", "key 32", "frame", "frame", "unkey 32"},
         {"panel enter", "ok enter", "ok click"}},
        {"a disabled button with a disabled tooltip never clicks",
         {"move 380 150", "down 0", "up 0", "key 13", "unkey 13", "key 32", "unkey 32"},
         {"panel enter", "off enter"}},
        {"Escape does nothing while held", {"key 27", "frame"}, {}},
        {"Escape runs on_esc when released", {"key 27", "unkey 27"}, {"esc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Root().LoadScreen("root_input.xml", true);
        Play({"move 600 590", "up 0", "up 1"});
        Eval("$log = []");
        Play(c.steps);
        EXPECT_EQ(c.handlers, ScriptLog());
        Play({"unkey 13", "unkey 32", "unkey 27", "up 0", "up 1"});
    }
}

// Tells, as it is left, whether the root still held it as the window under
// the pointer.
class LeaveWitness : public gui::Window {
public:
    LeaveWitness() : Window("witness", math::Rect(600, 400, 700, 500)) { enabled = true; }
    void OnEvent(const gui::InputEvent& event) override {
        if (event.type == gui::InputEvent::MouseLeave) {
            held_while_left = gui::RootWindow::Instance()->hovered.get() == this;
        }
    }
    bool held_while_left = false;
};

// The window under the pointer is let go once its leave has been heard,
// whether the pointer moved off it or out of the window that holds it.
TEST_F(RootInputTest, AWindowIsLetGoAfterItsLeave) {
    for (const char* away : {"move 790 590", "move 50 30"}) {
        SCOPED_TRACE(away);
        const core::ptr<LeaveWitness> witness(new LeaveWitness);
        Root().children.Add(witness);
        Play({"move 650 450", away});
        EXPECT_TRUE(witness->held_while_left);
        EXPECT_NE(witness.get(), Root().hovered.get());
        Root().children.Remove("witness");
    }
    const core::ptr<LeaveWitness> witness(new LeaveWitness);
    Root().children.Add(witness);
    Play({"move 650 450"});
    Root().OnEvent(gui::InputEvent(gui::InputEvent::MouseLeave));
    EXPECT_TRUE(witness->held_while_left);
    EXPECT_FALSE(Root().hovered);
}

TEST_F(RootInputTest, EventsReachTheWindowUnderThePointerInItsParentsCoordinates) {
    Play({"move 230 145", "down 0", "up 0"});
    // ok stands at (20, 30) in the panel, which stands at (200, 100).
    const Lines expected = {"ok enter",        "ok move 30 45", "ok move 30 45",
                            "ok down 30 45 0", "ok move 30 45", "ok up 30 45 0"};
    EXPECT_EQ(expected, EventsOf("ok"));

    EventProbe::Events().clear();
    Play({"type ab", "key 65", "unkey 65", "key 13", "unkey 13"});
    const Lines keyboard = {"ok char a",       "ok char b", "ok key 65",     "ok unkey 65",
                            "ok down 30 45 0", "ok key 13", "ok up 30 45 0", "ok unkey 13"};
    EXPECT_EQ(keyboard, EventsButMoves("ok"));
    EXPECT_EQ((Lines{"KEYDOWN 65", "KEYDOWN 13"}), LinesStartingWith("KEYDOWN"));
}

TEST_F(RootInputTest, ADisabledWindowFoundForItsTooltipGetsOnlyEnterMovesAndLeave) {
    Play({"move 380 150", "down 0", "up 0", "type x", "key 65", "unkey 65", "down 2", "up 2",
          "move 600 500"});
    EXPECT_EQ((Lines{"off enter", "off leave"}), EventsButMoves("off"));
}

TEST_F(RootInputTest, TheCaptureWindowGetsTheMouseInItsOwnCoordinatesUntilItLetsGo) {
    // A press on ok captures nothing: ok does not ask for the capture.
    Play({"move 250 150", "down 0", "up 0"});
    EXPECT_FALSE(Root().capture_window);
    EventProbe::Events().clear();
    Eval("$log = []");

    Play({"move 230 225", "down 0", "move 260 150", "move 600 500", "up 0", "move 260 150"});

    // The press reaches drag in the panel's coordinates; from the next frame
    // the pointer comes relative to drag's own corner (220, 220), also far
    // outside it, and ok, under the pointer meanwhile, hears nothing.
    const Lines drag = {"drag enter",         "drag move 30 125",  "drag move 30 125",
                        "drag down 30 125 0", "drag move 40 -70",  "drag move 380 280",
                        "drag move 380 280",  "drag up 380 280 0", "drag leave"};
    EXPECT_EQ(drag, EventsOf("drag"));
    EXPECT_EQ((Lines{"ok leave", "ok enter", "ok move 60 50"}), EventsOf("ok"));
    EXPECT_EQ((Lines{"ok leave", "ok enter"}), ScriptLog());
    EXPECT_FALSE(Root().capture_window);
}

TEST_F(RootInputTest, TheTooltipShowsOnTheFirstMoveFollowsThePointerAndHides) {
    const core::ptr<gui::Window> left_tip = Find("left/tooltip");
    const core::ptr<gui::Window> off_why = Find("panel/off/disabled_tooltip");
    ASSERT_TRUE(left_tip);
    ASSERT_TRUE(off_why);

    Play({"move 50 30"});
    EXPECT_EQ(left_tip.get(), Root().shown_tooltip.get());
    EXPECT_EQ(50.0f, left_tip->GetRect().left);
    EXPECT_EQ(60.0f, left_tip->GetRect().bottom);

    // Moving on within the window moves the tooltip without restarting it.
    left_tip->creation_started = true;
    Play({"move 60 40"});
    EXPECT_EQ(60.0f, left_tip->GetRect().left);
    EXPECT_EQ(40.0f, left_tip->GetRect().top);
    EXPECT_TRUE(left_tip->creation_started);

    Play({"move 600 500"});
    EXPECT_FALSE(Root().shown_tooltip);

    // A disabled window shows its disabled tooltip; a window without a
    // tooltip hides it at every level.
    Play({"move 380 150"});
    EXPECT_EQ(off_why.get(), Root().shown_tooltip.get());
    Play({"move 250 150"});
    EXPECT_FALSE(Root().shown_tooltip);

    // A tooltip that was not shown plays its creation animation anew.
    Play({"move 50 30"});
    EXPECT_FALSE(left_tip->creation_started);
}

TEST_F(RootInputTest, TooltipsStayInsideTheRightAndTopEdges) {
    struct Case {
        math::Vector2 at;
        math::Rect placed;
    };
    const Case cases[] = {
        {{10, 5}, {10, 5, 110, 35}},
        {{700, 10}, {700, 10, 800, 40}},  // right edge exactly on the root's
        {{750, 20}, {650, 20, 750, 50}},  // left and up, then down again
        {{790, 100}, {690, 70, 790, 100}},
        {{20, 590}, {20, 590, 120, 620}},  // the bottom is not tested
    };
    const core::ptr<gui::Window> tip(new gui::Container("tip", math::Rect(0, 0, 100, 30)));
    for (const Case& c : cases) {
        Root().ShowTooltip(tip, c.at);
        const math::Rect& placed = tip->GetRect();
        EXPECT_EQ(c.placed.left, placed.left) << c.at.x << " " << c.at.y;
        EXPECT_EQ(c.placed.top, placed.top) << c.at.x << " " << c.at.y;
        EXPECT_EQ(c.placed.right, placed.right) << c.at.x << " " << c.at.y;
        EXPECT_EQ(c.placed.bottom, placed.bottom) << c.at.x << " " << c.at.y;
    }
    Root().ShowTooltip(core::ptr<gui::Window>(), math::Vector2(0, 0));
    EXPECT_FALSE(Root().shown_tooltip);
}

TEST_F(RootInputTest, TheTooltipIsDrawnOverTheTree) {
    Play({"move 50 30"});
    render_.calls.clear();
    Root().visible = false;  // the root draws its tree whatever its flag says
    Root().Draw();
    Lines tiles;
    for (const std::string& call : render_.calls) {
        if (call.compare(0, 8, "DrawTile") == 0) {
            tiles.push_back(call);
        }
    }
    const Lines expected = {"DrawTile 0 500 10 510 colour 0 1 0 1",
                            "DrawTile 0 0 100 30 colour 1 0 0 1"};
    EXPECT_EQ(expected, tiles);
}

class RootTabTest : public RootTest {
protected:
    RootTabTest() { Root().LoadScreen("root_tabs.xml", true); }
};

TEST_F(RootTabTest, NavigationKeysMoveThePointerToTheCentreOfTheNextTabStop) {
    struct Case {
        const char* what;
        Lines steps;
        Lines pointer;
    };
    // Centres: first (50, 20), box/second (235, 220), box/mover (230, 310),
    // last (650.5, 525.5) truncated.
    const Case cases[] = {
        {"Tab walks up the tab stops and wraps",
         {"key 9", "unkey 9", "key 9", "unkey 9", "key 9", "unkey 9", "key 9", "unkey 9", "key 9",
          "unkey 9"},
         {"50 20", "235 220", "230 310", "650 525", "50 20"}},
        {"Shift+Tab walks down from the highest",
         {"key 16", "key 9", "unkey 9", "key 9", "unkey 9", "unkey 16"},
         {"650 525", "230 310"}},
        {"Up starts at the highest, Down goes on upwards",
         {"key 38", "unkey 38", "key 38", "unkey 38", "key 40", "unkey 40"},
         {"650 525", "230 310", "650 525"}},
        {"Tab acts when released", {"key 9", "frame"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Root().tab_index = -1;
        mouse_->moved_to.clear();
        Play(c.steps);
        EXPECT_EQ(c.pointer, mouse_->moved_to);
    }
}

TEST_F(RootTabTest, TabFindsAWindowWhereAStateSwitchMovedIt) {
    Play({"key 9", "unkey 9", "key 9", "unkey 9"});
    Eval("RootWindow.get_child('box/mover').set_state('away', 0)");
    Play({"key 9", "unkey 9"});
    EXPECT_EQ((Lines{"50 20", "235 220", "320 360"}), mouse_->moved_to);
}

TEST_F(RootTabTest, EnterClicksTheWindowThatTabReached) {
    Play({"move 790 590", "key 9", "unkey 9", "frame", "key 13", "unkey 13"});
    const Lines expected = {"first enter", "first down 50 20 0", "first key 13", "first up 50 20 0",
                            "first unkey 13"};
    EXPECT_EQ(expected, EventsButMoves("first"));
}

class RootFocusTest : public RootTest {
protected:
    RootFocusTest() {
        Root().LoadScreen("root_focus.xml", true);
        Play({"move 100 50"});
        EventProbe::Events().clear();
    }
};

TEST_F(RootFocusTest, TheFocusedBoxTakesTheKeysAndEnterAndSpaceClickNothing) {
    Eval("RootWindow.set_focus('name')");
    ASSERT_TRUE(Root().HasFocus(Find("name").get()));
    Play({"type a ", "key 32", "unkey 32", "key 13", "unkey 13"});
    const Lines expected = {"name char a",   "name char  ", "name key 32",
                            "name unkey 32", "name key 13", "name unkey 13"};
    EXPECT_EQ(expected, EventsOf("name"));
    EXPECT_EQ(Lines{}, EventsButMoves("button"));
    EXPECT_EQ(Lines{}, ScriptLog());
}

// The hold-back lasts only while the player can see the focused box: hidden,
// or inside a hidden window, the box keeps the focus and the keys, and Enter
// and Space click at the pointer again.
TEST_F(RootFocusTest, EnterAndSpaceClickAtThePointerWhileTheFocusedBoxIsHidden) {
    struct Case {
        const char* focused;
        const char* box;  // its probe's name
        const char* hidden;
        bool clicks;
    };
    const Case cases[] = {
        {"name", "name", "", false},
        {"dialog/inner", "inner", "", false},
        {"dialog/inner", "inner", "name", false},
        {"name", "name", "name", true},
        {"dialog/inner", "inner", "dialog/inner", true},
        {"dialog/inner", "inner", "dialog", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + " with '" + c.hidden + "' hidden");
        Root().LoadScreen("root_focus.xml", true);
        Eval("$log = []");
        Play({"move 100 50"});
        Eval(std::string("RootWindow.set_focus('") + c.focused + "')");
        if (*c.hidden != '\0') {
            Find(c.hidden)->visible = false;
        }
        EventProbe::Events().clear();
        Play({"key 13", "unkey 13", "key 32", "unkey 32"});
        EXPECT_EQ((c.clicks ? Lines{"click", "click"} : Lines{}), ScriptLog());
        const std::string box = c.box;
        EXPECT_EQ((Lines{box + " key 13", box + " unkey 13", box + " key 32", box + " unkey 32"}),
                  EventsOf(box))
            << "the focus stays where it was";
    }
}

TEST_F(RootFocusTest, ScriptsGiveTheFocusOnlyToWindowsThatCanHoldIt) {
    Eval("RootWindow.set_focus('button')");
    Eval("RootWindow.set_focus('nowhere')");
    EXPECT_TRUE(Root().focus_list.empty());
    Eval("RootWindow.set_focus('name')");
    EXPECT_EQ(1u, Root().focus_list.size());
}

TEST_F(RootFocusTest, AReleaseClicksOnlyWhenItsPressDid) {
    // Pressed while the box held the focus, released after the box went.
    Eval("RootWindow.set_focus('name')");
    Play({"key 13"});
    Root().children.Remove("name");
    EXPECT_EQ(std::vector<gui::Window*>{nullptr}, Root().focus_list);
    Play({"unkey 13"});
    EXPECT_EQ(Lines{"button unkey 13"}, EventsButMoves("button"));
    EXPECT_TRUE(Root().focus_list.empty()) << "purged by the dispatch";

    // Pressed without a focus, released with one: the click completes.
    EventProbe::Events().clear();
    Root().LoadScreen("root_focus.xml", true);
    Play({"move 100 50", "key 32"});
    Eval("RootWindow.set_focus('name')");
    Play({"unkey 32"});
    EXPECT_EQ(Lines{"click"}, ScriptLog());
}

}  // namespace
}  // namespace guitest
