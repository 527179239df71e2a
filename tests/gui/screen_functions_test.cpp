/*
 * Exercises the global script functions that load, clear, stack and restore screens, and that
 * show, hide, enable, disable and set handlers on windows named by path. Each table case reloads
 * stack_c.xml, empties $log, runs its code, then compares the inspected text of an expression read
 * afterwards. Other tests drive pointer events through a replaced on_click, and check the
 * exception class each bad call raises and that the root keeps its one child.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "root_fixture.h"

namespace guitest {
namespace {

using Lines = std::vector<std::string>;

// The global script functions on screens and windows, as screen scripts call
// them. stack_a.xml and stack_b.xml log "<letter> load" and "<letter> pop".
class ScreenFunctionsTest : public RootTest {
protected:
    // Parenthesising the code lets a statement list or literal be inspected as one value, giving
    // text such as [nil] or "a1".
    std::string Inspect(const std::string& code) { return Eval("(" + code + ").inspect"); }
};

TEST_F(ScreenFunctionsTest, EachFunctionActsOnTheRootWindow) {
    struct Case {
        std::string code;
        std::string shown;   // code that shows the effect
        std::string result;  // what it shows, inspected
    };
    // The expected strings fix the behaviour: gui_load replaces the screen and gui_load_nc adds to
    // it. gui_clear empties it without logging a pop. gui_pop runs the pushed screen's load again
    // while gui_pop2 logs only the pop. Unknown paths change nothing. Every function returns nil,
    // so uniq leaves [nil].
    const Case cases[] = {
        {"gui_load('stack_a.xml')", "[RootWindow.get_child('a1').id, $log]", "[\"a1\", [\"a load\"]]"},
        {"gui_load('stack_a.xml'); gui_load('stack_b.xml')", "RootWindow.get_child('a1')", "nil"},
        {"gui_load('stack_a.xml'); gui_load_nc('stack_b.xml')",
         "[RootWindow.get_child('a1').id, RootWindow.get_child('b1').id]",
         "[\"a1\", \"b1\"]"},
        {"gui_load('stack_a.xml'); gui_clear", "[RootWindow.get_child('a1'), $log]", "[nil, [\"a load\"]]"},
        {"gui_load('stack_a.xml'); gui_push; gui_load('stack_b.xml'); gui_pop",
         "[RootWindow.get_child('a1').id, $log]",
         "[\"a1\", [\"a load\", \"b load\", \"a load\", \"a pop\"]]"},
        {"gui_load('stack_a.xml'); gui_push2; gui_load('stack_b.xml'); gui_pop2",
         "[RootWindow.get_child('a1').id, $log]",
         "[\"a1\", [\"a load\", \"b load\", \"a pop\"]]"},
        {"gui_load('root_input.xml'); window_hide('panel/ok')",
         "RootWindow.get_child('panel/ok').visible?",
         "false"},
        {"gui_load('root_input.xml'); window_hide('panel/ok'); window_show('panel/ok')",
         "RootWindow.get_child('panel/ok').visible?",
         "true"},
        {"gui_load('root_input.xml'); window_disable('panel/ok')",
         "RootWindow.get_child('panel/ok').enabled?",
         "false"},
        {"gui_load('root_input.xml'); window_enable('panel/off')",
         "RootWindow.get_child('panel/off').enabled?",
         "true"},
        {"gui_load('root_input.xml'); window_hide('nothing/here'); window_enable('panel/nothing')",
         "RootWindow.get_child('panel').visible?",
         "true"},
        {"gui_load('root_input.xml')",
         "[gui_push, gui_push2, gui_pop2, gui_pop, gui_load_nc('stack_b.xml'), "
         "window_show('b1'), window_hide('b1'), window_enable('b1'), window_disable('b1'), "
         "window_set_handler_code('b1', 'on_x', ''), gui_clear, gui_load('stack_a.xml')].uniq",
         "[nil]"},
    };
    for (const Case& c : cases) {
        // Resetting the screen and $log before each case keeps one case's windows and log out of
        // the next.
        Root().LoadScreen("stack_c.xml", true);
        Eval("$log = []");
        Eval(c.code);
        EXPECT_EQ(c.result, Inspect(c.shown)) << c.code;
    }
}

TEST_F(ScreenFunctionsTest, SetHandlerCodeGivesAWindowItsHandler) {
    Root().LoadScreen("root_input.xml", true);
    // panel/none matches no window, so its raising code never runs; the press and release over
    // panel/ok at (250, 150) log only the replacement after the enter lines.
    Eval("window_set_handler_code('panel/ok', 'on_click', \"$log << 'replaced'\"); "
         "window_set_handler_code('panel/none', 'on_click', 'raise')");
    Play({"move 250 150", "down 0", "up 0"});
    EXPECT_EQ((Lines{"panel enter", "ok enter", "replaced"}), ScriptLog());
}

TEST_F(ScreenFunctionsTest, WrongArgumentsRaiseTheInterpretersErrors) {
    struct Case {
        std::string code;
        std::string raised;
    };
    const Case cases[] = {
        {"gui_load(5)", "TypeError"},
        {"gui_load(nil)", "TypeError"},
        {"gui_load_nc(:stack_a)", "TypeError"},
        {"window_enable(1)", "TypeError"},
        {"window_disable(nil)", "TypeError"},
        {"window_show([])", "TypeError"},
        {"window_hide(2.5)", "TypeError"},
        {"window_set_handler_code(1, 'on_click', 'x')", "TypeError"},
        {"window_set_handler_code('a1', nil, 'x')", "TypeError"},
        {"window_set_handler_code('a1', 'on_click', 3)", "TypeError"},
        {"gui_load", "ArgumentError"},
        {"gui_clear(1)", "ArgumentError"},
        {"gui_push('x')", "ArgumentError"},
        {"gui_pop2(nil)", "ArgumentError"},
        {"window_set_handler_code('a1', 'on_click')", "ArgumentError"},
    };
    // One screen serves every case, since the final check needs no bad call to have changed it.
    Root().LoadScreen("stack_a.xml", true);
    for (const Case& c : cases) {
        EXPECT_EQ(c.raised, Raised(c.code)) << c.code;
    }
    EXPECT_EQ("\"wrong argument type Integer (expected String)\"",
              Inspect("begin; gui_load(5); rescue TypeError => e; e.message; end"));
    EXPECT_EQ((Lines{"a1"}), ChildNames(Root())) << "nothing happened";
}

}  // namespace
}  // namespace guitest
