/*
 * Keeps a map from key text to tile, filled by Load from "image" children. Load and every change
 * of the linked value look up the value's text to choose the tile to show. A miss keeps the tile
 * already shown, and Draw stretches that tile over the rect.
 */
#include "gui/image_box.h"

#include <tinyxml.h>

#include "core/log.h"
#include "gui/window_factory.h"
#include "render/irender.h"
#include "render/tile.h"

namespace gui {

ImageBox::ImageBox(const std::string& window_name, const math::Rect& window_rect)
    : DrawableWindow(window_name, window_rect) {}

ImageBox::ImageBox(const TiXmlElement* element)
    : DrawableWindow(element), core::Context::Link(element) {
    Load(element);
}

ImageBox::~ImageBox() = default;

void ImageBox::Register() {
    WindowFactory::Instance()->Register("imagebox", &CreateFromElement<ImageBox>);
}

void ImageBox::Load(const TiXmlElement* element) {
    for (const TiXmlElement* image = element->FirstChildElement("image"); image != nullptr;
         image = image->NextSiblingElement("image")) {
        const char* key = image->Attribute("key");
        if (key == nullptr) {
            core::Log::Instance()->Printf("ImageBox #%s: an image without a key is skipped",
                                          name.c_str());
            continue;
        }
        // A repeated key overwrites the earlier tile.
        images[key] = core::ptr<render::Tile>(new render::Tile(image));
    }
    // Picks the picture for the value already stored when the window loads.
    OnValueChanged();
}

void ImageBox::OnValueChanged() {
    core::Context::Link::OnValueChanged();
    const auto found = images.find(GetValue().ToString());
    // A miss leaves current as it was; if nothing has matched yet, it stays null and nothing is
    // drawn.
    if (found != images.end()) {
        current = found->second;
    }
}

void ImageBox::Draw() {
    if (device == nullptr || !BeginDraw()) {
        return;
    }
    if (current) {
        device->DrawTile(rect, *current);
    }
    EndDraw();
}

}  // namespace gui
