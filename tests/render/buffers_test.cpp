#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/index_buffer_gl.h"
#include "render/render_gl.h"
#include "render/vertex_buffer_gl.h"
#include "support/log_capture.h"

// Vertex and index buffers and the device's modulation bookkeeping, which
// need no window.
namespace {

using render::IndexBufferGL;
using render::VertexBufferGL;

const math::Vector3 kAt(1, 2, 3);
const math::Vector2 kUv(0.25f, 0.75f);

TEST(VertexBufferTest, UnlockSendsTheWrittenVerticesPackedFromTheShadow) {
    VertexBufferGL buffer(3);
    buffer.Lock();
    buffer.SetVertex(1, kAt, kUv, math::Color(1, 0.5f, 0, 1));
    buffer.Unlock();
    const render::DeviceVertex* sent = buffer.DeviceVertices();
    EXPECT_EQ(sent[0].colour, 0x00000000u);  // never written: transparent black
    EXPECT_EQ(sent[2].colour, 0x00000000u);
    EXPECT_EQ(sent[1].colour, 0xFFFF7F00u);
    EXPECT_FLOAT_EQ(sent[1].z, 3);
    EXPECT_FLOAT_EQ(sent[1].u, 0.25f);
    EXPECT_FLOAT_EQ(sent[1].v, 0.75f);
}

TEST(VertexBufferTest, WritesCountOnlyWhileLockedAndInsideAndLastAcrossLocks) {
    VertexBufferGL buffer(2);
    buffer.SetVertex(0, kAt, kUv, math::Color(1, 1, 1, 1));  // not locked: lost
    buffer.Lock();
    buffer.SetVertex(0, kAt, kUv, math::Color(0, 0, 1, 1));
    buffer.SetVertex(2, kAt, kUv, math::Color(1, 1, 1, 1));  // beyond the capacity
    buffer.SetVertex(-1, kAt, kUv, math::Color(1, 1, 1, 1));
    buffer.Unlock();
    buffer.Lock();
    buffer.Unlock();
    EXPECT_EQ(buffer.DeviceVertices()[0].colour, 0xFF0000FFu);
    EXPECT_FLOAT_EQ(buffer.DeviceVertices()[0].x, 1);
    EXPECT_EQ(buffer.DeviceVertices()[1].colour, 0u);

    buffer.SetCount(7);  // kept as given; the device draws no more than the capacity
    EXPECT_EQ(buffer.GetCount(), 7);
    EXPECT_EQ(buffer.GetCapacity(), 2);
}

// Many vertices in one call land exactly as the same vertices one by one,
// including runs of one colour broken by another, and a later lock that
// writes a single vertex leaves the others as they were sent.
TEST(VertexBufferTest, BulkWritesMatchSingleWritesAcrossLocks) {
    const math::Color red(1, 0, 0, 1);
    const math::Color half(0.5f, 0.5f, 0.5f, 0.5f);
    const std::vector<render::Vertex> source = {{1, 2, 0, 0.1f, 0.2f, 1, 0, 0, 1},
                                                {3, 4, 0, 0.3f, 0.4f, 1, 0, 0, 1},
                                                {5, 6, 0, 0.5f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f},
                                                {7, 8, 0, 0.7f, 0.8f, 1, 0, 0, 1}};
    VertexBufferGL bulk(6);
    VertexBufferGL single(6);
    bulk.Lock();
    bulk.SetVertices(-1, source.data(), static_cast<int32_t>(source.size()));  // first is cut
    bulk.SetVertices(4, source.data(), static_cast<int32_t>(source.size()));   // tail is cut
    bulk.Unlock();
    single.Lock();
    for (int32_t i = 0; i < 3; ++i) {
        const render::Vertex& v = source[static_cast<size_t>(i + 1)];
        single.SetVertex(i, math::Vector3(v.x, v.y, v.z), math::Vector2(v.u, v.v),
                         math::Color(v.r, v.g, v.b, v.a));
    }
    single.SetVertex(4, math::Vector3(1, 2, 0), math::Vector2(0.1f, 0.2f), red);
    single.SetVertex(5, math::Vector3(3, 4, 0), math::Vector2(0.3f, 0.4f), red);
    single.Unlock();
    for (VertexBufferGL* buffer : {&bulk, &single}) {
        buffer->Lock();
        buffer->SetVertexColor(1, half);
        buffer->Unlock();
    }
    for (int32_t i = 0; i < 6; ++i) {
        const render::DeviceVertex& a = bulk.DeviceVertices()[i];
        const render::DeviceVertex& b = single.DeviceVertices()[i];
        EXPECT_EQ(a.colour, b.colour) << i;
        EXPECT_FLOAT_EQ(a.x, b.x) << i;
        EXPECT_FLOAT_EQ(a.y, b.y) << i;
        EXPECT_FLOAT_EQ(a.u, b.u) << i;
        EXPECT_FLOAT_EQ(a.v, b.v) << i;
    }
    EXPECT_EQ(bulk.DeviceVertices()[0].colour, 0xFFFF0000u);
    EXPECT_EQ(bulk.DeviceVertices()[1].colour, 0x7F7F7F7Fu);
    EXPECT_EQ(bulk.DeviceVertices()[2].colour, 0xFFFF0000u);
    EXPECT_EQ(bulk.DeviceVertices()[3].colour, 0u);  // never written
    EXPECT_EQ(bulk.DeviceVertices()[5].colour, 0xFFFF0000u);
}

TEST(VertexBufferTest, ChannelsOutsideTheRangeWrapToTheirLowByte) {
    VertexBufferGL buffer(1);
    buffer.Lock();
    buffer.SetVertex(0, kAt, kUv, math::Color(1.2f, -0.1f, 0.5f, 2.0f));
    buffer.Unlock();
    // 306, -25, 127 and 510 keep their low bytes.
    EXPECT_EQ(buffer.DeviceVertices()[0].colour, 0xFE32E77Fu);
}

// Vertices written in the device's layout stand as if written by SetVertex:
// later shadow writes to them or their neighbours, in the same lock or a
// later one, keep every byte not written again.
TEST(VertexBufferTest, DeviceLayoutWritesLastThroughLaterShadowWrites) {
    const uint32_t colours[] = {0x00000000u, 0xFF7F3F01u, 0xFEFFFF00u, 0x80FE0180u, 0xFFFFFFFFu};
    struct Case {
        const char* what;
        bool same_lock;
        void (*then)(VertexBufferGL&);
        uint32_t alpha_of_vertex_1;  // what vertex 1's alpha byte becomes; 0x100: kept
        bool vertex_2_rewritten;
    };
    const Case cases[] = {
        {"nothing more", true, [](VertexBufferGL&) {}, 0x100, false},
        {"a later lock", false, [](VertexBufferGL&) {}, 0x100, false},
        {"alpha of one, same lock", true,
         [](VertexBufferGL& b) { b.SetVertexAlpha(1, 0.5f); }, 0x7F, false},
        {"alpha of one, later lock", false,
         [](VertexBufferGL& b) { b.SetVertexAlpha(1, 0.5f); }, 0x7F, false},
        {"a neighbour whole", false,
         [](VertexBufferGL& b) { b.SetVertex(2, kAt, kUv, math::Color(0, 0, 1, 1)); }, 0x100,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VertexBufferGL buffer(6);
        buffer.Lock();
        render::DeviceVertex* out = buffer.DeviceVerticesToWrite(0, 5);
        ASSERT_NE(out, nullptr);
        for (int i = 0; i < 5; ++i) {
            out[i] = render::DeviceVertex{float(i), 2.5f, 0.0f, colours[i], 0.125f * i, 0.5f};
        }
        if (!c.same_lock) {
            buffer.Unlock();
            buffer.Lock();
        }
        c.then(buffer);
        buffer.Unlock();
        const render::DeviceVertex* sent = buffer.DeviceVertices();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            if (i == 2 && c.vertex_2_rewritten) {
                EXPECT_EQ(sent[i].colour, 0xFF0000FFu);
                continue;
            }
            uint32_t expected = colours[i];
            if (i == 1 && c.alpha_of_vertex_1 <= 0xFF) {
                expected = (expected & 0x00FFFFFFu) | c.alpha_of_vertex_1 << 24;
            }
            EXPECT_EQ(sent[i].colour, expected);
            EXPECT_FLOAT_EQ(sent[i].x, float(i));
            EXPECT_FLOAT_EQ(sent[i].u, 0.125f * i);
        }
        EXPECT_EQ(sent[5].colour, 0u);  // never written
    }
}

TEST(VertexBufferTest, DeviceLayoutWritesGoOverShadowWritesOfTheSameLock) {
    VertexBufferGL buffer(2);
    EXPECT_EQ(buffer.DeviceVerticesToWrite(0, 1), nullptr);  // not locked
    buffer.Lock();
    EXPECT_EQ(buffer.DeviceVerticesToWrite(1, 2), nullptr);  // past the capacity
    EXPECT_EQ(buffer.DeviceVerticesToWrite(-1, 1), nullptr);
    buffer.SetVertex(0, kAt, kUv, math::Color(1, 0, 0, 1));
    buffer.SetVertex(1, kAt, kUv, math::Color(1, 0, 0, 1));
    buffer.DeviceVerticesToWrite(0, 1)[0] = render::DeviceVertex{9, 9, 0, 0xFF00FF00u, 0, 0};
    buffer.Unlock();
    EXPECT_EQ(buffer.DeviceVertices()[0].colour, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(buffer.DeviceVertices()[0].x, 9);
    EXPECT_EQ(buffer.DeviceVertices()[1].colour, 0xFFFF0000u);
}

TEST(IndexBufferTest, SixteenBitIndicesKeepTheLowBits) {
    IndexBufferGL narrow(2, 2);
    IndexBufferGL wide(2, 4);
    for (IndexBufferGL* buffer : {&narrow, &wide}) {
        buffer->SetIndex(0, 5);  // not locked: lost
        buffer->Lock();
        buffer->SetIndex(0, 70000);
        buffer->SetIndex(1, 3);
        buffer->SetIndex(2, 9);  // beyond the capacity
        buffer->Unlock();
    }
    EXPECT_EQ(narrow.GetLargestIndex(2), 4464);
    EXPECT_EQ(wide.GetLargestIndex(2), 70000);
    EXPECT_EQ(narrow.GetLargestIndex(5), 4464);  // never reads beyond the capacity
}

TEST(BufferCreationTest, SizesAndRefusals) {
    testsupport::LogCapture log;
    render::RenderGL device;
    std::unique_ptr<render::IVertexBuffer> vertices(device.CreateVertexBuffer(0));
    EXPECT_EQ(vertices->GetCapacity(), 4);
    EXPECT_EQ(vertices->GetCount(), 0);

    std::unique_ptr<render::IIndexBuffer> indices(device.CreateIndexBuffer(6));
    EXPECT_EQ(indices->GetCapacity(), 6);
    EXPECT_EQ(dynamic_cast<IndexBufferGL&>(*indices).GetIndexSize(), 2);
    EXPECT_TRUE(log.Lines().empty());

    std::unique_ptr<render::IVertexBuffer> huge(
        device.CreateVertexBuffer(VertexBufferGL::kMaxCapacity + 1));
    std::unique_ptr<render::IIndexBuffer> negative(device.CreateIndexBuffer(-3));
    EXPECT_FALSE(dynamic_cast<VertexBufferGL&>(*huge).HasDeviceBuffer());
    EXPECT_FALSE(dynamic_cast<IndexBufferGL&>(*negative).HasDeviceBuffer());
    huge->Lock();  // harmless without device memory
    huge->SetVertex(0, kAt, kUv, math::Color(1, 1, 1, 1));
    huge->Unlock();
    negative->Lock();
    negative->SetIndex(0, 1);
    negative->Unlock();
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Error: failed to create vertex buffer of size 4194305",
                                        "Error: failed to create index buffer"}));
}

