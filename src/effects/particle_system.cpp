/*
 * Works as a Tile and a Rect at once and holds particles. It advances them by the elapsed clock
 * time divided by time_unit_ and draws each as a rotated textured quad whose size and colour go
 * from the end values toward the start values by its remaining energy ratio. It sets itself as the
 * current particle system on start and on each update, before its children update, so emitter
 * children add to it, and forgets itself when destroyed. The vertex buffer grows as particles are
 * added, and Draw refills it each frame.
 */
#include "effects/particle_system.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/clock.h"
#include "core/text_convert.h"
#include "effects/current_particle_system.h"
#include "math/vector2.h"
#include "render/irender.h"
#include "render/itexture.h"
#include "render/ivertex_buffer.h"
#include "render/render.h"
#include "render/packed_color.h"
#include "render/vertex.h"

namespace effects {

namespace {

// Two triangles of three vertices each, with corners repeated rather than indexed.
constexpr int32_t kVerticesPerParticle = 6;
// Closer to the centre than this, the pull has no direction to normalise.
constexpr float kMinPullDistance = 1e-8f;

// A particle's two triangles from its corners: at(corner, u, v) makes the
// vertex of a corner, left-top, right-top, right-bottom, left-bottom.
template <typename Vertex, typename MakeVertex>
void WriteQuad(Vertex* out, const MakeVertex& at, const ParticleSystem::QuadShape& q) {
    // The triangles are left-top, right-top, right-bottom and right-bottom, left-bottom, left-top.
    out[0] = at(0, q.uv_left_top.x, q.uv_left_top.y);
    out[1] = at(1, q.uv_right_bottom.x, q.uv_left_top.y);
    out[2] = at(2, q.uv_right_bottom.x, q.uv_right_bottom.y);
    out[3] = out[2];
    out[4] = at(3, q.uv_left_top.x, q.uv_right_bottom.y);
    out[5] = out[0];
}

}  // namespace

ParticleSystem::ParticleSystem(const TiXmlElement* element)
    : EffectKind(element),
      render::Tile(element),
      math::Rect(element),
      last_update_(core::Clock::Instance()->Now()),
      renderer_(render::Render::Instance()->GetImplementation()) {
    if (const char* color = element->Attribute("start_color")) {
        start_color_ = math::Color(color);
    }
    if (const char* color = element->Attribute("end_color")) {
        end_color_ = math::Color(color);
    }
    if (const char* size = element->Attribute("start_size")) {
        start_size_ = core::ParseFloat(size);
    }
    if (const char* size = element->Attribute("end_size")) {
        end_size_ = core::ParseFloat(size);
    }
    if (core::ptr<render::ITexture> texture = GetTexture()) {
        // The uv rectangle is replaced by the texture's mapping of it once, at construction. A
        // copy takes the already mapped value from its source.
        uv = texture->MapUVRect(uv);
    }
    GrowVertexBuffer();
}

// last_update_ restarts at now, so the copy's first step covers only the time since it was made.
ParticleSystem::ParticleSystem(const ParticleSystem& source)
    : EffectKind(),
      render::Tile(source),
      math::Rect(source),
      last_update_(core::Clock::Instance()->Now()),
      time_unit_(source.time_unit_),
      decay_(source.decay_),
      particles_(source.particles_),
      start_color_(source.start_color_),
      end_color_(source.end_color_),
      start_size_(source.start_size_),
      end_size_(source.end_size_),
      vertex_growth_(source.vertex_growth_),
      renderer_(source.renderer_) {
    CopyPosition(source);
    active_ = source.active_;
    CopyChildren(source);
    GrowVertexBuffer();
}

ParticleSystem::~ParticleSystem() {
    // Tells CurrentParticleSystem to drop this system when it is destroyed.
    CurrentParticleSystem::Forget(this);
}

void ParticleSystem::AddParticle(const Particle& particle) {
    particles_.push_back(particle);
    // Growing on each addition keeps the buffer's capacity at or above six vertices per particle
    // before Draw writes them.
    GrowVertexBuffer();
}

void ParticleSystem::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void ParticleSystem::UpdateAt(uint32_t now) {
    CurrentParticleSystem::Set(this);
    // Example: 50 clock units elapsed with time_unit_ 1000 gives dt 0.05.
    Advance(static_cast<float>(now - last_update_) / time_unit_);
    last_update_ = now;
    UpdateChildren(now);
}

void ParticleSystem::Advance(float dt) {
    const float centre_x = x_;
    const float centre_y = y_;
    for (Particle& p : particles_) {
        // Velocity takes the acceleration and the pull before the position moves by the new
        // velocity.
        p.energy -= decay_ * dt;
        p.vx += p.ax * dt;
        p.vy += p.ay * dt;
        p.angle += p.spin * dt;
        float dx = p.x - centre_x;
        float dy = p.y - centre_y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // Within kMinPullDistance of the centre the offset stays unnormalised, so a particle on
        // the centre gets almost no pull.
        if (distance > kMinPullDistance) {
            dx /= distance;
            dy /= distance;
        }
        // (dx,dy) points away from the centre and (-dy,dx) across it. Example: radial 5 at offset
        // (10,0) adds 5*dt to vx.
        p.vx += dt * (dx * p.radial - dy * p.tangential);
        p.vy += dt * (dx * p.tangential + dy * p.radial);
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    // Particles whose energy fell to 0 or below are erased after the step, and the rest keep their
    // order.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.energy <= 0.0f; }),
                     particles_.end());
}

void ParticleSystem::Draw() {
    if (renderer_ == nullptr) {
        return;
    }
    renderer_->SetBlendMode(render::BlendMode::Alpha);
    renderer_->ClearColorModulation();
    DrawParticles();
    if (!vertices_ || vertices_->GetCount() == 0) {
        return;
    }
    renderer_->DrawVertexBuffer(vertices_.get(), GetTexture().get());
}

void ParticleSystem::DrawParticles() {
    if (!vertices_) {
        return;
    }
    // Example: 3 particles need 18 vertices.
    const int32_t count = static_cast<int32_t>(particles_.size()) * kVerticesPerParticle;
    vertices_->SetCount(count);
    if (count == 0) {
        return;
    }
    float max_u = 1.0f;
    float max_v = 1.0f;
    if (const core::ptr<render::ITexture> texture = GetTexture()) {
        max_u = texture->GetMaxU();
        max_v = texture->GetMaxV();
    }
    // The uv corners are scaled by the texture's largest U and V. The half sizes come from the
    // Rect base and are scaled again per particle.
    const QuadShape shape{math::Vector2(max_u * uv.left, max_v * uv.top),
                          math::Vector2(max_u * uv.right, max_v * uv.bottom), Width() * 0.5f,
                          Height() * 0.5f};
    // Each vertex is written once: in the device's layout, its colour packed
    // once per particle, where the buffer lends its device copy; otherwise as
    // floats handed over in one call.
    vertices_->Lock();
    if (render::DeviceVertex* out = vertices_->DeviceVerticesToWrite(0, count)) {
        ForEachQuad(shape, [&out](const float corners[4][2], const math::Color& colour,
                                  const QuadShape& q) {
            // Packed once and shared by the particle's six vertices.
            const uint32_t packed = render::PackColor(colour);
            const auto at = [&](int i, float u, float v) {
                return render::DeviceVertex{corners[i][0], corners[i][1], 0.0f, packed, u, v};
            };
            WriteQuad(out, at, q);
            out += kVerticesPerParticle;
        });
    } else {
        std::vector<render::Vertex> handed_over(static_cast<size_t>(count));
        render::Vertex* next = handed_over.data();
        ForEachQuad(shape, [&next](const float corners[4][2], const math::Color& colour,
                                   const QuadShape& q) {
            const auto at = [&](int i, float u, float v) {
                return render::Vertex{corners[i][0], corners[i][1], 0.0f, u, v,
                                      colour.r,      colour.g,      colour.b, colour.a};
            };
            WriteQuad(next, at, q);
            next += kVerticesPerParticle;
        });
        vertices_->SetVertices(0, handed_over.data(), count);
    }
    vertices_->Unlock();
}

template <typename Write>
void ParticleSystem::ForEachQuad(const QuadShape& shape, Write&& write) const {
    for (const Particle& p : particles_) {
        // A particle born without energy has nothing left to fade from.
        const float t = p.initial_energy > 0.0f ? p.energy / p.initial_energy : 0.0f;
        const float scale = end_size_ + (start_size_ - end_size_) * t;
        const math::Color colour(end_color_.r + (start_color_.r - end_color_.r) * t,
                                 end_color_.g + (start_color_.g - end_color_.g) * t,
                                 end_color_.b + (start_color_.b - end_color_.b) * t,
                                 end_color_.a + (start_color_.a - end_color_.a) * t);
        const float left = -shape.half_width * scale;
        const float right = shape.half_width * scale;
        const float top = -shape.half_height * scale;
        const float bottom = shape.half_height * scale;
        // Rotation about the quad's centre, then the move to the particle.
        const float c = std::cos(p.angle);
        // Each corner is rotated by the angle about the quad's centre, then moved to the particle.
        const float s = std::sin(p.angle);
        // Left-top, right-top, right-bottom, left-bottom.
        const float corners[4][2] = {{p.x + c * left - s * top, p.y + s * left + c * top},
                                     {p.x + c * right - s * top, p.y + s * right + c * top},
                                     {p.x + c * right - s * bottom, p.y + s * right + c * bottom},
                                     {p.x + c * left - s * bottom, p.y + s * left + c * bottom}};
        write(corners, colour, shape);
    }
}

void ParticleSystem::GrowVertexBuffer() {
    if (renderer_ == nullptr) {
        return;
    }
    const int32_t particles = static_cast<int32_t>(particles_.size());
    // A buffer that already holds six vertices per particle is kept.
    if (vertices_ && vertices_->GetCapacity() >= particles * kVerticesPerParticle) {
        return;
    }
    const bool replacing = static_cast<bool>(vertices_);
    vertices_.reset();
    // Example: 10 particles with growth 8 get (10 + 8) * 6 = 108 vertices. The old buffer is
    // released before the new one is made.
    vertices_.reset(renderer_->CreateVertexBuffer(
        static_cast<uint32_t>((particles + vertex_growth_) * kVerticesPerParticle)));
    if (replacing) {
        // Every replacement doubles the headroom, so reallocations grow further apart.
        vertex_growth_ *= 2;
    }
}

void ParticleSystem::OnStart() {
    // Setting itself current here lets emitters that emit inside their own OnStart find this
    // system, provided it starts before them.
    CurrentParticleSystem::Set(this);
}

}  // namespace effects
