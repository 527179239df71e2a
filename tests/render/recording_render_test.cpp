#include "support/recording_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ptr.h"
#include "io/stream.h"

namespace {

using testsupport::RecordingRender;

// Upper layers are tested against this device, so every slot must leave a
// faithful trace: the name and each argument, in call order.
TEST(RecordingRenderTest, RecordsEverySlotWithItsArguments) {
    RecordingRender device;
    render::IRender& r = device;  // called through the interface, as drawing code does
    // Distinct made-up addresses let each pointer argument be told apart in the trace.
    auto* texture = reinterpret_cast<render::ITexture*>(0x10);
    auto* other = reinterpret_cast<render::ITexture*>(0x20);
    auto* vertices = reinterpret_cast<render::IVertexBuffer*>(0x30);
    auto* indices = reinterpret_cast<render::IIndexBuffer*>(0x40);
    const auto& bitmap = *reinterpret_cast<const render::Bitmap*>(0x50);
    const auto& tile = *reinterpret_cast<const render::Tile*>(0x60);
    const math::Vector2 corners[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    const math::Rect rect(1, 2, 3, 4);
    const math::Rect uv(0, 0, 0.5f, 1);
    const math::Color red(1, 0, 0, 1);
    const math::Color half(0.5f, 0.5f, 0.5f, 0.25f);
    // Expectations use RecordingRender::Address itself, so they do not depend on how addresses are
    // formatted.
    const std::string at10 = RecordingRender::Address(texture);
    const std::string at20 = RecordingRender::Address(other);

    // Calls follow the interface's slot order, the Reserved placeholders and the query methods
    // included; each of them must be recorded too.
    r.Init(800, 600, 32, true);
    r.ResetDevice();
    r.SetVideoMode(640, 480, 16, false);
    r.Resize(320, 240);
    r.SetFullscreen(true);
    r.BeginScene();
    r.EndScene();
    r.Clear();
    r.ForceReset();
    r.IsInScene();
    r.Reserved12();
    r.SetTextureBytesPerPixel(2);
    r.SetOrtho(800.0f, 600.0f);
    r.PushWorld();
    r.PopWorld();
    r.SetWorld(math::Matrix4::Translation(5, 6, 0));
    r.MultiplyWorld(math::Matrix4::Scaling(2, 3, 1));
    r.GetWorld();
    r.PushView();
    r.PopView();
    r.SetView(math::Matrix4::Identity);
    r.MultiplyView(math::Matrix4::Zero);
    r.GetView();
    r.AllocateTexture(bitmap);
    r.LoadTexture(core::ptr<io::IStream>());
    r.Reserved27();
    r.CreateTexture(64, 32);
    r.CompactTextures();
    r.SetBlendMode(render::BlendMode::Additive);
    r.SetFiltering(render::FilterMode::Linear);
    r.GetBlendMode();
    r.GetFiltering();
    r.SetClipRect(rect);
    r.DisableClip();
    r.GetClipRect();
    r.PushClip();
    r.PopClip();
    r.EnableStencil();
    r.DisableStencil();
    r.ClearStencil();
    r.BeginStencilWrite();
    r.BeginStencilTest();
    r.DrawTriangle({0, 0}, {1, 0}, {0, 1}, red);
    r.FillRect(rect, half);
    r.DrawTexturedRect(rect, red, texture, uv);
    r.DrawTile(rect, tile);
    r.DrawQuad(corners, red);
    r.DrawTexturedQuad(corners, red, texture, uv);
    r.DrawTileQuad(corners, tile);
    r.DrawDualTexturedQuad(rect, red, texture, uv, half, nullptr);
    r.CreateVertexBuffer(7);
    r.DrawVertexBuffer(vertices, nullptr);
    r.CreateIndexBuffer(9);
    r.DrawIndexed(vertices, indices, other);
    r.ModulateColor(half);
    r.ClearColorModulation();
    r.ModulateAlpha(0.5f);
    r.ClearAlphaModulation();
    r.PushModulation();
    r.PopModulation();
    r.SetCursor(nullptr);

    // The four corners flattened into x y pairs, as every quad call prints them.
    const std::string quad = "0 0 4 0 4 2 0 2";
    const std::string vb = RecordingRender::Address(vertices);
    // Booleans print as 1 or 0, enums as their numeric values, null pointers as "null", and
    // matrices as 16 numbers row by row, so Translation(5, 6, 0) puts 5 and 6 at the end of the
    // first two rows.
    const std::vector<std::string> expected = {
        "Init 800 600 32 1",
        "ResetDevice",
        "SetVideoMode 640 480 16 0",
        "Resize 320 240",
        "SetFullscreen 1",
        "BeginScene",
        "EndScene",
        "Clear",
        "ForceReset",
        "IsInScene",
        "Reserved12",
        "SetTextureBytesPerPixel 2",
        "SetOrtho 800 600",
        "PushWorld",
        "PopWorld",
        "SetWorld 1 0 0 5 0 1 0 6 0 0 1 0 0 0 0 1",
        "MultiplyWorld 2 0 0 0 0 3 0 0 0 0 1 0 0 0 0 1",
        "GetWorld",
        "PushView",
        "PopView",
        "SetView 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1",
        "MultiplyView 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "GetView",
        "AllocateTexture " + RecordingRender::Address(&bitmap),
        "LoadTexture null",
        "Reserved27",
        "CreateTexture 64 32",
        "CompactTextures",
        "SetBlendMode 6",
        "SetFiltering 2",
        "GetBlendMode",
        "GetFiltering",
        "SetClipRect 1 2 3 4",
        "DisableClip",
        "GetClipRect",
        "PushClip",
        "PopClip",
        "EnableStencil",
        "DisableStencil",
        "ClearStencil",
        "BeginStencilWrite",
        "BeginStencilTest",
        "DrawTriangle 0 0 1 0 0 1 1 0 0 1",
        "FillRect 1 2 3 4 0.5 0.5 0.5 0.25",
        "DrawTexturedRect 1 2 3 4 1 0 0 1 " + at10 + " 0 0 0.5 1",
        "DrawTile 1 2 3 4 " + RecordingRender::Address(&tile),
        "DrawQuad " + quad + " 1 0 0 1",
        "DrawTexturedQuad " + quad + " 1 0 0 1 " + at10 + " 0 0 0.5 1",
        "DrawTileQuad " + quad + " " + RecordingRender::Address(&tile),
        "DrawDualTexturedQuad 1 2 3 4 1 0 0 1 " + at10 + " 0 0 0.5 1 0.5 0.5 0.5 0.25 null",
        "CreateVertexBuffer 7",
        "DrawVertexBuffer " + vb + " null",
        "CreateIndexBuffer 9",
        "DrawIndexed " + vb + " " + RecordingRender::Address(indices) + " " + at20,
        "ModulateColor 0.5 0.5 0.5 0.25",
        "ClearColorModulation",
        "ModulateAlpha 0.5",
        "ClearAlphaModulation",
        "PushModulation",
        "PopModulation",
        "SetCursor null",
    };
    // The whole vector is compared, so a missing, extra or reordered call fails the test.
    EXPECT_EQ(device.calls, expected);
}

TEST(RecordingRenderTest, AnswersNeutralResultsUntilTold) {
    RecordingRender device;
    // A fresh device reports failure from every setup call and nullptr from every factory.
    EXPECT_FALSE(device.Init(800, 600, 32, false));
    EXPECT_FALSE(device.SetVideoMode(800, 600, 32, false));
    EXPECT_FALSE(device.Resize(800, 600));
    EXPECT_FALSE(device.SetFullscreen(true));
    EXPECT_FALSE(device.IsInScene());
    EXPECT_EQ(device.CreateTexture(8, 8), nullptr);
    EXPECT_EQ(device.LoadTexture(nullptr), nullptr);
    EXPECT_EQ(device.CreateVertexBuffer(4), nullptr);
    EXPECT_EQ(device.CreateIndexBuffer(6), nullptr);
    EXPECT_EQ(device.GetWorld(), math::Matrix4::Identity);
    EXPECT_EQ(device.GetBlendMode(), render::BlendMode::None);

    // The public fields in_scene, world, clip_rect and blend_mode are what the queries return, so
    // a test can script a device state.
    device.in_scene = true;
    device.world = math::Matrix4::Translation(1, 2, 0);
    device.clip_rect = math::Rect(0, 0, 800, 600);
    device.blend_mode = render::BlendMode::Alpha;
    EXPECT_TRUE(device.IsInScene());
    EXPECT_EQ(device.GetWorld(), math::Matrix4::Translation(1, 2, 0));
    EXPECT_EQ(device.GetClipRect().right, 800.0f);
    EXPECT_EQ(device.GetBlendMode(), render::BlendMode::Alpha);
}

}  // namespace
