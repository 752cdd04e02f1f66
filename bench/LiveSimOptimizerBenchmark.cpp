// The parameter optimizer over 1,000 combinations, each a historical replay
// of one week of one-minute bars (5 sessions, 1,950 bars) through its own
// simulation stack (whose runs share one prepared replay of the week): on one worker per core, and on one worker, both as the
// scheduler places it and pinned to each core in turn. The results of every
// run must be identical and a run must report all 1,000 combinations.
//
// The cores of a virtual machine need not be equally fast (a core sharing
// its host core with another guest's busy thread runs well below one that
// has it alone), and a single worker's time then depends on where it lands.
// So the speed-up is given against a core of the machine's average speed
// (the cores' combined rate over their count, from the pinned runs), beside
// the unpinned run and the fastest core; the share of the cores' combined
// speed the workers reach says what the parallel run leaves on the table.
// Each run also prints its CPU time against its wall time, and a digest of
// every result's figures closes the output, so two builds can be shown to
// find the same.
//
// The runs are in LiveSimOptimizerBenchmarkRun.cpp and the simulation stack
// in LiveSimOptimizerBenchmarkStack.cpp.
#include "LiveSimOptimizerBenchmarkSupport.h"
#include "support/ComparisonReporter.h"

#include <QCoreApplication>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace LiveSimOptimizerBench;

// The cores this process may run on.
std::vector<int> allowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                cores.push_back(cpu);
            }
        }
    }
    return cores;
}

const int allCores = std::max(QThread::idealThreadCount(), 1);
// The share of the cores' combined speed the parallel run should reach.
constexpr double targetShare = 0.75;
const std::string oneCoreRun = "OptimizeOnOneCore";

std::string allCoresRun(int round) {
    return "OptimizeOnAllCores/round:" + std::to_string(round);
}

std::string coreRun(int cpu) {
    return "OptimizeOnCore/cpu:" + std::to_string(cpu);
}
std::string reported(const std::string& run) {
    return run + "/iterations:1/real_time";
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto cores = allowedCores();
    const auto registerAllCores = [](int round) {
        benchmark::RegisterBenchmark(allCoresRun(round).c_str(), [round](benchmark::State& state) {
            optimize(state, allCores, allCoresRun(round));
        })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    // The speed of the cores drifts while the pinned runs go one after the
    // other, so a run on all cores follows each of them and the median of
    // those stands for the parallel run.
    registerAllCores(0);
    benchmark::RegisterBenchmark(oneCoreRun.c_str(), [](benchmark::State& state) {
        optimize(state, 1, oneCoreRun);
    })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    int rounds = 1;
    for (const int cpu : cores) {
        benchmark::RegisterBenchmark(coreRun(cpu).c_str(), [cpu](benchmark::State& state) {
            optimizeOnCore(state, cpu, coreRun(cpu));
        })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
        registerAllCores(rounds++);
    }
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // A core of average speed: the cores' combined rate over their count.
    double rate = 0;
    double fastest = 0;
    std::string perCore;
    int pinned = 0;
    for (const int cpu : cores) {
        if (const auto seconds = reporter.seconds(reported(coreRun(cpu)))) {
            rate += 1 / *seconds;
            fastest = fastest > 0 ? std::min(fastest, *seconds) : *seconds;
            perCore += (perCore.empty() ? "" : ", ") + std::to_string(cpu) + ": " +
                       BenchSupport::ComparisonReporter::durationText(*seconds);
            ++pinned;
        }
    }
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int round = 0; round < rounds; ++round) {
        const auto seconds = reporter.seconds(reported(allCoresRun(round)));
        const auto cpu = cpuSeconds().find(allCoresRun(round));
        if (seconds && cpu != cpuSeconds().end()) {
            walls.push_back(*seconds);
            cpus.push_back(cpu->second);
        }
    }
    const std::optional<double> wall = walls.empty() ? std::nullopt : std::optional<double>(median(walls));
    const std::string label = std::to_string(allCores) + " workers vs 1";
    BenchSupport::ComparisonReporter::printSpeedupHeader("all cores", "one core");
    if (wall && pinned > 0) {
        BenchSupport::ComparisonReporter::printSpeedupOf(label + ", core of average speed", *wall, pinned / rate, 7);
    }
    const auto unpinned = reporter.seconds(reported(oneCoreRun));
    if (wall && unpinned) {
        BenchSupport::ComparisonReporter::printSpeedupOf(label + ", unpinned", *wall, *unpinned);
    }
    if (wall && fastest > 0) {
        BenchSupport::ComparisonReporter::printSpeedupOf(label + ", fastest core", *wall, fastest);
    }
    if (pinned > 0) {
        std::printf("one worker pinned to each core: %s\n", perCore.c_str());
    }
    if (wall) {
        std::printf("%d workers: median of %zu runs, %s to %s\n", allCores, walls.size(),
                    BenchSupport::ComparisonReporter::durationText(*std::min_element(walls.begin(), walls.end()))
                        .c_str(),
                    BenchSupport::ComparisonReporter::durationText(*std::max_element(walls.begin(), walls.end()))
                        .c_str());
    }
    if (wall && pinned == allCores) {
        const double share = (1 / *wall) / rate;
        std::printf("the %d workers reach %.0f%% of the cores' combined speed (target %.0f%%: %s)\n", allCores,
                    100 * share, 100 * targetShare, share >= targetShare ? "met" : "NOT MET");
    }
    const auto printCpu = [](int workers, double cpu, double seconds) {
        std::printf("%d worker%s: CPU %.2f s over wall %.2f s (CPU/wall %.2f); %.1f ms CPU per combination; "
                    "%.1f combinations/s per worker\n",
                    workers, workers == 1 ? "" : "s", cpu, seconds, cpu / seconds, cpu * 1e3 / combinations,
                    combinations / seconds / workers);
    };
    if (wall) {
        printCpu(allCores, median(cpus), *wall);
    }
    const auto oneCpu = cpuSeconds().find(oneCoreRun);
    if (unpinned && oneCpu != cpuSeconds().end()) {
        printCpu(1, oneCpu->second, *unpinned);
    }
    // What the workers lose to one another, apart from cores they did not
    // get: one worker's CPU time per combination over that of the parallel
    // run. Other load on the machine moves it far less than the wall times.
    if (wall && oneCpu != cpuSeconds().end() && median(cpus) > 0) {
        const double kept = oneCpu->second / median(cpus);
        std::printf("CPU per combination, 1 worker over %d: %.0f%% (target %.0f%%: %s)\n", allCores, 100 * kept,
                    100 * targetShare, kept >= targetShare ? "met" : "NOT MET");
    }
    const bool identical = allResultsIdentical();
    for (const auto& run : {allCoresRun(0), oneCoreRun}) {
        if (const auto found = resultsDigest(run)) {
            std::printf("results digest, %s: %016llx\n", run.c_str(), static_cast<unsigned long long>(*found));
        }
    }
    std::printf("results of all %zu runs identical: %s\n", runsWithResults(), identical ? "yes" : "NO");
    benchmark::Shutdown();
    return reporter.anyFailed() || !identical ? 1 : 0;
}
