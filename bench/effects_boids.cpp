#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdint>

#include "effects/boids_effect.h"
#include "math/random.h"

namespace {

// One flock step of 200 boids, 16 ms apart, with every rule and the mouse in
// play. Boids start spread over the screen, so each sees a realistic share of
// the others rather than all of them at one point.
void BM_BoidsStep(benchmark::State& state) {
    math::Random::Instance()->Seed(1);
    TiXmlElement element("boids");
    element.SetAttribute("count", "200");
    element.SetAttribute("from_mouse_k", "0.5");
    effects::BoidsEffect boids(&element);
    // Let the flock spread from its creation point before measuring.
    uint32_t now = 0;
    boids.Start(false);
    for (int i = 0; i < 300; ++i) {
        now += 16;
        boids.UpdateAt(now);
    }
    for (auto _ : state) {
        now += 16;
        boids.UpdateAt(now);
    }
    state.counters["boids"] = static_cast<double>(boids.GetBoids().size());
}
BENCHMARK(BM_BoidsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
