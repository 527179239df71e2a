/*
 * Keeps the fuzz device's vertex and index buffers in plain vectors and installs one device for
 * the whole process. MemoryVertices and MemoryIndices do nothing on Lock and Unlock, and only
 * record a count beside storage of fixed capacity. Every write goes through at(), so an index
 * outside that capacity throws instead of writing past the vector. FreshDevice creates the device
 * on its first call and hands it to the render front end. On every call it clears the device's
 * recorded calls and empties the texture and font caches.
 */
#include "support/fuzz_device.h"

#include <vector>

#include "render/font_manager.h"
#include "render/iindex_buffer.h"
#include "render/ivertex_buffer.h"
#include "render/render.h"
#include "render/texture_manager.h"

namespace fuzz {

namespace {

// Writes outside the capacity are the caller's fault, so they land in the
// vector's bounds check.
class MemoryVertices : public render::IVertexBuffer {
public:
    explicit MemoryVertices(uint32_t capacity) : vertices_(capacity) {}
    void SetCount(int32_t count) override { count_ = count; }
    int32_t GetCount() override { return count_; }
    int32_t GetCapacity() override { return static_cast<int32_t>(vertices_.size()); }
    void Lock() override {}
    void Unlock() override {}
    void SetVertex(int32_t index, const math::Vector3& position, const math::Vector2& uv,
                   const math::Color& colour) override {
        render::Vertex& v = vertices_.at(static_cast<size_t>(index));
        v.x = position.x;
        v.y = position.y;
        v.u = uv.x;
        v.v = uv.y;
        v.r = colour.r;
    }

private:
    std::vector<render::Vertex> vertices_;
    int32_t count_ = 0;
};

class MemoryIndices : public render::IIndexBuffer {
public:
    // A zero or negative capacity gives an empty buffer, so every later SetIndex throws.
    explicit MemoryIndices(int32_t capacity) : indices_(capacity > 0 ? capacity : 0) {}
    void SetCount(int32_t count) override { count_ = count; }
    int32_t GetCount() override { return count_; }
    int32_t GetCapacity() override { return static_cast<int32_t>(indices_.size()); }
    void Lock() override {}
    void Unlock() override {}
    void SetIndex(int32_t index, int32_t value) override {
        indices_.at(static_cast<size_t>(index)) = value;
    }

private:
    std::vector<int32_t> indices_;
    int32_t count_ = 0;
};

}  // namespace

render::IVertexBuffer* FuzzDevice::CreateVertexBuffer(uint32_t count) {
    return new MemoryVertices(count);
}

render::IIndexBuffer* FuzzDevice::CreateIndexBuffer(int32_t count) {
    return new MemoryIndices(count);
}

FuzzDevice& FreshDevice() {
    // Created and installed only on the first call; every later call returns the same device.
    static FuzzDevice* device = [] {
        auto* created = new FuzzDevice;
        render::Render::Instance()->SetImplementation(created);
        return created;
    }();
    device->calls.clear();
    render::TextureManager::Instance()->Clear();
    render::FontManager::Instance()->Clear();
    return *device;
}

}  // namespace fuzz
