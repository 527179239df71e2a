#pragma once

#include <cstdint>
#include <string>

#include "effects/effect_kind.h"
#include "math/rect.h"
#include "math/vector2.h"
#include "render/tile.h"

namespace render {
class IRender;
}

namespace effects {

// One tile centred on the position, in the colour of the transform stack.
// Alive while active; it never ends by itself.
class ImageEffect : public EffectKind<ImageEffect> {
public:
    // The tile ("texture", "color", child "rect") and the drawn size ("w",
    // "h" and the other rectangle attributes).
    explicit ImageEffect(const TiXmlElement* element);

    void Update() override {}
    void UpdateAt(uint32_t /*now*/) override {}
    void Draw() override;
    bool IsAlive() const override { return active_; }

private:
    friend class EffectKind<ImageEffect>;
    static constexpr const char* kTags[] = {"image"};
    // The copy shares the children of this image rather than cloning them.
    ImageEffect(const ImageEffect& source);

    render::IRender* device_ = nullptr;
    render::Tile tile_;
    math::Rect rect_;
    math::Vector2 half_size_;
};

}  // namespace effects
