// Handling the streamer's level-one frames: each frame of a 200-option
// subscription (one data block with 200 items, every requested field filled)
// decoded into an envelope and turned into 200 option ticks, against plain
// nlohmann parsing of the same frames. A second pair does the same for a
// frame of one equity item plus a heartbeat, the other frame the client sees
// all day.
//
// Every run checks the number of ticks it made (or items nlohmann saw), so a
// fast but wrong run fails. At the end the program prints messages per
// second of both, from the same run.
#include "support/ComparisonReporter.h"

#include "SchwabKit/LevelOneFields.h"
#include "SchwabKit/StreamerMessages.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Sets the items in every option frame, the tick count each iteration must reach, and the factor
// from messages to ticks per second. The error text and the printed labels spell out 200 by hand,
// so they must change along with it.
constexpr std::size_t optionCount = 200;
constexpr std::size_t frameCount = 64;

// Pairs a call and a put on each strike: even i gives C, odd i gives P, and i / 2 moves the strike
// up one step every two items. For i = 5 the letter is P and the strike 480 + 2 = 482, giving "SPY
// 240617P00482000". That is 21 characters, well within the buffer.
std::string optionSymbol(std::size_t i) {
    char text[32];
    std::snprintf(text, sizeof text, "SPY   240617%c%05zu000", i % 2 ? 'P' : 'C', 480 + i / 2);
    return text;
}

// Frames that differ in their prices, as consecutive updates do.
const std::vector<std::string>& optionFrames() {
    // A static built by a lambda runs once, however often the benchmarks are called. Each caller
    // fetches it before its timed loop, so building the JSON is never measured. The fixed seed
    // gives both option benchmarks the same text from one run to the next.
    static const std::vector<std::string> frames = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> price(0.05, 25.0);
        std::vector<std::string> out;
        for (std::size_t f = 0; f < frameCount; ++f) {
            nlohmann::json content = nlohmann::json::array();
            for (std::size_t i = 0; i < optionCount; ++i) {
                const double bid = price(random);
                // Only the bid is random, and the values under "3", "4" and "37" follow from it: a
                // bid of 10 gives 10.05, 10.02 and 10.025. The value under "20" uses the same
                // integer division as optionSymbol, so it agrees with the strike inside the key.
                content.push_back({{"key", optionSymbol(i)}, {"delayed", false}, {"0", optionSymbol(i)},
                                   {"2", bid}, {"3", bid + 0.05}, {"4", bid + 0.02}, {"8", 1000 + i},
                                   {"9", 25000 + i}, {"10", 18.5}, {"20", 480.0 + i / 2}, {"27", 3},
                                   {"28", 0.45}, {"29", 0.02}, {"30", -0.31}, {"37", bid + 0.025}, {"35", 512.34}});
            }
            // nlohmann reads a braced list of string-keyed pairs as an object, so the explicit
            // array call keeps the single block inside an array. Both the block loop and the
            // json["data"][0] lookup of the benchmarks depend on that shape.
            nlohmann::json frame = {{"data", nlohmann::json::array({{{"service", "LEVELONE_OPTIONS"},
                                                                      {"timestamp", 1718900000000 + f},
                                                                      {"command", "SUBS"},
                                                                      {"content", content}}})}};
            out.push_back(frame.dump());
        }
        return out;
    }();
    return frames;
}

const std::vector<std::string>& equityFrames() {
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> out;
        for (std::size_t f = 0; f < frameCount; ++f) {
            // Rises by a cent per frame, from 512.00 to 512.63 at the 64th, so consecutive frames
            // differ in their text.
            const double last = 512.0 + 0.01 * static_cast<double>(f);
            // The heartbeat and the quote travel in one message, so a single decode has to yield
            // both. The heartbeat is written as a string of digits, while the block's timestamp
            // stays a number.
            nlohmann::json frame = {
                {"notify", nlohmann::json::array({{{"heartbeat", std::to_string(1718900000000 + f)}}})},
                {"data", nlohmann::json::array({{{"service", "LEVELONE_EQUITIES"},
                                                 {"timestamp", 1718900000000 + f},
                                                 {"content", nlohmann::json::array({{{"key", "SPY"}, {"1", last - 0.01},
                                                                                     {"2", last + 0.01}, {"3", last},
                                                                                     {"8", 51234567}, {"34", 1718900000000},
                                                                                     {"35", 1718900000000}}})}}})}};
            out.push_back(frame.dump());
        }
        return out;
    }();
    return frames;
}

