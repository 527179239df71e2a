#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/property_map.h"
#include "core/ptr.h"
#include "core/value.h"
#include "gui/input_event.h"
#include "gui/window_list.h"
#include "gui/window_state.h"
#include "math/matrix4.h"
#include "math/rect.h"
#include "math/vector2.h"

class TiXmlElement;

namespace render {
class KeyframeAnimation;
}

namespace gui {

class ButtonStyle;

// The node of every window tree. A window stands at `rect` in its parent's
// coordinates, owns its children, draws them in its own coordinates and
// updates them every frame; it runs script handlers by event name and moves
// between named geometry states. The base class draws nothing itself.
// Windows live in core::ptr handles; nothing points back to a parent.
class Window {
public:
    // A handler is script code, or the name of a script function taking one
    // argument; code wins when both are set.
    struct Handler {
        std::string code;
        std::string function;
    };

    Window(const std::string& window_name, const math::Rect& window_rect);
    // The base vocabulary of a window element, then the handler "on_init".
    explicit Window(const TiXmlElement* element);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Draws the children in the window's coordinates inside BeginDraw and
    // EndDraw; looks at no visible flag, the parent does that.
    virtual void Draw();
    // Children, then the handler "on_update", then the state switch.
    virtual void Update();
    virtual void OnEvent(const InputEvent& event);

    // The window-wide render state: level-of-detail test, creation
    // animation, clipping, own transform and alpha. False means draw
    // nothing and do not call EndDraw.
    bool BeginDraw();
    void EndDraw();

    // An empty handle changes nothing.
    void AddChild(const core::ptr<Window>& child);
    void RemoveAllChildren();
    // screen_rect of this window and every descendant.
    void UpdateScreenRect(const math::Rect& parent_screen_rect);
    const math::Rect& GetScreenRect() const { return screen_rect; }
    const math::Rect& GetRect() const { return rect; }
    void SetRect(const math::Rect& new_rect) { rect = new_rect; }
    // In the parent's coordinates, edges included.
    bool Contains(const math::Vector2& point) const { return rect.Contains(point); }
    core::ptr<Window> NextTab(int32_t after) const { return children.NextTab(after); }
    core::ptr<Window> PreviousTab(int32_t before) const { return children.PreviousTab(before); }
    void SetTransform(const math::Matrix4& matrix);
    // The creation animations of the subtree play again from their start at
    // their next draw.
    void RestartCreationAnimation();

    // Reads the base vocabulary: attributes, creation animation, handlers,
    // style, states and tooltips.
    void Load(const TiXmlElement* element);
    // Every "handler" child with a name; one without code, function or text
    // is skipped.
    void LoadHandlers(const TiXmlElement* element);
    // The gui file named by "filename" (then "on_load"), unless forced;
    // otherwise one child window per child element the factory knows. A
    // child whose creation throws is logged and skipped.
    void LoadChildren(const TiXmlElement* element, bool force);
    // Adds a gui file's windows and its top-level handlers to this window.
    void LoadGui(const std::string& file_name);

    void SetHandlerCode(const std::string& event, const std::string& code);
    void SetHandlerFunction(const std::string& event, const std::string& function);
    // Runs the handler of that event name, if any. The handler runs from a
    // copy, so it may replace itself or the whole handler map.
    void CallHandler(const std::string& event);
    // Code sees the value as "$value"; a function gets it as its argument.
    void CallHandlerFloat(const std::string& event, float value);
    void CallHandlerInt(const std::string& event, int32_t value);
    void CallHandlerString(const std::string& event, const std::string& value);

    // Switches this window, when it knows the state, and then every
    // descendant that knows it; time 0 jumps.
    void SetState(const std::string& state_name, uint32_t time);
    void SetState(const std::string& state_name);

    // Names joined by "/"; "tooltip" and "disabled_tooltip" name the tooltip
    // windows. Empty when the path leads nowhere.
    core::ptr<Window> FindChild(const std::string& path) const;

    // UNSET, or nothing, for a name without a property.
    core::Value GetProperty(const std::string& property) const;
    void SetProperty(const std::string& property, const core::Value& value);

    // Defines the script classes Window and RootWindow in the running
    // interpreter; nothing (logged) without one.
    static void InitRuby();

    std::string name;
    math::Rect rect;
    math::Rect screen_rect;
    bool captures_mouse = false;
    uint32_t switch_duration = 1000;
    uint32_t state_switch_time = 1000;
    bool switching = false;
    uint32_t switch_start = 0;
    WindowState current_state;
    WindowState from_state;
    WindowState to_state;
    std::map<std::string, WindowState> states;
    core::PropertyMap properties;
    int32_t tabstop = -1;
    bool visible = true;
    bool enabled = false;
    bool clip = false;
    bool has_transform = false;
    math::Matrix4 transform;
    core::ptr<ButtonStyle> style;
    WindowList children;
    core::ptr<render::KeyframeAnimation> creation_animation;
    uint32_t creation_start = 0;
    bool creation_started = false;
    std::map<std::string, Handler> handlers;
    uint32_t lod = 0;
    uint32_t max_lod = 10;
    core::ptr<Window> tooltip;
    core::ptr<Window> disabled_tooltip;

private:
    // current_state, from_state and states["default"] from the rect.
    void ResetStates();
    void AdvanceStateSwitch();
    void LoadCreationAnimation(const TiXmlElement* element);
    void LoadStates(const TiXmlElement* element);
    // Runs the handler with the value made only when there is a handler.
    template <typename MakeValue>
    void CallHandlerWith(const std::string& event, MakeValue make_value);
};

}  // namespace gui
