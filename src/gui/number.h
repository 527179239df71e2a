#pragma once

#include <cstdint>
#include <string>

#include "core/context.h"
#include "core/ptr.h"
#include "gui/drawable_window.h"
#include "math/rect.h"
#include "render/text_align.h"

namespace render {
class IFont;
struct TextMesh;
}  // namespace render

namespace gui {

// An unsigned number in a bitmap font, usually bound to a shared key
// ("value_key"). When the value changes, the number shown rolls from the old
// value to the new one in a straight line over `roto_time` milliseconds,
// however far apart they are. The window takes the size of the digits,
// placed left of, right of or centred on the loaded top-left corner.
class Number : public DrawableWindow, public core::Context::Link {
public:
    // The base vocabulary and the colour (the digits' colour), the link,
    // then Load.
    explicit Number(const TiXmlElement* element);
    ~Number() override;
    static void Register();

    // "size", "roto_time", "value" (written to the bound key), "align" and
    // "font"; a number without a usable font shows nothing.
    void Load(const TiXmlElement* element);

    // Advances the roll to the game time, then draws the digits.
    void Draw() override;

    math::Rect anchor;
    core::ptr<render::IFont> font;
    render::TextAlign align = render::Left;
    float size = 0.0f;
    core::ptr<render::TextMesh> digits;
    uint32_t from = 0;
    uint32_t to = 0;
    uint32_t shown = 0;
    bool rolling = false;
    uint32_t roto_time = 1000;
    uint32_t roll_start = 0;
    bool relayout = true;

private:
    // Where the roll stands at the time.
    uint32_t RolledValue(uint32_t now) const;
    void LayOut();
};

}  // namespace gui
