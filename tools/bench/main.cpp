/*
 * Prints the game's own figures, then runs the registered benchmarks; exits with 2 on an unknown
 * argument and 1 when the figures failed.
 */
#include <benchmark/benchmark.h>

#include "engine/base/console.h"
#include "tools/bench/game_figures.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    engine::Console::PrintFrom(engine::Severity::Warning);
    const bool succeeded = bench::PrintGameFigures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return succeeded ? 0 : 1;
}
