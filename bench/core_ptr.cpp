#include <benchmark/benchmark.h>

#include <vector>

#include "core/ptr.h"

namespace {

struct Payload {
    virtual ~Payload() = default;
    int value = 0;
};

constexpr int kLiveObjects = 100000;

// Handles that keep kLiveObjects objects alive, so every lookup searches a
// registry of realistic size.
std::vector<core::ptr<Payload>> MakeLiveHandles() {
    std::vector<core::ptr<Payload>> handles;
    handles.reserve(kLiveObjects);
    for (int i = 0; i < kLiveObjects; ++i) {
        handles.emplace_back(new Payload);
    }
    return handles;
}

// Wrapping an object that already has handles: one registry search.
void BM_WrapLiveObject(benchmark::State& state) {
    std::vector<core::ptr<Payload>> live = MakeLiveHandles();
    size_t next = 0;
    for (auto _ : state) {
        core::ptr<Payload> handle(live[next].get());
        benchmark::DoNotOptimize(handle);
        next = (next + 7919) % live.size();
    }
}
BENCHMARK(BM_WrapLiveObject);

// Wrapping a fresh object and releasing it: search, insert, delete and erase.
void BM_WrapNewObject(benchmark::State& state) {
    std::vector<core::ptr<Payload>> live = MakeLiveHandles();
    for (auto _ : state) {
        core::ptr<Payload> handle(new Payload);
        benchmark::DoNotOptimize(handle);
    }
}
BENCHMARK(BM_WrapNewObject);

// Copying a handle, the cheap path that callers should prefer.
void BM_CopyHandle(benchmark::State& state) {
    std::vector<core::ptr<Payload>> live = MakeLiveHandles();
    size_t next = 0;
    for (auto _ : state) {
        core::ptr<Payload> handle(live[next]);
        benchmark::DoNotOptimize(handle);
        next = (next + 7919) % live.size();
    }
}
BENCHMARK(BM_CopyHandle);

}  // namespace
