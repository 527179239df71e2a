#pragma once

#include <memory>
#include <vector>

#include "render/ivertex_buffer.h"
#include "render/vertex.h"

namespace render {

// A vertex buffer whose device copy lives in client memory, drawn from there
// as a vertex array. Callers write a shadow copy of float vertices; every
// Unlock converts the vertices written since Lock into the device layout.
// Vertices written straight in the device's layout bring the shadow up to
// date only when something writes the shadow there, so they cost one write.
class VertexBufferGL : public IVertexBuffer {
public:
    // The largest buffer the device makes, in vertices.
    static constexpr uint32_t kMaxCapacity = 1u << 22;

    // Makes the device copy unless capacity is above kMaxCapacity; without it
    // the buffer does nothing and draws nothing.
    explicit VertexBufferGL(uint32_t capacity);

    void SetCount(int32_t count) override { count_ = count; }
    int32_t GetCount() override { return count_; }
    int32_t GetCapacity() override { return capacity_; }
    void Lock() override;
    void Unlock() override;
    void SetVertex(int32_t index, const math::Vector3& position, const math::Vector2& uv,
                   const math::Color& colour) override;
    // Indices outside the capacity are skipped, as SetVertex skips them.
    void SetVertices(int32_t first, const Vertex* vertices, int32_t count) override;
    DeviceVertex* DeviceVerticesToWrite(int32_t first, int32_t count) override;
    // Only while locked, like SetVertex.
    virtual void SetVertexColor(int32_t index, const math::Color& colour);
    virtual void SetVertexAlpha(int32_t index, float alpha);

    bool HasDeviceBuffer() const { return !device_.empty(); }
    const DeviceVertex* DeviceVertices() const { return device_.data(); }

    // The modulation last written into the vertex colours by the device, so
    // that drawing again under the same modulation rewrites nothing.
    bool IsModulated() const { return modulated_; }
    const math::Color& GetModulation() const { return modulation_; }
    void RecordModulation(const math::Color& modulation);

private:
    Vertex* Writable(int32_t index);
    // The span [first, end) is about to be written in the shadow.
    void BeforeShadowWrite(int32_t first, int32_t end);
    // Shadow writes since Lock into the device layout.
    void ConvertWritten();
    // The shadow of vertices written in the device layout, from their device copy.
    void RefreshShadow();

    bool modulated_ = false;
    math::Color modulation_;
    std::vector<DeviceVertex> device_;
    bool locked_ = false;
    // The span of indices written since Lock, empty when first >= end.
    int32_t dirty_first_ = 0;
    int32_t dirty_end_ = 0;
    // The span written in the device layout whose shadow is behind; empty
    // when first >= end. It never holds shadow writes not yet converted.
    int32_t stale_first_ = 0;
    int32_t stale_end_ = 0;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    std::unique_ptr<Vertex[]> shadow_;
};

}  // namespace render
