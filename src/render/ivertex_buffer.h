#pragma once

#include <cstdint>

#include "math/color.h"
#include "math/vector2.h"
#include "math/vector3.h"

namespace render {

// Vertices kept by the device for drawing many times. Callers Lock, write
// vertices, Unlock, and set the count of vertices in use before drawing.
class IVertexBuffer {
public:
    virtual ~IVertexBuffer() {}
    // Not checked against the capacity: the device draws count vertices.
    virtual void SetCount(int32_t count) = 0;
    virtual int32_t GetCount() = 0;
    virtual int32_t GetCapacity() = 0;
    virtual void Lock() = 0;
    // Sends every vertex of the capacity to the device.
    virtual void Unlock() = 0;
    // Only while locked; vertices keep their values from lock to lock.
    virtual void SetVertex(int32_t index, const math::Vector3& position, const math::Vector2& uv,
                           const math::Color& colour) = 0;
};

}  // namespace render
