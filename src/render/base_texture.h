#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "math/rect.h"

namespace render {

class Bitmap;

// A square texture page that many images share. This class does the packing
// only; the device texture and the copying belong to the platform's page class.
class BaseTexture {
public:
    // One placed rectangle, in page texels: left <= x < right, top <= y < bottom.
    struct Region {
        math::Rect rect;
        // How many region textures use it; 0 when placed.
        int32_t refs = 0;
        // The page it lies on; null once the page is gone while textures
        // still used the region (caches may outlive the device).
        BaseTexture* page = nullptr;
    };

    explicit BaseTexture(uint32_t size);
    // Regions still in use are left to their last texture, which deletes them.
    virtual ~BaseTexture();
    BaseTexture(const BaseTexture&) = delete;
    BaseTexture& operator=(const BaseTexture&) = delete;

    // Copies the w x h block at (sx, sy) of the bitmap into the region.
    virtual void Blit(const Region& region, const Bitmap& bitmap, int32_t sx, int32_t sy, int32_t w,
                      int32_t h) = 0;

    // A free w x h rectangle, kept at least one texel away from every other
    // region, or null when the page has no room.
    Region* Allocate(uint32_t w, uint32_t h);
    // Deletes every region no texture uses.
    void DropFreeRegions();
    bool Contains(const Region* region) const;

    // The device texture of the page; 0 when it has none.
    virtual uint32_t GetDeviceTexture() const { return 0; }
    uint32_t GetSize() const { return size_; }
    bool IsEmpty() const { return regions_.empty(); }
    const std::vector<std::unique_ptr<Region>>& GetRegions() const { return regions_; }

private:
    bool Fits(const math::Rect& candidate) const;
    bool InsidePage(const math::Rect& candidate) const;
    bool Collides(const math::Rect& candidate) const;
    // Moves a found place up, then left, while it stays free.
    math::Rect Slide(math::Rect candidate) const;
    Region* Place(const math::Rect& rect);

    uint32_t size_;
    // In the order of placing.
    std::vector<std::unique_ptr<Region>> regions_;
    // A request at least this large in both directions failed here, so it
    // and anything larger is refused without a scan until room is freed.
    uint32_t fail_width_;
    uint32_t fail_height_;
};

}  // namespace render
