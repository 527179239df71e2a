/*
 * Builds a textured grid of cells_x by cells_y cells whose vertices can be moved, and draws it in
 * one indexed call. The constructor fixes the cell counts, then fills the vertex buffer from each
 * vertex's rest position and the index buffer with two triangles per cell. Between Lock and
 * Unlock, SetVertex puts a vertex at its rest position plus an offset. Draw then sends both
 * buffers with linear filtering. Without a device no buffers are made and Draw does nothing, but
 * the rest positions are still computed.
 */
#include "render/grid_mesh.h"

#include "core/log.h"
#include "render/iindex_buffer.h"
#include "render/irender.h"
#include "render/itexture.h"
#include "render/ivertex_buffer.h"
#include "render/render.h"

namespace render {

namespace {

// Meshes of more vertices get 32-bit indices.
constexpr uint32_t kMost16BitVertices = 65535;

// Cell counts are kept between 1 and kMaxCells, so the steps in BuildVertices never divide by zero
// and the vertex count stays bounded.
uint32_t UsableCells(uint32_t cells, const char* side) {
    if (cells == 0) {
        core::Log::Instance()->Printf("GridMesh: 0 cells %s raised to 1", side);
        return 1;
    }
    if (cells > GridMesh::kMaxCells) {
        core::Log::Instance()->Printf("GridMesh: %u cells %s held at %u", cells, side,
                                      GridMesh::kMaxCells);
        return GridMesh::kMaxCells;
    }
    return cells;
}

}  // namespace

GridMesh::GridMesh(uint32_t w, uint32_t h, const core::ptr<ITexture>& texture,
                   const math::Vector2& size)
    : cells_x(UsableCells(w, "across")),
      cells_y(UsableCells(h, "down")),
      mesh_texture(texture),
      mesh_size(size) {
    BuildVertices();
    BuildIndices();
}

GridMesh::~GridMesh() = default;

void GridMesh::BuildVertices() {
    IRender* device = Render::Instance()->GetImplementation();
    // There is one more vertex than cells on each side: 2x3 cells make 3x4 = 12 vertices.
    const uint32_t count = (cells_x + 1) * (cells_y + 1);
    if (device != nullptr) {
        vertex_buffer.reset(device->CreateVertexBuffer(count));
    }
    const float ustep = 1.0f / static_cast<float>(cells_x);
    const float vstep = 1.0f / static_cast<float>(cells_y);
    const float cw = mesh_size.x / static_cast<float>(cells_x);
    const float ch = mesh_size.y / static_cast<float>(cells_y);
    // uv runs from 0 to the texture's max u and v, or to 1 without a texture.
    const float max_u = mesh_texture ? mesh_texture->GetMaxU() : 1.0f;
    const float max_v = mesh_texture ? mesh_texture->GetMaxV() : 1.0f;
    rest_vertices.reserve(count);
    // Vertices go row by row, so vertex (i, j) lies at index j * (cells_x + 1) + i. SetVertex and
    // BuildIndices both rely on this layout.
    for (uint32_t j = 0; j <= cells_y; ++j) {
        for (uint32_t i = 0; i <= cells_x; ++i) {
            // u and v come first, then a position that grows with i and j from the origin to
            // mesh_size, with z 0.
            rest_vertices.push_back({max_u * (static_cast<float>(i) * ustep),
                                     max_v * (static_cast<float>(j) * vstep),
                                     static_cast<float>(i) * cw, static_cast<float>(j) * ch, 0.0f});
        }
    }
    // The rest positions are kept even without a buffer, but no vertex is written.
    if (!vertex_buffer) {
        return;
    }
    vertex_buffer->SetCount(static_cast<int32_t>(count));
    vertex_buffer->Lock();
    const math::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (uint32_t k = 0; k < count; ++k) {
        const RestVertex& rest = rest_vertices[k];
        vertex_buffer->SetVertex(static_cast<int32_t>(k), math::Vector3(rest.x, rest.y, rest.z),
                                 math::Vector2(rest.u, rest.v), white);
    }
    vertex_buffer->Unlock();
}

void GridMesh::BuildIndices() {
    IRender* device = Render::Instance()->GetImplementation();
    if (device == nullptr) {
        return;
    }
    // Six indices per cell, for two triangles.
    const auto count = static_cast<int32_t>(6 * cells_x * cells_y);
    const uint32_t vertices = (cells_x + 1) * (cells_y + 1);
    // The vertex count, not the index count, decides between 16-bit and 32-bit indices.
    index_buffer.reset(vertices > kMost16BitVertices ? device->CreateIndexBuffer32(count)
                                                     : device->CreateIndexBuffer(count));
    if (!index_buffer) {
        return;
    }
    index_buffer->SetCount(count);
    index_buffer->Lock();
    int32_t n = 0;
    const uint32_t row = cells_x + 1;
    for (uint32_t r = 0; r < cells_y; ++r) {
        for (uint32_t c = 0; c < cells_x; ++c) {
            // a is the cell's top-left vertex and b the vertex below it, so the triangles a, a+1,
            // b+1 and b+1, b, a cover the cell. With cells_x 2 and the cell at r 0, c 1: a is 1, b
            // is 4, and the indices are 1,2,5,5,4,1.
            const auto a = static_cast<int32_t>(r * row + c);
            const auto b = static_cast<int32_t>((r + 1) * row + c);
            for (int32_t index : {a, a + 1, b + 1, b + 1, b, a}) {
                index_buffer->SetIndex(n++, index);
            }
        }
    }
    index_buffer->Unlock();
}

void GridMesh::Lock() {
    // The locked flag pairs Lock with Unlock, so a repeated call does nothing; it is set only when
    // a vertex buffer exists.
    if (!locked && vertex_buffer) {
        vertex_buffer->Lock();
        locked = true;
    }
}

void GridMesh::SetVertex(uint32_t i, uint32_t j, const math::Vector3& offset,
                         const math::Color& colour) {
    // Ignored unless locked. i and j count vertices, from 0 through the cell count inclusive.
    if (!locked || i > cells_x || j > cells_y) {
        return;
    }
    const uint32_t k = j * (cells_x + 1) + i;
    const RestVertex& rest = rest_vertices[k];
    // Only the position and colour change; uv stays at its rest value.
    vertex_buffer->SetVertex(static_cast<int32_t>(k),
                             math::Vector3(rest.x + offset.x, rest.y + offset.y, rest.z + offset.z),
                             math::Vector2(rest.u, rest.v), colour);
}

void GridMesh::Unlock() {
    if (locked) {
        vertex_buffer->Unlock();
        locked = false;
    }
}

void GridMesh::Draw() {
    IRender* device = Render::Instance()->GetImplementation();
    // Nothing is drawn without a device, a texture or either buffer.
    if (device == nullptr || !vertex_buffer || !index_buffer || !mesh_texture) {
        return;
    }
    device->SetFiltering(FilterMode::Linear);
    device->DrawIndexed(vertex_buffer.get(), index_buffer.get(), mesh_texture.get());
}

}  // namespace render
