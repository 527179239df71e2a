/*
 * Exercises the script bindings of GUI windows from the interpreter's side: each test evaluates
 * Ruby code through the RootTest fixture and compares the inspected result, the name of the raised
 * error class or the captured log lines with what the bindings should give. The fixture
 * constructor loads root_input.xml, and cases in one table all act on that tree, so a later case
 * sees what an earlier one changed, such as left hidden or right re-enabled. Tests that need other
 * windows load another screen on top, and C++ handles from Find read the same windows the scripts
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "root_fixture.h"

namespace guitest {
namespace {

using Lines = std::vector<std::string>;

// root_input.xml is on screen: left (with a tooltip and the probe property
// "label"), right, and the container panel holding ok, the disabled off and drag.
class WindowScriptTest : public RootTest {
protected:
    // Each test gets its own fixture object, so this load runs before every test.
    WindowScriptTest() { Root().LoadScreen("root_input.xml", true); }

    // The parentheses make .inspect apply to the value of the whole statement sequence: "w = x;
    // w.visible?" becomes "(w = x; w.visible?).inspect", which gives "true" or "false" rather than
    // inspecting only the last call's receiver.
    std::string Inspect(const std::string& code) { return Eval("(" + code + ").inspect"); }
};

TEST_F(WindowScriptTest, InitRubyDefinesBothClassesAndLogsItsSteps) {
    const Lines expected = {"Window::InitRuby start", "Window::InitRuby Window class creation ok",
                            "Window::InitRuby RootWindow class creation ok",
                            "Window::InitRuby done"};
    // LinesStartingWith filters the captured log to one prefix, so this checks both the four steps
    // and their order.
    EXPECT_EQ(expected, LinesStartingWith("Window::InitRuby"));
    // RootWindow derives from Window, and Window directly from Object.
    EXPECT_EQ("Window", Inspect("RootWindow.superclass"));
    EXPECT_EQ("Object", Inspect("Window.superclass"));
}

TEST_F(WindowScriptTest, WindowsAreReachedAndChangedFromScripts) {
    struct Case {
        std::string code;
        std::string result;  // inspected
    };
    // Paths are slash-separated and can pass through tooltip and disabled_tooltip, which answer
    // with their own ids; a missing segment anywhere gives nil rather than an error. Properties
    // unknown to a window, such as label on the panel, read back as an empty string even after
    // set.
    const Case cases[] = {
        {"RootWindow.get_child('panel/ok').id", "\"ok\""},
        {"RootWindow.get_child('panel').get_child('ok').id", "\"ok\""},
        {"RootWindow.get_child('left/tooltip').id", "\"left_tip\""},
        {"RootWindow.get_child('panel/off/disabled_tooltip').id", "\"off_why\""},
        {"RootWindow.get_child('nothing')", "nil"},
        {"RootWindow.get_child('panel').get_child('nothing/else')", "nil"},
        {"w = RootWindow.get_child('panel/ok'); [w.visible?, w.enabled?]", "[true, true]"},
        {"RootWindow.get_child('panel/off').enabled?", "false"},
        // Only true sets a flag.
        {"w = RootWindow.get_child('right'); w.visible = 1; w.visible?", "false"},
        {"w = RootWindow.get_child('right'); w.visible = nil; w.visible = true; w.visible?", "true"},
        {"w = RootWindow.get_child('right'); w.enabled = 'yes'; w.enabled?", "false"},
        {"w = RootWindow.get_child('right'); w.enabled = true; w.enabled?", "true"},
        // Two objects for one window: not equal, the same window behind.
        {"a = RootWindow.get_child('left'); b = RootWindow.get_child('left'); a.visible = false; "
         "[a == b, b.visible?]",
         "[false, false]"},
        {"w = RootWindow.get_child('left'); w.set('label', 'hello'); w.get('label')", "\"hello\""},
        {"RootWindow.get_child('left').get('no_such')", "\"\""},
        {"w = RootWindow.get_child('panel'); w.set('label', 'x'); w.get('label')", "\"\""},
        {"RootWindow.get_child('left').set_handler('on_click', '$log << :set')", "nil"},
        {"RootWindow.set_focus('nothing')", "nil"},
    };
    for (const Case& c : cases) {
        // Streaming the code names the failing case in the report.
        EXPECT_EQ(c.result, Inspect(c.code)) << c.code;
    }
    // set_handler answered nil but stored the code; calling the handler from C++ runs it once,
    // leaving the single entry "set".
    Find("left")->CallHandler("on_click");
    EXPECT_EQ(Lines{"set"}, ScriptLog());
}

TEST_F(WindowScriptTest, TheRootLogsTheWindowsItHandsOut) {
    Eval("RootWindow.get_child('panel/ok'); RootWindow.get_child('missing')");
    // Only the window found is logged, as the function name followed by '#' and its id; the miss
    // for 'missing' leaves no line.
    EXPECT_EQ(Lines{"rb_root_window_get_child  #ok"}, LinesStartingWith("rb_root_window"));
}

TEST_F(WindowScriptTest, LoadChildsAddsAFilesWindowsToTheWindow) {
    // The file's windows join panel's existing children, and the newest is listed first, so a1
    // comes out at the front.
    Eval("RootWindow.get_child('panel').load_childs('stack_a.xml')");
    EXPECT_EQ("a1", ChildNames(*Find("panel")).front());
    EXPECT_EQ(Lines{}, ScriptLog()) << "a loaded file runs no handler";
}

TEST_F(WindowScriptTest, StatesSwitchAtOnceOrOverTheirTime) {
    Root().LoadScreen("root_tabs.xml", true);
    Frame();  // the frame after a load updates only the newest windows
    const core::ptr<gui::Window> mover = Find("box/mover");
    // A time of 0 switches at once, so mover's left is already the 'away' state's 100 without a
    // frame.
    Eval("RootWindow.get_child('box/mover').set_state('away', 0)");
    EXPECT_EQ(100.0f, mover->GetRect().left);
    // The root passes a state down its whole tree; a Float time is taken whole.
    Eval("RootWindow.set_state('default', 2.9)");
    EXPECT_TRUE(mover->switching);
    // 2.9 becomes a duration of 2.
    EXPECT_EQ(2u, mover->switch_duration);
    SetTime(1002);
    // Once the clock has moved to 1002 and a frame runs, the switch to 'default' has finished and
    // mover is back at its left of 10.
    Frame();
    EXPECT_EQ(10.0f, mover->GetRect().left);
    // With no time argument the window's own state_switch_time is used, 1000 for a window that
    // does not set it.
    Eval("RootWindow.get_child('box/mover').set_state('away')");
    EXPECT_EQ(1000u, mover->switch_duration) << "the window's state_switch_time";
}

TEST_F(WindowScriptTest, WrongArgumentsRaiseTheInterpretersErrors) {
    struct Case {
        std::string code;
        std::string raised;
    };
    // Names, paths, keys and code must be Strings and the time a number; 1e20 raises RangeError,
    // while -1 passes and raises nothing, shown by Raised as "none". Too few or too many arguments
    // raise ArgumentError, id included.
    const Case cases[] = {
        {"Window.new", "TypeError"},
        {"RootWindow.get_child(5)", "TypeError"},
        {"RootWindow.get_child(nil)", "TypeError"},
        {"RootWindow.set_focus(:name)", "TypeError"},
        {"RootWindow.get_child('left').get_child(1)", "TypeError"},
        {"RootWindow.get_child('left').get(nil)", "TypeError"},
        {"RootWindow.get_child('left').set('label', 3)", "TypeError"},
        {"RootWindow.get_child('left').set_handler(:on_click, 'x')", "TypeError"},
        {"RootWindow.get_child('left').load_childs(nil)", "TypeError"},
        {"RootWindow.get_child('left').set_state(:away)", "TypeError"},
        {"RootWindow.set_state('away', 'soon')", "TypeError"},
        {"RootWindow.set_state('away', 1e20)", "RangeError"},
        {"RootWindow.set_state('away', -1)", "none"},
        {"RootWindow.set_state", "ArgumentError"},
        {"RootWindow.set_state('away', 1, 2)", "ArgumentError"},
        {"RootWindow.get_child", "ArgumentError"},
        {"RootWindow.get_child('left').id(1)", "ArgumentError"},
        {"RootWindow.get_child('left').set('label')", "ArgumentError"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.raised, Raised(c.code)) << c.code;
    }
    // The message follows the interpreter's own wording for a wrong argument type.
    EXPECT_EQ("\"wrong argument type Integer (expected String)\"",
              Inspect("begin; RootWindow.get_child(5); rescue TypeError => e; e.message; end"));
}

TEST_F(WindowScriptTest, AKeptObjectOutlivesItsScreenAndFreesItsWindowWhenCollected) {
    Eval("$kept = RootWindow.get_child('left')");
    // Loading another screen replaces the tree, yet the object kept in $kept still answers for its
    // window.
    Root().LoadScreen("stack_a.xml", true);
    EXPECT_EQ("\"left\"", Inspect("$kept.id"));
    EXPECT_EQ("true", Inspect("$kept.visible?"));

    // The collector scans the stack conservatively: which objects one pass
    // frees is not fixed, but of many unreferenced ones it frees some.
    Eval("$kept = nil; 200.times { RootWindow.get_child('a1') }; GC.start");
    // At least one of the 200 throwaway objects for a1 was collected and logged its free.
    EXPECT_FALSE(LinesStartingWith("Window rb_free #a1").empty());
    EXPECT_TRUE(Find("a1")) << "the window itself stays in the tree";
}

}  // namespace
}  // namespace guitest
