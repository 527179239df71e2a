/*
 * Implements a render device that passes each draw and modulation on to WorldTrackingRender. It
 * then records, as text, any colour with a channel that scales by 255 to outside (-1, 256). Draws
 * check their colours directly, vertex-buffer draws check each vertex of a MemoryVertexBuffer, and
 * modulation calls check the modulation left after the base call. Records gather in strays_ until
 * TakeStrayColours hands them over and empties the list.
 */
#include "content/colour_checking_device.h"

#include <algorithm>
#include <cstdio>

#include "render/tile.h"
#include "support/memory_vertex_buffer.h"

namespace contenttest {

namespace {

// Inside it, a channel packs to the same byte whether the packing wraps or
// saturates.
bool PacksAsMeant(float channel) {
    // Widened to double so the product is exact; 1.2 gives 306, outside, while 1.0 gives 255 and
    // -0.003 gives -0.765, both inside.
    const double scaled = static_cast<double>(channel) * 255.0;
    return scaled > -1.0 && scaled < 256.0;
}

}  // namespace

void ColourCheckingDevice::Check(const char* call, const math::Color& colour) {
    if (PacksAsMeant(colour.r) && PacksAsMeant(colour.g) && PacksAsMeant(colour.b) &&
        PacksAsMeant(colour.a)) {
        return;
    }
    char text[160];
    std::snprintf(text, sizeof(text), "%s %g %g %g %g", call, static_cast<double>(colour.r),
                  static_cast<double>(colour.g), static_cast<double>(colour.b),
                  static_cast<double>(colour.a));
    // The vertices of a quad share their colour; one line says it.
    if (strays_.empty() || strays_.back() != text) {
        // Only consecutive repeats merge: the same colour after a different stray is recorded
        // again.
        strays_.push_back(text);
    }
}

void ColourCheckingDevice::CheckVertices(const char* call, render::IVertexBuffer* buffer) {
    // Only a MemoryVertexBuffer exposes its vertices; any other buffer, or null, passes unchecked.
    const auto* memory = dynamic_cast<const testsupport::MemoryVertexBuffer*>(buffer);
    if (memory == nullptr) {
        return;
    }
    // The count is clamped to zero below and to the stored vertices above: a count of -3 checks
    // none, and a count of 10 over 6 vertices checks 6.
    const size_t count =
        std::min(static_cast<size_t>(std::max(memory->count, 0)), memory->vertices.size());
    for (size_t i = 0; i < count; ++i) {
        Check(call, memory->vertices[i].colour);
    }
}

std::vector<std::string> ColourCheckingDevice::TakeStrayColours() {
    std::vector<std::string> taken;
    // Swapping hands over the list and leaves strays_ empty in one step, so the next loop or test
    // starts afresh.
    taken.swap(strays_);
    return taken;
}

void ColourCheckingDevice::DrawTriangle(const math::Vector2& p1, const math::Vector2& p2,
                                        const math::Vector2& p3, const math::Color& colour) {
    // Each override calls the base first, so the draw is tracked as usual whether or not its
    // colour is recorded.
    WorldTrackingRender::DrawTriangle(p1, p2, p3, colour);
    Check("DrawTriangle", colour);
}

void ColourCheckingDevice::FillRect(const math::Rect& rect, const math::Color& colour) {
    WorldTrackingRender::FillRect(rect, colour);
    Check("FillRect", colour);
}

void ColourCheckingDevice::DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                                            render::ITexture* texture, const math::Rect& uv) {
    WorldTrackingRender::DrawTexturedRect(rect, colour, texture, uv);
    Check("DrawTexturedRect", colour);
}

void ColourCheckingDevice::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    WorldTrackingRender::DrawTile(rect, tile);
    Check("DrawTile", tile.color);
}

void ColourCheckingDevice::DrawQuad(const math::Vector2 corners[4], const math::Color& colour) {
    WorldTrackingRender::DrawQuad(corners, colour);
    Check("DrawQuad", colour);
}

void ColourCheckingDevice::DrawTexturedQuad(const math::Vector2 corners[4],
                                            const math::Color& colour, render::ITexture* texture,
                                            const math::Rect& uv) {
    WorldTrackingRender::DrawTexturedQuad(corners, colour, texture, uv);
    Check("DrawTexturedQuad", colour);
}

void ColourCheckingDevice::DrawTileQuad(const math::Vector2 corners[4], const render::Tile& tile) {
    WorldTrackingRender::DrawTileQuad(corners, tile);
    Check("DrawTileQuad", tile.color);
}

void ColourCheckingDevice::DrawDualTexturedQuad(const math::Rect& rect, const math::Color& colour1,
                                                render::ITexture* texture1, const math::Rect& uv,
                                                const math::Color& colour2,
                                                render::ITexture* texture2) {
    WorldTrackingRender::DrawDualTexturedQuad(rect, colour1, texture1, uv, colour2, texture2);
    // Both colours are checked under one call name, so a bad second colour reads the same as a bad
    // first.
    Check("DrawDualTexturedQuad", colour1);
    Check("DrawDualTexturedQuad", colour2);
}

void ColourCheckingDevice::DrawVertexBuffer(render::IVertexBuffer* buffer,
                                            render::ITexture* texture) {
    WorldTrackingRender::DrawVertexBuffer(buffer, texture);
    CheckVertices("DrawVertexBuffer", buffer);
}

void ColourCheckingDevice::DrawIndexed(render::IVertexBuffer* vertices,
                                       render::IIndexBuffer* indices, render::ITexture* texture) {
    WorldTrackingRender::DrawIndexed(vertices, indices, texture);
    CheckVertices("DrawIndexed", vertices);
}

// The modulation as it now stands, products and all, replaces the colours
// of the draws under it.
void ColourCheckingDevice::ModulateColor(const math::Color& colour) {
    WorldTrackingRender::ModulateColor(colour);
    // Checked after the base call, so the colour recorded is the combined modulation rather than
    // the argument.
    Check("ModulateColor", modulation.GetColor());
}

void ColourCheckingDevice::ModulateAlpha(float factor) {
    WorldTrackingRender::ModulateAlpha(factor);
    // The other channels are zeroed so only the modulation's alpha can be reported by this call.
    Check("ModulateAlpha", math::Color(0.0f, 0.0f, 0.0f, modulation.GetColor().a));
}

}  // namespace contenttest
