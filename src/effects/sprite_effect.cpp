#include "effects/sprite_effect.h"

#include <tinyxml.h>

#include "effects/effect_factory.h"

namespace effects {

SpriteEffect::SpriteEffect(const TiXmlElement* element) : Effect(element) {
    if (const char* filename = element->Attribute("filename")) {
        sprite_ = new game::Sprite(std::string(filename));
    }
}

SpriteEffect::SpriteEffect(const SpriteEffect& source) : Effect(), sprite_(source.sprite_) {
    CopyPosition(source);
    active_ = source.active_;
    children_ = source.children_;
}

Effect* SpriteEffect::Create(const TiXmlElement* element) {
    return new SpriteEffect(element);
}

void SpriteEffect::Register() {
    EffectFactory::Instance()->Register("sprite", &SpriteEffect::Create);
}

Effect* SpriteEffect::Clone() const {
    return new SpriteEffect(*this);
}

Effect* SpriteEffect::CloneWithText(const std::string& /*text*/) const {
    return Clone();
}

void SpriteEffect::Update() {
    if (sprite_) {
        sprite_->Update();
    }
}

void SpriteEffect::UpdateAt(uint32_t now) {
    if (sprite_) {
        sprite_->UpdateAt(now);
    }
}

void SpriteEffect::Draw() {
    if (sprite_) {
        sprite_->MoveTo(x_, y_);
        sprite_->Draw();
    }
}

}  // namespace effects
