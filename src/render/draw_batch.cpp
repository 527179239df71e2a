#include "render/draw_batch.h"

#include <SDL_opengl.h>

namespace render {

void PointArraysAt(const DeviceVertex* vertices) {
    constexpr GLsizei stride = sizeof(DeviceVertex);
    glVertexPointer(3, GL_FLOAT, stride, &vertices->x);
    // The packed colour's bytes lie in memory as blue, green, red, alpha.
    glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, &vertices->colour);
    glTexCoordPointer(2, GL_FLOAT, stride, &vertices->u);
}

void DrawBatch::AddQuad(const DeviceVertex corners[4]) {
    vertices_.insert(vertices_.end(),
                     {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void DrawBatch::AddTriangle(const DeviceVertex corners[3]) {
    vertices_.insert(vertices_.end(), corners, corners + 3);
}

void DrawBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    PointArraysAt(vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace render
