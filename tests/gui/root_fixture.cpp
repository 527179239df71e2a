/*
 * Implements the input probes and the root-window fixture that the root tests share. EventProbe
 * writes each event it gets as a text line into one static list, can hold the mouse capture from a
 * press to its release, and gives scripts a "label" property. FocusProbe can also hold the focus
 * and drops it when destroyed. RootTest puts hand-held devices behind the mouse and keyboard,
 * registers both probe tags, sets up scripting and empties "$log". Tests drive it with step
 * strings, each followed by one root update, then read back the script log and the probe events.
 */
#include "root_fixture.h"

#include <tinyxml.h>

#include <sstream>

#include "core/property.h"
#include "core/text_convert.h"
#include "gui/window_factory.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "script/engine.h"

namespace guitest {

EventProbe::EventProbe(const TiXmlElement* element) : ClickableWindow(element) {
    if (const char* text = element->Attribute("drags")) {
        drags = core::ParseBool(text);
    }
    // Scripts read the label through GetLabel and write it through SetLabel, which keeps any value
    // as its text.
    properties.Register("label", new core::Property<EventProbe>(this, &EventProbe::GetLabel,
                                                                &EventProbe::SetLabel));
}

void EventProbe::Register() {
    gui::WindowFactory::Instance()->Register("event_probe", &gui::CreateFromElement<EventProbe>);
}

// One function-local list serves all probes and outlives each test, which is why RootTest empties
// it in its constructor.
std::vector<std::string>& EventProbe::Events() {
    static std::vector<std::string> events;
    return events;
}

void EventProbe::OnEvent(const gui::InputEvent& event) {
    // Indexed by event.type, so the order must follow InputEvent's kinds. A press at (30, 45) with
    // button 0 on "ok" reads "ok down 30 45 0".
    static const char* const kKinds[] = {"enter", "leave", "move",  "down",
                                         "up",    "key",   "unkey", "char"};
    std::ostringstream line;
    line << name << " " << kKinds[event.type];
    switch (event.type) {
        case gui::InputEvent::MouseMove:
            line << " " << event.x << " " << event.y;
            break;
        case gui::InputEvent::ButtonDown:
        case gui::InputEvent::ButtonUp:
            line << " " << event.x << " " << event.y << " " << event.code;
            break;
        case gui::InputEvent::KeyDown:
        case gui::InputEvent::KeyUp:
            line << " " << event.code;
            break;
        case gui::InputEvent::Character:
            line << " " << event.character;
            break;
        default:
            break;
    }
    Events().push_back(line.str());
    // Takes the capture on every press and lets it go only on a release while holding it, also
    // asking the root to drop its capture.
    if (drags && event.type == gui::InputEvent::ButtonDown) {
        captures_mouse = true;
    } else if (drags && event.type == gui::InputEvent::ButtonUp && captures_mouse) {
        captures_mouse = false;
        gui::RootWindow::Instance()->ReleaseCapture();
    }
    ClickableWindow::OnEvent(event);
    // Touches the window after its handlers ran, as widgets do, so that a
    // handler that let the last hold of it go shows under the sanitizers.
    ++handled;
}

core::Value EventProbe::GetLabel() {
    return core::Value(label);
}

void EventProbe::SetLabel(const core::Value& value) {
    label = value.ToString();
}

FocusProbe::FocusProbe(const TiXmlElement* element) : EventProbe(element) {}

// As the edit box does.
FocusProbe::~FocusProbe() {
    gui::RootWindow::DropFocus(this);
}

void FocusProbe::Register() {
    gui::WindowFactory::Instance()->Register("focus_probe", &gui::CreateFromElement<FocusProbe>);
}

RootTest::RootTest()
    : mouse_(new testsupport::HandMouse), keyboard_(new testsupport::HandKeyboard) {
    input::Mouse::Instance()->SetImplementation(mouse_);
    input::Keyboard::Instance()->SetImplementation(keyboard_);
    EventProbe::Register();
    FocusProbe::Register();
    EventProbe::Events().clear();
    gui::Window::InitRuby();
    Eval("$log = []");
}

RootTest::~RootTest() {
    // The root goes first: its windows may still reach the devices.
    gui::RootWindow::Destroy();
    input::Mouse::Destroy();
    input::Keyboard::Destroy();
}

void RootTest::Play(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        // Each step is followed by exactly one frame, so every input change is seen by its own
        // update.
        Step(step);
        Frame();
    }
}

void RootTest::Step(const std::string& step) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    int32_t a = 0;
    int32_t b = 0;
    if (verb == "move") {
        words >> a >> b;
        mouse_->x = a;
        mouse_->y = b;
    } else if (verb == "down" || verb == "up") {
        words >> a;
        mouse_->buttons[a] = verb == "down";
    } else if (verb == "key" || verb == "unkey") {
        words >> a;
        keyboard_->keys[a] = verb == "key";
    } else if (verb == "type") {
        // Keeps everything after "type " as typed, spaces included: "type a " types "a" and then a
        // space.
        keyboard_->typed = step.substr(verb.size() + 1);
    } else {
        // Any other verb must be "frame", which changes no input and only lets Play run a frame.
        ASSERT_EQ("frame", verb) << step;
    }
}

std::vector<std::string> RootTest::ScriptLog() {
    std::vector<std::string> lines;
    // The log is joined by newlines in the script and split again here; an empty log gives no
    // lines.
    std::istringstream joined(Eval("$log.join(\"\\n\")"));
    for (std::string line; std::getline(joined, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> RootTest::EventsOf(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& event : EventProbe::Events()) {
        // Matches the name followed by a space, so "ok" does not pick up a probe whose name merely
        // starts with "ok".
        if (event.compare(0, name.size() + 1, name + " ") == 0) {
            found.push_back(event);
        }
    }
    return found;
}

std::vector<std::string> RootTest::EventsButMoves(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& event : EventsOf(name)) {
        if (event.compare(name.size(), 5, " move") != 0) {
            found.push_back(event);
        }
    }
    return found;
}

std::string RootTest::Eval(const std::string& code) {
    return script::Engine::Instance()->Eval(code)->ToString();
}

std::string RootTest::Raised(const std::string& code) {
    // Wraps the code in begin/rescue: the block ends in 'none' when nothing is raised, and
    // otherwise yields the exception's class name.
    return Eval("begin; " + code + "; 'none'; rescue Exception => e; e.class.name; end");
}

}  // namespace guitest
