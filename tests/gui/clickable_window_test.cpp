/*
 * Drives ClickableWindow and CheckableWindow directly with input events, without a container, and
 * records the order of calls. Subclasses trace each overridden operation by appending to the
 * script global $trace, next to what the script handlers append. Down and Up events are sent at
 * (130, 70). A window at x 100, y 50 therefore receives them as the local point 30 20. The
 * checkable tests also compare checked with the context value named by value_key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "gui/checkable_window.h"
#include "gui/clickable_window.h"
#include "gui/input_event.h"
#include "gui_fixture.h"
#include "script/engine.h"

namespace guitest {
namespace {

using gui::InputEvent;

// The entry is spliced between single quotes in script code, so it is appended as a script string.
void Trace(const std::string& entry) {
    script::Engine::Instance()->Eval("$trace << '" + entry + "'");
}

// %g drops trailing zeros, so the point (30, 20) prints as "30 20".
std::string PointText(const math::Vector2& p) {
    char text[48];
    std::snprintf(text, sizeof(text), "%g %g", p.x, p.y);
    return text;
}

// Writes every call of the click operations into the script's $trace, next
// to what the handlers write there.
class TracedClickable : public gui::ClickableWindow {
public:
    using ClickableWindow::ClickableWindow;
    void OnClick(const math::Vector2& p) override { Trace("click " + PointText(p)); }
    void OnMouseDown(const math::Vector2& p) override { Trace("down " + PointText(p)); }
    void OnMouseUp(const math::Vector2& p) override { Trace("up " + PointText(p)); }
    // Records the state at the time of the call, which is the state being left: 0 is Default, 1
    // Active and 2 Pressed in the traces below.
    void OnStateChange() override { Trace("change from " + std::to_string(state)); }
};

class TracedCheckable : public gui::CheckableWindow {
public:
    using CheckableWindow::CheckableWindow;
    void OnChecked() override { Trace("checked"); }
    void OnUnchecked() override { Trace("unchecked"); }
};

InputEvent Enter() {
    return InputEvent(InputEvent::MouseEnter);
}
InputEvent Leave() {
    return InputEvent(InputEvent::MouseLeave);
}
// The button number is passed through, and the point is fixed at (130, 70), which lies inside the
// test window.
InputEvent Down(int32_t button) {
    return InputEvent(InputEvent::ButtonDown, button, math::Vector2(130, 70));
}
InputEvent Up(int32_t button) {
    return InputEvent(InputEvent::ButtonUp, button, math::Vector2(130, 70));
}

class ClickableTest : public GuiTest {
protected:
    ClickableTest() { script::Engine::Instance()->Eval("$trace = []"); }
    std::string TraceText() { return Global("$trace"); }
};

TEST_F(ClickableTest, EventsDriveTheClickStateAndCompleteClicks) {
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        const char* trace;
        gui::ClickableWindow::State state;
    };
    // For a completed click the order is: state change to Pressed, OnMouseDown, OnMouseUp, state
    // change back to Active, OnClick, then the on_click handler. A release that was never pressed
    // traces "up" and nothing else.
    const Case cases[] = {
        {"click",
         {Enter(), Down(0), Up(0)},
         R"(["change from 0", "change from 1", "down 30 20", "up 30 20", "change from 2", )"
         R"("click 30 20", "on_click"])",
         gui::ClickableWindow::Active},
        // The container sends no button-up to a window the mouse has left.
        {"release outside",
         {Enter(), Down(0), Leave()},
         R"(["change from 0", "change from 1", "down 30 20", "change from 2"])",
         gui::ClickableWindow::Default},
        {"out and back in",
         {Enter(), Down(0), Leave(), Enter(), Up(0)},
         R"(["change from 0", "change from 1", "down 30 20", "change from 2", "change from 0", )"
         R"("up 30 20"])",
         gui::ClickableWindow::Active},
        {"right button",
         {Enter(), Down(1), Up(1), Up(2)},
         R"(["change from 0", "down 30 20"])",
         gui::ClickableWindow::Active},
        {"pressed stays pressed on enter",
         {Down(0), Enter()},
         R"(["change from 0", "down 30 20"])",
         gui::ClickableWindow::Pressed},
        {"leave while normal",
         {Leave()},
         R"(["change from 0"])",
         gui::ClickableWindow::Default},
        {"moves, keys and characters",
         {InputEvent(InputEvent::MouseMove, math::Vector2(130, 70)),
          InputEvent(InputEvent::KeyDown, 13), InputEvent(InputEvent::KeyUp, 13),
          InputEvent(InputEvent::Character, 'a')},
         "[]",
         gui::ClickableWindow::Default},
    };
    for (const Case& c : cases) {
        script::Engine::Instance()->Eval("$trace = []");
        // A fresh window for each case keeps state and trace from carrying over.
        TracedClickable window(Element(
            "<clickable x='100' y='50' w='100' h='50'><handlers>"
            "<handler name='on_click' code=\"$trace &lt;&lt; 'on_click'\"/></handlers></clickable>"));
        EXPECT_TRUE(window.enabled);
        for (const InputEvent& event : c.events) {
            window.OnEvent(event);
        }
        EXPECT_EQ(c.trace, TraceText()) << c.name;
        EXPECT_EQ(c.state, window.state) << c.name;
    }
}

// Presses and releases without an Enter first, so the window goes from Default straight to Pressed
// and then completes the click.
void Click(gui::Window& window) {
    window.OnEvent(Down(0));
    window.OnEvent(Up(0));
}

// on_click appends context_get('sound'), so the trace shows the bound value as the handler sees
// it.
const char* kCheckHandlers =
    "<handlers><handler name='on_check' code=\"$trace &lt;&lt; 'on_check'\"/>"
    "<handler name='on_uncheck' code=\"$trace &lt;&lt; 'on_uncheck'\"/>"
    "<handler name='on_click' code=\"$trace &lt;&lt; 'on_click:' + context_get('sound')\"/>"
    "</handlers>";

TEST_F(ClickableTest, ACheckBoxBoundToANewKeyCreatesItAndStoresEachToggle) {
    TracedCheckable box(
        Element(std::string("<checkbox value_key='sound'>") + kCheckHandlers + "</checkbox>"));
    core::Context* context = core::Context::Instance();
    EXPECT_FALSE(box.checked);
    // The key does not exist until the first click.
    EXPECT_EQ(core::Value::UNSET, context->Get("sound").type);

    Click(box);
    EXPECT_TRUE(box.checked);
    EXPECT_EQ(core::Value::BOOL, context->Get("sound").type);
    EXPECT_TRUE(context->Get("sound").AsBool());
    Click(box);
    EXPECT_FALSE(box.checked);
    EXPECT_FALSE(context->Get("sound").AsBool());
    // Handlers see the new value.
    EXPECT_EQ(R"(["checked", "on_check", "on_click:true", "unchecked", "on_uncheck", )"
              R"("on_click:false"])",
              TraceText());

    // A press that ends outside toggles nothing.
    box.OnEvent(Down(0));
    // The leave ends the press without a button-up, so no click completes and checked stays false.
    box.OnEvent(Leave());
    EXPECT_FALSE(box.checked);
}

TEST_F(ClickableTest, TheBoundValueNotTheShownStateDecidesTheToggle) {
    core::Context* context = core::Context::Instance();
    context->Set("music", core::Value("yes"));
    gui::CheckableWindow first(Element("<checkbox value_key='music'/>"));
    gui::CheckableWindow second(Element("<checkbox value_key='music'/>"));
    // Both windows read the text "yes" and start checked.
    EXPECT_TRUE(first.checked);
    EXPECT_TRUE(second.checked);

    Click(first);
    // The bound value "yes" counts as true, so the click stores false, as a boolean.
    EXPECT_FALSE(first.checked);
    EXPECT_EQ(core::Value::BOOL, context->Get("music").type);
    // The first window's click changed the shared value, but the second window keeps drawing its
    // earlier state.
    EXPECT_TRUE(second.checked);  // drawn as before until its own click

    context->Set("music", core::Value(true));
    Click(second);
    // The value true turns into false and second now shows unchecked. First also stays unchecked,
    // because nothing updated it.
    EXPECT_FALSE(second.checked);
    EXPECT_FALSE(context->Get("music").AsBool());
    EXPECT_FALSE(first.checked);
}

TEST_F(ClickableTest, ACheckBoxWithoutAKeyKeepsItsValueToItself) {
    TracedCheckable box(Element(std::string("<checkbox>") + kCheckHandlers + "</checkbox>"));
    Click(box);
    Click(box);
    Click(box);
    // Three toggles from unchecked end checked, and the window's own value agrees.
    EXPECT_TRUE(box.checked);
    EXPECT_TRUE(box.GetValue().AsBool());
    // Nothing ever stores 'sound' in the context, so every on_click entry ends right after the
    // colon.
    EXPECT_EQ(R"(["checked", "on_check", "on_click:", "unchecked", "on_uncheck", "on_click:", )"
              R"("checked", "on_check", "on_click:"])",
              TraceText());
}

}  // namespace
}  // namespace guitest
