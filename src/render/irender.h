#pragma once

#include <cstdint>

#include "core/ptr.h"
#include "math/color.h"
#include "math/matrix4.h"
#include "math/rect.h"
#include "math/vector2.h"
#include "render/render_modes.h"

namespace io {
class IStream;
}

namespace render {

class Bitmap;
class IIndexBuffer;
class ITexture;
class IVertexBuffer;
class Tile;

// The render device every subsystem draws through. Drawing happens in a
// logical 2D space set by SetOrtho: x to the right, y downwards, whatever the
// window's pixel size. The slots keep a fixed order; operations with a body
// here are optional for a device, the others every device must provide.
// Every operation that returns an object pointer hands ownership to the caller.
class IRender {
public:
    virtual ~IRender() {}

    // Creates the device for a window of that size; bpp 16 asks for a 16-bit
    // display mode, anything else for the best one.
    virtual bool Init(int32_t /*width*/, int32_t /*height*/, int32_t /*bpp*/, bool /*fullscreen*/) {
        return false;
    }
    // Recovers a lost device, then sets the projection again.
    virtual void ResetDevice() {}
    virtual bool SetVideoMode(int32_t width, int32_t height, int32_t bpp, bool fullscreen) = 0;
    virtual bool Resize(int32_t width, int32_t height) = 0;
    // Switches between window and full screen, keeping textures and state.
    virtual bool SetFullscreen(bool fullscreen) = 0;
    // Starts a frame; when the device cannot draw it, IsInScene stays false.
    virtual void BeginScene() = 0;
    // Ends and shows a frame that is being recorded.
    virtual void EndScene() = 0;
    // The whole target to opaque black.
    virtual void Clear() = 0;
    // Resets without asking whether the device was lost, then sets the projection again.
    virtual void ForceReset() = 0;
    virtual bool IsInScene() { return true; }
    virtual void Reserved12() {}
    // Bytes per texel of standalone texture loads: 4, or 2 for 16-bit formats.
    virtual void SetTextureBytesPerPixel(int32_t /*bytes*/) {}

    // Projection of a width x height logical screen; world and view become
    // identity, depth testing goes off and drawing clips to the whole screen.
    virtual void SetOrtho(float width, float height) = 0;

    virtual void PushWorld() = 0;
    // Nothing when the stack is empty.
    virtual void PopWorld() = 0;
    virtual void SetWorld(const math::Matrix4& m) = 0;
    // world = world * m: m acts on points first.
    virtual void MultiplyWorld(const math::Matrix4& m) = 0;
    virtual math::Matrix4 GetWorld() = 0;
    virtual void PushView() = 0;
    virtual void PopView() = 0;
    virtual void SetView(const math::Matrix4& m) = 0;
    virtual void MultiplyView(const math::Matrix4& m) = 0;
    virtual math::Matrix4 GetView() = 0;

    // Places the bitmap in the first texture page with room (a new page when
    // none has); null when it does not fit even an empty page.
    virtual ITexture* AllocateTexture(const Bitmap& bitmap) = 0;
    // A PNG or JPEG stream placed like AllocateTexture; null for an empty
    // handle or an undecodable stream.
    virtual ITexture* LoadTexture(const core::ptr<io::IStream>& stream) = 0;
    virtual void Reserved27() {}
    // A standalone 32-bit texture with alpha.
    virtual ITexture* CreateTexture(int32_t width, int32_t height) = 0;
    // Frees page regions no texture uses any more and deletes empty pages.
    virtual void CompactTextures() = 0;

    // Also restores the texture stage's combination (texture x vertex colour).
    virtual void SetBlendMode(BlendMode mode) = 0;
    virtual void SetFiltering(FilterMode mode) = 0;
    virtual BlendMode GetBlendMode() = 0;
    virtual FilterMode GetFiltering() = 0;

