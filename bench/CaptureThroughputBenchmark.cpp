// The quote capture's sample while the screen runs: from the streamer's
// latest values (200 captured contracts, the streamer's cap, beside 200 ticks
// other screens subscribed, and the underlying) the capture builds one quote
// per captured contract and one underlying quote, and stores them through the
// capture stores. Beside it, a plain prepared INSERT of the same rows in one
// transaction on the same schema. Each iteration is one sample, 5 s after the
// previous one, into a database of its own for each run. The figures printed
// are quotes stored per second, the time one sample takes against the 5 s
// sampling interval, and the ratio to the plain insert; each run checks its
// table's row count.
#include "OptionsDataBenchSupport.h"

#include "Corvak/OptionsPicker/CaptureSamples.h"

#include "options-data/OptionSymbolParser.h"
#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace OptionsDataKit;
using OptionsExpressionKit::LevelOneEquityTick;
using OptionsExpressionKit::LevelOneOptionTick;
using OptionsExpressionKit::StreamerSnapshot;

namespace {

constexpr std::int64_t capturedCount = 200;
constexpr std::int64_t iterations = 400;
constexpr std::int64_t sampleIntervalMs = 5000;
constexpr std::int64_t firstSampleMs = 1'735'741'200'000; // 2025-01-01 14:20 UTC

OptionsDataBench::ScratchFolder& scratch() {
    static OptionsDataBench::ScratchFolder folder;
    return folder;
}

std::shared_ptr<SQLiteDatabase> freshDatabase(const std::string& name) {
    auto database = OptionsDataMigrations::openCaptureDatabase(scratch().path() / name);
    return database ? *database : nullptr;
}

std::int64_t optionRows(SQLiteDatabase& database) {
    return database
        .withConnection([](sqlite3* db) { return SQLiteDatabase::queryInt(db, "SELECT COUNT(*) FROM option_quotes;"); })
        .value_or(-1);
}

// "SPY   250103C00568000": the root padded to six, YYMMDD, side, strike × 1000.
std::string optionSymbol(const char* root, int day, bool put, int strike) {
    char text[32];
    std::snprintf(text, sizeof text, "%-6s2501%02d%c%08d", root, day, put ? 'P' : 'C', strike * 1000);
    return text;
}

LevelOneOptionTick optionTick(const std::string& symbol, int index) {
    LevelOneOptionTick tick;
    tick.symbol = symbol;
    tick.bid = 1.0 + index * 0.01;
    tick.ask = tick.bid.value() + 0.04;
    tick.last = tick.bid.value() + 0.02;
    tick.volume = 100 + index;
    tick.openInterest = 2000 + index;
    tick.impliedVol = 0.18;
    tick.delta = 0.5;
    tick.gamma = 0.02;
    tick.theta = -0.3;
    tick.vega = 0.1;
    return tick;
}

// The streamer's values while the screen runs, and the captured set.
struct CaptureFixture {
    StreamerSnapshot snapshot;
    std::unordered_set<OptionContractKey> captured;

