#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "effects/effect_kind.h"
#include "math/cubic_spline.h"
#include "math/vector2.h"

namespace render {
class IRender;
}

namespace effects {

// Carries its children from one point to another at a set speed along a
// path bowed sideways, then plays its finish effect once at the end point in
// the effect layer and ends with its children. One end is given in absolute
// coordinates, the other is where the fly stands when it starts.
class FlyEffect : public EffectTreeKind<FlyEffect> {
public:
    // "speed", "disp", "rf", "spoint", the ends "from_x"/"from_y" or
    // "to_x"/"to_y", and the template child "finish_effect".
    explicit FlyEffect(const TiXmlElement* element);

    void UpdateAt(uint32_t now) override;
    // The children, moved to the point the flight has reached.
    void Draw() override;
    bool IsAlive() const override { return !finished_ && !children_.empty(); }
    // Fixes the ends and draws a fresh bow.
    void OnStart() override;

    const math::Vector2& GetCurrent() const { return current_; }
    uint32_t GetDuration() const { return duration_; }

private:
    friend class EffectKind<FlyEffect>;
    static constexpr const char* kTags[] = {"fly"};
    // Shares the finish template; the children are cloned.
    FlyEffect(const FlyEffect& source);

    void Finish();

    render::IRender* renderer_ = nullptr;
    math::Vector2 from_;
    math::Vector2 to_;
    math::Vector2 current_;
    math::Vector2 normal_;
    math::CubicSpline path_;
    float rf_ = 0.0f;
    float disp_ = 0.0f;
    float spoint_ = 0.3f;
    float speed_ = 200.0f;
    float length_ = 0.0f;
    bool from_given_ = false;
    core::ptr<Effect> finish_effect_;
    bool finished_ = false;
    uint32_t start_time_ = 0;
    uint32_t duration_ = 0;
};

}  // namespace effects
