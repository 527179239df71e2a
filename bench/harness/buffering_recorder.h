#pragma once

#include <cstdint>

#include "render/vertex_buffer_gl.h"
#include "support/fake_texture_render.h"

namespace benchsupport {

// The tests' recording device, making textures without pixels and keeping
// vertices in the engine's own client-memory buffers, so building and
// filling vertex buffers costs what it costs on the real device.
class BufferingRecorder : public testsupport::FakeTextureRender {
public:
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override {
        RecordingRender::CreateVertexBuffer(count);
        return new render::VertexBufferGL(count);
    }
};

}  // namespace benchsupport
