#include "effects/particle_system.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/text_convert.h"
#include "effects/current_particle_system.h"
#include "effects/effect_factory.h"
#include "math/vector2.h"
#include "render/irender.h"
#include "render/itexture.h"
#include "render/ivertex_buffer.h"
#include "render/render.h"
#include "render/vertex.h"

namespace effects {

namespace {

constexpr int32_t kVerticesPerParticle = 6;
// Closer to the centre than this, the pull has no direction to normalise.
constexpr float kMinPullDistance = 1e-8f;

}  // namespace

ParticleSystem::ParticleSystem(const TiXmlElement* element)
    : Effect(element),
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
        uv = texture->MapUVRect(uv);
    }
    GrowVertexBuffer();
}

ParticleSystem::ParticleSystem(const ParticleSystem& source)
    : Effect(),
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
    CurrentParticleSystem::Forget(this);
}

Effect* ParticleSystem::Create(const TiXmlElement* element) {
    return new ParticleSystem(element);
}

void ParticleSystem::Register() {
    EffectFactory::Instance()->Register("particle_system", &ParticleSystem::Create);
}

void ParticleSystem::AddParticle(const Particle& particle) {
    particles_.push_back(particle);
    GrowVertexBuffer();
}

Effect* ParticleSystem::Clone() const {
    return new ParticleSystem(*this);
}

Effect* ParticleSystem::CloneWithText(const std::string& /*text*/) const {
    return Clone();
}

void ParticleSystem::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void ParticleSystem::UpdateAt(uint32_t now) {
    CurrentParticleSystem::Set(this);
    Advance(static_cast<float>(now - last_update_) / time_unit_);
    last_update_ = now;
    UpdateChildren(now);
}

void ParticleSystem::Advance(float dt) {
    const float centre_x = x_;
    const float centre_y = y_;
    for (Particle& p : particles_) {
        p.energy -= decay_ * dt;
        p.vx += p.ax * dt;
        p.vy += p.ay * dt;
        p.angle += p.spin * dt;
        float dx = p.x - centre_x;
        float dy = p.y - centre_y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance > kMinPullDistance) {
            dx /= distance;
            dy /= distance;
        }
        p.vx += dt * (dx * p.radial - dy * p.tangential);
        p.vy += dt * (dx * p.tangential + dy * p.radial);
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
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
    const math::Vector2 uv_left_top(max_u * uv.left, max_v * uv.top);
    const math::Vector2 uv_right_top(max_u * uv.right, max_v * uv.top);
    const math::Vector2 uv_right_bottom(max_u * uv.right, max_v * uv.bottom);
    const math::Vector2 uv_left_bottom(max_u * uv.left, max_v * uv.bottom);
    const float half_width = Width() * 0.5f;
    const float half_height = Height() * 0.5f;

    // Quads are gathered in small batches and handed over a batch at a time.
    constexpr int32_t kBatchVertices = 128 * kVerticesPerParticle;
    render::Vertex batch[kBatchVertices];
    int32_t batched = 0;
    int32_t first = 0;
    vertices_->Lock();
    for (const Particle& p : particles_) {
        // A particle born without energy has nothing left to fade from.
        const float t = p.initial_energy > 0.0f ? p.energy / p.initial_energy : 0.0f;
        const float scale = end_size_ + (start_size_ - end_size_) * t;
        const math::Color colour(end_color_.r + (start_color_.r - end_color_.r) * t,
                                 end_color_.g + (start_color_.g - end_color_.g) * t,
                                 end_color_.b + (start_color_.b - end_color_.b) * t,
                                 end_color_.a + (start_color_.a - end_color_.a) * t);
        const float left = -half_width * scale;
        const float right = half_width * scale;
        const float top = -half_height * scale;
        const float bottom = half_height * scale;
        // Rotation about the quad's centre, then the move to the particle.
        const float c = std::cos(p.angle);
        const float s = std::sin(p.angle);
        auto corner = [&](float cx, float cy, const math::Vector2& uv_corner) {
            return render::Vertex{p.x + c * cx - s * cy,
                                  p.y + s * cx + c * cy,
                                  0.0f,
                                  uv_corner.x,
                                  uv_corner.y,
                                  colour.r,
                                  colour.g,
                                  colour.b,
                                  colour.a};
        };
        const render::Vertex left_top = corner(left, top, uv_left_top);
        const render::Vertex right_bottom = corner(right, bottom, uv_right_bottom);
        render::Vertex* quad = batch + batched;
        quad[0] = left_top;
        quad[1] = corner(right, top, uv_right_top);
        quad[2] = right_bottom;
        quad[3] = right_bottom;
        quad[4] = corner(left, bottom, uv_left_bottom);
        quad[5] = left_top;
        batched += kVerticesPerParticle;
        if (batched == kBatchVertices) {
            vertices_->SetVertices(first, batch, batched);
            first += batched;
            batched = 0;
        }
    }
    vertices_->SetVertices(first, batch, batched);
    vertices_->Unlock();
}

void ParticleSystem::GrowVertexBuffer() {
    if (renderer_ == nullptr) {
        return;
    }
    const int32_t particles = static_cast<int32_t>(particles_.size());
    if (vertices_ && vertices_->GetCapacity() >= particles * kVerticesPerParticle) {
        return;
    }
    const bool replacing = static_cast<bool>(vertices_);
    vertices_.reset();
    vertices_.reset(renderer_->CreateVertexBuffer(
        static_cast<uint32_t>((particles + vertex_growth_) * kVerticesPerParticle)));
    if (replacing) {
        vertex_growth_ *= 2;
    }
}

void ParticleSystem::OnStart() {
    CurrentParticleSystem::Set(this);
}

}  // namespace effects
