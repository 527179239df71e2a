/*
 * Keeps a 32 by 32 rectangle on the mouse position at each Update and draws the chosen tile there
 * through the render implementation, drawing nothing when no implementation exists.
 */
#include "cursor/software_cursor.h"

#include "input/mouse.h"
#include "render/render.h"

namespace platform {

void SoftwareCursor::SetImage(const std::string& texture_name) {
    image_ = render::Tile::FromTextureName(texture_name);
}

void SoftwareCursor::Update() {
    input::Mouse* mouse = input::Mouse::Instance();
    rect_.MoveTo(static_cast<float>(mouse->GetX()), static_cast<float>(mouse->GetY()));
}

void SoftwareCursor::Draw() const {
    if (render::IRender* device = render::Render::Instance()->GetImplementation()) {
        device->DrawTile(rect_, image_);
    }
}

}  // namespace platform
