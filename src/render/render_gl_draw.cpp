// Drawing, stencil, filtering and buffers of the GL device.

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "render/index_buffer_gl.h"
#include "render/itexture.h"
#include "render/packed_color.h"
#include "render/render_gl.h"
#include "render/texture_binding_gl.h"
#include "render/texture_change_gl.h"
#include "render/tile.h"
#include "render/vertex_buffer_gl.h"

namespace render {

namespace {

// uv of the image into coordinates of the bound device texture, for the
// operations that take a standalone texture.
math::Rect MapToDevice(ITexture* texture, const math::Rect& uv) {
    // Without a texture the coordinates pass through unchanged, as untextured draws ignore them
    // anyway.
    if (texture == nullptr) {
        return uv;
    }
    // MapUVRect gives the image's region, and MaxU and MaxV then shrink it to the part of a padded
    // square the image fills; for example, a mapped right edge of 1 with MaxU 0.75 becomes 0.75.
    const math::Rect mapped = texture->MapUVRect(uv);
    return math::Rect(mapped.left * texture->GetMaxU(), mapped.top * texture->GetMaxV(),
                      mapped.right * texture->GetMaxU(), mapped.bottom * texture->GetMaxV());
}

// Vertex positions and texture coordinates of a quad, corners in the order
// (left, top), (right, top), (right, bottom), (left, bottom) of uv.
void FillQuad(DeviceVertex quad[4], const math::Vector2 corners[4], float z, uint32_t colour,
              const math::Rect& uv) {
    // Corner i of uv pairs with corner i of the quad, so corners must come in the order
    // RectCorners writes them.
    const math::Vector2 uvs[4] = {
        {uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}, {uv.left, uv.bottom}};
    for (int i = 0; i < 4; ++i) {
        quad[i] = DeviceVertex{corners[i].x, corners[i].y, z, colour, uvs[i].x, uvs[i].y};
    }
}

// Same corner order as FillQuad expects for uv, so a rectangle's left-top corner samples uv's
// left-top.
void RectCorners(const math::Rect& r, math::Vector2 corners[4]) {
    corners[0] = {r.left, r.top};
    corners[1] = {r.right, r.top};
    corners[2] = {r.right, r.bottom};
    corners[3] = {r.left, r.bottom};
}

// Below this many pixels a rectangle costs less drawn in the batch with its
// neighbours than sent on its own.
constexpr float kSmallArea = 64.0f * 64.0f;

// Copied, a band of a rectangle's rows is sent on its own, and the rows
// around it drawn on their own too.
bool WorthCopying(const StraightCopy& copy) {
    // Measured in source texels: a 200 by 20 band gives 4000, below 4096, so it is not copied; 64
    // by 64 just qualifies.
    return static_cast<float>(copy.src_x1 - copy.src_x0) *
               static_cast<float>(copy.src_y1 - copy.src_y0) >=
           kSmallArea;
}

// Beyond the image the sampler reaches its border and the page around it.
bool InsideImage(const math::Rect& uv) {
    // min and max let a mirrored uv, such as left 1 and right 0, still count as inside.
    return std::min(uv.left, uv.right) >= 0.0f && std::max(uv.left, uv.right) <= 1.0f &&
           std::min(uv.top, uv.bottom) >= 0.0f && std::max(uv.top, uv.bottom) <= 1.0f;
}

}  // namespace

// Reached through an untyped pointer from texture code; the batch is sent first because its
// vertices were gathered under the old binding, and the unknown value makes the next BindTexture
// call differ from the cache and rebind.
void RenderGL::ForgetTextureBinding(void* device) {
    auto* self = static_cast<RenderGL*>(device);
    self->SendBatch();
    self->bound_texture_ = kUnknownBinding;
}

// Unlike SendBatch, this also performs a pending clear, so a reader of the target sees the cleared
// frame even when nothing was drawn.
void RenderGL::FlushDraws() {
    if (context_ != nullptr) {
        batch_.Flush();
        ResolveClear();
    }
}

// Leaves a pending clear waiting, so the frame's first draw may still make it needless.
void RenderGL::SendBatch() {
    if (context_ != nullptr) {
        batch_.Flush();
    }
}

// Draws gathered under the old setting go out before it changes.
void RenderGL::SetBatching(bool enabled) {
    SendBatch();
    batching_ = enabled;
}

// A pending clear must reach the target before the first draw it would otherwise wipe; four
// vertices make a quad, any other count a triangle.
void RenderGL::Gather(const DeviceVertex* corners, int count) {
    ResolveClear();
    if (count == 4) {
        batch_.AddQuad(corners);
    } else {
        batch_.AddTriangle(corners);
    }
    if (!batching_) {
        batch_.Flush();
    }
}

// Cached: the library is called, and the batch cut, only when the texture really changes.
void RenderGL::BindTexture(GLuint texture) {
    if (texture == bound_texture_) {
        return;
    }
    SendBatch();
    bound_texture_ = texture;
    // Texture name 0 means an untextured draw, so texturing is switched off rather than a texture
    // bound.
    if (texture == 0) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The filter belongs to the texture object, so the newly bound texture gets the one in force.
    ApplyFilter();
}

// Same caching as BindTexture: only a real change cuts the batch.
void RenderGL::SetCulling(bool on) {
    if (on == culling_) {
        return;
    }
    SendBatch();
    culling_ = on;
    if (on) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

// Only switches the test off; gathered draws go out first, since they were gathered with it on.
void RenderGL::DisableAlphaTest() {
    if (!alpha_test_) {
        return;
    }
    SendBatch();
    alpha_test_ = false;
    glDisable(GL_ALPHA_TEST);
}

// None and Point both give nearest sampling; Linear and Anisotropic both give linear, with no
// anisotropy set.
void RenderGL::SetFiltering(FilterMode mode) {
    filter_mode_ = mode;
    switch (mode) {
        case FilterMode::None:
        case FilterMode::Point:
            filter_ = GL_NEAREST;
            break;
        case FilterMode::Linear:
        case FilterMode::Anisotropic:
            filter_ = GL_LINEAR;
            break;
        default:
            // The mode is still reported by GetFiltering, while sampling stays as it was.
            return;  // remembered only; the filters in force stay
    }
    // Without a context the filter is only stored; the next BindTexture applies it.
    if (context_ != nullptr) {
        SendBatch();
        ApplyFilter();
    }
}

// The library keeps filters with each texture, so the bound one gets the
// filter in force whenever either changes.
void RenderGL::ApplyFilter() {
    // Nothing bound, so there is no texture object to set filters on.
    if (bound_texture_ == 0) {
        return;
    }
    core::Log* log = core::Log::Instance();
    // Discards any earlier error so each check below reports only its own call.
    glGetError();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter_);
    if (glGetError() != GL_NO_ERROR) {
        log->Printf("Error: setting MAGFILTER failed");
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter_);
    if (glGetError() != GL_NO_ERROR) {
        log->Printf("Error: setting MINFILTER failed");
    }
}

// Without a context or stencil buffer every stencil call is a no-op, so masked drawing draws
// unmasked.
void RenderGL::EnableStencil() {
    if (context_ == nullptr || !has_stencil_) {
        return;
    }
    SendBatch();
    glEnable(GL_STENCIL_TEST);
    // Passes only where a stencil write left 1.
    glStencilFunc(GL_EQUAL, 1, 0xffffffff);
    // Tracked so straight copies, which ignore the stencil, are refused, and a full-screen
    // rectangle does not replace the clear.
    stencil_test_ = true;
}

void RenderGL::DisableStencil() {
    if (context_ == nullptr || !has_stencil_) {
        return;
    }
    SendBatch();
    glDisable(GL_STENCIL_TEST);
    stencil_test_ = false;
}

void RenderGL::ClearStencil() {
    if (context_ == nullptr || !has_stencil_) {
        return;
    }
    SendBatch();
    // Zero everywhere, so after this the equal-to-1 test passes nowhere until a write marks
    // pixels.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void RenderGL::BeginStencilWrite() {
    if (context_ == nullptr || !has_stencil_) {
        return;
    }
    SendBatch();
    // Every drawn pixel passes and, on depth pass, stores 1; stencil writes happen only while the
    // test is on, as EnableStencil turns it.
    glStencilFunc(GL_ALWAYS, 1, 0xffffffff);
    glStencilMask(0xffffffff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void RenderGL::BeginStencilTest() {
    if (context_ == nullptr || !has_stencil_) {
        return;
    }
    SendBatch();
    GLint stencil_fail = GL_KEEP;
    GLint depth_fail = GL_KEEP;
    // The current fail operations are kept; only the pass operation changes to KEEP, so testing
    // stops writing 1s.
    glGetIntegerv(GL_STENCIL_FAIL, &stencil_fail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &depth_fail);
    glStencilFunc(GL_EQUAL, 1, 0xffffffff);
    glStencilOp(stencil_fail, depth_fail, GL_KEEP);
}

// The top byte is alpha, so 0x80ffffff fails here while 0xff123456 passes.
bool RenderGL::DrawsOpaque(uint32_t colour, const ITexture* texture, const math::Rect& uv) const {
    // Only these rules give the source itself for a source of alpha 255.
    if (!opaque_shortcuts_ || colour >> 24 != 0xffu ||
        (blend_rule_ != BlendMode::Alpha && blend_rule_ != BlendMode::Replace)) {
        return false;
    }
    // Untextured, the opaque colour alone decides.
    if (texture == nullptr) {
        return true;
    }
    // Outside the image the sampler reads the page around it, whose texels are not known to be
    // opaque.
    if (!InsideImage(uv)) {
        return false;
    }
    // A linear filter blends the border texels into the image's edge.
    return texture->IsOpaque(filter_ != GL_NEAREST);
}

std::optional<math::Rect> RenderGL::UprightOnFrame(const math::Rect& rect) const {
    // Only the world matrix is applied below, so any view other than identity, or a frame scaled
    // between bars, gives nothing.
    if (!viewport_fills_window_ || !(view_.Top() == math::Matrix4::Identity)) {
        return std::nullopt;
    }
    const math::Vector3 a = world_.Top().Transform3(math::Vector2(rect.left, rect.top));
    const math::Vector3 b = world_.Top().Transform3(math::Vector2(rect.right, rect.top));
    const math::Vector3 c = world_.Top().Transform3(math::Vector2(rect.right, rect.bottom));
    const math::Vector3 d = world_.Top().Transform3(math::Vector2(rect.left, rect.bottom));
    // Exact float comparisons: translation and scale keep the edges axis-aligned; a rotation or
    // shear breaks them.
    if (a.y != b.y || c.y != d.y || a.x != d.x || b.x != c.x) {
        return std::nullopt;  // turned or slanted: not an upright rectangle
    }
    // For example, a world translation of (10, 5) turns (0, 0, 100, 50) into (10, 5, 110, 55); a
    // mirroring world may leave left above right.
    return math::Rect(math::Vector2(a.x, a.y), math::Vector2(c.x, c.y));
}

bool RenderGL::CoversScreen(const math::Rect& rect) const {
    const std::optional<math::Rect> drawn = UprightOnFrame(rect);
    // Under the stencil test some pixels may stay untouched, so it never counts as covering.
    if (!drawn || stencil_test_) {
        return false;
    }
    // The screen in logical units, the ones the ortho projection maps onto the window.
    const math::Rect screen(0.0f, 0.0f, ortho_width_, ortho_height_);
    const auto contains = [&screen](const math::Rect& r) {
        return r.left <= screen.left && r.top <= screen.top && r.right >= screen.right &&
               r.bottom >= screen.bottom;
    };
    // With clipping on, the clip rectangle must also take in the whole screen, or clipped pixels
    // would keep the old frame.
    return contains(*drawn) && (!clipping_ || contains(clip_rect_));
}

std::optional<StraightCopy> RenderGL::StraightCopyFor(const math::Rect& rect, uint32_t colour,
                                                     ITexture* texture,
                                                     const math::Rect& uv) const {
    // White leaves the texels as they are; the nearest texel is the one a
    // copy takes. The copy passes by the stencil test, and a frame drawn
    // scaled or into fewer bits would not match.
    if (texture_copy_ == nullptr || !texture_copy_->IsAvailable() || colour != 0xffffffffu ||
        filter_ != GL_NEAREST || stencil_test_ || !true_colour_ || !viewport_unscaled_ ||
        ortho_width_ != static_cast<float>(back_buffer_width_) ||
        ortho_height_ != static_cast<float>(back_buffer_height_)) {
        // The logical size must equal the back buffer, for example 800 by 600 on both, so one
        // logical unit is one target pixel.
        return std::nullopt;
    }
    const std::optional<math::Rect> drawn = UprightOnFrame(rect);
    // abs keeps a mirrored rectangle's negative width from slipping under the size limit.
    if (!drawn || std::abs(drawn->Width() * drawn->Height()) < kSmallArea) {
        return std::nullopt;
    }
    // Clip planes cut drawn pixels; a copy has none, so it must lie inside.
    const math::Rect bounds =
        clipping_ ? clip_rect_ : math::Rect(0.0f, 0.0f, ortho_width_, ortho_height_);
    // The bounds are also held to the screen, so a clip rectangle larger than the screen cannot
    // let a copy run off the target.
    if (drawn->left < std::max(bounds.left, 0.0f) || drawn->top < std::max(bounds.top, 0.0f) ||
        drawn->right > std::min(bounds.right, ortho_width_) ||
        drawn->bottom > std::min(bounds.bottom, ortho_height_)) {
        return std::nullopt;
    }
    // Reads the bound texture, so the rectangle's texture must be bound before this is called, as
    // DrawRect does.
    const TexelSize size = BoundTextureSize();
    const math::Rect mapped = texture->MapUVRect(uv);
    // For example, a mapped region (0, 0, 0.25, 0.5) on a 512 by 512 texture gives texels (0, 0,
    // 128, 256).
    const math::Rect texels(mapped.left * size.width, mapped.top * size.height,
                            mapped.right * size.width, mapped.bottom * size.height);
    // The back-buffer height is passed because target rows are counted from the bottom.
    const std::optional<StraightCopy> copy =
        StraightCopyOf(*drawn, texels, back_buffer_height_);
    // A source reaching past the texture's edge would copy texels that do not exist.
    if (!copy || copy->src_x1 > size.width || copy->src_y1 > size.height) {
        return std::nullopt;
    }
    return copy;
}

RenderGL::TexelSize RenderGL::BoundTextureSize() const {
    GLint width = 0;
    GLint height = 0;
    // Level 0 of whatever is bound to unit 0's 2D target.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    return {width, height};
}

bool RenderGL::CopyOntoTarget(const StraightCopy& copy) {
    // Earlier draws and the clear go out first, so the copy lands on top of them in drawing order.
    SendBatch();
    ResolveClear();
    // The count rises only for copies that succeeded; on failure the caller draws instead.
    if (!texture_copy_->Copy(bound_texture_, copy)) {
        return false;
    }
    ++straight_copies_;
    return true;
}

bool RenderGL::CopyOpaqueRows(const math::Rect& rect, uint32_t colour, ITexture* texture,
                              const math::Rect& uv, const DeviceVertex quad[4]) {
    // Only the texels may keep the rectangle from being opaque.
    if (!DrawsOpaque(colour, nullptr, uv) || !InsideImage(uv)) {
        return false;
    }
    const TexelRows opaque = texture->GetOpaqueRows();
    // An empty or inverted span means the texture has no opaque rows.
    if (opaque.end <= opaque.first) {
        return false;
    }
    const std::optional<StraightCopy> whole = StraightCopyFor(rect, colour, texture, uv);
    if (!whole) {
        return false;
    }
    // Opaque rows are fractions of the texture's height; for example, 0.1 to 0.9 on 256 texels
    // truncates to rows 25 to 230.
    const auto height = static_cast<float>(BoundTextureSize().height);
    const int32_t first = std::max(whole->src_y0, static_cast<int32_t>(opaque.first * height));
    const int32_t end = std::min(whole->src_y1, static_cast<int32_t>(opaque.end * height));
    if (end <= first) {
        return false;
    }
    StraightCopy band = *whole;
    band.src_y0 = first;
    band.src_y1 = end;
    // Target rows run upward while source rows run downward: with whole source 100 at target 500,
    // band source 120 to 300 lands at target 480 down to 300.
    band.dst_y0 = whole->dst_y0 - (first - whole->src_y0);
    band.dst_y1 = whole->dst_y0 - (end - whole->src_y0);
    // The band must save more than the two more draws cost.
    if (!WorthCopying(band) || !CopyOntoTarget(band)) {
        return false;
    }
    // The rows above and below the band, drawn as the whole rectangle would
    // draw them.
    DrawRowsOfQuad(quad, band.dst_y0, whole->dst_y0);
    // And target rows from the whole copy's end up to 300, the image's bottom rows.
    DrawRowsOfQuad(quad, whole->dst_y1, band.dst_y1);
    return true;
}

void RenderGL::DrawRowsOfQuad(const DeviceVertex quad[4], int32_t bottom_row, int32_t end_row) {
    if (end_row <= bottom_row) {
        return;
    }
    // Sent before scissoring so earlier draws are not cut, and again after so only this quad is.
    SendBatch();
    glEnable(GL_SCISSOR_TEST);
    // Full width and only the given rows; window rows count from the bottom, matching the copy's
    // destination rows.
    glScissor(0, bottom_row, back_buffer_width_, end_row - bottom_row);
    Gather(quad, 4);
    SendBatch();
    glDisable(GL_SCISSOR_TEST);
}

bool RenderGL::VerticesDrawOpaque(const VertexBufferGL& vertices, int32_t count,
                                  ITexture* texture) const {
    // Opaque black with the unit rectangle checks only the switch, the rule and whether the whole
    // image is opaque.
    if (!DrawsOpaque(0xff000000u, texture, math::Rect::Unit)) {
        return false;
    }
    // The vertices carry coordinates of the device texture already; beyond
    // the image they would sample its neighbours on the page.
    const math::Rect image = MapToDevice(texture, math::Rect::Unit);
    const float left = std::min(image.left, image.right);
    const float right = std::max(image.left, image.right);
    const float top = std::min(image.top, image.bottom);
    const float bottom = std::max(image.top, image.bottom);
    const DeviceVertex* vertex = vertices.DeviceVertices();
    for (int32_t i = 0; i < count; ++i) {
        // Any vertex below full alpha, or a NaN or outside coordinate, refuses the shortcut.
        if (vertex[i].colour >> 24 != 0xffu ||
            (texture != nullptr && (!(vertex[i].u >= left && vertex[i].u <= right) ||
                                    !(vertex[i].v >= top && vertex[i].v <= bottom)))) {
            return false;
        }
    }
    return true;
}

void RenderGL::BlendForRect(bool opaque, const math::Rect& rect) {
    if (!opaque) {
        RestoreBlending();
        return;
    }
    // Blending on gives an opaque rectangle the same pixels, so a small one
    // joins the blended rectangles gathered before it rather than cutting
    // the batch in two.
    if (!blend_off_for_opaque_ && !batch_.IsEmpty() &&
        std::abs(rect.Width() * rect.Height()) < kSmallArea) {
        return;
    }
    TurnBlendingOff();
}

void RenderGL::TurnBlendingOff() {
    // The flag makes repeated calls free; the batch is cut only when blending really switches.
    if (blend_off_for_opaque_) {
        return;
    }
    SendBatch();
    glDisable(GL_BLEND);
    blend_off_for_opaque_ = true;
}

void RenderGL::RestoreBlending() {
    // Only undoes the opaque shortcut; blending a quad draw switched off stays off.
    if (!blend_off_for_opaque_) {
        return;
    }
    SendBatch();
    glEnable(GL_BLEND);
    blend_off_for_opaque_ = false;
}

void RenderGL::DrawRect(const math::Rect& rect, uint32_t colour, ITexture* texture,
                        const math::Rect& uv) {
    const GLuint device_texture = DeviceTextureOf(texture);
    // A texture without a device texture draws nothing, as does drawing outside a scene.
    if (context_ == nullptr || !in_scene_ || (texture != nullptr && device_texture == 0)) {
        return;
    }
    const bool opaque = DrawsOpaque(colour, texture, uv);
    // The clear is dropped only when an opaque rectangle replaces every visible pixel.
    if (clear_pending_ && opaque && CoversScreen(rect)) {
        clear_pending_ = false;  // every pixel is about to be replaced
    }
    // The library samples pixel centres half a pixel in, so the rectangle
    // needs no shift to cover exactly its pixels.
    math::Vector2 corners[4];
    RectCorners(rect, corners);
    DeviceVertex quad[4];
    // Untextured draws keep the given uv; textured ones use the texture's region on its page.
    FillQuad(quad, corners, 0.0f, colour, texture == nullptr ? uv : texture->MapUVRect(uv));
    SetCulling(false);
    DisableAlphaTest();
    // Bound before StraightCopyFor, which reads the bound texture's size and copies from it.
    BindTexture(device_texture);
    BlendForRect(opaque, rect);
    // An opaque rectangle may be copied whole; another may still have opaque middle rows to copy;
    // every other case is gathered.
    if (texture != nullptr && opaque_shortcuts_) {
        if (opaque) {
            const std::optional<StraightCopy> copy = StraightCopyFor(rect, colour, texture, uv);
            if (copy && CopyOntoTarget(*copy)) {
                return;
            }
        } else if (CopyOpaqueRows(rect, colour, texture, uv, quad)) {
            return;
        }
    }
    Gather(quad, 4);
}

void RenderGL::FillRect(const math::Rect& rect, const math::Color& colour) {
    // The colour goes unmodulated, unlike textured rectangles and tiles.
    DrawRect(rect, PackColor(colour), nullptr, math::Rect::Unit);
}

void RenderGL::DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                                ITexture* texture, const math::Rect& uv) {
    if (texture != nullptr) {
        DrawRect(rect, PackColor(modulation_.Apply(colour)), texture, uv);
    }
}

void RenderGL::DrawTile(const math::Rect& rect, const Tile& tile) {
    // A tile without a texture draws as a filled rectangle in its colour.
    DrawRect(rect, PackColor(modulation_.Apply(tile.color)), tile.GetTexture().get(), tile.uv);
}

void RenderGL::DrawTriangle(const math::Vector2& p1, const math::Vector2& p2,
                            const math::Vector2& p3, const math::Color& colour) {
    if (context_ == nullptr || !in_scene_) {
        return;
    }
    // Triangles are modulated, untextured and always blended.
    const uint32_t packed = PackColor(modulation_.Apply(colour));
    const DeviceVertex corners[3] = {{p1.x, p1.y, 0.0f, packed, 0.0f, 0.0f},
                                     {p2.x, p2.y, 0.0f, packed, 0.0f, 0.0f},
                                     {p3.x, p3.y, 0.0f, packed, 0.0f, 0.0f}};
    SetCulling(false);
    DisableAlphaTest();
    BindTexture(0);
    RestoreBlending();
    Gather(corners, 3);
}

void RenderGL::DrawQuad(const math::Vector2 corners[4], const math::Color& colour) {
    if (context_ == nullptr || !in_scene_) {
        return;
    }
    // Drawn at once rather than gathered, so earlier gathered draws go out first.
    SendBatch();
    DeviceVertex quad[4];
    FillQuad(quad, corners, 0.5f, PackColor(colour), math::Rect::Unit);
    // Culling on: corners wound the culled way draw nothing.
    SetCulling(true);
    DisableAlphaTest();
    BindTexture(0);
    glDisable(GL_BLEND);
    // The library now replaces, so the None rule keeps DrawsOpaque from shortcuts until a mode is
    // set again, and the cleared flag keeps RestoreBlending from switching blending back on.
    blend_rule_ = BlendMode::None;
    blend_off_for_opaque_ = false;
    ResolveClear();
    // The arrays point at this local quad, so the draw is issued before it goes out of scope.
    PointArraysAt(quad);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void RenderGL::DrawTexturedFan(const math::Vector2 corners[4], const math::Color& colour,
                               ITexture* texture, const math::Rect& uv) {
    DeviceVertex quad[4];
    // Coordinates from MapToDevice, so standalone textures are scaled by MaxU and MaxV; the caller
    // has set blending.
    FillQuad(quad, corners, 0.5f, PackColor(colour), MapToDevice(texture, uv));
    SetCulling(true);
    DisableAlphaTest();
    BindTexture(DeviceTextureOf(texture));
    ResolveClear();
    PointArraysAt(quad);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void RenderGL::DrawTexturedQuad(const math::Vector2 corners[4], const math::Color& colour,
                                ITexture* texture, const math::Rect& uv) {
    // Requires a texture with a device texture; a null texture also yields 0 here and draws
    // nothing.
    if (context_ == nullptr || !in_scene_ || DeviceTextureOf(texture) == 0) {
        return;
    }
    SendBatch();
    // The alpha rule without changing the remembered blend mode.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The remembered blend mode is untouched, so GetBlendMode still reports the mode last named.
    blend_rule_ = BlendMode::Alpha;
    blend_off_for_opaque_ = false;
    DrawTexturedFan(corners, colour, texture, uv);
}

void RenderGL::DrawTileQuad(const math::Vector2 corners[4], const Tile& tile) {
    const core::ptr<ITexture> texture = tile.GetTexture();
    if (context_ == nullptr || !in_scene_ || (texture && DeviceTextureOf(texture.get()) == 0)) {
        return;
    }
    SendBatch();
    // Undoes an opaque rectangle's blending-off; the quad then draws under whatever rule is in
    // force.
    RestoreBlending();
    // Without a texture the quad is drawn untextured, as a tile rectangle is,
    // rather than with whatever texture an earlier draw left bound.
    DrawTexturedFan(corners, tile.color, texture.get(), tile.uv);
}

void RenderGL::DrawDualTexturedQuad(const math::Rect& rect, const math::Color& colour1,
                                    ITexture* texture1, const math::Rect& uv,
                                    const math::Color& colour2, ITexture* texture2) {
    const GLuint first = DeviceTextureOf(texture1);
    const GLuint second = DeviceTextureOf(texture2);
    if (context_ == nullptr || !in_scene_ || (texture1 != nullptr && first == 0) ||
        (texture2 != nullptr && second == 0)) {
        return;
    }
    SendBatch();
    // Each stage multiplies its texture by its colour; both colours are the
    // same at every corner, so their product rides in the vertex colour and
    // the second stage multiplies what the first made by its texture.
    math::Color product = colour1;
    // The product of the two colours, sent once in the vertex colour.
    product *= colour2;
    const math::Rect first_uv = MapToDevice(texture1, uv);
    // Without a second texture it takes the first's coordinates; otherwise the second texture's
    // region is scaled by the first's MaxU and MaxV.
    math::Rect second_uv = texture2 == nullptr ? first_uv : texture2->MapUVRect(uv);
    if (texture1 != nullptr) {
        second_uv = math::Rect(
            second_uv.left * texture1->GetMaxU(), second_uv.top * texture1->GetMaxV(),
            second_uv.right * texture1->GetMaxU(), second_uv.bottom * texture1->GetMaxV());
    }
    math::Vector2 corners[4];
    RectCorners(rect, corners);
    DeviceVertex quad[4];
    DeviceVertex second_quad[4];
    FillQuad(quad, corners, 0.5f, PackColor(product), first_uv);
    // Only the u and v of this quad are read, through the second stage's coordinate pointer, so
    // its colour is never used.
    FillQuad(second_quad, corners, 0.5f, 0, second_uv);

    SetCulling(false);
    DisableAlphaTest();
    BindTexture(first);
    RestoreBlending();
    ResolveClear();
    PointArraysAt(quad);
    // Unit 1 is selected for both texture state and coordinate arrays; its texture is not in
    // bound_texture_, so its filter is set here directly.
    glActiveTexture(GL_TEXTURE1);
    glClientActiveTexture(GL_TEXTURE1);
    if (second != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, second);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter_);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, sizeof(DeviceVertex), &second_quad->u);
    }
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    // Unit 1 is emptied and switched off so later draws on unit 0 are not multiplied by it.
    if (second != 0) {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
    // Back to unit 0, which BindTexture and the other draws assume.
    glClientActiveTexture(GL_TEXTURE0);
    glActiveTexture(GL_TEXTURE0);
}

IVertexBuffer* RenderGL::CreateVertexBuffer(uint32_t count) {
    // A zero count becomes 4, one quad's worth.
    if (count == 0) {
        count = 4;
    }
    auto* buffer = new VertexBufferGL(count);
    // A buffer without a device buffer is still returned, only logged; DrawVertexBuffer then skips
    // it.
    if (!buffer->HasDeviceBuffer()) {
        core::Log::Instance()->Printf("Error: failed to create vertex buffer of size %i",
                                      static_cast<int>(count));
    }
    return buffer;
}

IIndexBuffer* RenderGL::CreateIndexBuffer(int32_t count) {
    // Two-byte indices first; if the device buffer fails it is deleted and four-byte ones tried.
    auto* buffer = new IndexBufferGL(count, 2);
    if (buffer->HasDeviceBuffer()) {
        return buffer;
    }
    delete buffer;
    return CreateIndexBuffer32(count);
}

IIndexBuffer* RenderGL::CreateIndexBuffer32(int32_t count) {
    auto* buffer = new IndexBufferGL(count, 4);
    if (!buffer->HasDeviceBuffer()) {
        core::Log::Instance()->Printf("Error: failed to create index buffer");
    }
    return buffer;
}

void RenderGL::DrawVertexBuffer(IVertexBuffer* buffer, ITexture* texture) {
    auto* vertices = dynamic_cast<VertexBufferGL*>(buffer);
    if (vertices == nullptr) {
        return;
    }
    // Modulation is written into the vertex colours, and written again only
    // when it changes.
    const math::Color& modulation = modulation_.GetColor();
    // Vertex colours are set to the modulation colour, and the colour recorded, so an unchanged
    // modulation costs nothing on later draws.
    if (modulation_.IsColorOn()) {
        const math::Color& was = vertices->GetModulation();
        if (!vertices->IsModulated() || was.r != modulation.r || was.g != modulation.g ||
            was.b != modulation.b || was.a != modulation.a) {
            vertices->RecordModulation(modulation);
            vertices->Lock();
            for (int32_t i = 0; i < vertices->GetCount(); ++i) {
                vertices->SetVertexColor(i, modulation);
            }
            vertices->Unlock();
        }
    }
    if (modulation_.IsAlphaOn()) {
        // When both are on, the colour pass already recorded this alpha, so this pass is skipped.
        if (!vertices->IsModulated() || vertices->GetModulation().a != modulation.a) {
            vertices->RecordModulation(math::Color(0.0f, 0.0f, 0.0f, modulation.a));
            vertices->Lock();
            for (int32_t i = 0; i < vertices->GetCount(); ++i) {
                vertices->SetVertexAlpha(i, modulation.a);
            }
            vertices->Unlock();
        }
    }
    const GLuint device_texture = DeviceTextureOf(texture);
    // Whole triangles only: a count of 10 within a capacity of 12 draws 9 vertices.
    const int32_t count = std::min(vertices->GetCount(), vertices->GetCapacity()) / 3 * 3;
    if (context_ == nullptr || !in_scene_ || !vertices->HasDeviceBuffer() || count <= 0 ||
        (texture != nullptr && device_texture == 0)) {
        return;
    }
    SetCulling(false);
    BindTexture(device_texture);
    // Blending goes off only when every drawn vertex is opaque under an opaque image.
    if (VerticesDrawOpaque(*vertices, count, texture)) {
        TurnBlendingOff();
    } else {
        RestoreBlending();
    }
    // Draws straight from the buffer, so gathered draws and a pending clear go first.
    SendBatch();
    ResolveClear();
    PointArraysAt(vertices->DeviceVertices());
    glDrawArrays(GL_TRIANGLES, 0, count);
}

void RenderGL::DrawIndexed(IVertexBuffer* vertex_buffer, IIndexBuffer* index_buffer,
                           ITexture* texture) {
    auto* vertices = dynamic_cast<VertexBufferGL*>(vertex_buffer);
    auto* indices = dynamic_cast<IndexBufferGL*>(index_buffer);
    const GLuint device_texture = DeviceTextureOf(texture);
    if (context_ == nullptr || !in_scene_ || vertices == nullptr || indices == nullptr ||
        !indices->HasDeviceBuffer() || !vertices->HasDeviceBuffer() ||
        (texture != nullptr && device_texture == 0)) {
        return;
    }
    // Whole triangles only, as with plain vertex buffers.
    const int32_t count = std::min(indices->GetCount(), indices->GetCapacity()) / 3 * 3;
    if (count <= 0) {
        return;
    }
    // Culling on and blending restored, with no opacity shortcut for indexed draws.
    SetCulling(true);
    BindTexture(device_texture);
    RestoreBlending();
    SendBatch();
    ResolveClear();
    // The indices must stay inside the vertices the device holds.
    const int32_t largest = indices->GetLargestIndex(count);
    // For example, a capacity of 100 refuses a largest index of 100 and draws nothing.
    if (largest >= vertices->GetCapacity()) {
        core::Log::Instance()->Printf("Error: index %i beyond the %i vertices of its buffer",
                                      static_cast<int>(largest),
                                      static_cast<int>(vertices->GetCapacity()));
        return;
    }
    // A page region reaches its part of the page through the texture matrix;
    // the vertices of a standalone texture are mapped by whoever wrote them.
    const math::Rect region =
        texture == nullptr ? math::Rect::Unit : texture->MapUVRect(math::Rect::Unit);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslatef(region.left, region.top, 0.0f);
    // Maps unit coordinates into the region: with region (0.5, 0, 0.75, 0.25), u of 1 becomes 0.5
    // + 0.25 = 0.75.
    glScalef(region.Width(), region.Height(), 1.0f);
    PointArraysAt(vertices->DeviceVertices());
    // Index size 2 reads unsigned shorts, otherwise unsigned ints.
    glDrawElements(GL_TRIANGLES, count,
                   indices->GetIndexSize() == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   indices->DeviceIndices());
    // The texture matrix goes back to identity so later draws sample unmapped, and the modelview
    // matrix is selected again.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace render
