// Following a research run and loading its artifacts.
//
// - Poll cost per 0.25 s tick while a run writes 10,000 events: each tick
//   appends its share of the events (40 lines), then one poll reads the new
//   bytes, joins them into lines and decodes each as an event, as the
//   coordinator does; beside it, a plain read of the same new bytes.
// - Line-to-event latency: one event line written, then polled and decoded;
//   the time until the event shows is at most one tick (250 ms) plus this.
// - Loading a run folder with 100,000-row candle and equity CSVs on a worker
//   thread (off the UI thread), beside a plain read and line split of the
//   same files.
// Each benchmark checks the number of events or rows it saw, so a fast but
// wrong run fails.
#include "AlgorithmStudioKit/LogFileFollower.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "support/ComparisonReporter.h"
#include "support/LargeRunFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

using namespace AlgorithmStudioKit;

constexpr int runEvents = 10'000;
constexpr int ticks = 250;
constexpr int eventsPerTick = runEvents / ticks;
constexpr int csvRows = 100'000;

std::filesystem::path scratchFolder() {
    static const auto folder = [] {
        std::random_device device;
        auto path = std::filesystem::temp_directory_path() / ("algorithm-run-bench-" + std::to_string(device()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string eventLine(int index) {
    char line[256];
    std::snprintf(line, sizeof line,
                  R"({"id":"00000000-0000-4000-8000-%012d","kind":"progress","timestamp":"2025-03-03T14:30:00Z","message":"step %d","progress":%.4f})",
                  index, index, index / double(runEvents));
    return std::string(line) + "\n";
}

std::string tickChunk(int tick) {
    std::string chunk;
    for (int i = 0; i < eventsPerTick; ++i) chunk += eventLine(tick * eventsPerTick + i);
    return chunk;
}

void FollowRunPollPerTick(benchmark::State& state) {
    const auto path = (scratchFolder() / "follow.log").string();
    std::int64_t decoded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc);
        LogFileFollower follower(path);
        std::ofstream log(path, std::ios::binary | std::ios::app);
        std::int64_t events = 0;
        state.ResumeTiming();
        for (int tick = 0; tick < ticks; ++tick) {
            state.PauseTiming();
            log << tickChunk(tick) << std::flush;
            state.ResumeTiming();
            for (const auto& line : follower.poll()) {
                auto event = eventFromConsoleLine(line, ObjectStore::Uuid{}, Clock::Instant{});
                events += event.kind == AlgorithmEventKind::progress;
            }
        }
        if (events != runEvents) state.SkipWithError("the poll lost or misread events");
        decoded += events;
    }
    state.counters["events"] = benchmark::Counter(static_cast<double>(decoded), benchmark::Counter::kAvgIterations);
    state.counters["ticks"] = ticks;
}

void PlainReadPerTick(benchmark::State& state) {
    const auto path = (scratchFolder() / "plain.log").string();
    std::int64_t bytesRead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc);
        std::ofstream log(path, std::ios::binary | std::ios::app);
        std::uint64_t offset = 0;
        state.ResumeTiming();
        for (int tick = 0; tick < ticks; ++tick) {
            state.PauseTiming();
            log << tickChunk(tick) << std::flush;
            state.ResumeTiming();
            std::ifstream file(path, std::ios::binary | std::ios::ate);
            const auto end = static_cast<std::uint64_t>(file.tellg());
            std::string bytes(end - offset, '\0');
            file.seekg(static_cast<std::streamoff>(offset));
            file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            offset = end;
            benchmark::DoNotOptimize(bytes.data());
        }
        bytesRead += static_cast<std::int64_t>(offset);
    }
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytesRead), benchmark::Counter::kAvgIterations);
}

void LineToEvent(benchmark::State& state) {
    const auto path = (scratchFolder() / "latency.log").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc);
    LogFileFollower follower(path);
    std::ofstream log(path, std::ios::binary | std::ios::app);
    int index = 0;
    for (auto _ : state) {
        log << eventLine(index++) << std::flush;
        const auto lines = follower.poll();
        if (lines.size() != 1) {
            state.SkipWithError("the written line did not arrive whole");
            break;
        }
        auto event = eventFromConsoleLine(lines.front(), ObjectStore::Uuid{}, Clock::Instant{});
        benchmark::DoNotOptimize(event);
    }
}

void writeRunFolder(const std::filesystem::path& folder) {
    BenchSupport::writeLargeRunFolder(folder, csvRows);
}

const std::filesystem::path& runFolder() {
    static const auto folder = [] {
        auto path = scratchFolder() / "run";
        writeRunFolder(path);
        return path;
    }();
    return folder;
}

void LoadRunArtifactsOffTheUiThread(benchmark::State& state) {
    RunArtifactsKey key;
    key.artifactDirectoryPath = runFolder().string();
    for (auto _ : state) {
        RunArtifactsSnapshot snapshot;
        std::thread worker([&] { snapshot = RunArtifactsSnapshot::load(key); });
        worker.join();
        if (snapshot.candles.size() != csvRows || snapshot.equity.size() != csvRows) {
            state.SkipWithError("the loader lost rows");
            break;
        }
        benchmark::DoNotOptimize(snapshot);
    }
}

void PlainCsvRead(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t rows = 0;
        std::thread worker([&] {
            for (const char* name : {"candles.csv", "equity_curve.csv"}) {
                std::ifstream file(runFolder() / name, std::ios::binary);
                std::ostringstream contents;
                contents << file.rdbuf();
                rows += splitLines(contents.str()).size() - 1;
            }
        });
        worker.join();
        if (rows != 2 * csvRows) {
            state.SkipWithError("the plain read lost rows");
            break;
        }
    }
}

BENCHMARK(FollowRunPollPerTick)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadPerTick)->Unit(benchmark::kMillisecond);
BENCHMARK(LineToEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadRunArtifactsOffTheUiThread)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCsvRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto follow = reporter.seconds("FollowRunPollPerTick");
    const auto plain = reporter.seconds("PlainReadPerTick");
    if (follow && plain) {
        std::printf("\npoll per 0.25 s tick (%d events a tick): %s, plain read of the same bytes %s; %.3f %% of the tick\n",
                    eventsPerTick, BenchSupport::ComparisonReporter::durationText(*follow / ticks).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*plain / ticks).c_str(), *follow / ticks / 0.25 * 100);
    }
    if (const auto latency = reporter.seconds("LineToEvent"))
        std::printf("line written to event shown: at most 250 ms of tick wait plus %s of polling and decoding\n",
                    BenchSupport::ComparisonReporter::durationText(*latency).c_str());
    BenchSupport::ComparisonReporter::printSpeedupHeader("plain read", "loader");
    reporter.printSpeedup("100,000-row CSVs, loader time over plain read", "PlainCsvRead", "LoadRunArtifactsOffTheUiThread");
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
