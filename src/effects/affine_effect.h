#pragma once

#include <cstdint>
#include <string>

#include "effects/effect_kind.h"
#include "effects/transform_stack.h"
#include "render/keyframe_animation.h"

namespace render {
class IRender;
}

namespace effects {

// Animates its children by a key-frame animation applied about its own
// position, and hands the animation's matrix and colour down through the
// transform stack while they update and draw. A non-looping one lives for
// the animation's length from its start.
class AffineEffect : public EffectTreeKind<AffineEffect> {
public:
    // "loop", "delay" and the "key" children of the animation.
    explicit AffineEffect(const TiXmlElement* element);

    void Update() override;
    void UpdateAt(uint32_t now) override;
    void Draw() override;
    bool IsAlive() const override;
    void OnStart() override;

    const TransformStack::Entry& GetTransform() const { return transform_; }

private:
    friend class EffectKind<AffineEffect>;
    static constexpr const char* kTags[] = {"affine"};
    AffineEffect(const AffineEffect& source);

    // The animation's value at the stored elapsed time.
    void Evaluate();

    render::KeyframeAnimation animation_;
    render::IRender* renderer_ = nullptr;
    uint32_t start_time_ = 0;
    uint32_t elapsed_ = 0;
    TransformStack::Entry transform_;
};

}  // namespace effects
