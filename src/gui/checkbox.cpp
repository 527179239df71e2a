/*
 * Builds a check box from four textures or from an element's picture attributes, and draws it: the
 * picture of its click state, then the checkmark while `checked` is set. The click state comes
 * from the clickable base and `checked` from the checkable one; the check box only reads them.
 */
#include "gui/checkbox.h"

#include "gui/image_attributes.h"
#include "gui/window_factory.h"
#include "render/irender.h"
#include "render/tile.h"

namespace gui {

namespace {

// Wraps a texture in a new tile, so both constructors leave the box holding tiles.
core::ptr<render::Tile> WholeTexture(const core::ptr<render::ITexture>& texture) {
    return core::ptr<render::Tile>(new render::Tile(texture));
}

}  // namespace

Checkbox::Checkbox(const std::string& window_name, const math::Rect& window_rect,
                   const core::ptr<render::ITexture>& default_texture,
                   const core::ptr<render::ITexture>& active_texture,
                   const core::ptr<render::ITexture>& pressed_texture,
                   const core::ptr<render::ITexture>& checkmark_texture)
    : CheckableWindow(window_name, window_rect),
      default_image(WholeTexture(default_texture)),
      active_image(WholeTexture(active_texture)),
      pressed_image(WholeTexture(pressed_texture)),
      checkmark_image(WholeTexture(checkmark_texture)) {}

Checkbox::Checkbox(const TiXmlElement* element) : CheckableWindow(element) {
    Load(element);
}

Checkbox::~Checkbox() = default;

void Checkbox::Register() {
    WindowFactory::Instance()->Register("checkbox", &CreateFromElement<Checkbox>);
}

void Checkbox::Load(const TiXmlElement* element) {
    LoadImageAttributes(element, {{"default", &default_image},
                                  {"active", &active_image},
                                  {"pressed", &pressed_image},
                                  {"checkmark", &checkmark_image}});
}

void Checkbox::Update() {}

void Checkbox::Draw() {
    if (!BeginDraw()) {
        return;
    }
    if (device != nullptr) {
        // Any state other than Active or Pressed draws the default picture; an empty picture is
        // skipped.
        const core::ptr<render::Tile>& image = state == Active    ? active_image
                                               : state == Pressed ? pressed_image
                                                                  : default_image;
        if (image) {
            device->DrawTile(rect, *image);
        }
        // The checkmark is drawn over the state picture in the same rect.
        if (checked && checkmark_image) {
            device->DrawTile(rect, *checkmark_image);
        }
    }
    // Runs even without a device, to close the BeginDraw that succeeded.
    EndDraw();
}

}  // namespace gui
