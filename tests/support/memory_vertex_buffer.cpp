/*
 * Stores each vertex written to it and fails the test if it is written while unlocked or out of
 * range.
 */
#include "support/memory_vertex_buffer.h"

#include <gtest/gtest.h>

namespace testsupport {

void MemoryVertexBuffer::SetVertex(int32_t index, const math::Vector3& position,
                                   const math::Vector2& uv, const math::Color& colour) {
    // A failed ASSERT returns from this void function, so no vertex is written.
    ASSERT_TRUE(locked);
    // A negative index turns huge when cast to size_t, so it fails this check too.
    ASSERT_LT(static_cast<size_t>(index), vertices.size());
    vertices[static_cast<size_t>(index)] = Vertex{position, uv, colour};
}

}  // namespace testsupport
