// Decoding a one-second Ogg Vorbis sample and starting it, as the sample
// cache and the effects do on a cache miss.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "audio/device_sdl.h"
#include "io/memory_stream.h"
#include "support/sound_fixtures.h"

namespace {

constexpr int kRate = 44100;

void DecodeAndStartOneSecondOgg(benchmark::State& state) {
    // Mixes into nothing, so the benchmark needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::DeviceSDL device;
    if (!device.HasOutput()) {
        state.SkipWithError("no audio output");
        return;
    }
    const std::string ogg = testsupport::MakeOggTone(kRate, kRate, 0.5f, 440.0f);
    for (auto _ : state) {
        const core::ptr<io::IStream> bytes(
            new io::MemoryStream(ogg.data(), static_cast<uint32_t>(ogg.size())));
        const core::ptr<audio::ISample> sample = device.LoadSample(bytes);
        const int32_t id = device.PlaySample(sample, 1.0f, false);
        benchmark::DoNotOptimize(id);
        device.StopChannel(id);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ogg.size()));
}
BENCHMARK(DecodeAndStartOneSecondOgg)->Unit(benchmark::kMillisecond);

}  // namespace
