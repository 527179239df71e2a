#pragma once

#include <cstddef>
#include <memory>

#include "render/vertex.h"

namespace render {

// Points the library's vertex, colour and first texture coordinate arrays at
// device vertices.
void PointArraysAt(const DeviceVertex* vertices);

// Triangles that share every device state, gathered into one vertex array
// and sent as one draw. The device flushes it before it changes any state
// that a triangle already gathered depends on, so the picture is the same as
// drawing each one at once. Adding is inline and copies straight into the
// array: small rectangles are drawn by the ten thousand.
class DrawBatch {
public:
    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const DeviceVertex corners[4]) {
        DeviceVertex* out = Append(6);
        out[0] = corners[0];
        out[1] = corners[1];
        out[2] = corners[2];
        out[3] = corners[0];
        out[4] = corners[2];
        out[5] = corners[3];
    }
    void AddTriangle(const DeviceVertex corners[3]) {
        DeviceVertex* out = Append(3);
        out[0] = corners[0];
        out[1] = corners[1];
        out[2] = corners[2];
    }
    bool IsEmpty() const { return size_ == 0; }
    // Draws what was gathered, then starts empty.
    void Flush();

private:
    DeviceVertex* Append(size_t count) {
        if (size_ + count > capacity_) {
            Grow(size_ + count);
        }
        DeviceVertex* out = vertices_.get() + size_;
        size_ += count;
        return out;
    }
    void Grow(size_t needed);

    std::unique_ptr<DeviceVertex[]> vertices_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace render
