#pragma once

#include "render/base_texture.h"
#include "render/bitmap_opacity.h"
#include "render/itexture.h"

namespace render {

// An image placed in a region of a shared texture page. It reports no size of
// its own, and texel access does nothing: the page owns the texels.
class ProxyTexture : public ITexture {
public:
    // The side that image coordinates are mapped against; pages are made this size.
    static constexpr float kPageSide = 1024.0f;

    // The region is counted as used. `opacity` tells which of the texels
    // copied into the region have alpha 255.
    explicit ProxyTexture(BaseTexture::Region* region, BitmapOpacity opacity = {});
    // The last texture of a region gives its room back to the page, or
    // deletes the region when its page is gone.
    ~ProxyTexture() override;
    ProxyTexture(const ProxyTexture&) = delete;
    ProxyTexture& operator=(const ProxyTexture&) = delete;

    // Null once the page is gone.
    BaseTexture* GetPage() const { return region_->page; }
    const BaseTexture::Region* GetRegion() const { return region_; }

    // Into the image inside the region's border: 0 is the left edge of the
    // image's first column, 1 the right edge of its last.
    math::Vector2 MapUV(const math::Vector2& uv) const override;
    math::Rect MapUVRect(const math::Rect& uv) const override;
    float GetMaxU() const override { return 1.0f; }
    float GetMaxV() const override { return 1.0f; }
    void Lock(bool) override {}
    void Unlock() override {}
    uint32_t GetPixel(int32_t, int32_t) const override { return 0; }
    void SetPixel(int32_t, int32_t, const math::Color&) override {}
    void SetPixelValue(int32_t, int32_t, uint32_t) override {}
    void Fill(const math::Color&) override {}
    uint32_t GetDeviceTexture() const override {
        return region_->page == nullptr ? 0 : region_->page->GetDeviceTexture();
    }
    bool IsOpaque(bool border_included) const override {
        return opacity_.image && (!border_included || opacity_.border);
    }
    TexelRows GetOpaqueRows() const override;

private:
    BaseTexture::Region* region_;
    BitmapOpacity opacity_;
};

}  // namespace render
