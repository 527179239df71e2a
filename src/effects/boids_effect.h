#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "effects/boids_flock.h"
#include "effects/effect_kind.h"
#include "render/render_modes.h"

namespace render {
class IRender;
}

namespace effects {

// A small flock that keeps to a rectangle and, when told to, flees the mouse
// pointer. Boids, bound and pointer share the space the effect is drawn in.
// It lives while active; its child effects are neither updated nor drawn.
class BoidsEffect : public EffectKind<BoidsEffect> {
public:
    // "count" boids at the effect's position with random velocities, each
    // with its own clone of the "filename" sprite, the rules' attributes,
    // "filtering" and the child "bound".
    explicit BoidsEffect(const TiXmlElement* element);

    // One flock step over the time since the last one, active or not.
    void UpdateAt(uint32_t now) override;
    // Each boid's sprite at its position, turned about its top-left corner
    // toward where the boid is going.
    void Draw() override;
    bool IsAlive() const override { return active_; }
    // The flock carries on from where it was.
    void OnStart() override;

    const std::vector<Boid>& GetBoids() const { return boids_; }

private:
    friend class EffectKind<BoidsEffect>;
    static constexpr const char* kTags[] = {"boids"};
    // The copy has the same flock, positions and velocities included.
    BoidsEffect(const BoidsEffect& source);

    render::IRender* renderer_ = nullptr;
    // Declared before the flock so the boids' sprites go first.
    core::ptr<game::Sprite> sprite_;
    std::vector<Boid> boids_;
    uint32_t last_step_ = 0;
    FlockRules rules_;
    render::FilterMode filtering_ = render::FilterMode::Linear;
};

}  // namespace effects
