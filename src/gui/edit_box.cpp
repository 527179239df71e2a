/*
 * Turns input into edits of the box's bound value. A button press takes the focus through the root
 * window, and Backspace drops the last byte. A typed character is appended unless max_size is
 * reached. Every edit passes through Commit, which stores the value and "$" before running
 * "on_change". Update flips the caret on a timer, and Draw paints the text and then, while
 * focused, a caret bar at the end of the text.
 */
#include "gui/edit_box.h"

#include <tinyxml.h>

#include "core/log.h"
#include "core/text_convert.h"
#include "gui/root_window.h"
#include "gui/window_factory.h"
#include "math/matrix4.h"
#include "platform/virtual_keys.h"
#include "render/irender.h"
#include "render/text_mesh.h"

namespace gui {

namespace {

// The caret flips once per period, so one full blink spans two periods.
constexpr uint32_t kCaretPeriod = 300;
constexpr float kCaretWidth = 4.0f;

}  // namespace

EditBox::EditBox(const std::string& window_name, const math::Rect& window_rect,
                 const core::ptr<render::IFont>& text_font, float text_size, int32_t text_align)
    : Text(window_name, window_rect, "", text_font, text_size, text_align),
      caret_timer(kCaretPeriod) {
    // With no element, Load only sets the defaults.
    Load(nullptr);
}

EditBox::EditBox(const TiXmlElement* element) : Text(element), caret_timer(kCaretPeriod) {
    Load(element);
}

EditBox::~EditBox() {
    // The root window must stop referring to this box before it is destroyed.
    RootWindow::DropFocus(this);
}

void EditBox::Register() {
    WindowFactory::Instance()->Register("edit", &CreateFromElement<EditBox>);
    WindowFactory::Instance()->Register("editbox", &CreateFromElement<EditBox>);
}

void EditBox::Load(const TiXmlElement* element) {
    // Defaults are set first so that both constructors share them.
    enabled = true;
    max_size = -1;
    caret_visible = false;
    if (element == nullptr) {
        return;
    }
    if (const char* text = element->Attribute("max_size")) {
        // A max_size of 0 counts as no limit in Type's check.
        max_size = static_cast<int32_t>(core::ParseUInt(text));
    }
    if (const char* text = element->Attribute("focused")) {
        if (core::ParseBool(text)) {
            RootWindow::Instance()->SetFocus(this);
        }
    }
}

void EditBox::Commit(const std::string& text) {
    // The value and "$" are both updated before "on_change" runs, so the handler sees the new text
    // either way.
    const core::Value value(text);
    SetValue(value);
    core::Context::Instance()->Set("$", value);
    CallHandlerString("on_change", text);
}

void EditBox::Backspace() {
    std::string text = CurrentText();
    core::Log::Instance()->Printf("EditBox::Keydown %s (%i)", text.c_str(),
                                  static_cast<int>(text.size()));
    if (text.empty()) {
        return;
    }
    // pop_back removes one byte, so a character stored as several bytes takes several presses to
    // erase.
    text.pop_back();
    core::Log::Instance()->Printf("EditBox::Keydown ABs %s (%i)", text.c_str(),
                                  static_cast<int>(text.size()));
    Commit(text);
}

void EditBox::Type(char character) {
    const std::string text = CurrentText();
    // For example, with max_size 5 and text "abcde", size 5 reaches the limit and the character is
    // dropped.
    if (max_size > 0 && text.size() >= static_cast<size_t>(max_size)) {
        return;
    }
    Commit(text + character);
}

void EditBox::OnEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::ButtonDown:
            RootWindow::Instance()->SetFocus(this);
            break;
        case InputEvent::KeyDown:
            // Keys other than Backspace and Enter, and every KeyUp, are ignored.
            if (event.code == platform::kVkBackspace) {
                Backspace();
            } else if (event.code == platform::kVkEnter) {
                CallHandler("on_enter");
            }
            break;
        case InputEvent::Character:
            Type(event.character);
            break;
        default:
            break;
    }
}

void EditBox::Update() {
    if (caret_timer.Tick()) {
        caret_visible = !caret_visible;
    }
}

void EditBox::Draw() {
    Text::Draw();
    // The caret shows only in its visible phase and only while this box holds the focus.
    if (!caret_visible || !RootWindow::Instance()->HasFocus(this)) {
        return;
    }
    if (!BeginDraw()) {
        return;
    }
    if (device != nullptr) {
        // Without a text mesh, the caret sits at the starting edge.
        const float width = text_mesh ? text_mesh->width : 0.0f;
        // Centred text ends at the centre plus half its width. For example, rect 100..300 with
        // width 80 gives x = 240. Any alignment other than Center uses left + width.
        const float x = align == Center ? (rect.left + rect.right) * 0.5f + width * 0.5f
                                        : rect.left + width;
        device->PushWorld();
        device->MultiplyWorld(math::Matrix4::Translation(x, rect.top, 0.0f));
        // The caret is as tall as the text size.
        device->FillRect(math::Rect(0.0f, 0.0f, kCaretWidth, size), color);
        device->PopWorld();
    }
    EndDraw();
}

}  // namespace gui
