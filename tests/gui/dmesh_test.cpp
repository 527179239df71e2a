/*
 * Tests the deformable mesh window: how its vertices move over time for each wave function, how
 * its attributes are read and clamped, and which render calls one draw issues. The fixture
 * registers the mesh type and a picture, and ShowMesh loads a one-window screen with the mesh at
 * (10, 20), 100 x 60. Vertex offsets are read straight from the GL vertex buffer and compared with
 * the expected values as text rounded to two decimals.
 */
#include "gui/dmesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "render/grid_mesh.h"
#include "render/vertex_buffer_gl.h"
#include "support/recording_render.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::DMesh;
using Strings = std::vector<std::string>;

class DMeshTest : public WidgetTest {
protected:
    DMeshTest() {
        DMesh::Register();
        Picture("gfx/water.png");
    }

    // A mesh over a window at (10, 20), 100 x 60, built now.
    DMesh& ShowMesh(const std::string& attributes) {
        Show("<gui><dmesh id='m' x='10' y='20' w='100' h='60' texture='gfx/water.png' " +
             attributes + "/></gui>");
        return Find<DMesh>("m");
    }

    // Vertex (i, j) moved from its rest, as "dx dy" to two decimals.
    static std::string Offset(const DMesh& mesh, uint32_t i, uint32_t j) {
        // Assumes the mesh's buffer is a VertexBufferGL; any other type gives a null pointer here.
        auto* buffer = dynamic_cast<render::VertexBufferGL*>(mesh.mesh->GetVertexBuffer());
        // Vertices are stored row by row, with mesh_w + 1 in each row: with mesh_w 2, vertex (1,
        // 2) sits at index 2 * 3 + 1 = 7.
        const render::DeviceVertex& v = buffer->DeviceVertices()[j * (mesh.mesh_w + 1) + i];
        // The rest position splits the window's 100 x 60 evenly into cells in window-local units,
        // because the corner at (10, 20) is applied as a world translation when drawing. With
        // mesh_w 2, vertex i = 1 rests at x 50.
        const float rest_x = 100.0f / static_cast<float>(mesh.mesh_w) * static_cast<float>(i);
        const float rest_y = 60.0f / static_cast<float>(mesh.mesh_h) * static_cast<float>(j);
        char text[64];
        std::snprintf(text, sizeof(text), "%.2f %.2f", v.x - rest_x, v.y - rest_y);
        return text;
    }

    static std::string Expected(double dx, double dy) {
        char text[64];
        std::snprintf(text, sizeof(text), "%.2f %.2f", dx, dy);
        return text;
    }
};

