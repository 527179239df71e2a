#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/base_texture_gl.h"
#include "render/depth_stencil.h"
#include "render/draw_batch.h"
#include "render/matrix_stack.h"
#include "render/modulation.h"
#include "render/render.h"
#include "render/texture_copy_gl.h"

namespace render {

// The render device over an OpenGL 2.1 context on the platform's SDL window.
// Windowed, the window is the logical frame; full screen covers the desktop
// and shows the frame scaled into a centred viewport with black bars. While a
// full-screen window is minimized the device counts as lost: frames are
// skipped until the window is restored and the device reset.
class VertexBufferGL;

class RenderGL : public Render::Implementation {
public:
    RenderGL() = default;
    ~RenderGL() override;
    RenderGL(const RenderGL&) = delete;
    RenderGL& operator=(const RenderGL&) = delete;

    // Asks SDL for the context the device needs (version, double buffering,
    // the depth-stencil buffer). Call before the window is created: X11 fixes
    // the window's pixel format when the window is made.
    static void SetWindowAttributes(DepthStencil depth_stencil);
    // Makes the window for the device (SDL_WINDOW_OPENGL is added to the
    // flags) with the best depth-stencil buffer the display offers, trying
    // 24-bit depth with 8 stencil bits first and none at all last; `chosen`
    // tells which. Null when not even a window without one can be made.
    static SDL_Window* CreateWindow(const std::string& title, int width, int height, uint32_t flags,
                                    DepthStencil* chosen);

    // The platform reports the window being minimized or restored.
    void SetWindowMinimized(bool minimized);
    // Sends the rectangles and triangles gathered so far, and a clear still
    // waiting for the frame's first draw, to the library, for readers of the
    // target; EndScene does it itself.
    void FlushDraws();
    // Off, every rectangle and triangle is sent on its own; the picture is
    // the same either way.
    void SetBatching(bool enabled);
    // Off, every rectangle is blended and drawn and every clear done, even
    // where an opaque rectangle makes a clear or blending needless or could
    // be copied instead; the picture is the same.
    void SetOpaqueShortcuts(bool enabled) { opaque_shortcuts_ = enabled; }

