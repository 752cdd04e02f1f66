// Heap use of a benchmark program, counted by its own operator new and
// delete (PeakMemory.cpp, which replaces them: list it in the program's
// sources). Sizes are the allocator's usable sizes of the blocks.
#pragma once

#include <cstdint>

namespace BenchSupport {

// Bytes allocated through operator new and not yet freed.
std::int64_t liveHeapBytes();

// The highest live byte count since the last restartHeapPeak().
std::int64_t peakHeapBytes();

// Starts a new peak at the current live byte count and returns that count.
std::int64_t restartHeapPeak();

} // namespace BenchSupport
