// The capture store's reads on a database of 5,000,000 option quotes (25
// trading days of one symbol, five daily expiries, 25 strikes a side, a sample
// every 30 seconds), each call timed first without the lookup indexes and then
// with them, in the same run on the same file: latest quote, a one-hour range
// of one contract, the expirations quoted on a day, the nearest quote within
// tolerances and the strike interpolation. Target: each under 1 ms with the
// indexes. Every call must find what it looks for, or the run fails.
#include "OptionsDataBenchSupport.h"

#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsQuoteStore.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

using namespace OptionsDataKit;
using OptionsDataBench::QuoteStream;

namespace {

// 25 days x 800 samples x 250 contracts = 5,000,000. Generate and measure both compare against
// expectedRows, so the two constants change together.
constexpr std::int64_t days = 25;
constexpr std::int64_t expectedRows = 5'000'000;

struct Fixture {
    OptionsDataBench::ScratchFolder folder;
    std::shared_ptr<SQLiteDatabase> database;
    // Built on database and declared after it, so it is destroyed first; the folder goes last.
    std::unique_ptr<OptionsQuoteStore> store;
    std::int64_t rows = 0;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// A query point: a sample time (plus a few seconds), one quoted contract.
struct Point {
    Clock::Instant time;
    OptionContractKey key;
    double strike = 0;
};

// The seed is fixed, the generator's output is set by the C++ standard and each draw is its own
// statement, so every run gets the same 4096 points and both sides of the comparison ask the same
// questions.
std::vector<Point> queryPoints() {
    std::mt19937_64 random(42);
    std::vector<Point> points;
    for (int i = 0; i < 4096; ++i) {
        const std::int64_t day = static_cast<std::int64_t>(random() % days);
        // Stops at sample 699 of 0 to 799, so the one-hour range always has rows left in its day:
        // 120 samples for a start up to 679, still 100 (700 to 799) for 699.
        const std::int64_t sample = day * QuoteStream::samplesPerDay + static_cast<std::int64_t>(random() % 700);
        const std::int64_t offset = static_cast<std::int64_t>(random() % QuoteStream::expiriesPerSample);
        // Leaves out the highest strike: the draw ends at 591, so 592 is still quoted above it and
        // interpolation has a neighbour on both sides.
        const std::int64_t strike = static_cast<std::int64_t>(random() % (QuoteStream::strikesPerSide - 1));
        const bool put = random() % 2 == 1;
        // The seed only varies the prices, which are not used here; just the time and the key are
        // kept.
        const auto quote = QuoteStream::make(0, sample, offset, strike, put);
        // Seven seconds past the sample, so no query time equals a stored one: the last sample is
        // 7 s back and the next, within the day, 23 s ahead.
        points.push_back(Point{Clock::fromEpochMilliseconds(quote.ts + 7'000), quote.key,
                               static_cast<double>(quote.key.strikeX1000) / 1000.0});
    }
    return points;
}

// Runs `call` over the query points; it returns whether it found what it
// looked for, and every call must.
void measure(benchmark::State& state, const std::function<bool(OptionsQuoteStore&, const Point&)>& call) {
    auto& shared = fixture();
    if (!shared.store || shared.rows != expectedRows) {
        state.SkipWithError("the database was not generated");
        return;
    }
    static const auto points = queryPoints();
    // Each run starts again at the first point, so a run of five calls uses points 0 to 4; longer
    // runs wrap after 4096.
    std::size_t next = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        found += call(*shared.store, points[next++ % points.size()]) ? 1 : 0;
    }
    // Checked once after the timed loop. A run marked as an error is skipped by the reporter, so
    // its row is missing from the closing comparison.
    if (found != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a lookup found nothing");
    }
}

bool latestQuote(OptionsQuoteStore& store, const Point& point) {
    const auto quote = store.latestQuote(point.key, Clock::toEpochMilliseconds(point.time));
    return quote && *quote;
}

bool rangeRead(OptionsQuoteStore& store, const Point& point) {
    const auto start = Clock::toEpochMilliseconds(point.time);
    const auto quotes = store.quotes(point.key, start, start + 3'600'000);
    return quotes && !quotes->empty();
}

bool availableExpirations(OptionsQuoteStore& store, const Point& point) {
    const auto expiries = store.availableExpirations("SPY", point.key.right, point.time);
    // Each day quotes exactly five expiries, in calls and puts alike: 2025-01-01 has 20250101 to
    // 20250105. Any other count fails.
    return expiries && expiries->size() == QuoteStream::expiriesPerSample;
}

bool nearestLookup(OptionsQuoteStore& store, const Point& point) {
    // For strike 568 this asks for 568.3: 568 is 0.3 away and 569 is 0.7, both within the
    // tolerance of 1.0, so there is a real choice to make.
    const auto result = store.lookup("SPY", point.time, point.key.right, std::nullopt, 60'000, point.strike + 0.3, 1.0);
    return result && *result;
}

bool interpolation(OptionsQuoteStore& store, const Point& point) {
    // Halfway between two quoted strikes, such as 568.5 between 568 and 569. An answer found by
    // any other method counts as a miss.
    const auto result = store.lookupWithInterpolation("SPY", point.time, point.key.right, std::nullopt, 60'000,
                                                      point.strike + 0.5);
    return result && *result && (*result)->method == OptionQuoteLookupMethod::interpolated;
}

void Generate(benchmark::State& state) {
    auto& shared = fixture();
    for (auto _ : state) {
        shared.rows = OptionsDataBench::generateCaptureDatabase(shared.folder.path() / "marketdata.sqlite", days);
    }
    auto opened = SQLiteDatabase::open(shared.folder.path() / "marketdata.sqlite");
    if (shared.rows != expectedRows || !opened) {
        state.SkipWithError("generating the database failed");
        return;
    }
    shared.database = *opened;
    shared.store = std::make_unique<OptionsQuoteStore>(shared.database);
    state.SetItemsProcessed(shared.rows);
}

void CreateLookupIndexes(benchmark::State& state) {
    auto& shared = fixture();
    for (auto _ : state) {
        if (!shared.database || !OptionsDataMigrations::migrate(*shared.database)) {
            state.SkipWithError("creating the lookup indexes failed");
            return;
        }
    }
}

void WithoutIndexes_LatestQuote(benchmark::State& state) { measure(state, latestQuote); }
void WithoutIndexes_RangeRead(benchmark::State& state) { measure(state, rangeRead); }
void WithoutIndexes_AvailableExpirations(benchmark::State& state) { measure(state, availableExpirations); }
void WithoutIndexes_NearestLookup(benchmark::State& state) { measure(state, nearestLookup); }
void WithoutIndexes_Interpolation(benchmark::State& state) { measure(state, interpolation); }
void WithIndexes_LatestQuote(benchmark::State& state) { measure(state, latestQuote); }
void WithIndexes_RangeRead(benchmark::State& state) { measure(state, rangeRead); }
void WithIndexes_AvailableExpirations(benchmark::State& state) { measure(state, availableExpirations); }
void WithIndexes_NearestLookup(benchmark::State& state) { measure(state, nearestLookup); }
void WithIndexes_Interpolation(benchmark::State& state) { measure(state, interpolation); }

// Registered in the order they must run: generate, read without the lookup
// indexes, build them, read with them.
BENCHMARK(Generate)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WithoutIndexes_LatestQuote)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithoutIndexes_RangeRead)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
// A fixed count of five bounds the time spent here however slow a call is, where MinTime lets the
// library raise the count until 0.2 s is filled.
BENCHMARK(WithoutIndexes_AvailableExpirations)->Iterations(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithoutIndexes_NearestLookup)->Iterations(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithoutIndexes_Interpolation)->Iterations(5)->Unit(benchmark::kMicrosecond);
// measure cannot tell whether the indexes exist; only this place between the two groups makes
// their names true. One iteration, so the time is that of the first migration of the file.
BENCHMARK(CreateLookupIndexes)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WithIndexes_LatestQuote)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithIndexes_RangeRead)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithIndexes_AvailableExpirations)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithIndexes_NearestLookup)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithIndexes_Interpolation)->MinTime(0.2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OptionsDataBench::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nOn %lld option quotes (microseconds per call; target with indexes < 1000):\n",
                static_cast<long long>(fixture().rows));
    for (const char* name : {"LatestQuote", "RangeRead", "AvailableExpirations", "NearestLookup", "Interpolation"}) {
        // Looked up by prefix, as the library adds the iteration or minimum-time setting to the
        // name. A row needs both figures, so filtering out either side drops it.
        const auto* with = reporter.find(std::string("WithIndexes_") + name);
        const auto* without = reporter.find(std::string("WithoutIndexes_") + name);
        if (with && without) {
            // Figures are kept in seconds whatever unit a benchmark displays, so 0.0005 prints as
            // 500.0, within the target.
            std::printf("  %-22s with %10.1f   without %12.1f\n", name, with->secondsPerIteration * 1e6,
                        without->secondsPerIteration * 1e6);
        }
    }
    benchmark::Shutdown();
    return 0;
}
