#pragma once

#include <cstdint>
#include <vector>

#include "core/ptr.h"
#include "effects/sprite.h"
#include "math/rect.h"

namespace effects {

// One member of a flock; it tells itself apart from the others by `index`.
struct Boid {
    int32_t index = 0;
    float x = 0.0f;
    float y = 0.0f;
    // Pixels per second.
    float vx = 0.0f;
    float vy = 0.0f;
    // Copies of an effect share their boids' sprites; empty when the
    // template sprite was not given.
    core::ptr<game::Sprite> sprite;
};

// How a flock moves. Speeds in pixels per second, distances in pixels.
struct FlockRules {
    float max_speed = 500.0f;
    float min_speed = 100.0f;
    float cohesion_k = 1.0f;
    float separation_k = 1.0f;
    float alignment_k = 1.0f;
    float from_mouse_k = 0.0f;
    float min_distance = 10.0f;
    float vis_distance = 100.0f;
    // The 800x600 screen with a margin of 50.
    math::Rect bound{-50.0f, -50.0f, 850.0f, 650.0f};
};

// True when `other` is a different boid ahead of `self` (positive dot product
// of the heading and the direction to it) and within `vis_distance`. A boid
// at rest sees nothing.
bool Sees(const Boid& self, const Boid& other, float vis_distance);

// Moves every boid once, in list order and in place, so a boid reacts to the
// new state of those before it. The velocity changes apply once per step;
// only the movement scales with dt (seconds). The mouse is read per boid.
void StepFlock(std::vector<Boid>& boids, const FlockRules& rules, float dt);

// The angle, in radians, that turns a sprite's negative x axis onto the
// velocity: atan2(vy, vx) + pi in [0, 2 pi); pi / 2 at rest.
float BoidHeading(float vx, float vy);

}  // namespace effects
