#pragma once

#include "render/itexture.h"
#include "support/recording_render.h"

namespace testsupport {

// A texture without pixels: it maps uv as a standalone texture does.
class FakeTexture : public render::ITexture {
public:
    float GetMaxU() const override { return 1.0f; }
    float GetMaxV() const override { return 1.0f; }
    void Lock(bool /*read_only*/) override {}
    void Unlock() override {}
    uint32_t GetPixel(int32_t /*x*/, int32_t /*y*/) const override { return 0; }
    void SetPixel(int32_t /*x*/, int32_t /*y*/, const math::Color& /*colour*/) override {}
    void SetPixelValue(int32_t /*x*/, int32_t /*y*/, uint32_t /*value*/) override {}
    void Fill(const math::Color& /*colour*/) override {}
};

// A recording device that also makes textures: every stream it is asked to
// decode gives a new texture without pixels, as a real device gives a new
// page region. An empty stream handle gives none, as on a real device.
class FakeTextureRender : public RecordingRender {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
};

}  // namespace testsupport
