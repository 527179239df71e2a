/*
 * Maps image coordinates into a region of a shared page and counts the textures that use each
 * region; the last one to go gives the region back or deletes it.
 */
#include "render/proxy_texture.h"

namespace render {

ProxyTexture::ProxyTexture(BaseTexture::Region* region, BitmapOpacity opacity)
    : region_(region), opacity_(opacity) {
    ++region_->refs;
}

ProxyTexture::~ProxyTexture() {
    if (--region_->refs != 0) {
        return;
    }
    if (region_->page == nullptr) {
        delete region_;
    } else {
        region_->page->DropFreeRegions();
    }
}

math::Vector2 ProxyTexture::MapUV(const math::Vector2& uv) const {
    const math::Rect& r = region_->rect;
    // The region keeps a one-texel border on each side, so the image is two texels narrower: a
    // region from 0 to 66 holds a 64-wide image starting at texel 1, and u = 1 maps to 65 / 1024.
    const float image_width = r.right - r.left - 2.0f;
    const float image_height = r.bottom - r.top - 2.0f;
    return math::Vector2((r.left + 1.0f + image_width * uv.x) / kPageSide,
                         (r.top + 1.0f + image_height * uv.y) / kPageSide);
}

math::Rect ProxyTexture::MapUVRect(const math::Rect& uv) const {
    const math::Vector2 a = MapUV(math::Vector2(uv.left, uv.top));
    const math::Vector2 b = MapUV(math::Vector2(uv.right, uv.bottom));
    return math::Rect(a.x, a.y, b.x, b.y);
}

TexelRows ProxyTexture::GetOpaqueRows() const {
    // Whole texel rows over a power-of-two side: exact coordinates.
    const float image_top = region_->rect.top + 1.0f;
    // The opaque rows are counted from the image's first row, below the border.
    return {(image_top + static_cast<float>(opacity_.first_opaque_row)) / kPageSide,
            (image_top + static_cast<float>(opacity_.end_opaque_row)) / kPageSide};
}

}  // namespace render