    bool Init(int32_t width, int32_t height, int32_t bpp, bool fullscreen) override;
    void ResetDevice() override;
    bool SetVideoMode(int32_t width, int32_t height, int32_t bpp, bool fullscreen) override;
    bool Resize(int32_t width, int32_t height) override;
    bool SetFullscreen(bool fullscreen) override;
    void BeginScene() override;
    void EndScene() override;
    void Clear() override;
    void ForceReset() override;
    bool IsInScene() override { return in_scene_; }
    void Reserved12() override {}
    void SetTextureBytesPerPixel(int32_t bytes) override { texture_bytes_per_pixel_ = bytes; }
    void SetOrtho(float width, float height) override;
    void PushWorld() override;
    void PopWorld() override;
    void SetWorld(const math::Matrix4& m) override;
    void MultiplyWorld(const math::Matrix4& m) override;
    math::Matrix4 GetWorld() override { return world_.Top(); }
    void PushView() override;
    void PopView() override;
    void SetView(const math::Matrix4& m) override;
    void MultiplyView(const math::Matrix4& m) override;
    math::Matrix4 GetView() override { return view_.Top(); }
    ITexture* AllocateTexture(const Bitmap& bitmap) override;
    ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
    ITexture* CreateTexture(int32_t width, int32_t height) override;
    void CompactTextures() override;
    // A PNG or JPEG stream as a texture of its own, padded to a power-of-two
    // square (MaxU and MaxV then tell the part the image fills); null when
    // the stream is empty or undecodable.
    ITexture* LoadStandaloneTexture(const core::ptr<io::IStream>& stream);
    void SetBlendMode(BlendMode mode) override;
    void SetFiltering(FilterMode mode) override;
    BlendMode GetBlendMode() override { return blend_mode_; }
    FilterMode GetFiltering() override { return filter_mode_; }
    void SetClipRect(const math::Rect& rect) override;
    void DisableClip() override;
    math::Rect GetClipRect() override { return clip_rect_; }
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
    void DrawTexturedRect(const math::Rect& rect, const math::Color& colour, ITexture* texture,
                          const math::Rect& uv) override;
    void DrawTile(const math::Rect& rect, const Tile& tile) override;
    void DrawQuad(const math::Vector2 corners[4], const math::Color& colour) override;
    void DrawTexturedQuad(const math::Vector2 corners[4], const math::Color& colour,
                          ITexture* texture, const math::Rect& uv) override;
    void DrawTileQuad(const math::Vector2 corners[4], const Tile& tile) override;
    void DrawDualTexturedQuad(const math::Rect& rect, const math::Color& colour1,
                              ITexture* texture1, const math::Rect& uv, const math::Color& colour2,
                              ITexture* texture2) override;
    IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    void DrawVertexBuffer(IVertexBuffer* buffer, ITexture* texture) override;
    IIndexBuffer* CreateIndexBuffer(int32_t count) override;
    IIndexBuffer* CreateIndexBuffer32(int32_t count) override;
    void DrawIndexed(IVertexBuffer* vertices, IIndexBuffer* indices, ITexture* texture) override;
    void ModulateColor(const math::Color& colour) override { modulation_.ModulateColor(colour); }
    void ClearColorModulation() override { modulation_.ClearColor(); }
    void ModulateAlpha(float factor) override { modulation_.ModulateAlpha(factor); }
    void ClearAlphaModulation() override { modulation_.ClearAlpha(); }
    void PushModulation() override { modulation_.Push(); }
    void PopModulation() override { modulation_.Pop(); }
    void SetCursor(const core::ptr<ITexture>& texture) override;

    // Opaque rectangles copied straight onto the target instead of drawn
    // so far; the picture is the same either way.
    uint64_t GetStraightCopies() const { return straight_copies_; }

    // The texture pages, oldest first.
    const std::vector<std::unique_ptr<BaseTextureGL>>& GetPages() const { return pages_; }

private:
    enum class DeviceState { Ready, Lost, NeedsReset };

