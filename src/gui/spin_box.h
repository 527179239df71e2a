#pragma once

#include <cstdint>
#include <string>

#include "core/context.h"
#include "core/ptr.h"
#include "gui/clickable_window.h"

namespace render {
class IFont;
class Tile;
struct TextMesh;
}  // namespace render

namespace gui {

// An integer with a decrement square at the left end and an increment
// square at the right end, as high as the window, and the value centred at
// the top in the style's text font. The value is the link's, so with
// "value_key" it is the shared value of that key. A click on a square moves
// it by `step` unless that would leave `min` .. `max`, then stores it in the
// key and in "$" and runs "on_change" with it.
class SpinBox : public ClickableWindow, public core::Context::Link {
public:
    // No font: the value is never shown.
    SpinBox(const std::string& window_name, const math::Rect& window_rect);
    explicit SpinBox(const TiXmlElement* element);
    ~SpinBox() override;
    static void Register();

    void OnClick(const math::Vector2& point) override;
    void Draw() override;

    math::Rect down_rect;
    math::Rect up_rect;
    // Without attributes: no bounds, steps of 1.
    int32_t min = INT32_MIN;
    int32_t max = INT32_MAX;
    int32_t step = 1;
    core::ptr<render::IFont> font;
    std::string shown_text;
    core::ptr<render::Tile> down_tile;
    core::ptr<render::Tile> up_tile;
    core::ptr<render::TextMesh> text_mesh;

private:
    // The squares from the window's size now, and the red arrow tiles.
    void MakeSquares();
};

}  // namespace gui
