#include "content/scale_checking_device.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "io/stream.h"
#include "render/image_decoder.h"
#include "render/tile.h"

namespace contenttest {

namespace {

// Sizes and positions come from whole pixels in the screens; a float's
// rounding is all the slack a picture at its size needs.
bool SameLength(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

}  // namespace

render::ITexture* ScaleCheckingDevice::LoadTexture(const core::ptr<io::IStream>& stream) {
    render::ITexture* texture = ColourCheckingDevice::LoadTexture(stream);
    if (texture == nullptr) {
        return nullptr;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(stream->GetSize(), 0)));
    stream->ReadAt(0, bytes.data(), static_cast<uint32_t>(bytes.size()));
    Picture picture{stream->GetName()};
    if (render::ReadImageSize(bytes, &picture.width, &picture.height)) {
        pictures_[texture] = picture;
    }
    return texture;
}

void ScaleCheckingDevice::PushWorld() {
    ColourCheckingDevice::PushWorld();
    saved_worlds_.push_back(world_);
}

void ScaleCheckingDevice::PopWorld() {
    ColourCheckingDevice::PopWorld();
    if (!saved_worlds_.empty()) {
        world_ = saved_worlds_.back();
        saved_worlds_.pop_back();
    }
}

void ScaleCheckingDevice::SetWorld(const math::Matrix4& m) {
    ColourCheckingDevice::SetWorld(m);
    world_ = m;
}

void ScaleCheckingDevice::MultiplyWorld(const math::Matrix4& m) {
    ColourCheckingDevice::MultiplyWorld(m);
    world_ = world_ * m;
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

void ScaleCheckingDevice::Check(const math::Rect& rect, const render::ITexture* texture,
                                const math::Rect& uv) {
    const auto found = pictures_.find(texture);
    if (found == pictures_.end()) {
        return;
    }
    const Picture& picture = found->second;
    // The world's own scale along each axis; a turn counts as another scale.
    const float shown_w = (rect.right - rect.left) * world_.m[0][0];
    const float shown_h = (rect.bottom - rect.top) * world_.m[1][1];
    const bool turned = world_.m[0][1] != 0.0f || world_.m[1][0] != 0.0f;
    const float texels_w = (uv.right - uv.left) * static_cast<float>(picture.width);
    const float texels_h = (uv.bottom - uv.top) * static_cast<float>(picture.height);
    if (!turned && SameLength(std::fabs(shown_w), std::fabs(texels_w)) &&
        SameLength(std::fabs(shown_h), std::fabs(texels_h))) {
        return;
    }
    std::ostringstream line;
    line << picture.name << " " << picture.width << " x " << picture.height << " shown at "
         << shown_w << " x " << shown_h << (turned ? ", turned" : "");
    const std::string text = line.str();
    if (std::find(scaled_.begin(), scaled_.end(), text) == scaled_.end()) {
        scaled_.push_back(text);
    }
}

std::vector<std::string> ScaleCheckingDevice::TakeScaledPictures() {
    std::vector<std::string> taken;
    taken.swap(scaled_);
    return taken;
}

}  // namespace contenttest
