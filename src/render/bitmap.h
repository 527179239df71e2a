#pragma once

#include <cstdint>
#include <vector>

#include "core/ptr.h"
#include "math/color.h"

namespace io {
class IStream;
}

namespace render {

// A decoded image on its way to a texture page: A8R8G8B8 texels, rows from
// top to bottom. A decoded image gets a one-texel transparent border on every
// side, so filtering at its edges never picks up a neighbour on the page.
class Bitmap {
public:
    // No texels, not loaded.
    Bitmap() = default;
    // width x height texels, all 0, loaded.
    Bitmap(int32_t width, int32_t height);
    // Decodes a PNG or JPEG stream; stays unloaded when the stream is empty,
    // closed or not a decodable image (the reason goes to standard output),
    // or when the image is wider or taller than max_side (logged, and found
    // before decoding).
    Bitmap(const core::ptr<io::IStream>& stream, int32_t max_side);

    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<uint32_t>& GetPixels() const { return pixels_; }
    std::vector<uint32_t>& GetPixels() { return pixels_; }
    uint32_t GetPixel(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int32_t x, int32_t y, uint32_t value) { pixels_[Index(x, y)] = value; }

    void Fill(const math::Color& colour);
    // Copies the w x h block at (sx, sy) of the source to (x, y), cut at this
    // bitmap's edges; the block must lie inside the source.
    void CopyRect(const Bitmap& source, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w,
                  int32_t h);

private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint32_t> pixels_;
    bool loaded_ = false;
};

}  // namespace render
