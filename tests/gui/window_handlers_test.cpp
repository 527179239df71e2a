/*
 * Tests how window event handlers run script: they either execute code or call a named function,
 * the event value is handed over through the $value global, and script errors are logged. Handlers
 * reach the window tree through global script functions that resolve paths from the RootWindow
 * singleton. WindowStatesTest drives state switches by setting the fixture clock before each
 * Update and checks the interpolated rect and alpha. Further tests check path lookup with
 * FindChild and named properties registered on a window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/property.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "gui_fixture.h"
#include "script/engine.h"
#include "support/rect_edges.h"

namespace guitest {
namespace {

using gui::Window;
using WindowPtr = core::ptr<Window>;

using testsupport::Edges;

class WindowHandlersTest : public GuiTest {
protected:
    // Each test starts with $got and $value holding known symbols and with record(v) defined;
    // record stores its argument in $got and serves as the handler function.
    WindowHandlersTest() { Eval("$got = :none; $value = :unset; def record(v); $got = v; end"); }
    static void Eval(const std::string& code) { script::Engine::Instance()->Eval(code); }
};

TEST_F(WindowHandlersTest, HandlersRunCodeOrCallTheirFunctionWithTheValue) {
    struct Case {
        const char* name;
        const char* code;
        const char* function;
        std::function<void(Window&)> fire;
        const char* got;
        const char* value;
    };
    // A function called by plain CallHandler receives 0, and an empty string reaches it as nil.
    // When both code and a function are set, the code runs. $value changes only when handler code
    // runs, never for a function call. Firing an unknown handler leaves both globals untouched.
    const Case cases[] = {
        {"code", "$got = 1", "", [](Window& w) { w.CallHandler("on_x"); }, "1", ":unset"},
        {"function gets 0", "", "record", [](Window& w) { w.CallHandler("on_x"); }, "0", ":unset"},
        {"code wins", "$got = :code", "record", [](Window& w) { w.CallHandler("on_x"); }, ":code",
         ":unset"},
        {"float to code", "$got = $value * 2", "",
         [](Window& w) { w.CallHandlerFloat("on_x", 0.25f); }, "0.5", "0.25"},
        {"int to function", "", "record", [](Window& w) { w.CallHandlerInt("on_x", 7); }, "7",
         ":unset"},
        {"text to code", "$got = $value.upcase", "",
         [](Window& w) { w.CallHandlerString("on_x", "hi"); }, "\"HI\"", "\"hi\""},
        {"empty text is nil", "", "record", [](Window& w) { w.CallHandlerString("on_x", ""); },
         "nil", ":unset"},
        {"no such handler", "$got = 1", "", [](Window& w) { w.CallHandlerFloat("on_y", 1.0f); },
         ":none", ":unset"},
    };
    for (const Case& c : cases) {
        // The globals are reset on each pass, so one case cannot leak its result into the next.
        Eval("$got = :none; $value = :unset");
        Window window("w", math::Rect());
        // An empty code or function string in a case means that part of the handler is not set.
        if (*c.code != '\0') {
            window.SetHandlerCode("on_x", c.code);
        }
        if (*c.function != '\0') {
            window.SetHandlerFunction("on_x", c.function);
        }
        c.fire(window);
        // Global returns script-formatted text, so strings compare with their quotes, as in
        // "\"HI\"".
        EXPECT_EQ(c.got, Global("$got")) << c.name;
        EXPECT_EQ(c.value, Global("$value")) << c.name;
    }
}

TEST_F(WindowHandlersTest, ValueStaysForLaterHandlers) {
    Window window("w", math::Rect());
    window.SetHandlerCode("on_change", "$got = $value");
    window.SetHandlerCode("on_click", "$seen = $value");
    window.CallHandlerFloat("on_change", 0.25f);
    window.CallHandler("on_click");
    // The click handler gets no value of its own, so it sees the 0.25 left in $value by the change
    // handler.
    EXPECT_EQ("0.25", Global("$seen"));
}

TEST_F(WindowHandlersTest, HandlersReachTheGameThroughTheGlobalFunctions) {
    gui::RootWindow* root = gui::RootWindow::Instance();
    WindowPtr panel(new Window("panel", math::Rect()));
    WindowPtr button(new Window("button", math::Rect()));
    panel->AddChild(button);
    // The button must sit under panel, which sits under the root, for the path 'panel/button' in
    // the script to resolve.
    root->AddChild(panel);
    button->SetHandlerCode("on_change",
                           "context_set('volume', $value.to_s); window_hide('panel/button'); "
                           "window_enable('panel'); window_hide('nothing/here')");
    button->CallHandlerFloat("on_change", 0.75f);
    EXPECT_EQ("0.75", core::Context::Instance()->Get("volume").ToString());
    EXPECT_FALSE(button->visible);
    EXPECT_TRUE(panel->enabled);
}

TEST_F(WindowHandlersTest, AHandlerMayReplaceItselfWhileItRuns) {
    WindowPtr button(new Window("button", math::Rect()));
    gui::RootWindow::Instance()->AddChild(button);
    Eval("$runs = []");
    button->SetHandlerCode(
        "on_click",
        "$runs << 1; window_set_handler_code('button', 'on_click', '$runs << 2'); $runs << 3");
    button->CallHandler("on_click");
    button->CallHandler("on_click");
    // The running code finishes after replacing itself, so 3 follows 1; only the second call runs
    // the new code, which gives 2.
    EXPECT_EQ("[1, 3, 2]", Global("$runs"));
}

TEST_F(WindowHandlersTest, ScriptErrorsAreLoggedAndTheWindowGoesOn) {
    Window window("w", math::Rect());
    window.SetHandlerCode("on_raise", "raise 'boom'");
    window.SetHandlerCode("on_syntax", "def (");
    window.SetHandlerFunction("on_missing", "no_such_function");
    window.SetHandlerCode("on_fine", "$got = :fine");
    // Each of the three failing handlers is expected to log one "EngineRuby: " line, and on_fine
    // still runs after them.
    for (const char* event : {"on_raise", "on_syntax", "on_missing", "on_fine"}) {
        window.CallHandler(event);
    }
    const std::vector<std::string> errors = LinesStartingWith("EngineRuby: ");
    ASSERT_EQ(3u, errors.size());
    EXPECT_EQ("EngineRuby: boom", errors[0]);
    EXPECT_EQ(":fine", Global("$got"));
}

class WindowStatesTest : public GuiTest {
protected:
    // A window at (0, 0, 100, 100) with the state "right" at
    // (100, 0, 200, 100) and alpha 0, and a child that knows "down".
    WindowStatesTest() : window(new Window("w", math::Rect(0, 0, 100, 100))) {
        // The window's "right" state doubles the left edge to 100 and fades the alpha to 0, which
        // the interpolation tests use as their end point.
        window->states["right"] = gui::WindowState("right", math::Rect(100, 0, 200, 100), 0.0f);
        child = WindowPtr(new Window("child", math::Rect(0, 0, 10, 10)));
        child->states["down"] = gui::WindowState("down", math::Rect(0, 50, 10, 60), 1.0f);
        window->AddChild(child);
    }
    // Interpolation is driven by the fixture clock, so the time must be set before each Update.
    void UpdateAt(uint32_t t) {
        SetTime(t);
        window->Update();
    }
    WindowPtr window;
    WindowPtr child;
};

TEST_F(WindowStatesTest, ASwitchInterpolatesRectAndAlphaOverItsTime) {
    window->SetState("right", 1000);
    EXPECT_TRUE(window->switching);
    UpdateAt(1500);
    // Halfway through the 1000 ms switch, left is 0 + (100 − 0) × 0.5 = 50, and alpha goes from 1
    // toward 0, reaching 0.5.
    EXPECT_EQ((std::vector<float>{50, 0, 150, 100}), Edges(window->rect));
    EXPECT_FLOAT_EQ(0.5f, window->current_state.alpha);
    // The state name stays empty while a switch runs and becomes the target's name only when the
    // switch ends.
    EXPECT_EQ("", window->current_state.name);
    UpdateAt(2000);
    EXPECT_FALSE(window->switching);
    EXPECT_EQ("right", window->current_state.name);
    EXPECT_EQ((std::vector<float>{100, 0, 200, 100}), Edges(window->rect));
}

TEST_F(WindowStatesTest, RequestsDuringASwitch) {
    struct Case {
        const char* name;
        const char* second;
        uint32_t second_time;
        bool switching_after;
        std::vector<float> rect_at_1500;  // 500 ms in, after the second request at 250 ms
    };
    const Case cases[] = {
        // The target again with a time does not restart the switch.
        {"same target", "right", 100, true, {50, 0, 150, 100}},
        // The target with time 0 jumps.
        {"jump to target", "right", 0, false, {100, 0, 200, 100}},
        // Another state starts from the interpolated geometry, timed from now.
        {"back", "default", 1000, true, {18.75f, 0, 118.75f, 100}},
        {"unknown", "nowhere", 0, true, {50, 0, 150, 100}},
    };
    // Each case is moved 10000 ms later and first jumps back to "default", so no case inherits a
    // running switch.
    uint32_t start = 1000;
    for (const Case& c : cases) {
        window->SetState("default", 0);
        SetTime(start);
        window->SetState("right", 1000);
        UpdateAt(start + 250);
        window->SetState(c.second, c.second_time);
        UpdateAt(start + 500);
        EXPECT_EQ(c.switching_after, window->switching) << c.name;
        EXPECT_EQ(c.rect_at_1500, Edges(window->rect)) << c.name;
        start += 10000;
    }
}

TEST_F(WindowStatesTest, TheRequestReachesEveryDescendantThatKnowsTheState) {
    window->SetState("down", 500);
    // Only the child knows "down", so the window itself does not switch.
    EXPECT_FALSE(window->switching);
    EXPECT_TRUE(child->switching);
    EXPECT_EQ(500u, child->switch_duration);
    UpdateAt(1250);
    // Halfway through the child's 500 ms switch, its top is 0 + 50 × 0.5 = 25.
    EXPECT_EQ((std::vector<float>{0, 25, 10, 35}), Edges(child->rect));

    // Without a time, the window's own switch time goes to every child.
    window->state_switch_time = 0;
    child->state_switch_time = 700;
    window->SetState("default");
    EXPECT_FALSE(child->switching);
    EXPECT_EQ((std::vector<float>{0, 0, 10, 10}), Edges(child->rect));
}

TEST_F(WindowStatesTest, SetRectHoldsUntilTheNextSwitch) {
    // The rect set here survives an Update because no switch is running; the next SetState
    // replaces it.
    window->SetRect(math::Rect(5, 5, 6, 6));
    UpdateAt(3000);
    EXPECT_EQ((std::vector<float>{5, 5, 6, 6}), Edges(window->GetRect()));
    window->SetState("right", 0);
    EXPECT_EQ((std::vector<float>{100, 0, 200, 100}), Edges(window->GetRect()));
}

TEST_F(WindowHandlersTest, PathsFindDescendantsAndTooltips) {
    Window root("root", math::Rect());
    WindowPtr a(new Window("a", math::Rect()));
    WindowPtr b(new Window("b", math::Rect()));
    WindowPtr unnamed(new Window("", math::Rect()));
    WindowPtr named_tooltip(new Window("tooltip", math::Rect()));
    a->AddChild(b);
    root.AddChild(a);
    root.AddChild(unnamed);
    root.AddChild(named_tooltip);
    root.tooltip = WindowPtr(new Window("tip", math::Rect()));
    struct Case {
        const char* path;
        Window* found;
    };
    // A trailing slash still finds "a", and the empty path matches the unnamed child. "tooltip"
    // returns the root's tooltip rather than the child named "tooltip", and "disabled_tooltip" is
    // null because none is set.
    const Case cases[] = {
        {"a", a.get()},
        {"a/b", b.get()},
        {"a/", a.get()},
        {"", unnamed.get()},
        {"tooltip", root.tooltip.get()},  // the reserved name wins
        {"disabled_tooltip", nullptr},
        {"a/c", nullptr},
        {"c/b", nullptr},
        {"a/b/c", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, root.FindChild(c.path).get()) << c.path;
    }
}

// A window with one property, as text windows have "text".
class Labelled : public Window {
public:
    // The property is bound to this object's getter and setter, so GetProperty and SetProperty by
    // name go through them.
    Labelled() : Window("label", math::Rect()) {
        properties.Register(
            "text", new core::Property<Labelled>(this, &Labelled::GetText, &Labelled::SetText));
    }
    core::Value GetText() { return core::Value(text); }
    void SetText(const core::Value& value) { text = value.ToString(); }
    std::string text = "start";
};

TEST_F(WindowHandlersTest, PropertiesAreReachedByName) {
    Labelled label;
    EXPECT_EQ("start", label.GetProperty("text").ToString());
    label.SetProperty("text", core::Value("new"));
    EXPECT_EQ("new", label.text);
    // An unregistered name reads as UNSET, and setting it is expected to do nothing, without an
    // error.
    EXPECT_EQ(core::Value::UNSET, label.GetProperty("texture").type);
    label.SetProperty("texture", core::Value("ignored"));
}

}  // namespace
}  // namespace guitest
