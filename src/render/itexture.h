#pragma once

#include <cstdint>

#include "math/color.h"
#include "math/rect.h"
#include "math/vector2.h"

namespace render {

struct TexelRows {
    float first = 0.0f;
    float end = 0.0f;
};

// Every drawable image: either a region of a shared texture page or a
// standalone texture with a device texture of its own. The slots keep a fixed
// order.
class ITexture {
public:
    virtual ~ITexture() {}

    // Image coordinates (0..1) to the coordinates of the device texture.
    virtual math::Vector2 MapUV(const math::Vector2& uv) const { return uv; }
    // Maps the two corners (left, top) and (right, bottom).
    virtual math::Rect MapUVRect(const math::Rect& uv) const { return uv; }
    virtual int32_t GetSizeInBytes() const { return 0; }
    virtual int32_t GetWidth() const { return 0; }
    virtual int32_t GetHeight() const { return 0; }
    virtual int32_t GetDepth() const { return 0; }
    // The fraction of the device texture's width and height the image fills.
    virtual float GetMaxU() const = 0;
    virtual float GetMaxV() const = 0;
    // Texel access works only between Lock and Unlock; x and y must lie inside.
    virtual void Lock(bool read_only) = 0;
    virtual void Unlock() = 0;
    virtual uint32_t GetPixel(int32_t x, int32_t y) const = 0;
    virtual void SetPixel(int32_t x, int32_t y, const math::Color& colour) = 0;
    virtual void SetPixelValue(int32_t x, int32_t y, uint32_t value) = 0;
    virtual void Fill(const math::Color& colour) = 0;
    // The device texture that drawing binds: a page region answers its
    // page's; 0 when there is none.
    virtual uint32_t GetDeviceTexture() const { return 0; }
    // Whether every texel drawing can sample has alpha 255: the image's own,
    // and with `border_included` the texels around it that a filter blends
    // in. False when the texture does not know.
    virtual bool IsOpaque(bool /*border_included*/) const { return false; }
    // Rows of the device texture, as coordinates from `first` down to `end`,
    // in which every texel of the image has alpha 255; none when the two
    // are equal, or when the texture does not know.
    virtual TexelRows GetOpaqueRows() const { return {}; }
};

}  // namespace render
