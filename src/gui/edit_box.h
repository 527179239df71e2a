#pragma once

#include <cstdint>
#include <string>

#include "core/interval_timer.h"
#include "gui/focus_holder.h"
#include "gui/text.h"

namespace gui {

// The one-line text entry: a text window that edits its own text from the
// keyboard, one byte per typed character, and shows a blinking caret while
// it holds the keyboard focus. A press of any mouse button on it, "focused"
// at load or a script's set_focus gives it the focus, which the root window
// keeps. Every edit is written to the bound key and to "$", then
// "on_change" runs with the text; Enter runs "on_enter".
class EditBox : public Text, public FocusHolder {
public:
    EditBox(const std::string& window_name, const math::Rect& window_rect,
            const core::ptr<render::IFont>& text_font, float text_size, int32_t text_align);
    explicit EditBox(const TiXmlElement* element);
    // Leaves the focus list.
    ~EditBox() override;
    static void Register();

    // Enabled, no limit, the caret's period; then "max_size" and "focused".
    void Load(const TiXmlElement* element);

    void OnEvent(const InputEvent& event) override;
    // Blinks the caret; runs no "on_update" and updates no children.
    void Update() override;
    void Draw() override;

    core::IntervalTimer caret_timer;
    bool caret_visible = false;
    // Longest text in bytes that typing may produce; 0 or less means no
    // limit. A longer value from the store is shown and kept as it is.
    int32_t max_size = -1;

private:
    std::string CurrentText() const { return GetValue().ToString(); }
    void Commit(const std::string& text);
    void Backspace();
    void Type(char character);
};

}  // namespace gui
