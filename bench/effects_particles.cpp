#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdint>

#include "effects/particle_system.h"
#include "math/random.h"
#include "render/render.h"
#include "render/vertex_buffer_gl.h"
#include "support/recording_render.h"

namespace {

constexpr int kParticles = 10000;

// The recording device with the engine's own client-memory vertex buffers,
// so the fill costs what it costs on the real device.
class BufferedRecordingRender : public testsupport::RecordingRender {
public:
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override {
        return new render::VertexBufferGL(count);
    }
    void DrawVertexBuffer(render::IVertexBuffer*, render::ITexture*) override {}
    void SetBlendMode(render::BlendMode) override {}
    void ClearColorModulation() override {}
};

// 10,000 long-lived particles moving under every force, updated and drawn
// once per iteration, one frame of 16 ms apart.
void BM_ParticlesUpdateAndDraw(benchmark::State& state) {
    BufferedRecordingRender device;
    render::Render::Instance()->SetImplementation(&device);
    TiXmlElement element("particle_system");
    element.SetAttribute("w", "8");
    element.SetAttribute("h", "8");
    element.SetAttribute("start_color", "ffffffff");
    element.SetAttribute("end_color", "ff800000");
    element.SetAttribute("end_size", "0.5");
    effects::ParticleSystem system(&element);
    math::Random* random = math::Random::Instance();
    random->Seed(1);
    for (int i = 0; i < kParticles; ++i) {
        effects::Particle p;
        p.energy = p.initial_energy = 1e6f;
        p.x = random->Float(0, 800);
        p.y = random->Float(0, 600);
        p.vx = random->Float(-50, 50);
        p.vy = random->Float(-50, 50);
        p.ay = 10;
        p.radial = -5;
        p.tangential = 3;
        p.spin = random->Float(-2, 2);
        system.AddParticle(p);
    }
    uint32_t now = 0;
    for (auto _ : state) {
        now += 16;
        system.UpdateAt(now);
        system.Draw();
    }
    state.counters["particles"] = static_cast<double>(system.GetParticles().size());
    render::Render::Instance()->SetImplementation(nullptr);
}
BENCHMARK(BM_ParticlesUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
