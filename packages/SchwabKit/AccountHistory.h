// The pure parts of walking an account's order and transaction history back
// in time. The broker answers one range at a time, refuses ranges longer than
// a year and caps each answer at a row limit, so the walk:
//
// - makes windows of 364 calendar days in the device's zone, newest first,
//   from now back to 2000-01-01 UTC (the oldest clamped at that date), each
//   ending one second before the next newer one starts;
// - splits a window whose answer reaches the row limit into halves that both
//   hold the midpoint, the later half first, as long as the window lasts more
//   than 60 seconds;
// - stops at the third empty window in a row after the first window with
//   rows (empty windows before any rows do not count);
// - drops repeats (whole-value equality), keeps the first occurrence, and
//   sorts newest first: orders by enteredTime, transactions by tradeDate, else
//   time, else settlementDate; a value without a date sorts last.
//
// Request instants are written "yyyy-MM-ddTHH:mm:ss.SSSZ" in UTC.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"
#include "signals/time/MarketTimeZone.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/SchemaValue.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace SchwabKit {

struct HistoryWindow {
    Clock::Instant start{};
    Clock::Instant end{};

    Clock::Duration duration() const { return end - start; }
    Clock::Instant midpoint() const { return start + (end - start) / 2; }
    // Longer than 60 seconds.
    bool canSplit() const { return duration() > std::chrono::seconds(60); }
    // "<start> - <end>", each as a request instant.
    std::string text() const;

    bool operator==(const HistoryWindow&) const = default;
};

namespace AccountHistory {

inline constexpr std::int64_t backfillWindowDays = 364;
inline constexpr std::int64_t backfillEmptyWindowStop = 3;
inline constexpr std::int64_t rowLimit = 3000;

// 2000-01-01 00:00:00 UTC.
Clock::Instant earliestBackfillDate();

std::vector<HistoryWindow> makeBackfillWindows(Clock::Instant end, Clock::Instant start, std::int64_t days,
                                               const SignalKit::MarketTimeZone& zone);

std::string requestTime(Clock::Instant instant);

// The fifteen transaction types in declaration order.
const std::vector<SchwabTraderAPI::Components::Schemas::TransactionType>& allTransactionTypes();

// The stop rule over the windows of one walk.
class BackfillWalk {
public:
    // Records one window; false when the walk should stop after it.
    bool record(bool windowHadRows);

private:
    bool hadRows_ = false;
    std::int64_t emptyStreak_ = 0;
};

// Repeats removed (first kept), then a stable sort newest first.
std::vector<SchwabTraderAPI::Components::Schemas::Order>
mergeOrders(std::vector<SchwabTraderAPI::Components::Schemas::Order> orders);

// Repeats removed (first kept), then a stable sort newest first by trade date,
// else time, else settlement date (undated ones last), as the transactions
// tab lists them.
std::vector<SchwabTraderAPI::Components::Schemas::Transaction>
mergeTransactions(std::vector<SchwabTraderAPI::Components::Schemas::Transaction> transactions);

// The transactions of one call, kept with the broker's JSON objects.
class TransactionCollector {
public:
    // Takes element i of `transactions` with element i of `rawObjects` (when
    // there is one), skipping transactions already taken.
    void take(const std::vector<SchwabTraderAPI::Components::Schemas::Transaction>& transactions,
              const std::vector<Coding::Json>& rawObjects);

    // The taken transactions sorted newest first; the raw objects stay in the
    // order they were taken.
    std::vector<SchwabTraderAPI::Components::Schemas::Transaction> sortedTransactions() const;
    const std::vector<Coding::Json>& rawObjects() const { return raw_; }
    std::size_t count() const { return taken_.size(); }

private:
    std::unordered_set<SchwabTraderAPI::Components::Schemas::Transaction, SchwabTraderAPI::Hash> seen_;
    std::vector<SchwabTraderAPI::Components::Schemas::Transaction> taken_;
    std::vector<Coding::Json> raw_;
};

// The transactions as JSON with dates as milliseconds since 1970; "[]" when
// they cannot be encoded.
std::string encodeTransactionsJSON(const std::vector<SchwabTraderAPI::Components::Schemas::Transaction>& transactions);

// The raw objects as one JSON array, keys sorted, compact; an error for a
// value that cannot be written.
tl::expected<std::string, std::string> serializeRawObjects(const std::vector<Coding::Json>& rawObjects);

} // namespace AccountHistory

} // namespace SchwabKit
