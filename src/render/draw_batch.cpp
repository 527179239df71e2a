/*
 * Sends a DrawBatch's gathered triangles to the graphics library and grows its vertex array.
 */
#include "render/draw_batch.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>

namespace render {

void PointArraysAt(const DeviceVertex* vertices) {
    // The array is interleaved: each attribute pointer starts at its field in the first vertex and
    // steps a whole DeviceVertex.
    constexpr GLsizei stride = sizeof(DeviceVertex);
    glVertexPointer(3, GL_FLOAT, stride, &vertices->x);
    // The packed colour's bytes lie in memory as blue, green, red, alpha.
    glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, &vertices->colour);
    glTexCoordPointer(2, GL_FLOAT, stride, &vertices->u);
}

void DrawBatch::Grow(size_t needed) {
    // The array at least doubles, with a floor of 1024 vertices, so a run of appends rarely
    // copies.
    const size_t capacity = std::max<size_t>({needed, capacity_ * 2, 1024});
    std::unique_ptr<DeviceVertex[]> grown(new DeviceVertex[capacity]);
    if (size_ > 0) {
        std::memcpy(grown.get(), vertices_.get(), size_ * sizeof(DeviceVertex));
    }
    vertices_ = std::move(grown);
    capacity_ = capacity;
}

void DrawBatch::Flush() {
    if (size_ == 0) {
        return;
    }
    PointArraysAt(vertices_.get());
    // The count is in vertices, always a multiple of three, because only whole triangles and quads
    // are added.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(size_));
    size_ = 0;
}

}  // namespace render
