#pragma once

#include <cstdint>

namespace render {

// A vertex as callers write it into a vertex buffer.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// A vertex as the device draws it: 24 bytes, the colour packed by PackColor
// (alpha in the top byte, then red, green, blue).
struct DeviceVertex {
    float x;
    float y;
    float z;
    uint32_t colour;
    float u;
    float v;
};
static_assert(sizeof(DeviceVertex) == 24, "the device reads 24-byte vertices");

}  // namespace render
