/*
 * Each override first calls the RecordingRender version so the call is recorded, then returns a
 * test object: a HalfPageTexture whose stream name goes into decoded, or a VertexBufferGL whose
 * vertices tests read back.
 */
#include "font_device.h"

#include "io/stream.h"
#include "render/vertex_buffer_gl.h"

namespace rendertest {

render::ITexture* FontDevice::LoadTexture(const core::ptr<io::IStream>& stream) {
    RecordingRender::LoadTexture(stream);
    // A null stream yields no texture and adds nothing to decoded.
    if (!stream) {
        return nullptr;
    }
    decoded.push_back(stream->GetName());
    return new HalfPageTexture;
}

render::IVertexBuffer* FontDevice::CreateVertexBuffer(uint32_t count) {
    RecordingRender::CreateVertexBuffer(count);
    return new render::VertexBufferGL(count);
}

void FontDevice::DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                                  render::ITexture* texture, const math::Rect& uv) {
    RecordingRender::DrawTexturedRect(rect, colour, texture, uv);
    textured_rects.push_back({rect, colour, texture, uv});
}

}  // namespace rendertest
