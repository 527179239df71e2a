/*
 * Implements the recording device. Each override formats its name and its arguments into one
 * space-separated string and appends it to calls through Record. Query overrides are recorded too,
 * and then return the matching public field. Factory calls return null. The modulation calls also
 * forward to the modulation member, so tests can check the resulting state as well as the call
 * text. Numbers go through the Number overloads, and composite values are flattened by the Text
 * overloads into their components in a fixed order.
 */
#include "support/recording_render.h"

#include <cstdio>

namespace testsupport {

namespace {

// %g gives the shortest form with six significant digits: 800.0f becomes "800", 0.5f becomes
// "0.5", and 1234567.0f becomes "1.23457e+06". Texts compared in tests must use the same form.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

// Bool arguments land here, because bool to int is a promotion and so beats a float conversion.
// That makes fullscreen true record as "1" and false as "0".
std::string Number(int32_t value) {
    return std::to_string(value);
}

std::string Text(const math::Vector2& p) {
    return Number(p.x) + " " + Number(p.y);
}

// The order is left, top, right, bottom, matching Edges in rect_edges.h.
std::string Text(const math::Rect& r) {
    return Number(r.left) + " " + Number(r.top) + " " + Number(r.right) + " " + Number(r.bottom);
}

// The order is r, g, b, a, each written through the float form.
std::string Text(const math::Color& c) {
    return Number(c.r) + " " + Number(c.g) + " " + Number(c.b) + " " + Number(c.a);
}

// Writes every element of m.m row by row, separated by single spaces. The empty check keeps a
// space off the front, so a matrix gives 16 numbers with no leading space.
std::string Text(const math::Matrix4& m) {
    std::string text;
    for (const auto& row : m.m) {
        for (float value : row) {
            text += (text.empty() ? "" : " ") + Number(value);
        }
    }
    return text;
}

// The four corners give eight numbers in index order, as x y pairs.
std::string Corners(const math::Vector2 corners[4]) {
    return Text(corners[0]) + " " + Text(corners[1]) + " " + Text(corners[2]) + " " +
           Text(corners[3]);
}

}  // namespace

// %p output differs between C libraries, and some print null as "(nil)" or "0". Writing "null"
// gives tests a fixed text for absent objects.
std::string RecordingRender::Address(const void* object) {
    if (object == nullptr) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%p", object);
    return text;
}

bool RecordingRender::Init(int32_t width, int32_t height, int32_t bpp, bool fullscreen) {
    // For example, Init(800, 600, 32, true) records "Init 800 600 32 1" and returns init_result.
    Record("Init " + Number(width) + " " + Number(height) + " " + Number(bpp) + " " +
           Number(fullscreen));
    return init_result;
}

void RecordingRender::ResetDevice() {
    Record("ResetDevice");
}

bool RecordingRender::SetVideoMode(int32_t width, int32_t height, int32_t bpp, bool fullscreen) {
    Record("SetVideoMode " + Number(width) + " " + Number(height) + " " + Number(bpp) + " " +
           Number(fullscreen));
    return video_mode_result;
}

bool RecordingRender::Resize(int32_t width, int32_t height) {
    Record("Resize " + Number(width) + " " + Number(height));
    return resize_result;
}

bool RecordingRender::SetFullscreen(bool fullscreen) {
    Record("SetFullscreen " + Number(fullscreen));
    return fullscreen_result;
}

void RecordingRender::BeginScene() {
    Record("BeginScene");
}

void RecordingRender::EndScene() {
    Record("EndScene");
}

void RecordingRender::Clear() {
    Record("Clear");
}

void RecordingRender::ForceReset() {
    Record("ForceReset");
}

bool RecordingRender::IsInScene() {
    // Queries are recorded as well, so a test comparing the whole calls list must expect them.
    Record("IsInScene");
    return in_scene;
}

void RecordingRender::Reserved12() {
    // Recorded under its own name like any other call.
    Record("Reserved12");
}

void RecordingRender::SetTextureBytesPerPixel(int32_t bytes) {
    Record("SetTextureBytesPerPixel " + Number(bytes));
}

void RecordingRender::SetOrtho(float width, float height) {
    Record("SetOrtho " + Number(width) + " " + Number(height));
}

void RecordingRender::PushWorld() {
    Record("PushWorld");
}

void RecordingRender::PopWorld() {
    Record("PopWorld");
}

void RecordingRender::SetWorld(const math::Matrix4& m) {
    Record("SetWorld " + Text(m));
}

void RecordingRender::MultiplyWorld(const math::Matrix4& m) {
    Record("MultiplyWorld " + Text(m));
}

math::Matrix4 RecordingRender::GetWorld() {
    Record("GetWorld");
    // Returns the world field as it stands; SetWorld and MultiplyWorld do not change it.
    return world;
}

void RecordingRender::PushView() {
    Record("PushView");
}

void RecordingRender::PopView() {
    Record("PopView");
}

void RecordingRender::SetView(const math::Matrix4& m) {
    Record("SetView " + Text(m));
}

void RecordingRender::MultiplyView(const math::Matrix4& m) {
    Record("MultiplyView " + Text(m));
}

math::Matrix4 RecordingRender::GetView() {
    Record("GetView");
    return view;
}

render::ITexture* RecordingRender::AllocateTexture(const render::Bitmap& bitmap) {
    // This records where the caller's bitmap object is, not its pixels. Because no texture is ever
    // made, later draws see a null texture.
    Record("AllocateTexture " + Address(&bitmap));
    return nullptr;
}

render::ITexture* RecordingRender::LoadTexture(const core::ptr<io::IStream>& stream) {
    // The stream's raw pointer gives "null" when the pointer is empty.
    Record("LoadTexture " + Address(stream.get()));
    return nullptr;
}

void RecordingRender::Reserved27() {
    Record("Reserved27");
}

render::ITexture* RecordingRender::CreateTexture(int32_t width, int32_t height) {
    Record("CreateTexture " + Number(width) + " " + Number(height));
    return nullptr;
}

void RecordingRender::CompactTextures() {
    Record("CompactTextures");
}

void RecordingRender::SetBlendMode(render::BlendMode mode) {
    // BlendMode is an enum class with no implicit conversion, so it is recorded as its underlying
    // number.
    Record("SetBlendMode " + Number(static_cast<int32_t>(mode)));
}

void RecordingRender::SetFiltering(render::FilterMode mode) {
    Record("SetFiltering " + Number(static_cast<int32_t>(mode)));
}

render::BlendMode RecordingRender::GetBlendMode() {
    Record("GetBlendMode");
    return blend_mode;
}

render::FilterMode RecordingRender::GetFiltering() {
    Record("GetFiltering");
    return filter_mode;
}

void RecordingRender::SetClipRect(const math::Rect& rect) {
    Record("SetClipRect " + Text(rect));
}

void RecordingRender::DisableClip() {
    Record("DisableClip");
}

math::Rect RecordingRender::GetClipRect() {
    Record("GetClipRect");
    return clip_rect;
}

void RecordingRender::PushClip() {
    Record("PushClip");
}

void RecordingRender::PopClip() {
    Record("PopClip");
}

void RecordingRender::EnableStencil() {
    Record("EnableStencil");
}

void RecordingRender::DisableStencil() {
    Record("DisableStencil");
}

void RecordingRender::ClearStencil() {
    Record("ClearStencil");
}

void RecordingRender::BeginStencilWrite() {
    Record("BeginStencilWrite");
}

void RecordingRender::BeginStencilTest() {
    Record("BeginStencilTest");
}

void RecordingRender::DrawTriangle(const math::Vector2& p1, const math::Vector2& p2,
                                   const math::Vector2& p3, const math::Color& colour) {
    Record("DrawTriangle " + Text(p1) + " " + Text(p2) + " " + Text(p3) + " " + Text(colour));
}

void RecordingRender::FillRect(const math::Rect& rect, const math::Color& colour) {
    Record("FillRect " + Text(rect) + " " + Text(colour));
}

void RecordingRender::DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                                       render::ITexture* texture, const math::Rect& uv) {
    Record("DrawTexturedRect " + Text(rect) + " " + Text(colour) + " " + Address(texture) + " " +
           Text(uv));
}

