#pragma once

#include <cstdint>

#include "math/color.h"
#include "math/vector2.h"
#include "math/vector3.h"
#include "render/vertex.h"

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
    // Sends the vertices written since Lock to the device.
    virtual void Unlock() = 0;
    // Only while locked; vertices keep their values from lock to lock.
    virtual void SetVertex(int32_t index, const math::Vector3& position, const math::Vector2& uv,
                           const math::Color& colour) = 0;
    // While locked: the device's own vertices from first on, for the caller
    // to write in place in the device's layout, each colour packed by
    // PackColor; they then stand as if written by SetVertex. Null when the
    // buffer keeps no such copy, is not locked, or the span does not lie
    // inside it; the caller then hands its vertices to SetVertices.
    virtual DeviceVertex* DeviceVerticesToWrite(int32_t /*first*/, int32_t /*count*/) {
        return nullptr;
    }
    // Writes count vertices from first on, as SetVertex would one by one;
    // devices override it to take many vertices in one call.
    virtual void SetVertices(int32_t first, const Vertex* vertices, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            const Vertex& v = vertices[i];
            SetVertex(first + i, math::Vector3(v.x, v.y, v.z), math::Vector2(v.u, v.v),
                      math::Color(v.r, v.g, v.b, v.a));
        }
    }
};

}  // namespace render
