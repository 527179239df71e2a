#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ptr.h"
#include "math/color.h"
#include "math/vector2.h"
#include "math/vector3.h"

namespace render {

class IIndexBuffer;
class ITexture;
class IVertexBuffer;

// A textured rectangle cut into a grid of cells whose corners can be moved:
// (w + 1) x (h + 1) vertices, row by row from the top, and two clockwise
// triangles per cell. Each vertex keeps a rest position and a texture
// coordinate; a deformer locks the mesh, gives vertices offsets from their
// rest and unlocks it, and the mesh draws in one indexed draw from (0, 0).
// The texture's image spans the grid: a page region through the device's
// mapping, a standalone texture over its MaxU and MaxV.
class GridMesh {
public:
    // The most cells a side may have, which keeps every count far inside
    // the buffers' limits.
    static constexpr uint32_t kMaxCells = 512;

    // Sides of 0 cells are raised to 1, sides above kMaxCells held there,
    // each logged. Without a texture the mesh deforms but never draws.
    GridMesh(uint32_t w, uint32_t h, const core::ptr<ITexture>& texture, const math::Vector2& size);
    ~GridMesh();
    GridMesh(const GridMesh&) = delete;
    GridMesh& operator=(const GridMesh&) = delete;

    void Lock();
    // Only while locked and for i <= w, j <= h: the vertex at its rest
    // position moved by the offset, in the colour.
    void SetVertex(uint32_t i, uint32_t j, const math::Vector3& offset, const math::Color& colour);
    // Vertices not set since the lock keep where they were.
    void Unlock();
    // Linear filtering, then the mesh; the filtering is left so.
    void Draw();

    uint32_t GetCellsX() const { return cells_x; }
    uint32_t GetCellsY() const { return cells_y; }
    // Null when the device made none.
    IVertexBuffer* GetVertexBuffer() const { return vertex_buffer.get(); }
    IIndexBuffer* GetIndexBuffer() const { return index_buffer.get(); }

private:
    struct RestVertex {
        float u;
        float v;
        float x;
        float y;
        float z;
    };

    void BuildVertices();
    void BuildIndices();

    uint32_t cells_x;
    uint32_t cells_y;
    std::unique_ptr<IVertexBuffer> vertex_buffer;
    std::unique_ptr<IIndexBuffer> index_buffer;
    core::ptr<ITexture> mesh_texture;
    bool locked = false;
    math::Vector2 mesh_size;
    std::vector<RestVertex> rest_vertices;
};

}  // namespace render
