/*
 * Builds a flock from an effect element, advances it by the clock time between updates and draws
 * each boid's sprite rotated toward its heading. The constructor reads the template sprite,
 * filtering, count and rules, then places every boid at the effect's position. UpdateAt hands the
 * whole vector to StepFlock with dt in seconds. Draw switches the renderer to the flock's
 * filtering and restores the previous mode afterwards.
 */
#include "effects/boids_effect.h"

#include <tinyxml.h>

#include <cstring>

#include "core/clock.h"
#include "effects/effect_count.h"
#include "effects/float_attribute.h"
#include "math/matrix4.h"
#include "math/random.h"
#include "render/irender.h"
#include "render/render.h"

namespace effects {

namespace {

// Every boid looks at every other one on each step.
constexpr uint32_t kMaxBoids = 1000;

// Exact names only; anything else keeps linear filtering.
render::FilterMode ReadFiltering(const char* text) {
    // Case-sensitive, so "Point" falls through to linear filtering.
    if (std::strcmp(text, "point") == 0) {
        return render::FilterMode::Point;
    }
    if (std::strcmp(text, "anisotropic") == 0) {
        return render::FilterMode::Anisotropic;
    }
    return render::FilterMode::Linear;
}

}  // namespace

BoidsEffect::BoidsEffect(const TiXmlElement* element)
    : EffectKind(element), renderer_(render::Render::Instance()->GetImplementation()) {
    if (const char* filename = element->Attribute("filename")) {
        // Only a template: Draw never draws it, and each boid draws its own clone made below.
        sprite_ = new game::Sprite(std::string(filename));
    }
    if (const char* text = element->Attribute("filtering")) {
        filtering_ = ReadFiltering(text);
    }
    // An absent count gives 5; anything above kMaxBoids is logged and cut to 1000, which bounds a
    // step at a million Sees checks.
    const uint32_t count = ReadCount(*element, "count", 5, kMaxBoids);
    ReadFloatAttribute(element, "min_speed", rules_.min_speed);
    ReadFloatAttribute(element, "max_speed", rules_.max_speed);
    ReadFloatAttribute(element, "min_distance", rules_.min_distance);
    ReadFloatAttribute(element, "vis_distance", rules_.vis_distance);
    ReadFloatAttribute(element, "cohesion_k", rules_.cohesion_k);
    ReadFloatAttribute(element, "separation_k", rules_.separation_k);
    ReadFloatAttribute(element, "alignment_k", rules_.alignment_k);
    ReadFloatAttribute(element, "from_mouse_k", rules_.from_mouse_k);
    // Only the first "bound" child is read.
    if (const TiXmlElement* bound = element->FirstChildElement("bound")) {
        rules_.bound = math::Rect(bound);
    }
    math::Random* random = math::Random::Instance();
    // All boids start on one point. Sees rejects a zero offset, so stacked boids ignore one
    // another until they spread apart.
    boids_.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        Boid& boid = boids_[i];
        boid.index = static_cast<int32_t>(i);
        boid.x = x_;
        boid.y = y_;
        // The range for vx (plus or minus 50) is wider than the range for vy (plus or minus 20),
        // so the flock starts mostly horizontal.
        boid.vy = random->Float(-20.0f, 20.0f);
        boid.vx = random->Float(-50.0f, 50.0f);
        if (sprite_) {
            boid.sprite = sprite_->Clone();
        }
    }
}

BoidsEffect::BoidsEffect(const BoidsEffect& source)
    : EffectKind(),
      renderer_(source.renderer_),
      sprite_(source.sprite_),
      boids_(source.boids_),
      last_step_(source.last_step_),
      rules_(source.rules_),
      filtering_(source.filtering_) {
    CopyPosition(source);
    // Copied here because CopyPosition leaves it out, so the clone of a running flock is alive at
    // once.
    active_ = source.active_;
}

void BoidsEffect::UpdateAt(uint32_t now) {
    // Milliseconds to seconds: updates at 1000 and 1033 give a dt of 0.033.
    const float dt = static_cast<float>(now - last_step_) / 1000.0f;
    StepFlock(boids_, rules_, dt);
    last_step_ = now;
}

void BoidsEffect::Draw() {
    if (renderer_ == nullptr) {
        return;
    }
    // Saved so the filtering used by other draws is left as it was.
    const render::FilterMode previous = renderer_->GetFiltering();
    renderer_->SetFiltering(filtering_);
    for (const Boid& boid : boids_) {
        if (boid.sprite) {
            boid.sprite->MoveTo(boid.x, boid.y);
        }
        renderer_->PushWorld();
        // Translate, rotate, translate back: the sprite turns about the boid's position rather
        // than about the world origin.
        renderer_->MultiplyWorld(
            math::Matrix4::Translation(boid.x, boid.y, 0.0f) *
            math::Matrix4::Rotation(BoidHeading(boid.vx, boid.vy), 0.0f, 0.0f, 1.0f) *
            math::Matrix4::Translation(-boid.x, -boid.y, 0.0f));
        if (boid.sprite) {
            boid.sprite->Draw();
        }
        renderer_->PopWorld();
    }
    renderer_->SetFiltering(previous);
}

void BoidsEffect::OnStart() {
    // Only the step clock resets; positions and velocities are kept.
    last_step_ = core::Clock::Instance()->Now();
}

}  // namespace effects
