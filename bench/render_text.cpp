// Preparing and drawing 10,000 characters of text a frame: 100 lines of 100
// characters, each made into a text mesh by the font and drawn as one vertex
// buffer. Once on a recording device with vertex buffers in client memory
// (the font's and buffers' own cost), once on the GL device under a private X
// server with software GL. per_1000_chars is the time per 1,000 characters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "harness/buffering_recorder.h"
#include "harness/gl_bench.h"
#include "i18n/localization.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/font_manager.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/text_mesh.h"
#include "render/texture_manager.h"

namespace {

constexpr int kLines = 100;
constexpr int kLineLength = 100;

// Lines of printable Windows-1252 text, different from line to line.
std::string Line(int index) {
    std::string line;
    for (int i = 0; i < kLineLength; ++i) {
        line += static_cast<char>(32 + (index * 7 + i * 13) % 95);
    }
    return line;
}

core::ptr<render::IFont> GameFont() {
    if (chdir(QUILL_SOURCE_DIR) != 0) {
        return {};
    }
    render::FontManager::Instance()->SetFolder("data/fonts/");
    return render::FontManager::Instance()->Get("sans_20.xml");
}

void ForgetEverything() {
    render::FontManager::Destroy();
    render::TextureManager::Destroy();
    render::Render::Destroy();
    core::Localization::Destroy();
    io::XmlDocumentCache::Destroy();
    io::Loader::Destroy();
}

void SetCounters(benchmark::State& state) {
    state.counters["per_1000_chars"] = benchmark::Counter(
        kLines * kLineLength / 1000.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void TextOnRecordingDevice(benchmark::State& state) {
    benchsupport::BufferingRecorder device;
    render::Render::Instance()->SetImplementation(&device);
    {
        core::ptr<render::IFont> font = GameFont();
        if (!font || font->GetTexture() == nullptr) {
            state.SkipWithError("no game font");
        }
        const math::Color white(1, 1, 1, 1);
        for (auto _ : state) {
            for (int i = 0; i < kLines && font; ++i) {
                core::ptr<render::TextMesh> mesh = font->CreateText(Line(i), 20, white);
                device.DrawVertexBuffer(mesh->vertices, mesh->texture.get());
            }
            device.calls.clear();
        }
        SetCounters(state);
    }
    ForgetEverything();
}
BENCHMARK(TextOnRecordingDevice)->Unit(benchmark::kMicrosecond)->UseRealTime();

void TextOnGLUnderXvfb(benchmark::State& state) {
    benchsupport::GlBench gl;
    if (!gl.IsReady()) {
        state.SkipWithError(gl.Error().c_str());
        return;
    }
    render::RenderGL& device = gl.Device();
    render::Render::Instance()->SetImplementation(&device);
    core::ptr<render::IFont> font = GameFont();
    const math::Color white(1, 1, 1, 1);
    for (auto _ : state) {
        device.BeginScene();
        device.Clear();
        device.SetBlendMode(render::BlendMode::Alpha);
        for (int i = 0; i < kLines && font; ++i) {
            core::ptr<render::TextMesh> mesh = font->CreateText(Line(i), 20, white);
            device.SetWorld(math::Matrix4::Translation(0.0f, (i % 25) * 24.0f, 0.0f));
            device.DrawVertexBuffer(mesh->vertices, mesh->texture.get());
        }
        device.EndScene();
    }
    SetCounters(state);
    font.reset();
    ForgetEverything();
}
BENCHMARK(TextOnGLUnderXvfb)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
