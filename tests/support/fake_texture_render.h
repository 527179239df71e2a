#pragma once

#include "support/recording_render.h"

namespace testsupport {

// A recording device that also makes textures: every stream it is asked to
// decode gives a new texture without pixels, as a real device gives a new
// page region. An empty stream handle gives none, as on a real device.
class FakeTextureRender : public RecordingRender {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
};

}  // namespace testsupport
