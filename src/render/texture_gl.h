#pragma once

#include <cstdint>
#include <vector>

#include "render/itexture.h"

namespace render {

class Bitmap;

// A standalone texture: an OpenGL texture of its own. Lock gives a copy of
// the texels in memory (read back from the texture, or blank when the old
// content is to be discarded); Unlock after a writing lock sends it back.
class TextureGL : public ITexture {
public:
    TextureGL() = default;
    ~TextureGL() override;
    TextureGL(const TextureGL&) = delete;
    TextureGL& operator=(const TextureGL&) = delete;

    // Makes the GL texture of width x height from A8R8G8B8 texels (null:
    // transparent) in the given internal format; false when refused. The
    // size is set either way.
    bool Create(int32_t width, int32_t height, int32_t internal_format, const uint32_t* texels);
    // The GL texture name; 0 when there is none.
    uint32_t GetName() const { return name_; }
    void SetMaxUV(float max_u, float max_v);
    // While locked, copies length bytes to the start of a texel row.
    void CopyRow(int32_t row, const void* data, size_t length);
    // The texels as they are in the GL texture (empty without one).
    Bitmap ReadBack() const;

    int32_t GetSizeInBytes() const override { return bytes_per_pixel_ * width_ * height_; }
    int32_t GetWidth() const override { return width_; }
    int32_t GetHeight() const override { return height_; }
    int32_t GetDepth() const override { return depth_; }
    float GetMaxU() const override { return max_u_; }
    float GetMaxV() const override { return max_v_; }
    void Lock(bool read_only) override;
    void Unlock() override;
    uint32_t GetPixel(int32_t x, int32_t y) const override;
    void SetPixel(int32_t x, int32_t y, const math::Color& colour) override;
    void SetPixelValue(int32_t x, int32_t y, uint32_t value) override;
    void Fill(const math::Color& colour) override;
    uint32_t GetDeviceTexture() const override { return name_; }

private:
    size_t OffsetOf(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(pitch_) +
               static_cast<size_t>(x) * static_cast<size_t>(bytes_per_pixel_);
    }

    uint32_t name_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // A flat image.
    int32_t depth_ = 1;
    // Valid only while locked.
    int32_t pitch_ = 0;
    std::vector<uint8_t> bits_;
    bool locked_ = false;
    bool read_only_ = false;
    float max_u_ = 1.0f;
    float max_v_ = 1.0f;
    int32_t bytes_per_pixel_ = 4;
};

}  // namespace render
