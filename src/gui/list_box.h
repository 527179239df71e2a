#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/ptr.h"
#include "gui/drawable_window.h"
#include "math/color.h"

namespace render {
class IFont;
struct TextMesh;
}  // namespace render

namespace gui {

// A vertical list of one-line texts, one every `size` pixels from the top.
// The line under the pointer shows in `sel_color`; the selected one too,
// over a bar in `mark_color`. A button released over a line selects it,
// tells the subclass and runs "on_change" with the line's text. Lines come
// from code only; nothing scrolls, lines past the bottom are clipped.
class ListBox : public DrawableWindow, public core::Context::Link {
public:
    // One line, prepared once in both colours when it is added.
    struct Item {
        std::string text;
        core::ptr<render::TextMesh> normal;
        core::ptr<render::TextMesh> selected;
    };

    ListBox(const std::string& window_name, const math::Rect& window_rect,
            const core::ptr<render::IFont>& line_font, float line_height);
    // The base vocabulary and the colour, the link ("value_key", which the
    // list box never reads), then Load.
    explicit ListBox(const TiXmlElement* element);
    ~ListBox() override;
    static void Register();

    // Enabled and clipped; "font", "size", "color", "sel_color" and
    // "mark_color". Without "font" the style's text font or sans_20.xml,
    // without "size" the font's line height.
    void Load(const TiXmlElement* element);

    void AddItem(const std::string& text);
    void Clear();
    // The first line of that text; no line of it keeps the selection.
    // Tells nobody.
    void SelectText(const std::string& text);
    // The removals leave selected_line and hover_line as they are.
    void RemoveText(const std::string& text);
    void RemoveAt(int32_t index);
    void RemoveSelected();

    // After a click has set selected_line, before "on_change" runs.
    virtual void OnSelectionChanged() {}

    void Draw() override;
    // Nothing: no children, no "on_update", no state switch.
    void Update() override {}
    void OnEvent(const InputEvent& event) override;

    core::ptr<render::IFont> font;
    float size = 0.0f;
    // The colour of a plain line; it hides the window colour, which the
    // list box reads from the same attribute but never draws with.
    math::Color color;
    math::Color sel_color;
    math::Color mark_color;
    std::vector<Item> items;
    int32_t selected_line = -1;
    int32_t hover_line = -1;

private:
    // The line whose band holds y (parent coordinates; a line owns its
    // bottom edge), or -1 when there is none there.
    int32_t LineAt(float y) const;
    bool IsLine(int32_t line) const;
};

}  // namespace gui
