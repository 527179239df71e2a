/*
 * Implements one flock step. Each boid in turn gathers the neighbours it sees ahead within
 * vis_distance. From them it derives alignment toward their mean velocity, cohesion toward their
 * mean position and separation from those too near. A fixed push back into the bound and a push
 * away from the mouse are added, then speed is limited and the boid moves by dt. BoidHeading turns
 * a velocity into the sprite's rotation angle.
 */
#include "effects/boids_flock.h"

#include <algorithm>
#include <cmath>

#include "input/mouse.h"
#include "math/vector2.h"

namespace effects {

namespace {

constexpr float kPi = 3.14159265f;
// Push back toward the bound per step, in pixels per second.
constexpr float kSteer = 50.0f;
// The fractions of the gap to the neighbours' mean velocity and mean position that are added each
// step, before the rules' factors scale them.
constexpr float kAlignmentShare = 0.125f;
constexpr float kCohesionShare = 0.01f;

// The vector divided by its length, or as it is when it is too short.
math::Vector2 Direction(float x, float y) {
    const float length = std::sqrt(x * x + y * y);
    // A zero velocity comes back as (0, 0).
    return length > 1e-8f ? math::Vector2(x / length, y / length) : math::Vector2(x, y);
}

float SquaredDistance(const Boid& a, const Boid& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

math::Vector2 Flee(const Boid& b, const FlockRules& rules) {
    const math::Vector2 mouse = input::Mouse::Instance()->GetPosition();
    const float dx = b.x - mouse.x;
    const float dy = b.y - mouse.y;
    // Outside vis_distance of the pointer the boid ignores it. Inside, the push grows with
    // distance: with from_mouse_k at 0.5, a boid 40 pixels right of the pointer gets 20 added to
    // vx. With the default factor of 0 the push is zero.
    if (dx * dx + dy * dy >= rules.vis_distance * rules.vis_distance) {
        return math::Vector2();
    }
    return math::Vector2(dx * rules.from_mouse_k, dy * rules.from_mouse_k);
}

math::Vector2 Steer(const Boid& b, const math::Rect& bound) {
    math::Vector2 steer;
    // Each axis gets 50 toward the bound only while the boid is outside it on that axis.
    if (b.x < bound.left) {
        steer.x = kSteer;
    } else if (b.x > bound.right) {
        steer.x = -kSteer;
    }
    if (b.y < bound.top) {
        steer.y = kSteer;
    } else if (b.y > bound.bottom) {
        steer.y = -kSteer;
    }
    return steer;
}

}  // namespace

bool Sees(const Boid& self, const Boid& other, float vis_distance) {
    if (other.index == self.index || SquaredDistance(self, other) > vis_distance * vis_distance) {
        return false;
    }
    // Scaling either vector by its length keeps the sign of the dot product,
    // so the test needs no square roots.
    return self.vx * (other.x - self.x) + self.vy * (other.y - self.y) > 0.0f;
}

void StepFlock(std::vector<Boid>& boids, const FlockRules& rules, float dt) {
    const float min_distance_squared = rules.min_distance * rules.min_distance;
    for (Boid& b : boids) {
        const math::Vector2 flee = Flee(b, rules);
        const math::Vector2 steer = Steer(b, rules.bound);
        math::Vector2 velocity_sum;
        math::Vector2 position_sum;
        math::Vector2 separate;
        int seen = 0;
        for (const Boid& other : boids) {
            // Boids earlier in the list have already moved this step, so their new positions are
            // the ones seen.
            if (!Sees(b, other, rules.vis_distance)) {
                continue;
            }
            ++seen;
            velocity_sum.x += other.vx;
            velocity_sum.y += other.vy;
            position_sum.x += other.x;
            position_sum.y += other.y;
            // Offsets are summed without weighting by distance: a neighbour 6 pixels to the left
            // adds (6, 0) before separation_k scales it.
            if (SquaredDistance(b, other) < min_distance_squared) {
                separate.x += b.x - other.x;
                separate.y += b.y - other.y;
            }
        }
        math::Vector2 align;
        math::Vector2 cohere;
        if (seen > 0) {
            // With two neighbours seen at vx 100 and 60 and an own vx of 40, the mean is 80 and
            // the gap is 40. Times 0.125 with alignment_k 1, that adds 5 to vx.
            const float share = 1.0f / static_cast<float>(seen);
            const float align_k = kAlignmentShare * rules.alignment_k;
            align = math::Vector2((velocity_sum.x * share - b.vx) * align_k,
                                  (velocity_sum.y * share - b.vy) * align_k);
            const float cohere_k = kCohesionShare * rules.cohesion_k;
            cohere = math::Vector2((position_sum.x * share - b.x) * cohere_k,
                                   (position_sum.y * share - b.y) * cohere_k);
        }
        b.vx =
            ((((b.vx + cohere.x) + separate.x * rules.separation_k) + align.x) + steer.x) + flee.x;
        b.vy =
            ((((b.vy + cohere.y) + separate.y * rules.separation_k) + align.y) + steer.y) + flee.y;

        const float speed_squared = b.vx * b.vx + b.vy * b.vy;
        // Above max_speed the velocity is scaled to exactly max_speed. Below min_speed it grows by
        // 10% per step, so a slow boid takes several steps to recover and a boid at rest stays at
        // rest.
        if (speed_squared > rules.max_speed * rules.max_speed) {
            const float scale = rules.max_speed / std::sqrt(speed_squared);
            b.vx *= scale;
            b.vy *= scale;
        } else if (speed_squared < rules.min_speed * rules.min_speed) {
            b.vx *= 1.1f;
            b.vy *= 1.1f;
        }
        b.x += b.vx * dt;
        b.y += b.vy * dt;
    }
}

float BoidHeading(float vx, float vy) {
    const math::Vector2 n = Direction(vx, vy);
    // Rounding may carry a unit component just past 1.
    const auto arc = [](float value) { return std::acos(std::clamp(value, -1.0f, 1.0f)); };
    // Picks the quadrant of the unit vector and adds the matching acos. For (-1, 0) the second
    // branch gives acos(1) = 0. For (1, 0), n.y is not positive, so it gives acos(0) + pi/2 = pi,
    // which is atan2(0, 1) + pi.
    if (n.x > 0.0f) {
        return n.y > 0.0f ? arc(n.x) + kPi : arc(-n.y) + kPi / 2.0f;
    }
    return n.y <= 0.0f ? arc(-n.x) : arc(n.y) + 3.0f * kPi / 2.0f;
}

}  // namespace effects
