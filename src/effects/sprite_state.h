#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "effects/effect.h"
#include "effects/sprite.h"
#include "math/rect.h"
#include "render/frame_animation.h"
#include "render/keyframe_animation.h"

class TiXmlElement;

namespace game {

// One named look of a sprite: a flip-book of frames, an optional key-frame
// transform and tint about the rectangle's centre, and effect trees drawn
// under and over the frame.
class Sprite::State {
public:
    // From an "animation" element.
    explicit State(const TiXmlElement* element);

    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Shares the key-frame animation and the frames' textures; the effect
    // trees are copied. The caller owns the copy.
    State* Clone() const;

    // The state t ms after its start, into rect.
    void Draw(const math::Rect& rect, uint32_t t);

    // The key-frame animation decides when there is one.
    bool IsLooping() const;
    // The longer of the frames and the key-frame animation.
    uint32_t GetLength() const;
    void HideEffects(bool hidden) { effects_hidden_ = hidden; }

    const std::string& GetName() const { return name_; }
    bool IsDefault() const { return is_default_; }
    const core::ptr<effects::Effect>& GetUnderEffect() const { return under_effect_; }
    const core::ptr<effects::Effect>& GetOverEffect() const { return over_effect_; }

private:
    State() : animation_(static_cast<const TiXmlElement*>(nullptr)) {}

    void DrawEffect(const core::ptr<effects::Effect>& effect, const math::Vector2& centre);

    std::string name_;
    render::FrameAnimation animation_;
    core::ptr<render::KeyframeAnimation> affine_;
    bool is_default_ = false;
    core::ptr<effects::Effect> under_effect_;
    core::ptr<effects::Effect> over_effect_;
    bool effects_hidden_ = false;
    // The effect trees start when the state is first drawn, not when it is
    // read or copied: a template loaded for later must stay silent, and every
    // copy on screen must run effects of its own.
    bool effects_started_ = false;
};

}  // namespace game
