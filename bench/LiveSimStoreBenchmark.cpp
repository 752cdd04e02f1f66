// The simulation's session store under a one-month run: 21 sessions of 390
// one-minute bars, 4 presets, one snapshot event per bar (its series the last
// 2,000 bars, a view of the run's one storage) and per preset a metrics
// event per bar and a trade (signal, order placed, fill, position opened,
// position closed) every hour.
//
// Write: the run's events written into a fresh "livesim" file in batches of
// 50, as the recorder writes them. Printed beside it: the store file's size,
// and the bytes the same events' JSON takes with each snapshot's candles
// copied into its event (what every snapshot blob would hold without the
// shared candles; a lower bound of a store keeping them). The copied size is
// added up from each bar's own JSON length, and checked against real
// encodings of sampled snapshots.
//
// Read: fetchEvents of the run's first 10,000 events, beside decoding the
// same events' stored JSON without the store.
//
// Every run checks its counts (events stored, bars stored once, events read,
// the last snapshot's series), so a fast but wrong run fails.
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "LiveSimKit/store/SimCandleRecord.h"
#include "LiveSimKit/store/SimEventRecord.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "support/ComparisonReporter.h"
#include "support/SyntheticMarket.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace LiveSimKit;

constexpr int days = 21;
constexpr int barsPerDay = 390;
constexpr std::size_t window = 2'000;
constexpr int presets = 4;
constexpr std::size_t batchSize = 50;
constexpr std::size_t readCount = 10'000;

struct MonthRun {
    Uuid session;
    SignalKit::CandleSeries candles;
    std::vector<SimEvent> events;
    std::size_t snapshots = 0;
};

Uuid nextID() {
    static SignalKit::SequentialUuidSource source(1);
    return source.next();
}

SimEvent event(const MonthRun& run, SimEventKind kind, const SignalKit::MarketStateSnapshot& at, std::int64_t seq) {
    SimEvent e;
    e.id = nextID();
    e.sessionID = run.session;
    e.kind = kind;
    e.timestamp = at.timestamp;
    e.seq = seq;
    e.symbol = at.symbol;
    return e;
}

void addTrade(MonthRun& run, const SignalKit::MarketStateSnapshot& at, const Uuid& preset, std::int64_t& seq,
              bool opening) {
    const double close = at.candleSeries.latest()->close;
    const std::string message = SimEvent::presetMessage(preset);
    VirtualPosition position;
    position.id = nextID();
    position.sessionID = run.session;
    position.presetID = preset;
    position.symbol = "SPY   240119C00" + std::to_string(static_cast<int>(close)) + "000";
    position.openedAt = at.timestamp;
    position.entryPrice = 2.15;
    position.contracts = 3;
    position.lastPrice = 2.15;
    position.targets = {2.9, 3.6};
    position.optionType = OptionType::call;
    position.strike = std::floor(close);
    position.underlyingSymbol = "SPY";
    position.underlyingEntryPrice = close;
    if (!opening) {
        position.closedAt = at.timestamp;
        position.lastPrice = 2.6;
        position.realizedPnL = 135;
        SimEvent closed = event(run, SimEventKind::positionClosed, at, ++seq);
        closed.position = position;
        closed.message = message + " [target]";
        run.events.push_back(std::move(closed));
        return;
    }
    SignalKit::TradeSignal signal;
    signal.id = nextID();
    signal.symbol = "SPY";
    signal.timestamp = at.timestamp;
    signal.triggerLevel.price = close - 0.4;
    signal.targets = {SignalKit::Target{"T1", close + 0.8, 1.0}, SignalKit::Target{"T2", close + 1.6, 2.0}};
    signal.reasons = {"accepted above the opening range", "volume above average"};
    signal.confidence = 0.72;
    signal.state = SignalKit::SignalState::confirmed;
    SimEvent signalled = event(run, SimEventKind::signal, at, ++seq);
    signalled.signal = signal;
    signalled.message = message;
    run.events.push_back(std::move(signalled));

    VirtualOrder order;
    order.id = nextID();
    order.sessionID = run.session;
    order.presetID = preset;
    order.symbol = position.symbol;
    order.createdAt = at.timestamp;
    order.updatedAt = at.timestamp;
    order.contracts = 3;
    order.signalID = signal.id;
    order.optionType = OptionType::call;
    order.strike = position.strike;
    order.underlyingSymbol = "SPY";
    order.premium = 2.15;
    SimEvent placed = event(run, SimEventKind::orderPlaced, at, ++seq);
    placed.order = order;
    placed.message = message;
    run.events.push_back(placed);

    VirtualFill fill;
    fill.id = nextID();
    fill.orderID = order.id;
    fill.sessionID = run.session;
    fill.presetID = preset;
    fill.symbol = order.symbol;
    fill.timestamp = at.timestamp;
    fill.price = 2.15;
    fill.contracts = 3;
    fill.modelPrice = 2.15;
    fill.slippage = 0.0002;
    fill.underlyingPrice = close;
    SimEvent filled = event(run, SimEventKind::fill, at, ++seq);
    filled.order = order;
    filled.fill = fill;
    filled.message = message;
    run.events.push_back(std::move(filled));

    SimEvent opened = event(run, SimEventKind::positionOpened, at, ++seq);
    opened.position = position;
    opened.message = message;
    run.events.push_back(std::move(opened));
}