    DeviceState TestCooperativeLevel() const;
    // Makes the context current again and fits the viewport to the window;
    // fails while the device is lost.
    bool Reset();
    bool ApplyWindowMode(bool fullscreen);
    void LogAdapter() const;
    void FitViewport();
    // Sends the world, view and clip state to the context, when there is one.
    void UploadTransforms();
    // The states every draw sets; each flushes gathered draws before it
    // changes what they were gathered under.
    void BindTexture(GLuint texture);
    void SetCulling(bool on);
    void DisableAlphaTest();
    void ApplyFilter();
    // Sends the gathered draws, and nothing else.
    void SendBatch();
    // The clear a frame asked for, when its first draw did not make it needless.
    void ResolveClear();
    // Whether a rectangle gives the same pixels with blending off: a rule
    // that then equals plain replacing, an opaque colour and texels.
    bool DrawsOpaque(uint32_t colour, const ITexture* texture, const math::Rect& uv) const;
    // Where a rectangle lands on the frame when the transforms keep it an
    // upright rectangle and the frame is the whole window; otherwise nothing.
    std::optional<math::Rect> UprightOnFrame(const math::Rect& rect) const;
    // Whether a rectangle's pixels are every pixel of the window.
    bool CoversScreen(const math::Rect& rect) const;
    // The copy of a textured rectangle's texels, bound already, that puts
    // the pixels drawing it opaquely would; nothing when there is none, or
    // when the rectangle is too small to leave the draw batch for.
    std::optional<StraightCopy> StraightCopyFor(const math::Rect& rect, uint32_t colour,
                                                ITexture* texture, const math::Rect& uv) const;
    struct TexelSize {
        GLint width = 0;
        GLint height = 0;
    };
    TexelSize BoundTextureSize() const;
    // After the draws gathered so far; false when nothing was copied.
    bool CopyOntoTarget(const StraightCopy& copy);
    // A picture opaque but in some rows at its top and bottom, such as a
    // panel with rounded corners, shown one texel to a pixel: its opaque
    // rows are copied and only the others drawn; false when it is not so.
    bool CopyOpaqueRows(const math::Rect& rect, uint32_t colour, ITexture* texture,
                        const math::Rect& uv, const DeviceVertex quad[4]);
    // The quad drawn on the target's rows bottom_row up to end_row only,
    // counted from the bottom.
    void DrawRowsOfQuad(const DeviceVertex quad[4], int32_t bottom_row, int32_t end_row);
    // Whether the first `count` vertices of a buffer draw the same pixels
    // with blending off: every vertex opaque and inside an opaque image.
    bool VerticesDrawOpaque(const VertexBufferGL& vertices, int32_t count,
                            ITexture* texture) const;
    // Blending off for an opaque rectangle, back on for any other draw.
    void BlendForRect(bool opaque, const math::Rect& rect);
    void TurnBlendingOff();
    void RestoreBlending();
    // The shared path of filled, textured and tile rectangles: colour as sent.
    void DrawRect(const math::Rect& rect, uint32_t colour, ITexture* texture, const math::Rect& uv);
    // The quads that cull counter-clockwise corners, drawn at once.
    void DrawTexturedFan(const math::Vector2 corners[4], const math::Color& colour,
                         ITexture* texture, const math::Rect& uv);
    void Gather(const DeviceVertex* corners, int count);
    // Textures changed or deleted elsewhere: gathered draws go out first and
    // the next draw binds its texture again.
    static void ForgetTextureBinding(void* device);
    static constexpr GLuint kUnknownBinding = ~GLuint{0};

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int32_t back_buffer_width_ = 0;
    int32_t back_buffer_height_ = 0;
    float ortho_width_ = 0.0f;
    float ortho_height_ = 0.0f;
    MatrixStack world_;
    MatrixStack view_;
    int32_t texture_bytes_per_pixel_ = 4;
    math::Rect clip_rect_;
    std::vector<math::Rect> clip_stack_;
    bool clipping_ = false;
    bool in_scene_ = false;
    bool fullscreen_ = false;
    bool minimized_ = false;
    bool lost_ = false;
    // Without one, drawing that needs the stencil draws without its mask.
    bool has_stencil_ = false;
    std::vector<std::unique_ptr<BaseTextureGL>> pages_;
    SDL_Cursor* cursor_ = nullptr;
    BlendMode blend_mode_ = BlendMode::Alpha;
    // The rule the library applies: the last named mode, or what a quad
    // draw left in force.
    BlendMode blend_rule_ = BlendMode::Alpha;
    // Blending switched off under an Alpha or Replace rule for opaque rectangles.
    bool blend_off_for_opaque_ = false;
    // Clear asked for and not yet done: the frame's first draw may cover it.
    bool clear_pending_ = false;
    bool opaque_shortcuts_ = true;
    bool stencil_test_ = false;
    // False while full screen shows the frame between bars, which only a
    // clear paints.
    bool viewport_fills_window_ = true;
    // The frame shown one logical pixel to one pixel of the window.
    bool viewport_unscaled_ = false;
    // 8 bits for each colour channel of the window, so that drawn texels
    // land unchanged, as copied ones do.
    bool true_colour_ = false;
    std::unique_ptr<TextureCopyGL> texture_copy_;
    uint64_t straight_copies_ = 0;
    FilterMode filter_mode_ = FilterMode::Point;
    // The library's filter for both directions, kept by modes outside the named ones.
    GLint filter_ = GL_NEAREST;
    Modulation modulation_;
    DrawBatch batch_;
    bool batching_ = true;
    GLuint bound_texture_ = 0;
    bool culling_ = false;
    bool alpha_test_ = false;
};

}  // namespace render
