/*
 * Builds repeatable test data and gives tests a scratch store file they can also reach with plain
 * SQL. Ids, times and prices are computed from small numbers, so two tests or two calls that pass
 * the same numbers get equal values. The snapshot and fill events start from an annotation and
 * override what differs, so they share its id, time and sequence rules. Stores and SQL connections
 * meet only through the file's path: a store writes rows, and a separate short-lived connection
 * counts, reads or damages them.
 */
#include "StoreFixtures.h"

#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>

namespace LiveSimStoreFixtures {

using namespace LiveSimKit;

// Starts a new source on each call, so an id depends on n alone and not on how many were made
// before.
Uuid uuid(std::uint64_t n) { return SignalKit::SequentialUuidSource(n).next(); }

Clock::Instant minute(std::int64_t minutes) {
    return Clock::fromEpochMilliseconds(1'718'199'000'000) + std::chrono::minutes(minutes);
}

// A bar depends only on its index and the base price, so overlapping calls give identical candles:
// bars(50, 200) equals bars 200 to 249 of bars(500). The candle pool tests rely on this to build
// equal bars in separate storage.
std::vector<SignalKit::Candle> bars(std::int64_t count, std::int64_t first, double base) {
    std::vector<SignalKit::Candle> result;
    for (std::int64_t i = first; i < first + count; ++i) {
        // A slow wave plus a small drift. Bar 0 opens at 100 and closes at 100.4; the margins
        // below put its high at 100.53 and its low at 99.89, so high and low always enclose both
        // prices.
        const double open = base + std::sin(static_cast<double>(i) / 7.0) * 2 + static_cast<double>(i) * 0.01;
        const double close = open + std::cos(static_cast<double>(i) / 3.0) * 0.4;
        result.push_back({minute(i), open, std::max(open, close) + 0.13, std::min(open, close) - 0.11, close,
                          1000.0 + static_cast<double>(i % 17) * 25});
    }
    return result;
}

SimEvent annotation(const Uuid& session, std::int64_t seq) {
    SimEvent event;
    // Made from seq alone, so events of two sessions with the same seq share an id. The offset
    // keeps them apart from the small numbers used for sessions, presets and orders.
    event.id = uuid(10'000 + static_cast<std::uint64_t>(seq));
    event.sessionID = session;
    event.kind = SimEventKind::annotation;
    event.timestamp = minute(seq);
    event.seq = seq;
    event.symbol = "SPY";
    event.message = "note " + std::to_string(seq);
    return event;
}

SimEvent snapshotEvent(const Uuid& session, std::int64_t seq, SignalKit::CandleSeries series,
                       const std::string& symbol) {
    SimEvent event = annotation(session, seq);
    event.kind = SimEventKind::snapshot;
    event.symbol = symbol;
    event.message.reset();
    SignalKit::MarketStateSnapshot snapshot;
    snapshot.symbol = symbol;
    // Must be read before the series is moved away on the next line. An empty series has no latest
    // bar, so the event's own minute stands in.
    snapshot.timestamp = series.empty() ? minute(seq) : series.latest()->timestamp;
    snapshot.candleSeries = std::move(series);
    snapshot.vwap = 100.25;
    snapshot.atr14 = 0.8;
    snapshot.ema20 = 100.1;
    event.snapshot = std::move(snapshot);
    return event;
}

// The parts refer to each other as in a real trade: the fill names the order's id, and order, fill
// and position carry the same session and preset 77, which the message is also made from.
SimEvent fullEvent(const Uuid& session, std::int64_t seq) {
    SimEvent event = annotation(session, seq);
    event.kind = SimEventKind::fill;
    event.message = SimEvent::presetMessage(uuid(77));

    SignalKit::TradeSignal signal;
    signal.id = uuid(900);
    signal.symbol = "SPY";
    signal.timestamp = minute(seq);
    signal.targets = {SignalKit::Target{"T1", 101.5, 1.0}};
    signal.reasons = {"breakout held"};
    signal.confidence = 0.7;
    signal.state = SignalKit::SignalState::confirmed;
    event.signal = signal;

    VirtualOrder order;
    order.id = uuid(901);
    order.sessionID = session;
    order.presetID = uuid(77);
    order.symbol = "SPY   240614C00540000";
    order.contracts = 2;
    order.optionType = OptionType::call;
    order.strike = 540;
    // Two days after minute(0), which is 14 June 2024 and agrees with the 240614 in the option
    // symbol; the strike of 540 agrees with its last eight digits, which count thousandths.
    order.expiration = minute(60 * 24 * 2);
    order.underlyingSymbol = "SPY";
    order.premium = 1.85;
    event.order = order;

    VirtualFill fill;
    fill.id = uuid(902);
    fill.orderID = order.id;
    fill.sessionID = session;
    fill.presetID = order.presetID;
    fill.symbol = order.symbol;
    fill.timestamp = minute(seq);
    fill.price = 1.86;
    fill.contracts = 2;
    fill.modelPrice = 1.85;
    fill.slippage = 0.01;
    event.fill = fill;

    VirtualPosition position;
    position.id = uuid(903);
    position.sessionID = session;
    position.presetID = order.presetID;
    position.symbol = order.symbol;
    position.openedAt = minute(seq);
    position.entryPrice = 1.86;
    position.contracts = 2;
    position.lastPrice = 1.86;
    position.targets = {2.5, 3.1};
    position.optionType = OptionType::call;
    event.position = position;

    event.metrics = SimMetrics{100'000, 99'627, 0, 0, 1.3, 1, 0, 0, 0, 0, 0};
    return event;
}

LiveSimSession fullSession(const Uuid& id) {
    LiveSimSession session;
    session.id = id;
    session.createdAt = minute(-600);
    session.startedAt = minute(-599);
    session.endedAt = minute(390);
    session.mode = LiveSimMode::historical;
    session.status = LiveSimStatus::finished;
    session.symbols = {"SPY", "QQQ"};
    session.timeframe = SignalKit::Timeframe::m15;
    session.presetIDs = {uuid(77), uuid(78)};
    SignalKit::StrategyConfig tuned;
    tuned.risk.target2RR = 3.5;
    // Keyed by the preset's id as text. Only the first of the two presets has an override, so the
    // session holds one of each kind.
    session.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{uuid(77).toString(), tuned}};
    session.execution.commissionPerContract = 0.5;
    session.risk.minContracts = 2;
    session.replayRequest =
        MarketReplayRequest::historical({"SPY", "QQQ"}, SignalKit::Timeframe::m15, minute(0), minute(390), true, false, 0);
    session.configHash = "3f1a";
    // The data window reaches past both ends of the replayed range of 0 to 390, so mixing up the
    // two would show in a comparison.
    session.dataWindowStart = minute(-30);
    session.dataWindowEnd = minute(400);
    session.maxTrades = 5;
    return session;
}

std::string text(const SimEvent& event) {
    auto encoded = Coding::encode(event);
    // An encoding error becomes the text itself, so a failed comparison prints the reason.
    return encoded ? *encoded : "<not encodable: " + encoded.error().debugDescription + ">";
}

std::string text(const LiveSimSession& session) {
    auto encoded = Coding::encode(session);
    return encoded ? *encoded : "<not encodable: " + encoded.error().debugDescription + ">";
}

std::vector<std::int64_t> seqs(const std::vector<SimEvent>& events) {
    std::vector<std::int64_t> result;
    for (const auto& event : events) {
        result.push_back(event.seq);
    }
    return result;
}

StoreFile::StoreFile(std::string name) : name_(std::move(name)) { EXPECT_TRUE(folder_.isValid()); }

std::filesystem::path StoreFile::path() const {
    return std::filesystem::path(folder_.filePath(QString::fromStdString(name_)).toStdString());
}

LiveSimStoreOptions StoreFile::options() const {
    LiveSimStoreOptions options;
    options.storeURL = path();
    return options;
}

// Each call opens another store on the same file. A failure is recorded with the store's
// description and the caller gets null.
std::shared_ptr<LiveSimRecordStore> StoreFile::open() const {
    auto store = LiveSimRecordStore::open(options());
    EXPECT_TRUE(store.has_value()) << (store ? "" : store.error().description);
    return store ? *store : nullptr;
}

namespace {

// Closes the database when it goes out of scope. A statement prepared on it must be finalized
// before that, or sqlite3_close refuses to close.
struct Connection {
    explicit Connection(const std::filesystem::path& path) {
        EXPECT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
        // Waits up to two seconds for a lock held by a store that is still open, instead of
        // failing at once as busy.
        sqlite3_busy_timeout(db, 2000);
    }
    ~Connection() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

} // namespace

void StoreFile::execute(const std::string& sql) const {
    Connection connection(path());
    char* error = nullptr;
    const int result = sqlite3_exec(connection.db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(result, SQLITE_OK) << sql << ": " << (error ? error : "");
    // SQLite allocates the message, so SQLite must free it; without an error the pointer is null
    // and this does nothing.
    sqlite3_free(error);
}

std::optional<std::string> StoreFile::scalar(const std::string& sql) const {
    Connection connection(path());
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection.db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    std::optional<std::string> value;
    // No row and an SQL NULL both leave the value empty, so a caller cannot tell them apart.
    if (statement && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        // SQLite returns a null pointer for a blob of length zero, which becomes an empty string
        // below. A number such as COUNT(*) is converted to its text, which count() parses.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        value = std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    // The bytes belong to the statement, so they were copied into `value` before this point.
    sqlite3_finalize(statement);
    return value;
}

std::int64_t StoreFile::count(const std::string& table) const {
    const auto value = scalar("SELECT COUNT(*) FROM \"" + table + "\"");
    // -1 means the query gave no value, for instance because the table does not exist, while an
    // empty table gives 0.
    return value ? std::stoll(*value) : -1;
}

} // namespace LiveSimStoreFixtures
