// The session store benchmark's one-month run: 21 sessions of 390 one-minute
// bars, 4 presets, one snapshot event per bar (its series the last 2,000
// bars, a view of the run's one storage) and per preset a metrics event per
// bar and a trade (signal, order placed, fill, position opened, position
// closed) every hour. Also the scratch folder and the store the other files
// write into.
#include "LiveSimStoreBenchmarkSupport.h"

#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "support/SyntheticMarket.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

namespace LiveSimStoreBench {

namespace fs = std::filesystem;
using namespace LiveSimKit;

namespace {

// The source is static, so every caller draws from one sequence for the life of the program. An id
// therefore depends on how many were drawn before it, and adding or moving a call changes the ids
// that follow.
Uuid nextID() {
    static SignalKit::SequentialUuidSource source(1);
    return source.next();
}

// Fills only the fields that events of each kind share; the caller adds the payload and the
// message. Callers pass ++seq, so numbering starts at 1 and has no gaps as long as each event made
// is also pushed.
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

// Appends one event when closing and four when opening. seq is taken by reference so that the
// caller's next event continues the numbering after them.
void addTrade(MonthRun& run, const SignalKit::MarketStateSnapshot& at, const Uuid& preset, std::int64_t& seq,
              bool opening) {
    // Dereferenced without a check, so the snapshot's series must hold at least one bar. monthRun
    // meets this because its slice includes the current bar.
    const double close = at.candleSeries.latest()->close;
    const std::string message = SimEvent::presetMessage(preset);
    VirtualPosition position;
    position.id = nextID();
    position.sessionID = run.session;
    position.presetID = preset;
    // The last eight digits are the strike in thousandths: a close of 512.70 is cut to 512 and
    // gives 00512000. The fixed "00" and "000" make eight digits only while the close has three
    // digits before the point.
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
        // Matches the prices above: (2.60 - 2.15) x 3 contracts x 100 shares per contract = 135.
        // Change it together with either price or the contract count.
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
    // The order carries the signal's id and the fill below carries the order's id, so the signal
    // has to be made first and the fill last.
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

} // namespace

// The lambda initialises a function-local static, so the run is built once even if threads race to
// the first call, and the returned reference stays valid until static objects are destroyed at
// exit.
const MonthRun& monthRun() {
    static const MonthRun made = [] {
        MonthRun run;
        // Has to be set before the first event is made, because event() and addTrade() copy it out
        // of the run.
        run.session = nextID();
        auto market = BenchSupport::makeSyntheticMarket(days, barsPerDay, 810, 17);
        run.candles = market.candles;
        std::vector<Uuid> presetIDs;
        for (int p = 0; p < presets; ++p) {
            presetIDs.push_back(nextID());
        }
        std::int64_t seq = 0;
        for (std::size_t i = 0; i < market.snapshots.size(); ++i) {
            // Start of a window that ends just after bar i. At i = 1999 it is still 0, and at i =
            // 2000 it becomes 1, which keeps 2,000 bars. Comparing before subtracting matters
            // because the type is unsigned and an early bar would otherwise wrap round.
            const std::size_t begin = i + 1 > window ? i + 1 - window : 0;
            const auto snapshot = market.snapshots[i].replacing(market.candles.slice(begin, i + 1));
            SimEvent snapped = event(run, SimEventKind::snapshot, snapshot, ++seq);
            snapped.snapshot = snapshot;
            run.events.push_back(std::move(snapped));
            ++run.snapshots;
            for (int p = 0; p < presets; ++p) {
                // Shifts each preset by 15 bars so that trades don't all fall on the same bar.
                // Preset 1 opens at i = 45, 105 and so on, and closes 30 bars later. At each i
                // divisible by 15 one preset opens and another closes, which adds five events;
                // over 8,190 bars that is 546 x 5 = 2,730 trade events beside 5 x 8,190 snapshots
                // and metrics.
                const std::size_t phase = (i + static_cast<std::size_t>(p) * 15) % 60;
                if (phase == 0 || phase == 30) {
                    addTrade(run, snapshot, presetIDs[static_cast<std::size_t>(p)], seq, phase == 0);
                }
                SimEvent metrics = event(run, SimEventKind::metricsUpdated, snapshot, ++seq);
                // The quotients are integer divisions made before the cast, so they rise in steps:
                // at i = 179, i / 60 is 2, i / 90 is 1 and i / 180 is 0.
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

// The random suffix keeps benchmark processes running side by side out of each other's folder.
// Creating the folder throws if it fails, so a constructed Scratch has one.
Scratch::Scratch() : folder(fs::temp_directory_path() / ("livesim-bench-" + std::to_string(std::random_device()()))) {
    fs::create_directories(folder);
}

// Passing an error code selects the overload that reports failure instead of throwing it; an
// exception leaving a destructor would end the program. A folder that can't be removed is left
// behind silently.
Scratch::~Scratch() {
    std::error_code error;
    fs::remove_all(folder, error);
}

// Adds up the folder's direct entries without descending into subfolders. The write benchmark
// releases its store before calling this, so it measures what remains on disk afterwards.
std::uintmax_t Scratch::bytes() const {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        total += entry.file_size();
    }
    return total;
}

// Callers can use the result without testing it, since failure never returns. abort() runs no
// destructors, so the caller's scratch folder stays on disk in that case.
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

// Stops at the first batch that fails, leaving earlier batches as saved. The last batch may be
// short: 120 events go out as 50, 50 and 20. An empty span saves nothing and returns true.
bool writeAll(LiveSimRecordStore& store, std::span<const SimEvent> events) {
    for (std::size_t i = 0; i < events.size(); i += batchSize) {
        if (!store.saveEvents(events.subspan(i, std::min(batchSize, events.size() - i)))) {
            return false;
        }
    }
    return true;
}

// Hands out a reference to one static value, so the writer assigns through the call and readers
// see it later. It is 0 until a write has been measured, and each measured write replaces it.
std::uintmax_t& lastStoreBytes() {
    static std::uintmax_t bytes = 0;
    return bytes;
}

} // namespace LiveSimStoreBench
