#include "effects/image_effect.h"

#include "effects/effect_factory.h"
#include "effects/transform_stack.h"
#include "render/irender.h"
#include "render/render.h"

namespace effects {

ImageEffect::ImageEffect(const TiXmlElement* element)
    : Effect(element),
      device_(render::Render::Instance()->GetImplementation()),
      tile_(element),
      rect_(element),
      half_size_(rect_.Width() * 0.5f, rect_.Height() * 0.5f) {}

ImageEffect::ImageEffect(const ImageEffect& source)
    : Effect(),
      device_(source.device_),
      tile_(source.tile_),
      rect_(source.rect_),
      half_size_(source.half_size_) {
    CopyPosition(source);
    active_ = source.active_;
    children_ = source.children_;
}

Effect* ImageEffect::Create(const TiXmlElement* element) {
    return new ImageEffect(element);
}

void ImageEffect::Register() {
    EffectFactory::Instance()->Register("image", &ImageEffect::Create);
}

Effect* ImageEffect::Clone() const {
    return new ImageEffect(*this);
}

Effect* ImageEffect::CloneWithText(const std::string& /*text*/) const {
    return Clone();
}

void ImageEffect::Draw() {
    rect_.MoveTo(x_ - half_size_.x, y_ - half_size_.y);
    tile_.SetColor(TransformStack::Instance()->GetColor());
    if (device_ != nullptr) {
        device_->DrawTile(rect_, tile_);
    }
}

}  // namespace effects