const MonthRun& monthRun() {
    static const MonthRun made = [] {
        MonthRun run;
        run.session = nextID();
        auto market = BenchSupport::makeSyntheticMarket(days, barsPerDay, 810, 17);
        run.candles = market.candles;
        std::vector<Uuid> presetIDs;
        for (int p = 0; p < presets; ++p) {
            presetIDs.push_back(nextID());
        }
        std::int64_t seq = 0;
        for (std::size_t i = 0; i < market.snapshots.size(); ++i) {
            const std::size_t begin = i + 1 > window ? i + 1 - window : 0;
            const auto snapshot = market.snapshots[i].replacing(market.candles.slice(begin, i + 1));
            SimEvent snapped = event(run, SimEventKind::snapshot, snapshot, ++seq);
            snapped.snapshot = snapshot;
            run.events.push_back(std::move(snapped));
            ++run.snapshots;
            for (int p = 0; p < presets; ++p) {
                const std::size_t phase = (i + static_cast<std::size_t>(p) * 15) % 60;
                if (phase == 0 || phase == 30) {
                    addTrade(run, snapshot, presetIDs[static_cast<std::size_t>(p)], seq, phase == 0);
                }
                SimEvent metrics = event(run, SimEventKind::metricsUpdated, snapshot, ++seq);
                metrics.metrics = SimMetrics{100'000 + static_cast<double>(i), 99'000, static_cast<double>(i) * 0.5,
                                             12.5, static_cast<double>(i / 60) * 1.95, 1,
                                             static_cast<std::int64_t>(i / 60), static_cast<std::int64_t>(i / 60),
                                             static_cast<std::int64_t>(i / 90), static_cast<std::int64_t>(i / 180),
                                             0.66};
                metrics.message = SimEvent::presetMessage(presetIDs[static_cast<std::size_t>(p)]);
                run.events.push_back(std::move(metrics));
            }
        }
        return run;
    }();
    return made;
}

// A folder of its own under the temporary folder, removed with its files.
struct Scratch {
    fs::path folder = fs::temp_directory_path() / ("livesim-bench-" + std::to_string(std::random_device()()));
    Scratch() { fs::create_directories(folder); }
    ~Scratch() {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    fs::path store() const { return folder / "livesim.store"; }
    // The store's files: the database and, while SQLite keeps them, its log files.
    std::uintmax_t bytes() const {
        std::uintmax_t total = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            total += entry.file_size();
        }
        return total;
    }
};

