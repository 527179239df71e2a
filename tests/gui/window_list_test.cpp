#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/container.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "gui_fixture.h"

namespace guitest {
namespace {

using gui::Window;
using WindowPtr = core::ptr<Window>;

WindowPtr Make(const std::string& name, const math::Rect& rect = math::Rect(0, 0, 10, 10)) {
    return WindowPtr(new Window(name, rect));
}

class WindowListTest : public GuiTest {};

TEST_F(WindowListTest, SiblingNamesAreMadeUniqueWithOneRunningCount) {
    struct Case {
        std::vector<std::string> added;
        std::vector<std::string> named;  // in the order added
    };
    const Case cases[] = {
        {{"b", "b", "b"}, {"b", "b_1", "b_2"}},
        {{"", "", ""}, {"", "_1", "_2"}},
        // The suffix goes onto the name that was found taken.
        {{"b", "b", "b_1"}, {"b", "b_1", "b_1_2"}},
        {{"a", "b", "a", "b"}, {"a", "b", "a_1", "b_2"}},
    };
    for (const Case& c : cases) {
        Window parent("parent", math::Rect());
        std::vector<WindowPtr> added;
        for (const std::string& name : c.added) {
            added.push_back(Make(name));
            parent.AddChild(added.back());
        }
        std::vector<std::string> named;
        for (const WindowPtr& window : added) {
            named.push_back(window->name);
            EXPECT_EQ(window.get(), parent.children.Find(window->name).get()) << window->name;
        }
        EXPECT_EQ(c.named, named);
    }
}

TEST_F(WindowListTest, ClearLogsHoldersAndTheCountRunsOn) {
    Window parent("parent", math::Rect());
    WindowPtr alone = Make("alone");
    WindowPtr kept = Make("kept");
    parent.AddChild(alone);
    parent.AddChild(kept);
    parent.AddChild(Make("kept"));  // becomes kept_1
    alone.reset();
    // A saved copy of the list shares the windows: each of them gets two more holders.
    gui::WindowList saved(parent.children);

    parent.RemoveAllChildren();

    const std::vector<std::string> expected = {
        "WindowList:Clear delete child #kept_1 (3 refs)",
        "WindowList:Clear delete child #kept (4 refs)",
        "WindowList:Clear delete child #alone (3 refs)",
    };
    EXPECT_EQ(expected, LinesStartingWith("WindowList:Clear"));
    EXPECT_TRUE(parent.children.IsEmpty());
    EXPECT_EQ(3, kept.UseCount());  // this test's and the saved list's two
    parent.AddChild(Make("x"));
    parent.AddChild(Make("x"));
    EXPECT_EQ((std::vector<std::string>{"x_2", "x"}), ChildNames(parent));
}

TEST_F(WindowListTest, DestroyingAWindowLogsItBeforeItsChildren) {
    {
        WindowPtr parent = Make("parent");
        WindowPtr child = Make("child");
        child->AddChild(Make("grandchild"));
        parent->AddChild(child);
        parent->AddChild(Make("second"));
    }
    const std::vector<std::string> expected = {
        "DELETE Window #parent",
        "WindowList:Clear delete child #second (1 refs)",
        "DELETE Window #second",
        "WindowList:Clear delete child #child (1 refs)",
        "DELETE Window #child",
        "WindowList:Clear delete child #grandchild (1 refs)",
        "DELETE Window #grandchild",
    };
    EXPECT_EQ(expected, log_.Lines());
}

TEST_F(WindowListTest, RemoveTakesTheNamedChildOnly) {
    Window parent("parent", math::Rect());
    parent.AddChild(Make("a"));
    parent.AddChild(Make("b"));
    parent.children.Remove("a");
    parent.children.Remove("missing");
    EXPECT_EQ(std::vector<std::string>{"b"}, ChildNames(parent));
    EXPECT_FALSE(parent.children.Find("a"));
    parent.AddChild(WindowPtr());
    EXPECT_EQ(std::vector<std::string>{"b"}, ChildNames(parent));
}

TEST_F(WindowListTest, HitTestTakesTheNewestVisibleWindowThatCanTakeTheMouse) {
    // Each case adds "below" first, then "top" over the same rect.
    struct Case {
        const char* name;
        bool top_visible;
        bool top_enabled;
        bool top_disabled_tooltip;
        math::Vector2 point;
        const char* hit;
    };
    const Case cases[] = {
        {"newest on top", true, true, false, {50, 50}, "top"},
        {"left top corner", true, true, false, {10, 20}, "top"},
        {"right bottom edge", true, true, false, {110, 70}, "top"},
        {"just outside", true, true, false, {110.5f, 70}, ""},
        {"hidden lets through", false, true, false, {50, 50}, "below"},
        {"disabled lets through", true, false, false, {50, 50}, "below"},
        {"disabled with its tooltip", true, false, true, {50, 50}, "top"},
    };
    for (const Case& c : cases) {
        Window parent("parent", math::Rect());
        WindowPtr below = Make("below", math::Rect(10, 20, 110, 70));
        below->enabled = true;
        WindowPtr top = Make("top", math::Rect(10, 20, 110, 70));
        top->visible = c.top_visible;
        top->enabled = c.top_enabled;
        if (c.top_disabled_tooltip) {
            top->disabled_tooltip = Make("why");
        }
        parent.AddChild(below);
        parent.AddChild(top);
        WindowPtr hit = parent.children.HitTest(c.point);
        EXPECT_EQ(c.hit, hit ? hit->name : "") << c.name;
    }
}

// The window under a point, asking each level in its own coordinates as
// containers pass the mouse down.
std::string WindowAt(const Window& window, math::Vector2 point) {
    WindowPtr hit = window.children.HitTest(point);
    if (!hit) {
        return window.name;
    }
    return WindowAt(*hit, math::Vector2(point.x - hit->rect.left, point.y - hit->rect.top));
}

TEST_F(WindowListTest, HitTestsThroughNestedContainersOfAScreenFile) {
    core::ptr<gui::Container> screen = Load("nested.xml");
    struct Case {
        math::Vector2 point;
        const char* window;
    };
    // outer (100, 100)-(400, 300) holds inner at (50, 50)-(250, 150) in its
    // coordinates, which holds ok at (10, 10)-(60, 30) and a wide window that
    // sticks out of inner to the right, where inner's own rect stops the mouse.
    const Case cases[] = {
        {{120, 115}, "outer"},
        {{160, 160}, "ok"},
        {{210, 180}, "ok"},
        {{211, 180}, "inner"},
        {{340, 240}, "wide"},
        {{360, 240}, "outer"},
        {{420, 240}, "screen"},
        {{99, 99}, "screen"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.window, WindowAt(*screen, c.point)) << c.point.x << " " << c.point.y;
    }
}

TEST_F(WindowListTest, TabSearchesFollowTabStopsThroughTheTree) {
    core::ptr<gui::Container> screen = Load("tabs.xml");
    // Tab stops: a 1, group (none) holding b 4 and c 2, d 7 holding e 5,
    // twin 3 twice (the second one is twin_1), far 9999999.
    struct Case {
        bool next;
        int32_t from;
        const char* found;
    };
    const Case cases[] = {
        {true, -1, "a"},
        {true, 1, "c"},
        {true, 2, "twin_1"},  // of equal tab stops the one added last
        {true, 3, "b"},
        {true, 4, "d"},       // d hides e, which is nearer
        {true, 7, ""},        // 9999999 is never found
        {false, 999999, "d"},
        {false, 7, "b"},      // e lies inside the tab stop d
        {false, 4, "twin_1"},
        {false, 2, "a"},
        {false, 1, ""},
    };
    for (const Case& c : cases) {
        WindowPtr found = c.next ? screen->NextTab(c.from) : screen->PreviousTab(c.from);
        EXPECT_EQ(c.found, found ? found->name : "") << (c.next ? "next " : "previous ") << c.from;
    }
}

// A window that adds a sibling to the list being walked, each time it is
// updated.
class Spawner : public Window {
public:
    Spawner(Window* parent_window, std::vector<std::string>* trace)
        : Window("spawner", math::Rect()), parent(parent_window), updates(trace) {}
    void Update() override {
        updates->push_back(name);
        for (int i = 0; i < 3; ++i) {
            parent->AddChild(WindowPtr(new Window("spawned", math::Rect())));
        }
    }
    Window* parent;
    std::vector<std::string>* updates;
};

// A window that notes its update and may report the tree replaced.
class Noting : public Window {
public:
    Noting(const std::string& window_name, std::vector<std::string>* trace, bool replace)
        : Window(window_name, math::Rect()), updates(trace), replaces(replace) {}
    void Update() override {
        updates->push_back(name);
        if (replaces) {
            gui::RootWindow::Instance()->tree_replaced = true;
        }
    }
    std::vector<std::string>* updates;
    bool replaces;
};

TEST_F(WindowListTest, UpdateWalkSurvivesChildrenAddedWhileItRuns) {
    std::vector<std::string> updates;
    Window parent("parent", math::Rect());
    parent.AddChild(WindowPtr(new Noting("last", &updates, false)));
    parent.AddChild(WindowPtr(new Spawner(&parent, &updates)));
    parent.AddChild(WindowPtr(new Noting("first", &updates, false)));

    parent.Update();
    parent.Update();

    // The new windows go in front of the walk: the frame they come in
    // passes them by, the next one updates them.
    EXPECT_EQ((std::vector<std::string>{"first", "spawner", "last", "first", "spawner", "last"}),
              updates);
    EXPECT_EQ(9u, parent.children.GetEntries().size());
}

TEST_F(WindowListTest, UpdateStopsWhenTheTreeWasReplacedAndSkipsHiddenChildren) {
    std::vector<std::string> updates;
    Window parent("parent", math::Rect());
    parent.AddChild(WindowPtr(new Noting("after", &updates, false)));
    parent.AddChild(WindowPtr(new Noting("loader", &updates, true)));
    WindowPtr hidden(new Noting("hidden", &updates, true));
    hidden->visible = false;
    parent.AddChild(hidden);

    parent.children.UpdateAll();

    EXPECT_EQ(std::vector<std::string>{"loader"}, updates);
    gui::RootWindow::Instance()->Update();  // the end of the frame
    EXPECT_FALSE(gui::RootWindow::Instance()->IsTreeReplaced());
}

TEST_F(WindowListTest, ScreenRectsFollowTheParentsScreenCorner) {
    Window parent("parent", math::Rect(100, 50, 400, 300));
    WindowPtr child = Make("child", math::Rect(10, 20, 110, 70));
    WindowPtr grandchild = Make("grandchild", math::Rect(1, 2, 3, 4));
    child->AddChild(grandchild);
    parent.AddChild(child);
    parent.UpdateScreenRect(math::Rect(0, 0, 800, 600));
    const math::Rect& r = child->GetScreenRect();
    EXPECT_EQ((std::vector<float>{110, 70, 210, 120}),
              (std::vector<float>{r.left, r.top, r.right, r.bottom}));
    EXPECT_EQ(111, grandchild->GetScreenRect().left);
    EXPECT_EQ(72, grandchild->GetScreenRect().top);
}

}  // namespace
}  // namespace guitest