// Drawing writes the modulation into the vertex colours, and writes again
// only when it changes: a colour the caller wrote since survives a draw under
// the same modulation.
TEST(BufferModulationTest, RewritesVertexColoursOnlyWhenTheModulationChanges) {
    render::RenderGL device;
    VertexBufferGL buffer(3);
    buffer.SetCount(3);
    auto repaint_first = [&buffer](const math::Color& colour) {
        buffer.Lock();
        buffer.SetVertexColor(0, colour);
        buffer.Unlock();
    };
    auto first = [&buffer] { return buffer.DeviceVertices()[0].colour; };

    device.DrawVertexBuffer(&buffer, nullptr);  // no modulation: untouched
    EXPECT_EQ(first(), 0u);

    device.ModulateColor(math::Color(1, 0, 0, 1));
    device.DrawVertexBuffer(&buffer, nullptr);
    EXPECT_EQ(first(), 0xFFFF0000u);
    EXPECT_EQ(buffer.DeviceVertices()[2].colour, 0xFFFF0000u);

    repaint_first(math::Color(0, 0, 1, 1));
    device.DrawVertexBuffer(&buffer, nullptr);
    EXPECT_EQ(first(), 0xFF0000FFu);  // same modulation: not rewritten

    device.ModulateColor(math::Color(1, 1, 1, 0.5f));
    device.DrawVertexBuffer(&buffer, nullptr);
    EXPECT_EQ(first(), 0x7FFF0000u);

    device.ClearColorModulation();
    device.ModulateAlpha(0.25f);  // both were off: alpha 0.25
    repaint_first(math::Color(0, 1, 0, 1));
    device.DrawVertexBuffer(&buffer, nullptr);
    EXPECT_EQ(first(), 0x3F00FF00u);  // only the alpha written
}

}  // namespace
