#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/effect_kind.h"
#include "effects/particle.h"
#include "math/color.h"
#include "math/rect.h"
#include "render/tile.h"

namespace render {
class IRender;
class IVertexBuffer;
}  // namespace render

namespace effects {

// Owns particles, moves them by one Euler step per update and draws them all
// with one vertex buffer as rotated, fading quads. Its emitter children add
// the particles; the tile gives their picture and the rectangle the size of
// a quad at scale 1.
class ParticleSystem : public EffectKind<ParticleSystem>, public render::Tile, public math::Rect {
public:
    // Picture ("texture", "color", child "rect"), quad size ("w", "h" and
    // the other rectangle attributes), "start_color", "end_color",
    // "start_size" and "end_size".
    explicit ParticleSystem(const TiXmlElement* element);
    ~ParticleSystem() override;

    void AddParticle(const Particle& particle);

    void Update() override;
    void UpdateAt(uint32_t now) override;
    // The children are not drawn.
    void Draw() override;
    bool IsAlive() const override { return !particles_.empty() || Effect::IsAlive(); }
    void OnStart() override;

    const std::vector<Particle>& GetParticles() const { return particles_; }
    // Null when the device gave none.
    render::IVertexBuffer* GetVertexBuffer() const { return vertices_.get(); }

    // Where a particle's quad takes its texture coordinates and its size.
    struct QuadShape {
        math::Vector2 uv_left_top;
        math::Vector2 uv_right_bottom;
        float half_width;
        float half_height;
    };

private:
    friend class EffectKind<ParticleSystem>;
    static constexpr const char* kTags[] = {"particle_system"};
    // The copy carries the particles alive now and a buffer of its own.
    ParticleSystem(const ParticleSystem& source);

    void Advance(float dt);
    void DrawParticles();
    // Calls write(corners, colour, shape) with each particle's four corners,
    // left-top, right-top, right-bottom, left-bottom, and its colour.
    template <typename Write>
    void ForEachQuad(const QuadShape& shape, Write&& write) const;
    void GrowVertexBuffer();

    uint32_t last_update_ = 0;
    float time_unit_ = 800.0f;  // milliseconds in one time unit
    float decay_ = 1.0f;        // energy lost per time unit
    std::vector<Particle> particles_;
    math::Color start_color_;
    math::Color end_color_;
    float start_size_ = 1.0f;
    float end_size_ = 1.0f;
    std::unique_ptr<render::IVertexBuffer> vertices_;
    int32_t vertex_growth_ = 1;
    render::IRender* renderer_ = nullptr;
};

}  // namespace effects
