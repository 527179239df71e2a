/*
 * Draws one tile, or a set of atlas pieces, stretched over the window's rect. The code
 * constructors take a texture or tile directly, while the XML constructor registers the "texture"
 * property and calls Load. Load builds the tile, lets a style replace it and the size, and cuts
 * the atlas pieces. Draw switches the device filter when it differs from its own and puts the old
 * filter back afterwards.
 */
#include "gui/image.h"

#include <tinyxml.h>

#include "core/property.h"
#include "gui/button_style.h"
#include "gui/window_factory.h"
#include "render/irender.h"
#include "render/texture_manager.h"
#include "render/tile.h"

namespace gui {

namespace {

// Allocates a separate copy so this window's tile is never shared with its source.
core::ptr<render::Tile> OwnCopy(const render::Tile& tile) {
    return core::ptr<render::Tile>(new render::Tile(tile));
}

// A null, absent or unknown word gives None.
render::FilterMode FilterFromWord(const char* word) {
    const std::string text = word == nullptr ? "" : word;
    if (text == "point") {
        return render::FilterMode::Point;
    }
    if (text == "linear") {
        return render::FilterMode::Linear;
    }
    if (text == "anisotropic") {
        return render::FilterMode::Anisotropic;
    }
    return render::FilterMode::None;
}

}  // namespace

Image::Image(const std::string& window_name, const math::Rect& window_rect,
             const core::ptr<render::ITexture>& texture)
    : DrawableWindow(window_name, window_rect), tile(new render::Tile(texture)) {
    RegisterProperty();
}

Image::Image(const std::string& window_name, const math::Rect& window_rect,
             const render::Tile& image_tile)
    : DrawableWindow(window_name, window_rect), tile(new render::Tile(image_tile)) {
    RegisterProperty();
}

Image::Image(const TiXmlElement* element) : DrawableWindow(element) {
    RegisterProperty();
    Load(element);
}

void Image::Register() {
    WindowFactory::Instance()->Register("image", &CreateFromElement<Image>);
}

void Image::RegisterProperty() {
    properties.Register("texture", new core::Property<Image>(this, &Image::GetTextureName,
                                                             &Image::SetTextureName));
}

void Image::Load(const TiXmlElement* element) {
    use_atlas = false;
    // The element's tile comes first; a style, if present, replaces it below.
    tile = OwnCopy(render::Tile(element));
    filtering = FilterFromWord(element->Attribute("filtering"));
    if (style) {
        // A copy of the style's tile: a texture set on this image later must
        // not change every window of the style.
        tile = style->tile ? OwnCopy(*style->tile) : core::ptr<render::Tile>();
        // The style's size replaces the size loaded for the window.
        rect.SetSize(style->size);
    }
    if (const char* atlas_name = element->Attribute("atlas")) {
        use_atlas = true;
        atlas = core::ptr<render::TiledImage>(new render::TiledImage(atlas_name));
        // With no tile, the whole atlas is used.
        const math::Rect part = tile ? tile->uv : math::Rect::Unit;
        // The atlas asks for a part with a width and a height.
        if (part.Width() > 0.0f && part.Height() > 0.0f) {
            // A zero-width or zero-height part leaves pieces empty, so nothing is drawn in atlas
            // mode.
            pieces = atlas->GetPieces(part).pieces;
        }
    }
}

core::Value Image::GetTextureName() {
    return core::Value();
}

void Image::SetTextureName(const core::Value& value) {
    // The tile pointer is replaced rather than the old tile being changed, so the element's uv and
    // colour are lost.
    tile = OwnCopy(render::Tile::FromTextureName(value.ToString()));
}

void Image::SetTexture(const core::ptr<render::ITexture>& texture) {
    // Without a tile this does nothing.
    if (tile) {
        tile->SetTexture(texture);
    }
}

void Image::Draw() {
    if (!BeginDraw()) {
        return;
    }
    if (device != nullptr) {
        const render::FilterMode previous = device->GetFiltering();
        if (previous != filtering) {
            device->SetFiltering(filtering);
        }
        if (use_atlas) {
            const float width = rect.Width();
            const float height = rect.Height();
            for (const render::TiledImage::Piece& piece : pieces) {
                // Piece rects are fractions of the window. For example, a window at left 100 and
                // 200 wide puts a piece whose left is 0.5 at x = 200.
                const math::Rect where(rect.left + piece.rect.left * width,
                                       rect.top + piece.rect.top * height,
                                       rect.left + piece.rect.right * width,
                                       rect.top + piece.rect.bottom * height);
                device->DrawTile(where, piece.tile);
            }
        } else if (tile) {
            device->DrawTile(rect, *tile);
        }
        // The previous filter is restored only when it was changed.
        if (previous != filtering) {
            device->SetFiltering(previous);
        }
    }
    EndDraw();
}

}  // namespace gui