TEST_F(DMeshTest, TheWavesMoveEveryVertexFromItsRestByTheTime) {
    struct Case {
        const char* attributes;
        // The offset of vertex (i, j) at t seconds, as "dx dy".
        std::function<std::string(double i, double j, double t)> offset;
    };
    const Case cases[] = {
        // Every vertex circles, the anti-diagonals in step.
        {"mesh_w='2' mesh_h='2' param0='2' param1='4' param2='3'",
         [](double i, double j, double t) {
             // The phase depends on i + j, so each anti-diagonal moves together. For vertex (1, 1)
             // at t = 0.25 s, b = 2 / 4 + 0.5 = 1.0, which gives dx = 3 cos 1 ≈ 1.62 and dy = 3
             // sin 1 ≈ 2.52.
             const double b = (i + j) / 4.0 + t * 2.0;
             return Expected(3 * std::cos(b), 3 * std::sin(b));
         }},
        // Rows sway up and down, the bottom most.
        {"function='vwaves' mesh_w='2' mesh_h='2' param0='3' param2='10'",
         [](double, double j, double t) {
             // There is no horizontal movement, and the swing grows with the row: row 0 reaches 10
             // * 1 / 2 = 5 and row 2 reaches 15. The term 2 - j shifts the phase from row to row.
             return Expected(0, std::sin(t * 3 + (2.0 - j)) * 10 * (j + 1) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Expected offsets are a function of the time since this mesh was built, so the samples
        // are taken relative to this moment.
        const uint32_t built = core::Clock::Instance()->Now();
        DMesh& mesh = ShowMesh(c.attributes);
        for (uint32_t later : {0u, 250u, 500u}) {
            SCOPED_TRACE(later);
            SetTime(built + later);
            Frame();
            for (uint32_t i = 0; i <= 2; ++i) {
                for (uint32_t j = 0; j <= 2; ++j) {
                    EXPECT_EQ(Offset(mesh, i, j), c.offset(i, j, later / 1000.0)) << i << ", " << j;
                }
            }
        }
        // Moves the clock one second past this case's build, so the next case's mesh is built at a
        // later time; SetTime refuses to go backwards.
        SetTime(built + 1000);
    }
}

TEST_F(DMeshTest, TheAttributesAndTheirDefaults) {
    struct Case {
        const char* attributes;
        uint32_t cells;
        int32_t function;
        render::FilterMode filtering;
        float param1;
    };
    // Unknown function and filtering names fall back to Waves1 and no filtering. Zero sizes become
    // one cell, a zero param1 becomes 1 while -2 is kept, and a width of 100000 is held at 512.
    const Case cases[] = {
        {"", 10, DMesh::Waves1, render::FilterMode::None, 1.0f},
        {"function='spiral' filtering='blurry'", 10, DMesh::Waves1, render::FilterMode::None, 1.0f},
        {"function='vwaves' filtering='anisotropic' mesh_w='4'", 4, DMesh::VWaves,
         render::FilterMode::Anisotropic, 1.0f},
        // Nothing divides by zero, no mesh is empty.
        {"function='vwaves' mesh_w='0' mesh_h='0' param1='0'", 1, DMesh::VWaves,
         render::FilterMode::None, 1.0f},
        {"mesh_w='100000' mesh_h='7' param1='-2'", 512, DMesh::Waves1, render::FilterMode::None,
         -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        DMesh& mesh = ShowMesh(c.attributes);
        EXPECT_EQ(mesh.mesh_w, c.cells);
        EXPECT_EQ(mesh.function, c.function);
        EXPECT_EQ(mesh.filtering, c.filtering);
        EXPECT_EQ(mesh.param1, c.param1);
        // After 700 ms and a frame, every vertex y has to be finite; a division by a zero cell
        // count or a zero param1 would show up here as inf or NaN.
        SetTime(core::Clock::Instance()->Now() + 700);
        Frame();
        auto* buffer = dynamic_cast<render::VertexBufferGL*>(mesh.mesh->GetVertexBuffer());
        for (int32_t k = 0; k < buffer->GetCount(); ++k) {
            ASSERT_TRUE(std::isfinite(buffer->DeviceVertices()[k].y)) << k;
        }
    }
    // Over all the cases the clamp is logged exactly once, by the only case that asks for 100000
    // cells.
    EXPECT_EQ(LinesStartingWith("GridMesh: 100000 cells across held at 512").size(), 1u);
}

TEST_F(DMeshTest, ItDrawsAtTheWindowsCornerAndLeavesPointFilteringWhenItChoseOne) {
    DMesh& mesh = ShowMesh("filtering='linear'");
    using testsupport::RecordingRender;
    const std::string indexed = "DrawIndexed " +
                                RecordingRender::Address(mesh.mesh->GetVertexBuffer()) + " " +
                                RecordingRender::Address(mesh.mesh->GetIndexBuffer());
    device_.calls.clear();
    mesh.Draw();
    // Calls 0 and 6 are not pinned. Call 1 moves the world to the window's corner, with the
    // translation at the end of the first two rows. Calls 2 and 3 set the chosen filtering, call 4
    // is the indexed draw of this mesh's own buffers, and call 5 restores SetFiltering 1.
    ASSERT_EQ(device_.calls.size(), 7u);
    EXPECT_EQ(device_.calls[1], "MultiplyWorld 1 0 0 10 0 1 0 20 0 0 1 0 0 0 0 1");
    EXPECT_EQ(Strings(device_.calls.begin() + 2, device_.calls.begin() + 4),
              Strings({"SetFiltering 2", "SetFiltering 2"}));
    // rfind starting at position 0 can only match at the start, so this is a prefix test against
    // the call text.
    EXPECT_EQ(device_.calls[4].rfind(indexed, 0), 0u);
    EXPECT_EQ(device_.calls[5], "SetFiltering 1");

    // Without a texture: logged, and the mesh never draws.
    Show(
        "<gui><dmesh id='bare' w='50' h='50'/><dmesh id='lost' w='50' h='50' "
        "texture='gfx/nosuch.png'/></gui>");
    EXPECT_EQ(LinesStartingWith("DMesh #bare: no texture, nothing is shown").size(), 1u);
    EXPECT_EQ(LinesStartingWith("DMesh #lost: no texture gfx/nosuch.png").size(), 1u);
    // Neither mesh without a usable texture may issue an indexed draw when this screen is drawn.
    EXPECT_TRUE(CallsStartingWith(Drawn(), "DrawIndexed").empty());
}

}  // namespace
}  // namespace guitest
