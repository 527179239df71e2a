/*
 * Declares the recording device: an implementation of every render::Render::Implementation entry
 * point that records calls instead of drawing. Tests install it, run the code under test, then
 * compare calls as text. They steer that code through the public answer fields, which the query
 * methods return. The modulation member follows the same modulation rules as the calls it
 * receives. Because everything is public, a test can clear calls between steps, or preset world,
 * clip_rect or the modes before the code under test reads them.
 */
#pragma once

#include <string>
#include <vector>

#include "render/modulation.h"
#include "render/render.h"

namespace testsupport {

// A render device that writes down every call with its arguments, one text
// per call ("SetOrtho 800 600"), and answers neutral results: false, null and
// the values of its public answer fields, which tests may change. Objects are
// written as their address (Address), so tests can tell them apart.
class RecordingRender : public render::Render::Implementation {
public:
    // Public and static, so tests can build the expected text for their own objects, such as
    // Address(&tile).
    static std::string Address(const void* object);

    // Returns init_result. Because that starts false, the default device reports that Init failed.
    bool Init(int32_t width, int32_t height, int32_t bpp, bool fullscreen) override;
    void ResetDevice() override;
    bool SetVideoMode(int32_t width, int32_t height, int32_t bpp, bool fullscreen) override;
    bool Resize(int32_t width, int32_t height) override;
    bool SetFullscreen(bool fullscreen) override;
    void BeginScene() override;
    void EndScene() override;
    void Clear() override;
    void ForceReset() override;
    // Returns in_scene unchanged; BeginScene and EndScene do not set it.
    bool IsInScene() override;
    void Reserved12() override;
    void SetTextureBytesPerPixel(int32_t bytes) override;
    void SetOrtho(float width, float height) override;
    void PushWorld() override;
    void PopWorld() override;
    void SetWorld(const math::Matrix4& m) override;
    void MultiplyWorld(const math::Matrix4& m) override;
    math::Matrix4 GetWorld() override;
    void PushView() override;
    void PopView() override;
    void SetView(const math::Matrix4& m) override;
    void MultiplyView(const math::Matrix4& m) override;
    math::Matrix4 GetView() override;
    // This and the other factories return null, so code under test sees every allocation fail.
    render::ITexture* AllocateTexture(const render::Bitmap& bitmap) override;
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
    void Reserved27() override;
    render::ITexture* CreateTexture(int32_t width, int32_t height) override;
    void CompactTextures() override;
    void SetBlendMode(render::BlendMode mode) override;
    void SetFiltering(render::FilterMode mode) override;
    render::BlendMode GetBlendMode() override;
    render::FilterMode GetFiltering() override;
    void SetClipRect(const math::Rect& rect) override;
    void DisableClip() override;
    math::Rect GetClipRect() override;
    void PushClip() override;
    void PopClip() override;
    void EnableStencil() override;
    void DisableStencil() override;
    void ClearStencil() override;
    void BeginStencilWrite() override;
    void BeginStencilTest() override;
    void DrawTriangle(const math::Vector2& p1, const math::Vector2& p2, const math::Vector2& p3,
                      const math::Color& colour) override;
    void FillRect(const math::Rect& rect, const math::Color& colour) override;
    void DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;
    void DrawQuad(const math::Vector2 corners[4], const math::Color& colour) override;
    void DrawTexturedQuad(const math::Vector2 corners[4], const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;
    void DrawTileQuad(const math::Vector2 corners[4], const render::Tile& tile) override;
    void DrawDualTexturedQuad(const math::Rect& rect, const math::Color& colour1,
                              render::ITexture* texture1, const math::Rect& uv,
                              const math::Color& colour2, render::ITexture* texture2) override;
    // The count is unsigned here, unlike the index buffer factories.
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    void DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) override;
    render::IIndexBuffer* CreateIndexBuffer(int32_t count) override;
    void DrawIndexed(render::IVertexBuffer* vertices, render::IIndexBuffer* indices,
                     render::ITexture* texture) override;
    void ModulateColor(const math::Color& colour) override;
    void ClearColorModulation() override;
    void ModulateAlpha(float factor) override;
    void ClearAlphaModulation() override;
    void PushModulation() override;
    void PopModulation() override;
    void SetCursor(const core::ptr<render::ITexture>& texture) override;
    // Declared out of order with its siblings. Overrides are matched by signature, so the
    // declaration order makes no difference.
    render::IIndexBuffer* CreateIndexBuffer32(int32_t count) override;

    // One string per call in call order: the method name, then its arguments as the .cpp formats
    // them.
    std::vector<std::string> calls;

    // What the queries answer.
    bool init_result = false;
    // Like init_result, this starts false so the matching call reports failure until a test sets
    // it.
    bool video_mode_result = false;
    bool resize_result = false;
    bool fullscreen_result = false;
    bool in_scene = false;
    // World, view and the clip rect start default-constructed until a test assigns them.
    math::Matrix4 world;
    math::Matrix4 view;
    math::Rect clip_rect;
    // GetBlendMode answers with this value, not with the last SetBlendMode.
    render::BlendMode blend_mode = render::BlendMode::None;
    render::FilterMode filter_mode = render::FilterMode::None;

    // The modulation the calls have set up, by the real device's rules.
    render::Modulation modulation;

private:
    // Every override goes through this one append, which keeps the calls in order.
    void Record(const std::string& call) { calls.push_back(call); }
};

}  // namespace testsupport
