// 10,000 live particles, updated and drawn once per 16 ms frame: on the
// recording device, where only the update and the vertex fill cost, and on
// the GL device on a private X server, where the draw is finished by the
// driver inside the measured time. The paired run times the fill into the
// device's own copy against the same particles handed over as float
// vertices, as every buffer that lends no device copy takes them.

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdint>
#include <memory>

#include "effects/particle_system.h"
#include "harness/gl_bench.h"
#include "harness/paired_rounds.h"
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

// The same buffers, lending no device copy: the particles arrive as floats.
class FloatRecordingRender : public BufferedRecordingRender {
public:
    class FloatBuffer : public render::VertexBufferGL {
    public:
        using VertexBufferGL::VertexBufferGL;
        render::DeviceVertex* DeviceVerticesToWrite(int32_t, int32_t) override { return nullptr; }
    };
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override {
        return new FloatBuffer(count);
    }
};

// Long-lived particles moving under every force, drawn on the device installed
// in the render front end when the system is made.
std::unique_ptr<effects::ParticleSystem> LiveParticles() {
    TiXmlElement element("particle_system");
    element.SetAttribute("w", "8");
    element.SetAttribute("h", "8");
    element.SetAttribute("start_color", "ffffffff");
    element.SetAttribute("end_color", "ff800000");
    element.SetAttribute("end_size", "0.5");
    auto system = std::make_unique<effects::ParticleSystem>(&element);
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
        system->AddParticle(p);
    }
    return system;
}

void BM_ParticlesUpdateAndDraw(benchmark::State& state) {
    BufferedRecordingRender device;
    render::Render::Instance()->SetImplementation(&device);
    const std::unique_ptr<effects::ParticleSystem> system = LiveParticles();
    uint32_t now = 0;
    for (auto _ : state) {
        now += 16;
        system->UpdateAt(now);
        system->Draw();
    }
    state.counters["particles"] = static_cast<double>(system->GetParticles().size());
    render::Render::Instance()->SetImplementation(nullptr);
}
BENCHMARK(BM_ParticlesUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void BM_ParticlesFillPairedWithFloatHandOver(benchmark::State& state) {
    BufferedRecordingRender device;
    FloatRecordingRender float_device;
    render::Render::Instance()->SetImplementation(&device);
    const std::unique_ptr<effects::ParticleSystem> system = LiveParticles();
    render::Render::Instance()->SetImplementation(&float_device);
    const std::unique_ptr<effects::ParticleSystem> anchor = LiveParticles();
    uint32_t now = 0;
    // Microseconds of the thread's CPU time per frame.
    benchsupport::PairedRounds(
        state,
        [&] {
            return benchsupport::ThreadMicroseconds([&] {
                now += 16;
                system->UpdateAt(now);
                system->Draw();
            });
        },
        [&] {
            return benchsupport::ThreadMicroseconds([&] {
                anchor->UpdateAt(now);
                anchor->Draw();
            });
        });
    render::Render::Instance()->SetImplementation(nullptr);
}
BENCHMARK(BM_ParticlesFillPairedWithFloatHandOver)->Iterations(400)->Unit(benchmark::kMicrosecond);

// Each frame's clear and present stay outside the measured time.
void BM_ParticlesUpdateAndDrawOnGL(benchmark::State& state) {
    benchsupport::GlBench gl;
    if (!gl.IsReady()) {
        state.SkipWithError(gl.Error().c_str());
        return;
    }
    render::Render::Instance()->SetImplementation(&gl.Device());
    const std::unique_ptr<effects::ParticleSystem> system = LiveParticles();
    uint32_t now = 0;
    for (auto _ : state) {
        state.SetIterationTime(gl.TimedFrame([&] {
            now += 16;
            system->UpdateAt(now);
            system->Draw();
        }));
    }
    state.counters["particles"] = static_cast<double>(system->GetParticles().size());
    render::Render::Instance()->SetImplementation(nullptr);
}
BENCHMARK(BM_ParticlesUpdateAndDrawOnGL)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
