#include "support/fake_texture_render.h"

#include "render/itexture.h"

namespace testsupport {

namespace {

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

}  // namespace

render::ITexture* FakeTextureRender::LoadTexture(const core::ptr<io::IStream>& stream) {
    RecordingRender::LoadTexture(stream);
    return stream ? new FakeTexture : nullptr;
}

}  // namespace testsupport
