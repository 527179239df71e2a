#pragma once

#include <cstdint>
#include <vector>

#include "math/color.h"
#include "math/vector2.h"
#include "math/vector3.h"
#include "render/ivertex_buffer.h"

namespace testsupport {

// A vertex buffer in plain memory that keeps what was written, vertex by
// vertex, so tests can read the quads back; a write outside a lock or past
// the capacity fails the test.
class MemoryVertexBuffer : public render::IVertexBuffer {
public:
    struct Vertex {
        math::Vector3 position;
        math::Vector2 uv;
        math::Color colour;
    };

    explicit MemoryVertexBuffer(uint32_t capacity) : vertices(capacity) {}
    void SetCount(int32_t value) override { count = value; }
    int32_t GetCount() override { return count; }
    int32_t GetCapacity() override { return static_cast<int32_t>(vertices.size()); }
    void Lock() override { locked = true; }
    void Unlock() override { locked = false; }
    void SetVertex(int32_t index, const math::Vector3& position, const math::Vector2& uv,
                   const math::Color& colour) override;

    std::vector<Vertex> vertices;
    int32_t count = 0;
    bool locked = false;
};

}  // namespace testsupport
