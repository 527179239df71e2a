/*
 * Records each texture load as the recording device does, then gives a fresh pixelless texture for
 * a stream and null for an empty handle.
 */
#include "support/fake_texture_render.h"

namespace testsupport {

render::ITexture* FakeTextureRender::LoadTexture(const core::ptr<io::IStream>& stream) {
    RecordingRender::LoadTexture(stream);
    return stream ? new FakeTexture : nullptr;
}

}  // namespace testsupport
