// A historical replay at full speed: one month of one-minute bars (21
// sessions, 8,190 bars) through the historical source and the simulation
// service with 4 presets and both signal engines, recording every event into
// a session store in batches of 50 (the recorder writing on its own thread,
// as the application records), beside the same replay without recording.
// Prints events and bars per second, and what recording costs: in wall time,
// in CPU time of the replay's own thread, and in CPU time of the whole
// process (the writer's work included), each against the replay without
// recording of the same run.
//
// The hand-off of the events to their reader is measured on its own: the
// events of one replay pushed through a stream to a reading task, so its
// share of the replay shows beside it. The replay lets the event loop turn
// after every slice of work (so the screen draws between batches of events);
// the number of turns and the events per batch are printed too.
//
// A run fails unless it processes every bar, trades, and (when recording)
// leaves every event in the store.
//
// The replays and the hand-off have a file each.
#include "LiveSimReplayBenchmarkSupport.h"
#include "support/ComparisonReporter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace LiveSimReplayBench;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    using BenchSupport::ComparisonReporter;
    const auto withRecording = reporter.seconds("ReplayMonthWithRecording");
    const auto without = reporter.seconds("ReplayMonthWithoutRecording");
    const auto handOff = reporter.seconds("EventHandOff");
    const double bars = static_cast<double>(monthBars());
    std::printf("\nOne month of one-minute bars (%.0f bars, 4 presets, full speed):\n", bars);
    for (const bool recording : {true, false}) {
        const auto seconds = recording ? withRecording : without;
        const auto found = figures().find(recording);
        if (!seconds || found == figures().end()) {
            continue;
        }
        const auto& f = found->second;
        const double events = static_cast<double>(f.events);
        std::printf("  %-18s %10.0f events/s  %9.0f bars/s  (%s per replay, %zu events, %zu trades)\n",
                    recording ? "with recording" : "without recording", events / *seconds, bars / *seconds,
                    ComparisonReporter::durationText(*seconds).c_str(), f.events, f.positionsOpened);
        std::printf("  %-18s the event loop turned %zu times: %s between turns, %.0f events per batch\n", "",
                    f.loopTurns, ComparisonReporter::durationText(*seconds / static_cast<double>(f.loopTurns + 1)).c_str(),
                    events / static_cast<double>(f.loopTurns + 1));
    }
    const auto with = figures().find(true);
    const auto bare = figures().find(false);
    if (withRecording && without && with != figures().end() && bare != figures().end()) {
        std::printf("  recording costs %.0f%% of the replay in wall time (%s against %s)\n",
                    (*withRecording / *without - 1) * 100, ComparisonReporter::durationText(*withRecording).c_str(),
                    ComparisonReporter::durationText(*without).c_str());
        const double threadWith = median(with->second.threadCpu);
        const double threadWithout = median(bare->second.threadCpu);
        const double processWith = median(with->second.processCpu);
        const double processWithout = median(bare->second.processCpu);
        std::printf("  recording costs %.0f%% of the replay in CPU time of the replay's thread (%s against %s)\n",
                    (threadWith / threadWithout - 1) * 100, ComparisonReporter::durationText(threadWith).c_str(),
                    ComparisonReporter::durationText(threadWithout).c_str());
        std::printf("  recording costs %.0f%% of the replay in CPU time of all threads (%s against %s)\n",
                    (processWith / processWithout - 1) * 100, ComparisonReporter::durationText(processWith).c_str(),
                    ComparisonReporter::durationText(processWithout).c_str());
    }
    const auto found = figures().find(false);
    if (handOff && without && found != figures().end()) {
        const double events = static_cast<double>(found->second.events);
        std::printf("  handing the events to the reader (a copy and a delivery each): %s per event, %.1f%% of the replay without recording\n",
                    ComparisonReporter::durationText(*handOff / events).c_str(), *handOff / *without * 100);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
