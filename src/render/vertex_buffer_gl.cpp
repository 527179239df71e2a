#include "render/vertex_buffer_gl.h"

#include "render/packed_color.h"

namespace render {

VertexBufferGL::VertexBufferGL(uint32_t capacity) {
    if (capacity > kMaxCapacity) {
        return;
    }
    capacity_ = static_cast<int32_t>(capacity);
    device_.resize(capacity);
}

void VertexBufferGL::Lock() {
    if (!HasDeviceBuffer() || locked_) {
        return;
    }
    if (!shadow_) {
        shadow_.reset(new Vertex[capacity_]);  // value-initialised: colours (0, 0, 0, 0)
    }
    locked_ = true;
}

void VertexBufferGL::Unlock() {
    if (!locked_) {
        return;
    }
    for (int32_t i = 0; i < capacity_; ++i) {
        const Vertex& s = shadow_[i];
        device_[i] =
            DeviceVertex{s.x, s.y, s.z, PackColor(math::Color(s.r, s.g, s.b, s.a)), s.u, s.v};
    }
    locked_ = false;
}

Vertex* VertexBufferGL::Writable(int32_t index) {
    if (!locked_ || index < 0 || index >= capacity_) {
        return nullptr;
    }
    return &shadow_[index];
}

void VertexBufferGL::SetVertex(int32_t index, const math::Vector3& position,
                               const math::Vector2& uv, const math::Color& colour) {
    if (Vertex* v = Writable(index)) {
        *v = Vertex{position.x, position.y, position.z, uv.x,    uv.y,
                    colour.r,   colour.g,   colour.b,   colour.a};
    }
}

void VertexBufferGL::SetVertexColor(int32_t index, const math::Color& colour) {
    if (Vertex* v = Writable(index)) {
        v->r = colour.r;
        v->g = colour.g;
        v->b = colour.b;
        v->a = colour.a;
    }
}

void VertexBufferGL::SetVertexAlpha(int32_t index, float alpha) {
    if (Vertex* v = Writable(index)) {
        v->a = alpha;
    }
}

void VertexBufferGL::RecordModulation(const math::Color& modulation) {
    modulated_ = true;
    modulation_ = modulation;
}

}  // namespace render
