// CPU time of the process (all its threads) and of the calling thread, for
// benchmarks on a shared machine: where other work takes the cores, the wall
// time says little, but the CPU a run spent says what it cost.
#pragma once

#include <ctime>

namespace BenchSupport {

inline double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double processCpuSeconds() {
    return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

inline double threadCpuSeconds() {
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace BenchSupport
