/*
 * Tests GridMesh, a w x h grid of cells over (w+1)(h+1) vertices with two triangles per cell.
 * BufferRender records every device call and returns GL buffer objects that keep their data in
 * memory, so the tests can read back the indices and vertices the mesh wrote. The cases cover
 * layout, uv scaled by the texture's MaxU and MaxV, the choice between 16-bit and 32-bit indices,
 * setting vertex offsets between Lock and Unlock, clamping of the cell counts, and drawing.
 */
#include "render/grid_mesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "render/index_buffer_gl.h"
#include "render/render.h"
#include "render/vertex_buffer_gl.h"
#include "support/fake_texture_render.h"
#include "support/log_capture.h"
#include "support/recording_render.h"

namespace {

// The recording device with buffers kept in memory as the GL device keeps
// them, so the test reads back what the mesh wrote.
class BufferRender : public testsupport::RecordingRender {
public:
    // Records the call and then returns a real in-memory buffer in place of the recorder's.
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override {
        RecordingRender::CreateVertexBuffer(count);
        return new render::VertexBufferGL(count);
    }
    render::IIndexBuffer* CreateIndexBuffer(int32_t count) override {
        RecordingRender::CreateIndexBuffer(count);
        // The second argument is the index size in bytes: 2 here and 4 in the 32-bit variant.
        return new render::IndexBufferGL(count, 2);
    }
    render::IIndexBuffer* CreateIndexBuffer32(int32_t count) override {
        RecordingRender::CreateIndexBuffer32(count);
        return new render::IndexBufferGL(count, 4);
    }
};

// A padded standalone texture: its image fills half its width and a
// quarter of its height.
class PaddedTexture : public testsupport::FakeTexture {
public:
    // With MaxU 0.5 and MaxV 0.25, texture coordinates run 0..0.5 across the grid and 0..0.25 down
    // it.
    float GetMaxU() const override { return 0.5f; }
    float GetMaxV() const override { return 0.25f; }
};

class GridMeshTest : public ::testing::Test {
protected:
    GridMeshTest() { render::Render::Instance()->SetImplementation(&device_); }
    ~GridMeshTest() override { render::Render::Instance()->SetImplementation(nullptr); }

    static std::vector<uint32_t> Indices(const render::GridMesh& mesh) {
        // A buffer of another type casts to null, and the loop then returns nothing; each index is
        // copied from GetIndexSize bytes into a zeroed 32-bit value.
        auto* buffer = dynamic_cast<render::IndexBufferGL*>(mesh.GetIndexBuffer());
        std::vector<uint32_t> indices;
        for (int32_t i = 0; buffer != nullptr && i < buffer->GetCount(); ++i) {
            const auto* at = static_cast<const uint8_t*>(buffer->DeviceIndices()) +
                             static_cast<size_t>(i) * buffer->GetIndexSize();
            uint32_t value = 0;
            std::memcpy(&value, at, static_cast<size_t>(buffer->GetIndexSize()));
            indices.push_back(value);
        }
        return indices;
    }

    // Vertex k as "x y u v".
    static std::string Vertex(const render::GridMesh& mesh, int32_t k) {
        auto* buffer = dynamic_cast<render::VertexBufferGL*>(mesh.GetVertexBuffer());
        const render::DeviceVertex& v = buffer->DeviceVertices()[k];
        char text[96];
        // %g prints without trailing zeros, matching strings such as "50 0 0.25 0".
        std::snprintf(text, sizeof(text), "%g %g %g %g", v.x, v.y, v.u, v.v);
        return text;
    }

    BufferRender device_;
    core::ptr<render::ITexture> texture_{new PaddedTexture};
};

TEST_F(GridMeshTest, TwoByTwoCellsMakeNineVerticesAndEightClockwiseTriangles) {
    render::GridMesh mesh(2, 2, texture_, math::Vector2(100.0f, 60.0f));
    // Vertex (x, y) has number y * 3 + x, so cell (0, 0) is 0, 1, 4 then 4, 3, 0: top-left,
    // top-right, bottom-right, then back round to top-left.
    EXPECT_EQ(Indices(mesh), std::vector<uint32_t>({0, 1, 4, 4, 3, 0,  //
                                                    1, 2, 5, 5, 4, 1,  //
                                                    3, 4, 7, 7, 6, 3,  //
                                                    4, 5, 8, 8, 7, 4}));
    EXPECT_EQ(mesh.GetVertexBuffer()->GetCount(), 9);
    // Row by row from the top; the image spans the grid within MaxU, MaxV.
    const char* rest[] = {"0 0 0 0",      "50 0 0.25 0",      "100 0 0.5 0",
                          "0 30 0 0.125", "50 30 0.25 0.125", "100 30 0.5 0.125",
                          "0 60 0 0.25",  "50 60 0.25 0.25",  "100 60 0.5 0.25"};
    for (int32_t k = 0; k < 9; ++k) {
        EXPECT_EQ(Vertex(mesh, k), rest[k]) << k;
    }
    EXPECT_TRUE(testsupport::RecordingRender::Address(mesh.GetIndexBuffer()) != "0");
    // Exactly one vertex buffer of 9 and one index buffer of 4 cells * 6 = 24.
    EXPECT_EQ(device_.calls,
              std::vector<std::string>({"CreateVertexBuffer 9", "CreateIndexBuffer 24"}));
}

TEST_F(GridMeshTest, MeshesOfMoreVerticesThan16BitsReachTake32BitIndices) {
    struct Case {
        uint32_t w;
        uint32_t h;
        const char* index_buffer;
        int32_t index_size;
        uint32_t vertices;
    };
    // 254 x 256 cells make 255 * 257 = 65535 vertices, which still fit 16-bit indices; 255 x 255
    // cells make 256 * 256 = 65536 and switch to 32-bit; the index counts are cells * 6, for
    // example 255 * 255 * 6 = 390150.
    const Case cases[] = {
        {10, 10, "CreateIndexBuffer 600", 2, 121},
        {254, 256, "CreateIndexBuffer 390144", 2, 65535},
        {255, 255, "CreateIndexBuffer32 390150", 4, 65536},
        {256, 256, "CreateIndexBuffer32 393216", 4, 66049},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index_buffer);
        device_.calls.clear();
        render::GridMesh mesh(c.w, c.h, texture_, math::Vector2(512.0f, 512.0f));
        // Call 0 creates the vertex buffer, so call 1 is the index buffer.
        EXPECT_EQ(device_.calls.at(1), c.index_buffer);
        EXPECT_EQ(dynamic_cast<render::IndexBufferGL*>(mesh.GetIndexBuffer())->GetIndexSize(),
                  c.index_size);
        const std::vector<uint32_t> indices = Indices(mesh);
        // The last cell's triangles reach the last vertex, whole.
        const uint32_t last = c.vertices - 1;
        // The last cell's top-left vertex is one row of w + 1 vertices and one more before `last`;
        // with 32-bit indices this checks that values above 65535 are not cut.
        const uint32_t a = last - c.w - 2;
        EXPECT_EQ(std::vector<uint32_t>(indices.end() - 6, indices.end()),
                  std::vector<uint32_t>({a, a + 1, last, last, last - 1, a}));
    }
}