// Call this after the timed loop, when the iteration count is final. One iteration handles one
// frame, so iterations over time is messages per second. With 200 items per frame, 1,000
// messages/s shows as 200,000 ticks/s.
void setRates(benchmark::State& state, std::size_t itemsPerFrame) {
    state.counters["messages/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * itemsPerFrame), benchmark::Counter::kIsRate);
}

void OptionFrameToTicks(benchmark::State& state) {
    const auto& frames = optionFrames();
    std::size_t index = 0;
    for (auto _ : state) {
        // Cycles through the frames: after the last one, index 64 wraps to frame 0. Decoding stays
        // inside the timed loop because it is part of the cost being compared.
        const auto envelope = SchwabKit::StreamerEnvelope::decode(frames[index++ % frames.size()]);
        std::size_t ticks = 0;
        if (envelope && envelope->data) {
            for (const auto& block : *envelope->data) {
                for (const auto& item : block.content) {
                    auto tick = SchwabKit::LevelOne::optionTick(item);
                    // The conditional applies to the whole test, so this adds 1 only when the item
                    // gave a tick and its bid tests true. An item that decodes without a bid
                    // leaves the count short and fails the check below.
                    ticks += tick && tick->bid ? 1 : 0;
                    benchmark::DoNotOptimize(tick);
                }
            }
        }
        if (ticks != optionCount) {
            // SkipWithError marks the run as failed but does not leave a range-based loop, hence
            // the break.
            state.SkipWithError("the frame did not give 200 option ticks");
            break;
        }
    }
    setRates(state, optionCount);
}

// The baseline stops at the parsed document: it reads the item count but converts no field to a
// tick. The ratio printed at the end therefore sets full decoding against parsing alone.
void OptionFrameNlohmannParse(benchmark::State& state) {
    const auto& frames = optionFrames();
    std::size_t index = 0;
    for (auto _ : state) {
        auto json = nlohmann::json::parse(frames[index++ % frames.size()]);
        if (json["data"][0]["content"].size() != optionCount) {
            state.SkipWithError("nlohmann saw the wrong number of items");
            break;
        }
        benchmark::DoNotOptimize(json);
    }
    setRates(state, optionCount);
}

void EquityFrameToTick(benchmark::State& state) {
    const auto& frames = equityFrames();
    std::size_t index = 0;
    for (auto _ : state) {
        const auto envelope = SchwabKit::StreamerEnvelope::decode(frames[index++ % frames.size()]);
        // The short-circuit keeps notify from being read after a failed decode. Taking front() and
        // its heartbeat directly rests on equityFrames, which puts exactly one heartbeat entry in
        // each frame; the same holds for the single block and item read below.
        const bool heartbeat = envelope && envelope->notify &&
                               SchwabKit::parseHeartbeat(*envelope->notify->front().heartbeat).has_value();
        auto tick = envelope && envelope->data ? SchwabKit::LevelOne::equityTick(envelope->data->front().content.front())
                                               : std::nullopt;
        if (!heartbeat || !tick || !tick->last) {
            state.SkipWithError("the frame did not give a heartbeat and a tick");
            break;
        }
        benchmark::DoNotOptimize(tick);
    }
    setRates(state, 1);
}

void EquityFrameNlohmannParse(benchmark::State& state) {
    const auto& frames = equityFrames();
    std::size_t index = 0;
    for (auto _ : state) {
        auto json = nlohmann::json::parse(frames[index++ % frames.size()]);
        // The whole frame is parsed, heartbeat included, but only the item count is checked.
        if (json["data"][0]["content"].size() != 1) {
            state.SkipWithError("nlohmann saw the wrong number of items");
            break;
        }
        benchmark::DoNotOptimize(json);
    }
    setRates(state, 1);
}

} // namespace

// The function names registered here are the keys main uses to look up times, so renaming a
// benchmark means changing the strings in main too.
BENCHMARK(OptionFrameToTicks)->Unit(benchmark::kMicrosecond);
BENCHMARK(OptionFrameNlohmannParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(EquityFrameToTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(EquityFrameNlohmannParse)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Turns seconds per iteration into messages per second, since one iteration is one frame: 50
    // microseconds gives 20,000/s. A benchmark without a recorded time prints as 0 instead of
    // dividing by nothing.
    const auto rate = [&](const char* name) {
        const auto seconds = reporter.seconds(name);
        return seconds ? 1.0 / *seconds : 0.0;
    };
    std::printf("\n%-52s %16s %16s\n", "frame (200-option subscription)", "decode to ticks", "nlohmann parse");
    std::printf("%-52s %13.0f/s %13.0f/s\n", "options frame, 200 items: messages", rate("OptionFrameToTicks"),
                rate("OptionFrameNlohmannParse"));
    std::printf("%-52s %13.0f/s %13.0f/s\n", "equity frame with heartbeat: messages", rate("EquityFrameToTick"),
                rate("EquityFrameNlohmannParse"));
    reporter.printSpeedupHeader("ticks", "nlohmann");
    reporter.printSpeedup("options frame: decode to ticks vs parse", "OptionFrameToTicks", "OptionFrameNlohmannParse");
    reporter.printSpeedup("equity frame: decode to tick vs parse", "EquityFrameToTick", "EquityFrameNlohmannParse");
    return reporter.anyFailed() ? 1 : 0;
}
