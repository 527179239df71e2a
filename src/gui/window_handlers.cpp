/*
 * Holds the window's handlers, geometry states and child lookup. A handler call builds its
 * argument only when a handler exists, then runs a copy of that handler through the script engine.
 * SetState starts a timed switch to a named state, or jumps to it, and passes the name down the
 * tree. Each frame, Update calls AdvanceStateSwitch, which interpolates current_state and the rect
 * until the switch ends.
 */
#include "core/clock.h"
#include "gui/window.h"
#include "script/engine.h"

namespace gui {

void Window::SetHandlerCode(const std::string& event, const std::string& code) {
    // operator[] creates the entry if needed. Code and function are stored apart, and code wins at
    // call time.
    handlers[event].code = code;
}

void Window::SetHandlerFunction(const std::string& event, const std::string& function) {
    handlers[event].function = function;
}

void Window::CallHandler(const std::string& event) {
    // No value here: code leaves "$value" as it is, and a function gets the integer 0.
    CallHandlerWith(event, [](script::Engine&) { return core::ptr<script::IValue>(); });
}

void Window::CallHandlerFloat(const std::string& event, float value) {
    CallHandlerWith(event, [value](script::Engine& engine) { return engine.NewFloat(value); });
}

void Window::CallHandlerInt(const std::string& event, int32_t value) {
    CallHandlerWith(event, [value](script::Engine& engine) { return engine.NewInt(value); });
}

void Window::CallHandlerString(const std::string& event, const std::string& value) {
    // Capturing value by reference holds, because the lambda runs inside this call.
    CallHandlerWith(event, [&value](script::Engine& engine) { return engine.NewString(value); });
}

template <typename MakeValue>
void Window::CallHandlerWith(const std::string& event, MakeValue make_value) {
    auto found = handlers.find(event);
    if (found == handlers.end()) {
        return;
    }
    // The script may replace this handler, or the whole map, while it runs.
    const Handler handler = found->second;
    script::Engine& engine = *script::Engine::Instance();
    core::ptr<script::IValue> value = make_value(engine);
    if (!handler.code.empty()) {
        // Plain handlers set no value: "$value" keeps what the last one set.
        if (value) {
            engine.SetGlobal("$value", value);
        }
        engine.Eval(handler.code);
    } else if (!handler.function.empty()) {
        engine.Call(handler.function, value ? value : engine.NewInt(0));
    }
}

void Window::SetState(const std::string& state_name) {
    SetState(state_name, state_switch_time);
}

void Window::SetState(const std::string& state_name, uint32_t time) {
    // Asking for the current state changes nothing on this window, but the children still get the
    // name.
    auto found = state_name == current_state.name ? states.end() : states.find(state_name);
    if (found != states.end()) {
        const WindowState& target = found->second;
        if (time == 0) {
            switching = false;
            current_state = target;
            from_state = current_state;
            // Keeps to_state when the jump goes to the state that is already the target.
            if (state_name != to_state.name) {
                to_state = current_state;
            }
        } else if (state_name != to_state.name) {
            // switching becomes true only here, with time above zero, so AdvanceStateSwitch never
            // divides by zero.
            switching = true;
            switch_start = core::Clock::Instance()->Now();
            from_state = current_state;
            to_state = target;
            switch_duration = time;
        }
        // For a timed switch this is still the unchanged current rect; AdvanceStateSwitch moves it
        // frame by frame afterwards.
        rect = current_state.rect;
    }
    children.SetState(state_name, time);
}

void Window::AdvanceStateSwitch() {
    if (!switching) {
        return;
    }
    const uint32_t elapsed = core::Clock::Instance()->Now() - switch_start;
    // With switch_duration 1000 and 250 elapsed, t is 0.25. At 1000 or more, the switch ends
    // exactly on to_state.
    const float t = static_cast<float>(elapsed) / static_cast<float>(switch_duration);
    if (t < 1.0f) {
        current_state = WindowState::Interpolate(from_state, to_state, t);
    } else {
        switching = false;
        current_state = to_state;
    }
    rect = current_state.rect;
}

core::ptr<Window> Window::FindChild(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    core::ptr<Window> found;
    if (first == "tooltip") {
        found = tooltip;
    } else if (first == "disabled_tooltip") {
        found = disabled_tooltip;
    } else {
        found = children.Find(first);
    }
    // A trailing slash, as in "panel/", returns the panel itself. A segment that matches nothing
    // returns an empty handle.
    if (slash == std::string::npos || path.size() == slash + 1 || !found) {
        return found;
    }
    return found->FindChild(path.substr(slash + 1));
}

core::Value Window::GetProperty(const std::string& property) const {
    return properties.Get(property);
}

void Window::SetProperty(const std::string& property, const core::Value& value) {
    properties.Set(property, value);
}

}  // namespace gui
