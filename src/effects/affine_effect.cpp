/*
 * Applies a key-frame animation to a subtree of effects. OnStart takes the start time. Each update
 * evaluates the animation at the elapsed time and puts its matrix and colour on the transform
 * stack while the children update. Drawing wraps the children in that matrix, placed between
 * translations to and from the node's position.
 */
#include "effects/affine_effect.h"

#include "core/clock.h"
#include "math/matrix4.h"
#include "render/irender.h"
#include "render/render.h"

namespace effects {

AffineEffect::AffineEffect(const TiXmlElement* element)
    : EffectTreeKind(element),
      animation_(element),
      renderer_(render::Render::Instance()->GetImplementation()) {}

AffineEffect::AffineEffect(const AffineEffect& source)
    : EffectTreeKind(),
      animation_(source.animation_),
      renderer_(source.renderer_),
      start_time_(source.start_time_) {
    CopyPosition(source);
}

void AffineEffect::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void AffineEffect::Evaluate() {
    render::KeyframeAnimation::Transform value;
    animation_.Evaluate(elapsed_, value);
    transform_.matrix = value.matrix;
    transform_.color = value.color;
}

void AffineEffect::UpdateAt(uint32_t now) {
    elapsed_ = now - start_time_;
    Evaluate();
    TransformStack* stack = TransformStack::Instance();
    stack->Push();
    stack->SetCurrent(transform_);
    UpdateChildren(now);
    stack->Pop();
}

void AffineEffect::Draw() {
    if (renderer_ == nullptr) {
        return;
    }
    renderer_->PushWorld();
    renderer_->MultiplyWorld(math::Matrix4::Translation(x_, y_, 0.0f));
    // Rebuilds transform_ from the elapsed time stored by the last update, so the drawn frame
    // matches the state the children were updated with.
    Evaluate();
    TransformStack* stack = TransformStack::Instance();
    stack->Push();
    stack->SetCurrent(transform_);
    renderer_->MultiplyWorld(transform_.matrix);
    // Translate, animate, translate back: the animation acts about (x_, y_), so a rotation turns
    // the children around the node's position rather than around the world origin.
    renderer_->MultiplyWorld(math::Matrix4::Translation(-x_, -y_, 0.0f));
    DrawChildren();
    stack->Pop();
    renderer_->PopWorld();
}

bool AffineEffect::IsAlive() const {
    // A looping animation keeps the node alive however long it runs. Otherwise the node dies once
    // the elapsed time from the last update passes the animation's length.
    return animation_.IsLooping() || elapsed_ <= animation_.GetLength();
}

void AffineEffect::OnStart() {
    start_time_ = core::Clock::Instance()->Now();
}

}  // namespace effects
