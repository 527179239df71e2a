#pragma once

#include <vector>

#include "render/vertex.h"

namespace render {

// Points the library's vertex, colour and first texture coordinate arrays at
// device vertices.
void PointArraysAt(const DeviceVertex* vertices);

// Triangles that share every device state, gathered into one vertex array
// and sent as one draw. The device flushes it before it changes any state
// that a triangle already gathered depends on, so the picture is the same as
// drawing each one at once.
class DrawBatch {
public:
    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const DeviceVertex corners[4]);
    void AddTriangle(const DeviceVertex corners[3]);
    bool IsEmpty() const { return vertices_.empty(); }
    // Draws what was gathered, then starts empty.
    void Flush();

private:
    std::vector<DeviceVertex> vertices_;
};

}  // namespace render
