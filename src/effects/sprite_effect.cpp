/*
 * Wraps a game sprite as an effect. The constructor loads it by file name, updates pass straight
 * to the sprite, and drawing moves the shared sprite to this effect's position before drawing it.
 */
#include "effects/sprite_effect.h"

#include <tinyxml.h>

namespace effects {

SpriteEffect::SpriteEffect(const TiXmlElement* element) : EffectKind(element) {
    if (const char* filename = element->Attribute("filename")) {
        sprite_ = new game::Sprite(std::string(filename));
    }
}

SpriteEffect::SpriteEffect(const SpriteEffect& source) : EffectKind(), sprite_(source.sprite_) {
    CopyPosition(source);
    active_ = source.active_;
    children_ = source.children_;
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
