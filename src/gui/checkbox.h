#pragma once

#include <string>

#include "core/ptr.h"
#include "gui/checkable_window.h"

namespace render {
class ITexture;
class Tile;
}  // namespace render

namespace gui {

// A check box drawn from pictures: one per click state ("default",
// "active", "pressed") and a "checkmark" laid over it while checked.
// Toggling, the bound value and the handlers are the checkable window's.
class Checkbox : public CheckableWindow {
public:
    Checkbox(const std::string& window_name, const math::Rect& window_rect,
             const core::ptr<render::ITexture>& default_texture,
             const core::ptr<render::ITexture>& active_texture,
             const core::ptr<render::ITexture>& pressed_texture,
             const core::ptr<render::ITexture>& checkmark_texture);
    explicit Checkbox(const TiXmlElement* element);
    ~Checkbox() override;
    static void Register();

    void Load(const TiXmlElement* element);
    void Draw() override;
    // Does nothing: a check box runs no "on_update" and switches no state.
    void Update() override;

    core::ptr<render::Tile> default_image;
    core::ptr<render::Tile> active_image;
    core::ptr<render::Tile> pressed_image;
    core::ptr<render::Tile> checkmark_image;
};

}  // namespace gui