void RecordingRender::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    // The tile is recorded by address only, so two draws of the same Tile object give the same
    // text.
    Record("DrawTile " + Text(rect) + " " + Address(&tile));
}

void RecordingRender::DrawQuad(const math::Vector2 corners[4], const math::Color& colour) {
    Record("DrawQuad " + Corners(corners) + " " + Text(colour));
}

void RecordingRender::DrawTexturedQuad(const math::Vector2 corners[4], const math::Color& colour,
                                       render::ITexture* texture, const math::Rect& uv) {
    Record("DrawTexturedQuad " + Corners(corners) + " " + Text(colour) + " " + Address(texture) +
           " " + Text(uv));
}

void RecordingRender::DrawTileQuad(const math::Vector2 corners[4], const render::Tile& tile) {
    Record("DrawTileQuad " + Corners(corners) + " " + Address(&tile));
}

void RecordingRender::DrawDualTexturedQuad(const math::Rect& rect, const math::Color& colour1,
                                           render::ITexture* texture1, const math::Rect& uv,
                                           const math::Color& colour2, render::ITexture* texture2) {
    Record("DrawDualTexturedQuad " + Text(rect) + " " + Text(colour1) + " " + Address(texture1) +
           " " + Text(uv) + " " + Text(colour2) + " " + Address(texture2));
}

