// The optimizer benchmark's week of one-minute bars (5 sessions, 1,950 bars)
// and the simulation stack each worker builds over it, in a file of their
// own (LiveSimOptimizerBenchmarkStack.cpp).
#pragma once

#include "LiveSimKit/engine/runtime/ParameterOptimizer.h"
#include "platform/Clock/ManualClock.h"

namespace LiveSimOptimizerBench {

// The week's first and last bar.
Clock::Instant weekFirst();
Clock::Instant weekLast();

// The clock every run reads.
const Clock::ManualClock& clock();

// A worker's simulation stack: a service of its own over one prepared
// replay of the week, shared by the worker's runs.
LiveSimKit::ParameterOptimizer::SimulationStack makeStack();

} // namespace LiveSimOptimizerBench
