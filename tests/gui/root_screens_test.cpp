/*
 * Checks how the root window loads, stacks, clears and replaces screens. Scripts drive this
 * through gui_load, gui_load_nc, gui_push/gui_pop, gui_push2/gui_pop2 and gui_clear. The tests
 * also cover the bound on nested loads, pending screens, focus, and teardown with everything still
 * held. Most tests start from FreshRoot, run script code or root calls, then compare the script
 * log, the root's children and screen names, and lines of the program log counted from a saved
 * position. Pressing Escape at the end shows which screen's handlers are in force.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/root_window.h"
#include "io/xml_document_cache.h"
#include "root_fixture.h"

namespace guitest {
namespace {

using Lines = std::vector<std::string>;

// stack_a.xml, stack_b.xml and stack_c.xml each hold one window (a1, b1, c1)
// and root handlers that write "<letter> load", "<letter> pop" and
// "<letter> esc" to the script log.
class RootScreensTest : public RootTest {
protected:
    // A fresh root, as the game has at start-up.
    void FreshRoot() {
        // Once the root is destroyed, later calls through Root() reach a root without the earlier
        // screens, stacks or handlers; the script log and the probe events are emptied with it.
        gui::RootWindow::Destroy();
        Eval("$log = []");
        EventProbe::Events().clear();
    }
    // Escape acts on its release, so both the press and the release are played.
    void PressEscape() { Play({"key 27", "unkey 27"}); }
    // The log lines written since the log held that many, that start with the prefix.
    Lines LinesSince(size_t count, const std::string& prefix) const {
        Lines found;
        // Starts at the given count, so a count at or past the end gives no lines.
        for (size_t line = count; line < log_.Lines().size(); ++line) {
            if (log_.Lines()[line].compare(0, prefix.size(), prefix) == 0) {
                found.push_back(log_.Lines()[line]);
            }
        }
        return found;
    }
};

TEST_F(RootScreensTest, ScreenStacksBringBackScreensAndTheirHandlers) {
    struct Case {
        const char* what;
        std::string code;
        Lines log;  // Escape is pressed last: the handlers in force answer it
        Lines children;
        Lines screen_names;
    };
    // In the fourth case, gui_pop reloads stack_a and takes the handlers that gui_push2 saved, so
    // b's on_pop runs. gui_pop2 then brings back b1 with a's handlers, which answer Escape.
    const Case cases[] = {
        {"gui_load_nc lays a screen over the other and takes its handlers",
         "gui_load('stack_a.xml'); gui_load_nc('stack_b.xml')",
         {"a load", "b load", "b esc"},
         {"b1", "a1"},
         {"stack_a.xml", "stack_b.xml"}},
        {"gui_pop loads the pushed files again, then restores the handlers",
         "gui_load('stack_a.xml'); gui_load_nc('stack_c.xml'); gui_push; gui_load('stack_b.xml'); "
         "gui_pop",
         {"a load", "c load", "b load", "a load", "c load", "c pop", "c esc"},
         {"c1", "a1"},
         {"stack_a.xml", "stack_c.xml"}},
        {"gui_pop2 brings back the windows without loading them",
         "gui_load('stack_a.xml'); gui_push2; gui_load('stack_b.xml'); gui_pop2",
         {"a load", "b load", "a pop", "a esc"},
         {"a1"},
         {}},
        {"both pushes share one handler stack",
         "gui_load('stack_a.xml'); gui_push; gui_load('stack_b.xml'); gui_push2; "
         "gui_load('stack_c.xml'); gui_pop; gui_pop2",
         {"a load", "b load", "c load", "a load", "b pop", "a pop", "a esc"},
         {"b1"},
         {}},
        {"pops of empty stacks do nothing",
         "gui_load('stack_a.xml'); gui_pop; gui_pop2",
         {"a load", "a esc"},
         {"a1"},
         {"stack_a.xml"}},
        {"gui_clear keeps the handlers", "gui_load('stack_a.xml'); gui_clear", {"a load", "a esc"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRoot();
        Eval(c.code);
        PressEscape();
        EXPECT_EQ(c.log, ScriptLog());
        EXPECT_EQ(c.children, ChildNames(Root()));
        // screen_names lists files oldest first, while the children list the newest screen's
        // windows first, as in b1 before a1.
        EXPECT_EQ(c.screen_names, Root().screen_names);
    }
}

TEST_F(RootScreensTest, OnlyTheTreeStackKeepsTheVeryWindows) {
    Root().LoadScreen("stack_a.xml", true);
    // Keeping a pointer lets the checks below tell whether the very same object comes back.
    const core::ptr<gui::Window> kept = Find("a1");
    Root().PushTree();
    Root().LoadScreen("stack_b.xml", true);
    // PopTree returns the saved windows themselves; PopScreens loads the saved files again and
    // makes a new a1.
    Root().PopTree();
    EXPECT_EQ(kept.get(), Find("a1").get());

    Root().PushScreens();
    Root().LoadScreen("stack_b.xml", true);
    Root().PopScreens();
    EXPECT_NE(kept.get(), Find("a1").get());
}

TEST_F(RootScreensTest, TheScreenElementSetsTheRootsRectOnlyWithAWidth) {
    struct Case {
        std::string body;
        math::Rect rect;
    };
    // Only a w attribute makes the screen set the rect, with absent values read as 0: w 640 alone
    // gives 0 0 640 0, while h 200 without w leaves the 800 by 600 rect.
    const Case cases[] = {
        {"<gui/>", {0, 0, 800, 600}},
        {"<gui x='0' y='0' w='640' h='480'/>", {0, 0, 640, 480}},
        {"<gui w='640'/>", {0, 0, 640, 0}},
        {"<gui x='10' y='10' h='200'/>", {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        FreshRoot();
        dir_.Write("sized.xml", c.body);
        // The document cache is dropped so that the rewritten sized.xml is read again rather than
        // reused.
        io::XmlDocumentCache::Destroy();
        Root().LoadScreen("sized.xml", true);
        const math::Rect& rect = Root().GetRect();
        EXPECT_EQ(c.rect.left, rect.left) << c.body;
        EXPECT_EQ(c.rect.top, rect.top) << c.body;
        EXPECT_EQ(c.rect.right, rect.right) << c.body;
        EXPECT_EQ(c.rect.bottom, rect.bottom) << c.body;
    }
}

TEST_F(RootScreensTest, AScreenThatCannotBeLoadedIsListedAndChangesNothingElse) {
    dir_.Write("broken.xml", "<gui><event_probe id='x'></gui>");
    dir_.Write("no_gui.xml", "<screen><event_probe id='x'/></screen>");
    struct Case {
        const char* file;
        Lines logged;
    };
    // broken.xml leaves its element open and no_gui.xml has no gui root. Only the parse error is
    // logged; a missing or wrongly rooted file logs nothing.
    const Case cases[] = {
        {"missing.xml", {}},
        {"broken.xml", {"Error loading gui: broken.xml : Error reading end tag."}},
        {"no_gui.xml", {}},
    };
    for (const Case& c : cases) {
        FreshRoot();
        Root().LoadScreen("stack_a.xml", true);
        // Cleared after the good load, so the check below sees only what the failing load did.
        Root().tree_replaced = false;
        Eval("$log = []");
        const size_t before = log_.Lines().size();
        Root().LoadScreen(c.file, false);
        EXPECT_EQ(c.logged, LinesSince(before, "Error loading gui")) << c.file;
        // The failed file is still added to screen_names, after stack_a.xml.
        EXPECT_EQ((Lines{"stack_a.xml", c.file}), Root().screen_names);
        EXPECT_EQ(Lines{"a1"}, ChildNames(Root())) << c.file;
        EXPECT_FALSE(Root().IsTreeReplaced()) << c.file;
        EXPECT_EQ(Lines{}, ScriptLog()) << c.file;
        PressEscape();
        EXPECT_EQ(Lines{"a esc"}, ScriptLog()) << c.file << ": the old handlers stay";
    }
}

// A screen whose "on_load" loads itself, directly or through another, grew
// without end; nested loads stop at a bound that every load below runs under.
TEST_F(RootScreensTest, ScreensThatLoadThemselvesAreRefusedAtTheDepthBound) {
    // Builds a screen with a 10 by 10 probe and an on_load that logs the name and runs next; the
    // escaped pair of less-than signs is the script's append.
    const auto screen = [](const std::string& name, const std::string& next) {
        return "<gui><event_probe id='" + name + "' x='0' y='0' w='10' h='10'/><handlers>" +
               "<handler name='on_load' code=\"$log &lt;&lt; '" + name + "'; " + next +
               "\"/></handlers></gui>";
    };
    dir_.Write("self_nc.xml", screen("self_nc", "gui_load_nc('self_nc.xml')"));
    dir_.Write("self.xml", screen("self", "gui_load('self.xml')"));
    dir_.Write("ping.xml", screen("ping", "gui_load_nc('pong.xml')"));
    dir_.Write("pong.xml", screen("pong", "gui_load('ping.xml')"));
    struct Case {
        const char* first;
        const char* refused;
        Lines loads;  // each load's "on_load", in order
        size_t windows;
    };
    const Lines pings = {"ping", "pong", "ping", "pong", "ping", "pong", "ping", "pong"};
    // Eight loads run, and the ninth, nested eight deep, is refused. self_nc never clears, so
    // eight probes stay. self clears each time and leaves one. ping adds pong without clearing,
    // and pong clears before loading ping, so ping and pong remain.
    const Case cases[] = {
        {"self_nc.xml", "self_nc.xml", Lines(8, "self_nc"), 8},
        {"self.xml", "self.xml", Lines(8, "self"), 1},
        {"ping.xml", "ping.xml", pings, 2},
    };
    // Ties the 8 in the messages and in the case data to the bound itself.
    static_assert(gui::RootWindow::kMaxScreenLoadDepth == 8);
    for (const Case& c : cases) {
        FreshRoot();
        const size_t before = log_.Lines().size();
        // The outermost load still reports success; only the innermost one is refused.
        EXPECT_TRUE(Root().LoadScreen(c.first, true)) << c.first;
        EXPECT_EQ(c.loads, ScriptLog()) << c.first;
        EXPECT_EQ(Lines{std::string("Screen ") + c.refused +
                        " refused: screen loads nested more than 8 deep"},
                  LinesSince(before, "Screen "))
            << c.first;
        EXPECT_EQ(c.windows, ChildNames(Root()).size()) << c.first;

        // The bound counts loads running now, not loads made before.
        Eval("$log = []");
        Root().LoadScreen("stack_a.xml", true);
        EXPECT_EQ(Lines{"a load"}, ScriptLog()) << c.first;
    }
}

// A screen whose "on_pop" pushes and pops again nested thousands of pops, each
// reloading the screen, until the interpreter's stack gave out: pushes and
// pops count towards the same bound as loads.
TEST_F(RootScreensTest, ScreensThatPushAndPopThemselvesAreRefusedAtTheDepthBound) {
    struct Case {
        const char* file;
        const char* again;
        Lines refused;
    };
    const Case cases[] = {
        // The eighth pop is already eight deep when it reloads the screen.
        {"again.xml", "gui_push; gui_pop",
         {"Screen again.xml refused: screen loads nested more than 8 deep",
          "Screen push refused: screen loads nested more than 8 deep",
          "Screen pop refused: screen loads nested more than 8 deep"}},
        {"again2.xml", "gui_push2; gui_pop2",
         {"Screen tree push refused: screen loads nested more than 8 deep",
          "Screen tree pop refused: screen loads nested more than 8 deep"}},
    };
    for (const Case& c : cases) {
        FreshRoot();
        // The screen's on_pop logs and runs the case's push and pop again, so each pop starts the
        // next.
        dir_.Write(c.file, std::string("<gui><event_probe id='again' x='0' y='0' w='10' h='10'/>") +
                                    "<handlers><handler name='on_pop' code=\"$log &lt;&lt; 'pop'; " +
                                    c.again + "\"/></handlers></gui>");
        ASSERT_TRUE(Root().LoadScreen(c.file, true)) << c.again;
        const size_t before = log_.Lines().size();
        // Run at depth zero. For again.xml, the eighth pop's reload is refused, yet its on_pop
        // still logs and its push and pop are refused in turn. The tree variant reloads nothing
        // and is refused only at its push and pop.
        Eval(c.again);
        EXPECT_EQ(Lines(8, "pop"), ScriptLog()) << c.again;
        EXPECT_EQ(c.refused, LinesSince(before, "Screen ")) << c.again;

        // Nothing stays counted: the next load runs as usual.
        Eval("$log = []");
        Root().LoadScreen("stack_a.xml", true);
        EXPECT_EQ(Lines{"a load"}, ScriptLog()) << c.again;
    }
}

TEST_F(RootScreensTest, ClearLetsGoOfTheTreeAndTheTexturesButKeepsTheRest) {
    Root().LoadScreen("stack_a.xml", true);
    // Leaves one saved screen set and one saved handler set, which Clear must keep.
    Root().PushScreens();
    Root().pending_screens.push_back("stack_b.xml");
    // Reset so that the check after Clear shows Clear itself set it.
    Root().tree_replaced = false;
    render_.calls.clear();
    const size_t before = log_.Lines().size();

    Root().Clear();

    EXPECT_TRUE(Root().children.IsEmpty());
    EXPECT_TRUE(Root().screen_names.empty());
    EXPECT_TRUE(Root().IsTreeReplaced());
    // Clear runs the script collector once and asks the renderer to compact its textures.
    EXPECT_EQ(Lines{"EngineRuby: RunGC called"}, LinesSince(before, "EngineRuby"));
    EXPECT_NE(render_.calls.end(),
              std::find(render_.calls.begin(), render_.calls.end(), "CompactTextures"));
    EXPECT_EQ(1u, Root().screen_stack.size());
    EXPECT_EQ(1u, Root().handler_stack.size());
    EXPECT_EQ(Lines{"stack_b.xml"}, Lines(Root().pending_screens.begin(), Root().pending_screens.end()));
    // Emptied so no later frame loads stack_b. Escape is then answered by stack_a's handlers,
    // which Clear kept.
    Root().pending_screens.clear();
    PressEscape();
    EXPECT_EQ((Lines{"a load", "a esc"}), ScriptLog());
}

TEST_F(RootScreensTest, APendingScreenLoadsAtTheEndOfTheFrame) {
    Root().pending_screens.push_back("stack_b.xml");
    // The frame loads the pending name and takes it off the list. Afterwards the tree-replaced
    // flag reads false.
    Frame();
    EXPECT_EQ(Lines{"b1"}, ChildNames(Root()));
    EXPECT_TRUE(Root().pending_screens.empty());
    EXPECT_FALSE(Root().IsTreeReplaced());
    EXPECT_EQ(Lines{"b load"}, ScriptLog());
}

TEST_F(RootScreensTest, ALoadThatClearsTakesTheFocusAndATreePopBringsItBackOnlyIfKept) {
    struct Case {
        const char* over;
        bool focused_after_pop;
    };
    // gui_load_nc keeps the focused window, so popping the tree brings its focus back. gui_load
    // clears it, and after the pop name does not have the focus.
    const Case cases[] = {{"gui_load_nc('stack_b.xml')", true}, {"gui_load('stack_b.xml')", false}};
    for (const Case& c : cases) {
        FreshRoot();
        Root().LoadScreen("root_focus.xml", true);
        Eval("RootWindow.set_focus('name')");
        Eval(std::string("gui_push2; ") + c.over + "; gui_pop2");
        EXPECT_EQ(c.focused_after_pop, Root().HasFocus(Find("name").get())) << c.over;
    }
}

// Handlers that replace the screen from every place a handler runs; each
// finishes its frame on windows that are still alive.
TEST_F(RootScreensTest, HandlersReplaceTheScreenFromEveryKindOfEvent) {
    // Only an opening tag: each case adds its handlers and closes it.
    const std::string go_button = "<event_probe id='go' x='0' y='0' w='100' h='100'>";
    struct Case {
        const char* what;
        std::string screen;  // written as replace.xml
        std::string setup;   // script code that loads it
        Lines steps;
        Lines log;
        Lines children;
        Lines to_events;  // of the window "to", where there is one
    };
    // In the on_init case, the outer screen's late and early come before b1, which early's on_init
    // loaded during the outer load. In the leave case the screen is replaced before "to" is
    // entered, so "to" hears nothing.
    const Case cases[] = {
        {"a click loads",
         "<gui>" + go_button +
             "<handlers><handler name='on_click' code=\"gui_load('stack_b.xml')\"/></handlers>"
             "</event_probe></gui>",
         "gui_load('replace.xml')",
         {"move 50 50", "down 0", "up 0", "frame"},
         {"b load"},
         {"b1"}},
        {"a click clears",
         "<gui>" + go_button +
             "<handlers><handler name='on_click' code='gui_clear'/></handlers></event_probe></gui>",
         "gui_load('replace.xml')",
         {"move 50 50", "down 0", "up 0", "frame"},
         {},
         {}},
        {"a click pops the screens",
         "<gui>" + go_button +
             "<handlers><handler name='on_click' code='gui_pop'/></handlers></event_probe></gui>",
         "gui_load('stack_a.xml'); gui_push; gui_load('replace.xml')",
         {"move 50 50", "down 0", "up 0", "frame"},
         {"a load", "a load", "a pop"},
         {"a1"}},
        {"a click pops the tree that holds it",
         "<gui><handlers><handler name='on_pop' code=\"gui_load('stack_b.xml')\"/></handlers>" +
             go_button +
             "<handlers><handler name='on_click' code='gui_pop2'/></handlers></event_probe></gui>",
         "gui_load('replace.xml'); gui_push2",
         {"move 50 50", "down 0", "up 0", "frame"},
         {"b load"},
         {"b1"}},
        {"Escape loads",
         "<gui><handlers><handler name='on_esc' code=\"gui_load('stack_b.xml')\"/></handlers></gui>",
         "gui_load('replace.xml')",
         {"key 27", "unkey 27"},
         {"b load"},
         {"b1"}},
        {"a nested window's on_update loads",
         "<gui><container id='box'><event_probe id='deep'><handlers>"
         "<handler name='on_update' code=\"gui_load('stack_b.xml')\"/></handlers></event_probe>"
         "<event_probe id='sibling'/></container><event_probe id='top'/></gui>",
         "gui_load('replace.xml')",
         {"frame", "frame"},
         {"b load"},
         {"b1"}},
        {"on_update clears",
         "<gui><event_probe id='first'/><event_probe id='clearing'><handlers>"
         "<handler name='on_update' code='gui_clear'/></handlers></event_probe></gui>",
         "gui_load('replace.xml')",
         {"frame", "frame"},
         {},
         {}},
        {"on_load loads another screen",
         "<gui><handlers><handler name='on_load' code=\"gui_load('stack_b.xml')\"/></handlers>"
         "<event_probe id='gone'/></gui>",
         "gui_load('replace.xml')",
         {"frame"},
         {"b load"},
         {"b1"}},
        {"a pushed screen's on_load pops again",
         "<gui><handlers><handler name='on_load' code=\"$log &lt;&lt; 'popper load'; gui_pop\"/>"
         "<handler name='on_pop' code=\"$log &lt;&lt; 'popper pop'\"/></handlers>"
         "<event_probe id='p1'/></gui>",
         "gui_load('replace.xml'); gui_push; gui_load('stack_b.xml'); gui_pop",
         {"frame"},
         {"popper load", "b load", "popper load", "popper pop"},
         {"p1"}},
        {"a window's on_init loads while its screen loads",
         "<gui><event_probe id='early'><handlers>"
         "<handler name='on_init' code=\"gui_load('stack_b.xml')\"/></handlers></event_probe>"
         "<event_probe id='late'/></gui>",
         "gui_load('replace.xml')",
         {"frame"},
         {"b load"},
         {"late", "early", "b1"}},
        {"a leave handler loads: the window entered next hears nothing",
         "<gui><event_probe id='from' x='0' y='0' w='100' h='100'><handlers>"
         "<handler name='on_mouse_leave' code=\"gui_load('stack_c.xml')\"/></handlers>"
         "</event_probe><event_probe id='to' x='101' y='0' w='100' h='100'><handlers>"
         "<handler name='on_mouse_enter' code=\"$log &lt;&lt; 'to enter'\"/></handlers>"
         "<tooltip w='50' h='20'/></event_probe></gui>",
         "gui_load('replace.xml')",
         {"move 50 50", "move 150 50", "frame"},
         {"c load"},
         {"c1"},
         {}},
        {"an enter handler loads: the window gets no move and no tooltip",
         "<gui><event_probe id='to' x='101' y='0' w='100' h='100'><handlers>"
         "<handler name='on_mouse_enter' code=\"gui_load('stack_c.xml')\"/></handlers>"
         "<tooltip w='50' h='20'/></event_probe></gui>",
         "gui_load('replace.xml')",
         {"move 150 50", "frame"},
         {"c load"},
         {"c1"},
         // The next move leaves it: the container still held it.
         {"to enter", "to leave"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRoot();
        // Every case rewrites replace.xml, so the cache is dropped and the file is read anew.
        io::XmlDocumentCache::Destroy();
        dir_.Write("replace.xml", c.screen);
        // The pointer starts at 790 590, away from every window the cases place.
        Play({"move 790 590"});
        Eval(c.setup);
        Play(c.steps);
        EXPECT_EQ(c.log, ScriptLog());
        EXPECT_EQ(c.children, ChildNames(Root()));
        EXPECT_FALSE(Root().shown_tooltip);
        EXPECT_EQ(c.to_events, EventsOf("to"));
        // Releases button 0 so that the next case does not start with it held.
        Play({"up 0"});
    }
}

TEST_F(RootScreensTest, ClearAndTreePopsCountAsReplacingTheTree) {
    Root().LoadScreen("stack_a.xml", true);
    Root().PushTree();
    // A tree push followed by a frame reads as not replaced; the pop and Clear below each set the
    // flag.
    Frame();
    ASSERT_FALSE(Root().IsTreeReplaced());
    Root().PopTree();
    EXPECT_TRUE(Root().IsTreeReplaced());
    Frame();
    Root().Clear();
    EXPECT_TRUE(Root().IsTreeReplaced());
}

// Windows on screen, saved on both stacks, focused, capturing and showing a
// tooltip when the root goes: the saved trees go first, every window once.
TEST_F(RootScreensTest, TheRootGoesSafelyWithEverythingHeld) {
    // Builds saved trees on both stacks, gives name the focus, shows left's tooltip from the hover
    // at 50 30, and gives drag the capture by pressing on it.
    Root().LoadScreen("root_focus.xml", true);
    Root().PushTree();
    Root().PushScreens();
    Root().LoadScreen("root_input.xml", false);
    Eval("RootWindow.set_focus('name')");
    Play({"move 50 30"});
    ASSERT_TRUE(Root().shown_tooltip);
    Play({"move 230 225", "down 0"});
    ASSERT_TRUE(Root().capture_window);
    const size_t before = log_.Lines().size();

    gui::RootWindow::Destroy();

    const Lines lines(log_.Lines().begin() + static_cast<long>(before), log_.Lines().end());
    ASSERT_FALSE(lines.empty());
    // The first line shows the saved tree being cleared first, with name among its windows; name
    // and drag are each deleted exactly once.
    EXPECT_EQ("WindowList:Clear delete child #name (3 refs)", lines.front());
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "DELETE Window #name"));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "DELETE Window #drag"));
    EXPECT_FALSE(gui::RootWindow::Exists());
    // Called after the root is gone, it must not create a new one.
    gui::RootWindow::DropFocus(nullptr);
    EXPECT_FALSE(gui::RootWindow::Exists()) << "dropping the focus never makes the root";
}

// The same at program exit, where the root goes with the other
// process-wide objects while script objects still hold windows.
TEST_F(RootScreensTest, QuittingWithWindowsOnScreenEndsCleanly) {
    // Runs in a child process that ends through std::exit, so process-wide objects, the root among
    // them, are destroyed while $kept still refers to name. The test needs exit code 0 and accepts
    // any output.
    EXPECT_EXIT(
        {
            Root().LoadScreen("root_focus.xml", true);
            Root().PushTree();
            Root().LoadScreen("root_input.xml", false);
            Eval("$kept = RootWindow.get_child('name')");
            Eval("RootWindow.set_focus('name')");
            Play({"move 50 30", "move 230 225", "down 0"});
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace guitest