    CaptureFixture() {
        snapshot.underlying = LevelOneEquityTick{"SPY", 579.9, 580.1, 580.0, 12'000'000, {}, {}};
        int index = 0;
        for (int day = 3; day <= 7; ++day) {
            for (const bool put : {false, true}) {
                for (int strike = 560; strike < 580; ++strike, ++index) {
                    const auto symbol = optionSymbol("SPY", day, put, strike);
                    snapshot.options.emplace(symbol, optionTick(symbol, index));
                    captured.insert(*OptionSymbolParser::parse(symbol));
                }
            }
        }
        // Contracts another screen streams: present in the snapshot, never stored.
        for (int strike = 380; strike < 580; ++strike) {
            const auto symbol = optionSymbol("QQQ", 3, false, strike);
            snapshot.options.emplace(symbol, optionTick(symbol, strike));
        }
    }
};

const CaptureFixture& fixture() {
    static const CaptureFixture made;
    return made;
}

// Every contract of the fixture streams.
bool everyStreams(const std::string&) {
    return true;
}

void CaptureSampleThroughStores(benchmark::State& state) {
    auto database = freshDatabase("capture.sqlite");
    if (!database) {
        state.SkipWithError("could not open the database");
        return;
    }
    OptionsQuoteStore options(database);
    UnderlyingQuoteStore underlying(database);
    const auto& input = fixture();
    std::int64_t now = firstSampleMs;
    for (auto _ : state) {
        const auto quotes = Corvak::captureOptionSamples(input.snapshot, input.captured, now, everyStreams);
        const auto spot = Corvak::captureUnderlyingSample(input.snapshot.underlying, now);
        if (!options.upsert(quotes) || !spot || !underlying.upsert(*spot)) {
            state.SkipWithError("the sample was not stored");
            return;
        }
        now += sampleIntervalMs;
    }
    state.SetItemsProcessed(state.iterations() * capturedCount);
    if (optionRows(*database) != state.iterations() * capturedCount) {
        state.SkipWithError("the table does not hold every quote sampled");
    }
}

void PlainPreparedInsert(benchmark::State& state) {
    auto database = freshDatabase("plain.sqlite");
    if (!database) {
        state.SkipWithError("could not open the database");
        return;
    }
    const auto& input = fixture();
    std::int64_t now = firstSampleMs;
    for (auto _ : state) {
        // The same rows the capture stores, built outside the timing.
        state.PauseTiming();
        const auto quotes = Corvak::captureOptionSamples(input.snapshot, input.captured, now, everyStreams);
        const auto spot = Corvak::captureUnderlyingSample(input.snapshot.underlying, now);
        state.ResumeTiming();
        const auto written = database->withConnection([&](sqlite3* db) {
            SQLiteDatabase::exec(db, "BEGIN IMMEDIATE;");
            SQLiteStatement insert(db, OptionsDataBench::optionQuoteInsertSQL, "plain insert statement is nil");
            for (const auto& quote : quotes) {
                OptionsDataBench::bindOptionQuote(insert, quote);
                insert.run();
                insert.reset();
            }
            SQLiteStatement underlyingInsert(
                db, "INSERT INTO underlying_quotes (symbol, ts, last, bid, ask, volume) VALUES (?, ?, ?, ?, ?, ?);",
                "plain underlying statement is nil");
            underlyingInsert.bindText(1, spot->symbol);
            underlyingInsert.bindInt64(2, spot->ts);
            underlyingInsert.bindDouble(3, spot->last);
            underlyingInsert.bindDouble(4, spot->bid);
            underlyingInsert.bindDouble(5, spot->ask);
            underlyingInsert.bindDouble(6, spot->volume);
            underlyingInsert.run();
            SQLiteDatabase::exec(db, "COMMIT;");
            return true;
        });
        if (!written) {
            state.SkipWithError("the plain insert failed");
            return;
        }
        now += sampleIntervalMs;
    }
    state.SetItemsProcessed(state.iterations() * capturedCount);
    if (optionRows(*database) != state.iterations() * capturedCount) {
        state.SkipWithError("the table does not hold every quote inserted");
    }
}

BENCHMARK(PlainPreparedInsert)->Iterations(iterations)->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureSampleThroughStores)->Iterations(iterations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OptionsDataBench::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* capture = reporter.find("CaptureSampleThroughStores");
    const auto* plain = reporter.find("PlainPreparedInsert");
    if (capture && plain) {
        const double captureRate = capturedCount / capture->secondsPerIteration;
        const double plainRate = capturedCount / plain->secondsPerIteration;
        std::printf("\nCapture sample of %lld contracts: %.0f quotes stored/s; plain prepared insert of the same rows: "
                    "%.0f quotes/s (capture at %.1f%% of it)\n",
                    static_cast<long long>(capturedCount), captureRate, plainRate, 100.0 * captureRate / plainRate);
        std::printf("One sample takes %.3f ms of its %lld ms sampling interval (%.4f%%)\n",
                    capture->secondsPerIteration * 1000.0, static_cast<long long>(sampleIntervalMs),
                    100.0 * capture->secondsPerIteration * 1000.0 / sampleIntervalMs);
    }
    benchmark::Shutdown();
    return 0;
}
