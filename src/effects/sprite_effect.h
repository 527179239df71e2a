#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "effects/effect_kind.h"
#include "effects/sprite.h"

namespace effects {

// An animated sprite with its top-left corner at the position. Copies share
// one sprite and move it to their own place just before drawing it. Alive
// while active; it never ends by itself.
class SpriteEffect : public EffectKind<SpriteEffect> {
public:
    // The sprite file named by "filename"; none without it.
    explicit SpriteEffect(const TiXmlElement* element);

    void Update() override;
    void UpdateAt(uint32_t now) override;
    void Draw() override;
    bool IsAlive() const override { return active_; }

    const core::ptr<game::Sprite>& GetSprite() const { return sprite_; }

private:
    friend class EffectKind<SpriteEffect>;
    static constexpr const char* kTags[] = {"sprite"};
    // The copy shares the sprite and the children of this effect.
    explicit SpriteEffect(const SpriteEffect& source);

    core::ptr<game::Sprite> sprite_;
};

}  // namespace effects
