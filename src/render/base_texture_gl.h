#pragma once

#include <cstdint>

#include "render/base_texture.h"

namespace render {

class Bitmap;

// A texture page as an OpenGL texture of size x size 32-bit texels, made in
// the GL context current at construction. Without a context the page packs
// but holds no texels.
class BaseTextureGL : public BaseTexture {
public:
    explicit BaseTextureGL(uint32_t size);
    ~BaseTextureGL() override;

    // Updates only the region's texels; the rest of the page stays as it was.
    void Blit(const Region& region, const Bitmap& bitmap, int32_t sx, int32_t sy, int32_t w,
              int32_t h) override;

    // The GL texture name; 0 when the page has no texture.
    uint32_t GetName() const { return name_; }
    uint32_t GetDeviceTexture() const override { return name_; }
    // The page's texels as they are in the GL texture (empty without one).
    Bitmap ReadBack() const;

private:
    uint32_t name_ = 0;
};

}  // namespace render
