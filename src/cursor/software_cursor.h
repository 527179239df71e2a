#pragma once

#include <string>

#include "math/rect.h"
#include "render/tile.h"

namespace platform {

// The game's own mouse image, drawn on top of everything once a frame in
// place of the hidden system pointer. Its hot spot is the image's top-left
// corner, and it keeps a 32 x 32 size: images are scaled into it.
class SoftwareCursor {
public:
    SoftwareCursor() = default;

    // The whole texture of that name, loaded through the texture registry on
    // first use. An image that fails to load leaves the tile untextured, which
    // draws as a plain white square where the pointer is.
    void SetImage(const std::string& texture_name);
    // Follows the mouse; near the screen's edge the image is cut, not moved in.
    void Update();
    void Draw() const;

private:
    math::Rect rect_{0.0f, 0.0f, 32.0f, 32.0f};
    render::Tile image_;
};

}  // namespace platform
