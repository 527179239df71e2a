#include <benchmark/benchmark.h>

#include "script/engine_ruby.h"
#include "script/stack_base.h"

namespace {

// A window handler as screens write them: one line of code run on an event.
void BM_EvalOneLineHandler(benchmark::State& state) {
    script::EngineRuby* engine = script::EngineRuby::Start();
    engine->SetGlobal("value", engine->NewInt(3));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine->Eval("$clicks = ($clicks || 0) + $value"));
    }
}
BENCHMARK(BM_EvalOneLineHandler)->Unit(benchmark::kMicrosecond);

// A handler that names a script function, called with its one argument.
void BM_CallFunctionByName(benchmark::State& state) {
    script::EngineRuby* engine = script::EngineRuby::Start();
    engine->Eval("def on_click(value) $clicks = ($clicks || 0) + value end");
    core::ptr<script::IValue> argument = engine->NewInt(3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine->Call("on_click", argument));
    }
}
BENCHMARK(BM_CallFunctionByName)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
