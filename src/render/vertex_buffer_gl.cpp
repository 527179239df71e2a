/*
 * Keeps two arrays per buffer: a shadow of Vertex values that callers edit while locked, and the
 * packed DeviceVertex array the device draws. Shadow writes widen a dirty range. ConvertWritten
 * packs that range on Unlock, or before direct device access. Direct device writes widen a stale
 * range instead. A later shadow write overlapping it first copies the device values back, so old
 * shadow data never overwrites them.
 */
#include "render/vertex_buffer_gl.h"

#include <algorithm>
#include <cstdint>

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
    // The shadow is allocated on the first lock and kept for later locks.
    if (!shadow_) {
        shadow_.reset(new Vertex[capacity_]);  // value-initialised: colours (0, 0, 0, 0)
    }
    // An empty dirty range, first at capacity and end at 0, so the min and max in
    // BeforeShadowWrite take the first write's bounds.
    dirty_first_ = capacity_;
    dirty_end_ = 0;
    locked_ = true;
}

void VertexBufferGL::Unlock() {
    if (!locked_) {
        return;
    }
    ConvertWritten();
    locked_ = false;
}

void VertexBufferGL::ConvertWritten() {
    // Vertices outside the written range still match their device copy.
    // Neighbouring vertices mostly share a colour, so it is packed once per run.
    math::Color colour(0.0f, 0.0f, 0.0f, 0.0f);
    uint32_t packed = PackColor(colour);
    for (int32_t i = dirty_first_; i < dirty_end_; ++i) {
        const Vertex& s = shadow_[i];
        // Exact float comparison: only an identical colour reuses the previously packed value.
        if (s.r != colour.r || s.g != colour.g || s.b != colour.b || s.a != colour.a) {
            colour = math::Color(s.r, s.g, s.b, s.a);
            packed = PackColor(colour);
        }
        device_[i] = DeviceVertex{s.x, s.y, s.z, packed, s.u, s.v};
    }
    dirty_first_ = capacity_;
    dirty_end_ = 0;
}

void VertexBufferGL::RefreshShadow() {
    // Half a step above each byte, so that packing the channel again gives
    // the same byte back.
    const auto channel = [](uint32_t packed, int shift) {
        // Byte 128 gives 128.5 / 255, about 0.5039, the middle of that byte's band rather than its
        // edge.
        return (static_cast<float>(packed >> shift & 0xffu) + 0.5f) / 255.0f;
    };
    for (int32_t i = stale_first_; i < stale_end_; ++i) {
        const DeviceVertex& d = device_[i];
        shadow_[i] = Vertex{d.x,
                            d.y,
                            d.z,
                            d.u,
                            d.v,
                            channel(d.colour, 16),
                            channel(d.colour, 8),
                            channel(d.colour, 0),
                            channel(d.colour, 24)};
    }
    stale_first_ = 0;
    stale_end_ = 0;
}

void VertexBufferGL::BeforeShadowWrite(int32_t first, int32_t end) {
    // Refreshes only when the write overlaps the stale range; the refresh covers the whole stale
    // range and then clears it.
    if (first < stale_end_ && stale_first_ < end) {
        RefreshShadow();
    }
    dirty_first_ = std::min(dirty_first_, first);
    dirty_end_ = std::max(dirty_end_, end);
}

Vertex* VertexBufferGL::Writable(int32_t index) {
    if (!locked_ || index < 0 || index >= capacity_) {
        return nullptr;
    }
    BeforeShadowWrite(index, index + 1);
    return &shadow_[index];
}

DeviceVertex* VertexBufferGL::DeviceVerticesToWrite(int32_t first, int32_t count) {
    if (!locked_ || first < 0 || count <= 0 || count > capacity_ - first) {
        return nullptr;
    }
    // Shadow writes of this lock go out first, so these stay on top of them.
    ConvertWritten();
    // With no stale range yet, the new one is exactly this request; otherwise both are merged into
    // one span, which also covers any vertices between them.
    const bool none_stale = stale_first_ >= stale_end_;
    stale_first_ = none_stale ? first : std::min(stale_first_, first);
    stale_end_ = none_stale ? first + count : std::max(stale_end_, first + count);
    return &device_[first];
}

void VertexBufferGL::SetVertex(int32_t index, const math::Vector3& position,
                               const math::Vector2& uv, const math::Color& colour) {
    if (Vertex* v = Writable(index)) {
        *v = Vertex{position.x, position.y, position.z, uv.x,    uv.y,
                    colour.r,   colour.g,   colour.b,   colour.a};
    }
}

void VertexBufferGL::SetVertices(int32_t first, const Vertex* vertices, int32_t count) {
    if (!locked_ || count <= 0) {
        return;
    }
    // Clips the request to the buffer, in 64 bits so first + count cannot overflow: first -2,
    // count 5 writes indices 0 to 2 from vertices[2] onward.
    const int64_t begin = std::max<int64_t>(first, 0);
    const int64_t end = std::min<int64_t>(int64_t{first} + count, capacity_);
    if (begin >= end) {
        return;
    }
    BeforeShadowWrite(static_cast<int32_t>(begin), static_cast<int32_t>(end));
    std::copy(vertices + (begin - first), vertices + (end - first), &shadow_[begin]);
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
    // Stores the latest modulation; each call replaces the previous one.
    modulated_ = true;
    modulation_ = modulation;
}

}  // namespace render
