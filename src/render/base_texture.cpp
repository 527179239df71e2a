/*
 * Packs rectangles into one square page. Allocate scans a coarse grid for the first spot that is
 * clear, with a one-texel gap, then slides that spot up and left and records it as a Region owned
 * by the page. Texture users count references in Region::refs. DropFreeRegions deletes the regions
 * that have no references left. A remembered failed size lets too-large requests return early
 * until something is freed. Copying texels is left to subclasses through Blit.
 */
#include "render/base_texture.h"

#include <algorithm>

namespace render {

namespace {

// The scan's steps: coarse enough to stay quick on a full page; the slide
// afterwards closes the gaps they leave.
constexpr uint32_t kScanStepY = 16;
constexpr uint32_t kScanStepX = 8;

// Touching edges count as a collision, which keeps regions a texel apart.
bool Touches(const math::Rect& a, const math::Rect& b) {
    // Rectangles are half-open, so a region ending at right 10 and another starting at left 10
    // collide, while one starting at 11 leaves texel 10 free.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

BaseTexture::BaseTexture(uint32_t size) : size_(size), fail_width_(size), fail_height_(size) {}

BaseTexture::~BaseTexture() {
    for (std::unique_ptr<Region>& region : regions_) {
        // Referenced regions are released from their unique_ptr and marked pageless; unreferenced
        // ones are deleted with the vector.
        if (region->refs > 0) {
            region.release()->page = nullptr;
        }
    }
}

BaseTexture::Region* BaseTexture::Allocate(uint32_t w, uint32_t h) {
    if (w > size_ || h > size_) {
        return nullptr;
    }
    // Both sides must exceed the failed size. After a 64x64 failure (bounds 63x63), a 64x32
    // request still scans because 32 is not above 63.
    if (w > fail_width_ && h > fail_height_) {
        return nullptr;
    }
    // Rows go down in steps of 16 and columns in steps of 8, and the first clear spot wins. For w
    // = 20 on a 256-texel page, left tries 0, 8, ... up to 232.
    for (uint32_t top = 0; top + h <= size_; top += kScanStepY) {
        for (uint32_t left = 0; left + w <= size_; left += kScanStepX) {
            const math::Rect candidate(static_cast<float>(left), static_cast<float>(top),
                                       static_cast<float>(left + w), static_cast<float>(top + h));
            if (!Collides(candidate)) {
                return Place(Slide(candidate));
            }
        }
    }
    // Bounds are one less than the request, so a request of this size, or one larger in both
    // directions, fails at once next time.
    fail_width_ = w - 1;
    fail_height_ = h - 1;
    return nullptr;
}

math::Rect BaseTexture::Slide(math::Rect candidate) const {
    // Moves one texel at a time, and only while the shifted rectangle stays clear.
    while (candidate.top > 0.0f) {
        const math::Rect up(candidate.left, candidate.top - 1.0f, candidate.right,
                            candidate.bottom - 1.0f);
        if (!Fits(up)) {
            break;
        }
        candidate = up;
    }
    while (candidate.left > 0.0f) {
        const math::Rect left(candidate.left - 1.0f, candidate.top, candidate.right - 1.0f,
                              candidate.bottom);
        if (!Fits(left)) {
            break;
        }
        candidate = left;
    }
    return candidate;
}

bool BaseTexture::Fits(const math::Rect& candidate) const {
    return InsidePage(candidate) && !Collides(candidate);
}

bool BaseTexture::InsidePage(const math::Rect& candidate) const {
    return static_cast<uint32_t>(candidate.right) <= size_ &&
           static_cast<uint32_t>(candidate.bottom) <= size_;
}

bool BaseTexture::Collides(const math::Rect& candidate) const {
    return std::any_of(regions_.begin(), regions_.end(), [&](const std::unique_ptr<Region>& r) {
        return Touches(candidate, r->rect);
    });
}

BaseTexture::Region* BaseTexture::Place(const math::Rect& rect) {
    // A new region starts with no references and points back at this page.
    regions_.push_back(std::make_unique<Region>(Region{rect, 0, this}));
    return regions_.back().get();
}

void BaseTexture::DropFreeRegions() {
    // Any refs of zero or less counts as unused.
    const auto unused = [](const std::unique_ptr<Region>& r) { return r->refs <= 0; };
    const auto first_unused = std::remove_if(regions_.begin(), regions_.end(), unused);
    // If nothing was freed, a failed request still cannot fit, so the fail bounds are kept.
    if (first_unused == regions_.end()) {
        return;
    }
    regions_.erase(first_unused, regions_.end());
    // The room a failed request lacked may exist now.
    fail_width_ = size_;
    fail_height_ = size_;
}

bool BaseTexture::Contains(const Region* region) const {
    // Compares addresses only, and never dereferences region.
    return std::any_of(regions_.begin(), regions_.end(),
                       [&](const std::unique_ptr<Region>& r) { return r.get() == region; });
}

}  // namespace render
