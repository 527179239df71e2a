#pragma once

#include <cstdint>

namespace render {

// Indices into a vertex buffer for indexed drawing, written between Lock and Unlock.
class IIndexBuffer {
public:
    virtual ~IIndexBuffer() {}
    virtual void SetCount(int32_t count) = 0;
    virtual int32_t GetCount() = 0;
    virtual int32_t GetCapacity() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // Only while locked; a 16-bit buffer keeps the low 16 bits of the value.
    virtual void SetIndex(int32_t index, int32_t value) = 0;
};

}  // namespace render
