/*
 * Moves its children along a sideways-bowed path. OnStart fixes the missing end from the position,
 * builds a three-knot spline for the sideways offset, and takes the duration from length over
 * speed. UpdateAt turns the elapsed fraction into a point and updates the children under a
 * matching translation on the transform stack. Draw applies the same shift to the world matrix,
 * and the first update past the end clones the finish template into the effect layer.
 */
#include "effects/fly_effect.h"

#include <tinyxml.h>

#include <cmath>
#include <limits>

#include "core/clock.h"
#include "effects/effect_layer.h"
#include "effects/float_attribute.h"
#include "effects/transform_stack.h"
#include "math/matrix4.h"
#include "math/random.h"
#include "render/irender.h"
#include "render/render.h"

namespace effects {

namespace {

// A missing second coordinate reads as 0, like any absent coordinate.
math::Vector2 ReadPoint(const TiXmlElement* element, const char* x_name, const char* y_name) {
    math::Vector2 point;
    ReadFloatAttribute(element, x_name, point.x);
    ReadFloatAttribute(element, y_name, point.y);
    return point;
}

TransformStack::Entry Moved(const math::Vector2& offset) {
    TransformStack::Entry entry;
    entry.matrix = math::Matrix4::Translation(offset.x, offset.y, 0.0f);
    return entry;
}

}  // namespace

FlyEffect::FlyEffect(const TiXmlElement* element)
    : EffectTreeKind(element), renderer_(render::Render::Instance()->GetImplementation()) {
    ReadFloatAttribute(element, "speed", speed_);
    ReadFloatAttribute(element, "disp", disp_);
    ReadFloatAttribute(element, "rf", rf_);
    ReadFloatAttribute(element, "spoint", spoint_);
    const math::Vector2 own(x_, y_);
    // Without "to_x" the destination is the fly's own position. OnStart overwrites to_ anyway when
    // from_ was given.
    to_ = element->Attribute("to_x") != nullptr ? ReadPoint(element, "to_x", "to_y") : own;
    // This flag decides which end OnStart replaces with the position held at start.
    from_given_ = element->Attribute("from_x") != nullptr;
    from_ = from_given_ ? ReadPoint(element, "from_x", "from_y") : own;
    if (const TiXmlElement* finish = element->FirstChildElement("finish_effect")) {
        finish_effect_ = Effect::FromElement(finish);
    }
}

FlyEffect::FlyEffect(const FlyEffect& source)
    : EffectTreeKind(),
      renderer_(source.renderer_),
      from_(source.from_),
      to_(source.to_),
      current_(source.current_),
      normal_(source.normal_),
      path_(source.path_),
      rf_(source.rf_),
      disp_(source.disp_),
      spoint_(source.spoint_),
      speed_(source.speed_),
      length_(source.length_),
      from_given_(source.from_given_),
      finish_effect_(source.finish_effect_),
      finished_(source.finished_),
      start_time_(source.start_time_),
      duration_(source.duration_) {
    CopyPosition(source);
    active_ = source.active_;
}

void FlyEffect::OnStart() {
    start_time_ = core::Clock::Instance()->Now();
    // Example: with from given as (0,0) and the fly standing at (100,0) on start, to_ becomes
    // (100,0) and the length is 100.
    if (from_given_) {
        to_ = math::Vector2(x_, y_);
    } else {
        from_ = math::Vector2(x_, y_);
    }
    current_ = from_;
    finished_ = false;
    const float dx = to_.x - from_.x;
    const float dy = to_.y - from_.y;
    length_ = std::sqrt(dx * dx + dy * dy);
    // The direction turned a quarter turn: for dx 100, dy 0 it is (0,100), normalised to (0,1).
    normal_ = math::Vector2(-dy, dx);
    if (length_ > 1e-8f) {
        normal_ = math::Vector2(normal_.x / length_, normal_.y / length_);
    } else {
        normal_ = math::Vector2();
    }
    path_.Clear();
    // The spline gives a fraction of the path length: 0 at both ends and bow at spoint_. With disp
    // 0.2, rf 0 and length 100, the peak sideways offset is 20.
    path_.AddPoint(0.0f, 0.0f);
    // A bow knot on or beyond an end would share its place with that end, and
    // the spline through two knots at one place is not a number anywhere.
    const float bow = disp_ + math::Random::Instance()->Float(-rf_, rf_);
    if (spoint_ > 0.0f && spoint_ < 1.0f) {
        path_.AddPoint(spoint_, bow);
    }
    path_.AddPoint(1.0f, 0.0f);
    path_.Build();
    // A flight that cannot move (no speed, or nowhere to go) has duration 0
    // and arrives at its first update.
    if (speed_ <= 0.0f) {
        duration_ = 0;
    } else {
        // Example: length 100 at speed 200 gives 100 * 1000 / 200 = 500 clock units.
        const double duration = static_cast<double>(length_) * 1000.0 / speed_;
        // Far-off or non-numeric points make the longest flight rather than
        // an undefined conversion.
        duration_ = duration < std::numeric_limits<uint32_t>::max()
                        ? static_cast<uint32_t>(duration)
                        : std::numeric_limits<uint32_t>::max();
    }
}

void FlyEffect::UpdateAt(uint32_t now) {
    const bool arrived_at_once = duration_ == 0;
    // t is not clamped: 600 units into a 500-unit flight it is 1.2.
    const float t = arrived_at_once
                        ? 1.0f
                        : static_cast<float>(now - start_time_) / static_cast<float>(duration_);
    current_ = math::Lerp(from_, to_, t);
    if (disp_ != 0.0f || rf_ != 0.0f) {
        const float across = length_ * path_.Evaluate(t);
        current_.x += normal_.x * across;
        current_.y += normal_.y * across;
    }
    TransformStack* stack = TransformStack::Instance();
    // Children update shifted by the current point minus the fly's position. The default entry set
    // afterwards keeps later effects from being moved.
    stack->SetCurrent(Moved(math::Vector2(current_.x - x_, current_.y - y_)));
    UpdateChildren(now);
    stack->SetCurrent(TransformStack::Entry());
    // Finish runs on the first update where t exceeds 1, or at once when the duration is 0. The
    // set finished_ then makes IsAlive false.
    if ((arrived_at_once || t > 1.0f) && !finished_) {
        Finish();
    }
}

void FlyEffect::Finish() {
    if (finish_effect_) {
        // Each finish plays a fresh clone placed at to_, so the template itself is never started.
        core::ptr<Effect> copy(finish_effect_->Clone());
        copy->SetPosition(to_);
        EffectLayer::Instance()->Add(copy);
    }
    finished_ = true;
}

void FlyEffect::Draw() {
    if (renderer_ == nullptr) {
        return;
    }
    renderer_->PushWorld();
    // The three translations compose to one shift by the current point minus the position.
    renderer_->MultiplyWorld(math::Matrix4::Translation(x_, y_, 0.0f));
    renderer_->MultiplyWorld(math::Matrix4::Translation(current_.x - x_, current_.y - y_, 0.0f));
    renderer_->MultiplyWorld(math::Matrix4::Translation(-x_, -y_, 0.0f));
    DrawChildren();
    renderer_->PopWorld();
}

}  // namespace effects
