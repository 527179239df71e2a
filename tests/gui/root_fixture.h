#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "gui/clickable_window.h"
#include "gui/focus_holder.h"
#include "gui/root_window.h"
#include "gui_fixture.h"
#include "support/hand_input.h"

namespace guitest {

// A clickable window that writes down every event it receives, as
// "<name> <kind> [x y] [code]", into one list shared by all probes (tag
// "event_probe"). With the attribute drags="true" it holds the mouse capture
// from a press to the release, as a slider does. Its property "label" is a
// text that scripts read and write.
class EventProbe : public gui::ClickableWindow {
public:
    explicit EventProbe(const TiXmlElement* element);
    static void Register();
    void OnEvent(const gui::InputEvent& event) override;

    static std::vector<std::string>& Events();

    bool drags = false;
    std::string label;
    int32_t handled = 0;

private:
    core::Value GetLabel();
    void SetLabel(const core::Value& value);
};

// An event probe that can hold the keyboard focus (tag "focus_probe"), as
// the edit box does.
class FocusProbe : public EventProbe, public gui::FocusHolder {
public:
    explicit FocusProbe(const TiXmlElement* element);
    ~FocusProbe() override;
    static void Register();
};

// The root window fed by the hand-held mouse and keyboard, the probes
// registered, the script classes defined and "$log" emptied.
class RootTest : public GuiTest {
protected:
    RootTest();
    ~RootTest() override;

    static gui::RootWindow& Root() { return *gui::RootWindow::Instance(); }
    // One frame of the root window.
    void Frame() { Root().Update(); }
    // Each step changes the input, then a frame runs: "move X Y", "down B",
    // "up B", "key K" (pressed), "unkey K" (released), "type TEXT", "frame".
    void Play(const std::vector<std::string>& steps);
    void Step(const std::string& step);
    // What handlers appended to "$log", in order.
    std::vector<std::string> ScriptLog();
    // The events of the probe of that name.
    std::vector<std::string> EventsOf(const std::string& name) const;
    // The same without the moves, which come every frame.
    std::vector<std::string> EventsButMoves(const std::string& name) const;
    std::string Eval(const std::string& code);
    // The class name of what the code raised, or "none".
    std::string Raised(const std::string& code);
    core::ptr<gui::Window> Find(const std::string& path) { return Root().FindChild(path); }

    testsupport::HandMouse* mouse_;
    testsupport::HandKeyboard* keyboard_;
};

}  // namespace guitest