std::shared_ptr<LiveSimRecordStore> openAt(const fs::path& path) {
    LiveSimStoreOptions options;
    options.storeURL = path;
    auto store = LiveSimRecordStore::open(options);
    if (!store) {
        std::fprintf(stderr, "%s\n", store.error().description.c_str());
        std::abort();
    }
    return *store;
}

bool writeAll(LiveSimRecordStore& store, std::span<const SimEvent> events) {
    for (std::size_t i = 0; i < events.size(); i += batchSize) {
        if (!store.saveEvents(events.subspan(i, std::min(batchSize, events.size() - i)))) {
            return false;
        }
    }
    return true;
}

std::uintmax_t lastStoreBytes = 0;

void WriteMonthRun(benchmark::State& state) {
    const MonthRun& run = monthRun();
    for (auto _ : state) {
        state.PauseTiming();
        Scratch scratch;
        auto store = openAt(scratch.store());
        state.ResumeTiming();
        const bool written = writeAll(*store, run.events);
        store.reset();
        state.PauseTiming();
        lastStoreBytes = scratch.bytes();
        auto container = LiveSimRecordStore::makeContainer(LiveSimStoreOptions{false, false, scratch.store()});
        ObjectStore::Context context(*container);
        const auto events = context.count<SimEventRecord>();
        const auto bars = context.count<SimCandleRecord>();
        if (!written || !events || !bars || *events != static_cast<std::int64_t>(run.events.size()) ||
            *bars != static_cast<std::int64_t>(run.candles.size())) {
            state.SkipWithError("the store does not hold every event once and every bar once");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["events"] = static_cast<double>(run.events.size());
    state.counters["bars"] = static_cast<double>(run.candles.size());
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(run.events.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = static_cast<double>(lastStoreBytes) / 1e6;
}

// The bytes of every payload blob of the run, with each snapshot's candles
// copied in (`copied`) and without (`shared`).
struct PayloadBytes {
    double copied = 0;
    double shared = 0;
};

std::size_t textSize(const auto& value) {
    auto text = Coding::encode(value);
    if (!text) {
        std::fprintf(stderr, "an event of the run cannot be encoded: %s\n", text.error().debugDescription.c_str());
        std::abort();
    }
    return text->size();
}

PayloadBytes payloadBytes(const MonthRun& run) {
    // Each bar's JSON length, and running sums to add up any window's.
    const auto candles = run.candles.candles();
    std::vector<std::size_t> prefix(candles.size() + 1, 0);
    for (std::size_t i = 0; i < candles.size(); ++i) {
        prefix[i + 1] = prefix[i] + textSize(candles[i]);
    }
    PayloadBytes bytes;
    std::size_t checked = 0;
    for (const SimEvent& e : run.events) {
        std::size_t other = 0;
        other += e.signal ? textSize(*e.signal) : 0;
        other += e.order ? textSize(*e.order) : 0;
        other += e.fill ? textSize(*e.fill) : 0;
        other += e.position ? textSize(*e.position) : 0;
        other += e.metrics ? textSize(*e.metrics) : 0;
        other += e.message ? e.message->size() : 0;
        bytes.copied += static_cast<double>(other);
        bytes.shared += static_cast<double>(other);
        if (!e.snapshot) {
            continue;
        }
        const auto series = e.snapshot->candleSeries.candles();
        const auto first = static_cast<std::size_t>(series.data() - candles.data());
        const std::size_t stripped = textSize(e.snapshot->replacing(SignalKit::CandleSeries()));
        // "[]" becomes "[c1,...,cn]".
        const std::size_t copied = stripped + prefix[first + series.size()] - prefix[first] + series.size() - 1;
        if (e.seq % 4'001 == 1) {
            if (textSize(*e.snapshot) != copied) {
                std::fprintf(stderr, "the copied snapshot size does not add up at event %lld\n",
                             static_cast<long long>(e.seq));
                std::abort();
            }
            ++checked;
        }
        bytes.copied += static_cast<double>(copied);
        bytes.shared += static_cast<double>(stripped);
    }
    if (checked == 0) {
        std::abort();
    }
    return bytes;
}

struct ReadFixture {
    Scratch scratch;
    std::shared_ptr<LiveSimRecordStore> store;
    std::vector<std::string> storedJson;
    SignalKit::CandleSeries lastSeries;
};

const ReadFixture& readFixture() {
    static ReadFixture* made = [] {
        auto* fixture = new ReadFixture;
        const MonthRun& run = monthRun();
        const auto events = std::span(run.events).first(readCount);
        fixture->store = openAt(fixture->scratch.store());
        if (!writeAll(*fixture->store, events)) {
            std::abort();
        }
        for (const SimEvent& e : events) {
            SimEvent stored = e;
            if (stored.snapshot) {
                stored.snapshot->candleSeries = SignalKit::CandleSeries();
                fixture->lastSeries = e.snapshot->candleSeries;
            }
            fixture->storedJson.push_back(*Coding::encode(stored));
        }
        return fixture;
    }();
    return *made;
}

void FetchEvents10k(benchmark::State& state) {
    const ReadFixture& fixture = readFixture();
    const Uuid session = monthRun().session;
    for (auto _ : state) {
        auto events = fixture.store->fetchEvents(session);
        if (!events || events->size() != readCount) {
            state.SkipWithError("fetchEvents did not return the 10,000 events");
            break;
        }
        const SimEvent* lastSnapshot = nullptr;
        for (const auto& e : *events) {
            lastSnapshot = e.snapshot ? &e : lastSnapshot;
        }
        if (!lastSnapshot || !(lastSnapshot->snapshot->candleSeries == fixture.lastSeries)) {
            state.SkipWithError("the last snapshot did not get its candles back");
            break;
        }
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(readCount);
}

void DecodeEventJson10k(benchmark::State& state) {
    const ReadFixture& fixture = readFixture();
    for (auto _ : state) {
        std::vector<SimEvent> events;
        events.reserve(fixture.storedJson.size());
        for (const auto& json : fixture.storedJson) {
            auto decoded = Coding::decode<SimEvent>(json);
            if (!decoded) {
                state.SkipWithError("a stored event did not decode");
                return;
            }
            events.push_back(std::move(*decoded));
        }
        if (events.size() != readCount) {
            state.SkipWithError("not 10,000 events");
            break;
        }
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(readCount);
}

BENCHMARK(WriteMonthRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(FetchEvents10k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecodeEventJson10k)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const MonthRun& run = monthRun();
    if (const auto write = reporter.seconds("WriteMonthRun/iterations:3/real_time")) {
        const PayloadBytes bytes = payloadBytes(run);
        std::printf("\none month, 1-minute bars, %d presets: %zu events, %zu bars, %zu snapshots of up to %zu bars\n",
                    presets, run.events.size(), run.candles.size(), run.snapshots, window);
        std::printf("  write: %s (%.0f events/s)\n", BenchSupport::ComparisonReporter::durationText(*write).c_str(),
                    static_cast<double>(run.events.size()) / *write);
        std::printf("  store file, candles kept once per session:      %9.1f MB\n",
                    static_cast<double>(lastStoreBytes) / 1e6);
        std::printf("  event JSON, candles kept once per session:      %9.1f MB\n", bytes.shared / 1e6);
        std::printf("  event JSON, candles copied into every snapshot: %9.1f MB  (%.0fx the store file)\n",
                    bytes.copied / 1e6, bytes.copied / static_cast<double>(lastStoreBytes));
    }
    const auto fetch = reporter.seconds("FetchEvents10k/real_time");
    const auto decode = reporter.seconds("DecodeEventJson10k/real_time");
    if (fetch && decode) {
        std::printf("\n10,000 events: fetchEvents %s, decoding the same JSON alone %s (the store adds %.0f%%)\n",
                    BenchSupport::ComparisonReporter::durationText(*fetch).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*decode).c_str(), (*fetch / *decode - 1) * 100);
    }
    return reporter.anyFailed() ? 1 : 0;
}
