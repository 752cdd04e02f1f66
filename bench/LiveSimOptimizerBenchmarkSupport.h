// What the optimizer benchmark's files share: the runs the program
// registers (the optimizer on a given number of workers, or on one worker
// pinned to a core), the CPU time each took, and what their results say:
// whether all are identical, and a digest of one run's. The runs are in
// LiveSimOptimizerBenchmarkRun.cpp, the simulation stack each worker builds
// in LiveSimOptimizerBenchmarkStack.cpp.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace LiveSimOptimizerBench {

// 10 × 10 × 10 = 1,000 combinations, all passing the filter.
inline constexpr int combinations = 1000;

// The optimizer over the week's 1,000 combinations on `workers` workers; the
// run's results and CPU time are kept under `run`.
void optimize(benchmark::State& state, int workers, const std::string& run);

// The same on one worker with the calling thread pinned to `cpu`: the worker
// thread the optimizer starts inherits the pin. The thread's cores are
// restored after.
void optimizeOnCore(benchmark::State& state, int cpu, const std::string& run);

// The CPU seconds the process spent in each run (all threads), by run.
std::map<std::string, double>& cpuSeconds();

// How many runs left results, whether every run's results are the same
// 1,000, and a fingerprint of one run's results (empty when it left none).
std::size_t runsWithResults();
bool allResultsIdentical();
std::optional<std::uint64_t> resultsDigest(const std::string& run);

} // namespace LiveSimOptimizerBench
