/*
 * Measures framework calls for time and, where they run inside the launched program, for
 * allocations. Measure starts the program, prepares it and repeats one step; the JSON benchmark
 * needs no program and times parsing alone.
 */
#include <benchmark/benchmark.h>

#include "engine/base/format.h"
#include "engine/host/host.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/utility/json.h"
#include "tools/bench/allocations.h"
#include "tools/drive/fresh_folder.h"

namespace bench {
namespace {

using Bastrel::Mod;

constexpr int kFramesToSettle = 600;
constexpr float kFrameSeconds = 1.0f / 60;

struct TickEventArgs final : Bastrel::EventArgs<TickEventArgs> {
    static Ptr Make() { return Acquire(); }
};

/// Times `step` in the launched program, once its pools are warm, and counts what it allocates.
void Measure(benchmark::State& state, void (*prepare)(), void (*step)()) {
    // Declared before the host, so the folder outlives the program that uses it.
    const drive::FreshFolder dataDir;
    engine::Host host({.dataDir = dataDir.Path(), .assetDir = engine::DefaultAssetDir()});
    host.LoadStartScene();
    for (int i = 0; i < kFramesToSettle; ++i) host.Frame();
    prepare();
    // Runs once uncounted, so what only the first step allocates stays out of the average.
    step();

    const AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) step();
    const auto count = static_cast<double>(allocations.Count());
    // The library divides the total by the iterations: 3000 allocations in 1000 steps show as 3.
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

void FireAndDeliverEvent(benchmark::State& state) {
    // Captures nothing, because Measure takes plain function pointers.
    const auto subscribe = [] {
        Mod::Event->Subscribe(TickEventArgs::EventId(),
                              [](Bastrel::Sender sender, const Bastrel::EventArgs<>&) {
                                  benchmark::DoNotOptimize(sender);
                              });
    };
    Measure(state, subscribe, [] {
        Mod::Event->Fire(nullptr, TickEventArgs::Make());
        Mod::Event->Tick();
    });
}
BENCHMARK(FireAndDeliverEvent);

void IdleTickOfAllModules(benchmark::State& state) {
    Measure(
        state, [] {}, [] { Mod::Tick(kFrameSeconds, kFrameSeconds); });
}
BENCHMARK(IdleTickOfAllModules);

/// Reads a stored list of records: each costs the same however long the list, so the fitted
/// complexity should be N.
void ReadJsonListOfRecords(benchmark::State& state) {
    // Built before the timed loop, so only parsing is measured. Two records give
    // [{"level":1,"index":0},{"level":1,"index":1}].
    std::string json = "[";
    for (int64_t i = 0; i < state.range(0); ++i)
        json += engine::Format(R"({0}{"level":1,"index":{1}})", i ? "," : "", i);
    json += "]";
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Bastrel::Json::Parse(json));
    state.SetComplexityN(state.range(0));
}
// Runs with 1024, 4096, 16384 and 65536 records, and lets the library choose the complexity that
// fits best.
BENCHMARK(ReadJsonListOfRecords)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
}  // namespace bench
