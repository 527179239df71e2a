/*
 * A test render device that, on top of its colour checks, records each loaded picture's pixel size
 * by texture and checks how each textured draw maps that picture's texels onto screen pixels.
 * LoadTexture stores the size in pictures_. DrawTexturedRect, DrawTile and DrawVertexBuffer hand
 * corners and uv to CheckTriangle, which solves for the texel-to-pixel map and notes any that is
 * not one to one. TakeScaledPictures hands over the notes and empties the list. Textures whose
 * size could not be read are never checked.
 */
#include "content/scale_checking_device.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "io/stream.h"
#include "render/image_decoder.h"
#include "render/tile.h"
#include "support/memory_vertex_buffer.h"

namespace contenttest {

namespace {

// How far a scale may stray from one: a pixel over a thousand, far more than
// a float's rounding of the screens' whole-pixel sizes.
constexpr float kSlack = 1e-3f;

}  // namespace

render::ITexture* ScaleCheckingDevice::LoadTexture(const core::ptr<io::IStream>& stream) {
    render::ITexture* texture = ColourCheckingDevice::LoadTexture(stream);
    if (texture == nullptr) {
        return nullptr;
    }
    // The whole stream is read from offset zero, whatever its current position; a negative size
    // becomes an empty buffer.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(stream->GetSize(), 0)));
    stream->ReadAt(0, bytes.data(), static_cast<uint32_t>(bytes.size()));
    Picture picture{stream->GetName()};
    // Only a readable size is recorded; draws with an unrecorded texture return early in Check and
    // DrawVertexBuffer.
    if (render::ReadImageSize(bytes, &picture.width, &picture.height)) {
        pictures_[texture] = picture;
    }
    return texture;
}

void ScaleCheckingDevice::DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                                           render::ITexture* texture, const math::Rect& uv) {
    ColourCheckingDevice::DrawTexturedRect(rect, colour, texture, uv);
    Check(rect, texture, uv);
}

void ScaleCheckingDevice::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    ColourCheckingDevice::DrawTile(rect, tile);
    Check(rect, tile.GetTexture().get(), tile.uv);
}

void ScaleCheckingDevice::DrawVertexBuffer(render::IVertexBuffer* buffer,
                                           render::ITexture* texture) {
    ColourCheckingDevice::DrawVertexBuffer(buffer, texture);
    const auto found = pictures_.find(texture);
    const auto* memory = dynamic_cast<const testsupport::MemoryVertexBuffer*>(buffer);
    if (found == pictures_.end() || memory == nullptr) {
        return;
    }
    // The count is clamped to the vertices actually held, and a negative count gives none.
    // Leftovers past a multiple of three are skipped: a count of 7 checks the triangles at 0 and 3
    // and ignores vertex 6.
    const size_t count =
        std::min(static_cast<size_t>(std::max(memory->count, 0)), memory->vertices.size());
    for (size_t first = 0; first + 3 <= count; first += 3) {
        math::Vector2 at[3];
        math::Vector2 uv[3];
        for (size_t i = 0; i < 3; ++i) {
            const testsupport::MemoryVertexBuffer::Vertex& vertex = memory->vertices[first + i];
            at[i] = math::Vector2(vertex.position.x, vertex.position.y);
            uv[i] = vertex.uv;
        }
        CheckTriangle(found->second, at, uv);
    }
}

void ScaleCheckingDevice::Check(const math::Rect& rect, const render::ITexture* texture,
                                const math::Rect& uv) {
    const auto found = pictures_.find(texture);
    if (found == pictures_.end()) {
        return;
    }
    // Three corners say all a rectangle's mapping does.
    const math::Vector2 at[3] = {math::Vector2(rect.left, rect.top),
                                 math::Vector2(rect.right, rect.top),
                                 math::Vector2(rect.left, rect.bottom)};
    const math::Vector2 corners[3] = {math::Vector2(uv.left, uv.top),
                                      math::Vector2(uv.right, uv.top),
                                      math::Vector2(uv.left, uv.bottom)};
    CheckTriangle(found->second, at, corners);
}

// The linear map from the triangle's texels to its pixels under the world
// transform must be the identity.
void ScaleCheckingDevice::CheckTriangle(const Picture& picture, const math::Vector2 at[3],
                                        const math::Vector2 uv[3]) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    // Only the upper-left 2x2 of the world matrix is applied below, because edge differences
    // cancel any translation.
    const float (&m)[4][4] = CurrentWorld().m;
    float dx[2], dy[2], du[2], dv[2];
    for (int i = 0; i < 2; ++i) {
        const float x = at[i + 1].x - at[0].x;
        const float y = at[i + 1].y - at[0].y;
        dx[i] = m[0][0] * x + m[0][1] * y;
        dy[i] = m[1][0] * x + m[1][1] * y;
        du[i] = (uv[i + 1].x - uv[0].x) * w;
        dv[i] = (uv[i + 1].y - uv[0].y) * h;
    }
    // The determinant of the two texel edge vectors; near zero means the uv corners cover no area.
    const float det = du[0] * dv[1] - du[1] * dv[0];
    if (std::fabs(det) < 1e-6f) {
        return;  // no area of the picture: nothing shown to scale
    }
    // Cramer's rule solves pixels = A * texels for A. Under an identity world, a 360 px wide rect
    // showing uv 0..1 of a 180 px wide picture gives dx[0] = 360 and du[0] = 180, so xu = 2. A
    // picture tiled over uv 0..2 on a rect twice its size still gives 1.
    const float xu = (dx[0] * dv[1] - dx[1] * dv[0]) / det;
    const float xv = (dx[1] * du[0] - dx[0] * du[1]) / det;
    const float yu = (dy[0] * dv[1] - dy[1] * dv[0]) / det;
    const float yv = (dy[1] * du[0] - dy[0] * du[1]) / det;
    // Off-diagonal terms mean the texel axes are rotated or sheared on screen.
    const bool turned = std::fabs(xv) > kSlack || std::fabs(yu) > kSlack;
    if (!turned && std::fabs(xu - 1.0f) <= kSlack && std::fabs(yv - 1.0f) <= kSlack) {
        return;
    }
    std::ostringstream how;
    how << "scaled " << xu << " x " << yv << (turned ? ", turned" : "");
    Note(picture, how.str());
}

void ScaleCheckingDevice::Note(const Picture& picture, const std::string& how) {
    std::ostringstream line;
    line << picture.name << " " << picture.width << " x " << picture.height << " " << how;
    const std::string text = line.str();
    // Identical lines are kept once, so a picture drawn many times at the same scale is listed
    // once.
    if (std::find(scaled_.begin(), scaled_.end(), text) == scaled_.end()) {
        scaled_.push_back(text);
    }
}

std::vector<std::string> ScaleCheckingDevice::TakeScaledPictures() {
    std::vector<std::string> taken;
    // The swap leaves scaled_ empty for the next test.
    taken.swap(scaled_);
    return taken;
}

}  // namespace contenttest