    // Clips later drawing to the rectangle's two corners transformed by the
    // world matrix; the clip rectangle lives in the space after the world matrix.
    virtual void SetClipRect(const math::Rect& rect) = 0;
    // Clipping off; the clip rectangle is kept.
    virtual void DisableClip() = 0;
    virtual math::Rect GetClipRect() = 0;
    virtual void PushClip() = 0;
    // Restores the saved rectangle and turns clipping on; nothing when the stack is empty.
    virtual void PopClip() = 0;

    // Pixels pass where the stencil holds 1.
    virtual void EnableStencil() {}
    virtual void DisableStencil() {}
    virtual void ClearStencil() {}
    // Every drawn pixel writes 1 into the stencil.
    virtual void BeginStencilWrite() {}
    // Pixels pass only where the stencil holds 1, leaving it unchanged.
    virtual void BeginStencilTest() {}

    virtual void DrawTriangle(const math::Vector2& p1, const math::Vector2& p2,
                              const math::Vector2& p3, const math::Color& colour) = 0;
    // Ignores modulation.
    virtual void FillRect(const math::Rect& rect, const math::Color& colour) = 0;
    // texture: a page region, never null; uv in 0..1 of its image.
    virtual void DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                                  ITexture* texture, const math::Rect& uv) = 0;
    // A tile without texture, also one whose texture could not be loaded,
    // gives an untextured rectangle in its colour; a texture the device could
    // not create draws nothing.
    virtual void DrawTile(const math::Rect& rect, const Tile& tile) = 0;
    // Corners clockwise on the screen; ignores modulation and leaves blending off.
    virtual void DrawQuad(const math::Vector2 corners[4], const math::Color& colour) = 0;
    // texture: standalone, never null; drawn with the Alpha rule whatever the
    // remembered blend mode.
    virtual void DrawTexturedQuad(const math::Vector2 corners[4], const math::Color& colour,
                                  ITexture* texture, const math::Rect& uv) = 0;
    // A tile whose texture is standalone; ignores modulation. Tiles without a
    // texture, or with one the device could not create, as for DrawTile.
    virtual void DrawTileQuad(const math::Vector2 corners[4], const Tile& tile) = 0;
    // Two standalone textures (either may be null) on two stages with one uv.
    virtual void DrawDualTexturedQuad(const math::Rect& rect, const math::Color& colour1,
                                      ITexture* texture1, const math::Rect& uv,
                                      const math::Color& colour2, ITexture* texture2) = 0;
    // count 0 gives room for 4 vertices.
    virtual IVertexBuffer* CreateVertexBuffer(uint32_t count) = 0;
    // The vertices in use as a triangle list, textured by a page region or untextured.
    virtual void DrawVertexBuffer(IVertexBuffer* buffer, ITexture* texture) = 0;
    // 16-bit indices, or 32-bit ones when 16-bit ones cannot be made.
    virtual IIndexBuffer* CreateIndexBuffer(int32_t count) = 0;
    // Textured by a standalone texture or untextured; ignores modulation.
    virtual void DrawIndexed(IVertexBuffer* vertices, IIndexBuffer* indices, ITexture* texture) = 0;

    // Modulation replaces the colour of later draws; the products build up
    // only between these calls.
    virtual void ModulateColor(const math::Color& /*colour*/) {}
    virtual void ClearColorModulation() {}
    virtual void ModulateAlpha(float /*factor*/) {}
    virtual void ClearAlphaModulation() {}
    virtual void PushModulation() {}
    virtual void PopModulation() {}

    // A standalone texture as the hardware cursor, hot spot top-left; an
    // empty handle hides the hardware cursor.
    virtual void SetCursor(const core::ptr<ITexture>& /*texture*/) {}

    // 32-bit indices whatever the count, for meshes of more vertices than
    // 16-bit indices reach; null on a device without them.
    virtual IIndexBuffer* CreateIndexBuffer32(int32_t /*count*/) { return nullptr; }
};

}  // namespace render
