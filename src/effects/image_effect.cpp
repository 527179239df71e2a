/*
 * Each frame recentres the rectangle on the position, tints the tile with the transform stack's
 * colour and draws it. Without a render device nothing is drawn.
 */
#include "effects/image_effect.h"

#include "effects/transform_stack.h"
#include "render/irender.h"
#include "render/render.h"

namespace effects {

ImageEffect::ImageEffect(const TiXmlElement* element)
    : EffectKind(element),
      device_(render::Render::Instance()->GetImplementation()),
      tile_(element),
      rect_(element),
      half_size_(rect_.Width() * 0.5f, rect_.Height() * 0.5f) {}

ImageEffect::ImageEffect(const ImageEffect& source)
    : EffectKind(),
      device_(source.device_),
      tile_(source.tile_),
      rect_(source.rect_),
      half_size_(source.half_size_) {
    CopyPosition(source);
    active_ = source.active_;
    // Children are copied as shared handles, so every copy of one image refers to the same child
    // objects.
    children_ = source.children_;
}

void ImageEffect::Draw() {
    rect_.MoveTo(x_ - half_size_.x, y_ - half_size_.y);
    tile_.SetColor(TransformStack::Instance()->GetColor());
    if (device_ != nullptr) {
        device_->DrawTile(rect_, tile_);
    }
}

}  // namespace effects