TEST_F(GridMeshTest, OnlyVerticesSetWhileLockedMoveAndTheyStayWhereTheyWereSet) {
    render::GridMesh mesh(2, 1, texture_, math::Vector2(20.0f, 10.0f));
    const math::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // SetVertex adds an offset to the vertex's rest position; before Lock it is ignored.
    mesh.SetVertex(0, 0, math::Vector3(5.0f, 5.0f, 0.0f), white);  // unlocked: nothing
    mesh.Lock();
    mesh.SetVertex(2, 1, math::Vector3(1.0f, -2.0f, 0.0f), white);
    mesh.SetVertex(0, 0, math::Vector3(3.0f, 4.0f, 0.0f), white);
    mesh.SetVertex(3, 0, math::Vector3(9.0f, 9.0f, 0.0f), white);  // outside: nothing
    mesh.Unlock();
    // Vertex (2, 1) is number 1 * 3 + 2 = 5, at rest (20, 10), so the offset (1, -2) puts it at
    // 21, 8.
    EXPECT_EQ(Vertex(mesh, 5), "21 8 0.5 0.25");
    EXPECT_EQ(Vertex(mesh, 0), "3 4 0 0");
    // A later pass that leaves a vertex alone keeps its last place; a zero
    // offset brings one back to rest.
    mesh.Lock();
    // A zero offset puts vertex 0 back at rest, while vertex 5, untouched in this pass, keeps its
    // earlier offset.
    mesh.SetVertex(0, 0, math::Vector3(0.0f, 0.0f, 0.0f), white);
    mesh.Unlock();
    EXPECT_EQ(Vertex(mesh, 0), "0 0 0 0");
    EXPECT_EQ(Vertex(mesh, 5), "21 8 0.5 0.25");
}

TEST_F(GridMeshTest, EmptyAndHugeSidesAreMadeUsableAndLogged) {
    testsupport::LogCapture log;
    // 0 cells across is raised to 1, so 1 x 3 cells give 3 * 6 = 18 indices.
    render::GridMesh empty(0, 3, texture_, math::Vector2(10.0f, 10.0f));
    EXPECT_EQ(empty.GetCellsX(), 1u);
    EXPECT_EQ(Indices(empty).size(), 18u);
    // Too many cells down is held at kMaxCells, which the log shows as 512.
    render::GridMesh huge(3, 4000000000u, texture_, math::Vector2(10.0f, 10.0f));
    EXPECT_EQ(huge.GetCellsY(), render::GridMesh::kMaxCells);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>({"GridMesh: 0 cells across raised to 1",
                                        "GridMesh: 4000000000 cells down held at 512"}));
}

TEST_F(GridMeshTest, ItDrawsLinearlyInOneIndexedDrawAndNotWithoutATexture) {
    render::GridMesh mesh(2, 2, texture_, math::Vector2(10.0f, 10.0f));
    device_.calls.clear();
    // One filtering call, then a single indexed draw of the mesh's buffers with its texture.
    mesh.Draw();
    using testsupport::RecordingRender;
    EXPECT_EQ(
        device_.calls,
        std::vector<std::string>(
            {"SetFiltering 2", "DrawIndexed " + RecordingRender::Address(mesh.GetVertexBuffer()) +
                                   " " + RecordingRender::Address(mesh.GetIndexBuffer()) + " " +
                                   RecordingRender::Address(texture_.get())}));
    render::GridMesh bare(2, 2, core::ptr<render::ITexture>(), math::Vector2(10.0f, 10.0f));
    device_.calls.clear();
    // A mesh without a texture makes no device call at all, not even the filtering one.
    bare.Draw();
    EXPECT_TRUE(device_.calls.empty());
}

}  // namespace