render::IVertexBuffer* RecordingRender::CreateVertexBuffer(uint32_t count) {
    // Number has no unsigned overload. A uint32_t would match both overloads equally well, so the
    // count goes through std::to_string.
    Record("CreateVertexBuffer " + std::to_string(count));
    return nullptr;
}

void RecordingRender::DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) {
    // Buffers and textures from this device are always null, so this prints "null" unless a test
    // passes in its own objects, such as a MemoryVertexBuffer.
    Record("DrawVertexBuffer " + Address(buffer) + " " + Address(texture));
}

render::IIndexBuffer* RecordingRender::CreateIndexBuffer(int32_t count) {
    Record("CreateIndexBuffer " + Number(count));
    return nullptr;
}

render::IIndexBuffer* RecordingRender::CreateIndexBuffer32(int32_t count) {
    Record("CreateIndexBuffer32 " + Number(count));
    return nullptr;
}

void RecordingRender::DrawIndexed(render::IVertexBuffer* vertices, render::IIndexBuffer* indices,
                                  render::ITexture* texture) {
    Record("DrawIndexed " + Address(vertices) + " " + Address(indices) + " " + Address(texture));
}

void RecordingRender::ModulateColor(const math::Color& colour) {
    Record("ModulateColor " + Text(colour));
    // Recording comes first, then the call is applied to modulation, so both the call text and the
    // resulting state are there for tests to check.
    modulation.ModulateColor(colour);
}

void RecordingRender::ClearColorModulation() {
    Record("ClearColorModulation");
    modulation.ClearColor();
}

void RecordingRender::ModulateAlpha(float factor) {
    Record("ModulateAlpha " + Number(factor));
    modulation.ModulateAlpha(factor);
}

void RecordingRender::ClearAlphaModulation() {
    Record("ClearAlphaModulation");
    modulation.ClearAlpha();
}

void RecordingRender::PushModulation() {
    Record("PushModulation");
    modulation.Push();
}

void RecordingRender::PopModulation() {
    Record("PopModulation");
    // Pop follows the rules of the Modulation class, whatever those are for an unmatched pop.
    modulation.Pop();
}

void RecordingRender::SetCursor(const core::ptr<render::ITexture>& texture) {
    Record("SetCursor " + Address(texture.get()));
}

}  // namespace testsupport
