/*
 * Works out the time ranges for reading an account's history backwards, decides when to stop, and
 * puts the collected rows in order. It sends no requests itself: windows come from
 * makeBackfillWindows, and BackfillWalk::record has to be told about them in the order they were
 * read. Rows can be tidied in one batch by the merge functions or call by call through
 * TransactionCollector, and both ways sort transactions with sortNewestFirst. BackfillWalk and
 * TransactionCollector keep state between calls, so each new walk or collection needs a new
 * object.
 */
#include "SchwabKit/AccountHistory.h"

#include "platform/Coding/Encoder.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonWriter.h"

#include <algorithm>
#include <numeric>

namespace SchwabKit {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

std::string HistoryWindow::text() const {
    return AccountHistory::requestTime(start) + " - " + AccountHistory::requestTime(end);
}

namespace AccountHistory {

Clock::Instant earliestBackfillDate() {
    return Clock::Instant{std::chrono::sys_days{std::chrono::year{2000} / std::chrono::January / 1}};
}

// With 20 days, an end of 31 January 12:00:00 and a start of 1 January 00:00:00, the first window
// runs from 11 January 12:00:00 to the end. The second ends at 11:59:59 that day and is clamped to
// the start.
std::vector<HistoryWindow> makeBackfillWindows(Clock::Instant end, Clock::Instant start, std::int64_t days,
                                               const SignalKit::MarketTimeZone& zone) {
    std::vector<HistoryWindow> windows;
    // A step of zero or fewer days could not move the cursor back by whole windows. An end equal
    // to the start is allowed and gives one window of zero length.
    if (end < start || days <= 0) {
        return windows;
    }
    auto cursor = end;
    while (cursor >= start) {
        // Calendar days in the zone: the same wall-clock time `days` days earlier.
        const auto local = zone.toLocal(cursor) - std::chrono::days(days);
        const auto candidate = zone.toInstant(local);
        const auto windowStart = std::max(candidate, start);
        windows.push_back({windowStart, cursor});
        if (windowStart <= start) {
            break;
        }
        // The one-second gap keeps a row on the boundary out of two windows. If this puts the
        // cursor before the start, the loop ends.
        cursor = windowStart - std::chrono::seconds(1);
    }
    return windows;
}

std::string requestTime(Clock::Instant instant) {
    // An instant that cannot be formatted becomes an empty string, so callers get no separate
    // error.
    return Coding::formatIso8601(instant, true).value_or(std::string());
}

const std::vector<Schemas::TransactionType>& allTransactionTypes() {
    using T = Schemas::TransactionType;
    // Built once on first use, so the returned reference stays valid for later callers.
    static const std::vector<T> types = {T::TRADE,          T::RECEIVE_AND_DELIVER, T::DIVIDEND_OR_INTEREST,
                                         T::ACH_RECEIPT,    T::ACH_DISBURSEMENT,    T::CASH_RECEIPT,
                                         T::CASH_DISBURSEMENT, T::ELECTRONIC_FUND,  T::WIRE_OUT,
                                         T::WIRE_IN,        T::JOURNAL,             T::MEMORANDUM,
                                         T::MARGIN_CALL,    T::MONEY_MARKET,        T::SMA_ADJUSTMENT};
    return types;
}

// For the windows empty, rows, empty, empty, empty the answers are true four times and then false.
// A window with rows in between sets the streak back to zero.
bool BackfillWalk::record(bool windowHadRows) {
    if (windowHadRows) {
        hadRows_ = true;
        emptyStreak_ = 0;
        return true;
    }
    if (hadRows_) {
        ++emptyStreak_;
        return emptyStreak_ < backfillEmptyWindowStop;
    }
    return true;
}

namespace {

// Removes the later repeats of equal items, keeping the first of each where it
// stood. The items are compared in place and moved, never copied: a cached
// history holds tens of thousands of them, each with nested lists.
template <typename T>
void dropRepeats(std::vector<T>& items) {
    const auto hash = [&items](std::size_t i) { return SchwabTraderAPI::Hash{}(items[i]); };
    const auto same = [&items](std::size_t a, std::size_t b) { return items[a] == items[b]; };
    // The set stores positions, but hashes and compares the items at those positions. No item may
    // therefore move until every position has been inserted, which is why marking and moving are
    // separate loops.
    std::unordered_set<std::size_t, decltype(hash), decltype(same)> seen(items.size(), hash, same);
    std::vector<bool> keep(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        keep[i] = seen.insert(i).second;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (keep[i]) {
            // For A, B, A, C only C moves, from position 3 to 2; the check avoids moving an item
            // onto itself. The leftover tail is then erased.
            if (kept != i) {
                items[kept] = std::move(items[i]);
            }
            ++kept;
        }
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

// Newest first by trade date, else time, else settlement date; undated last;
// equal dates keep their order. The positions are sorted by their dates and
// each record is then moved once: sorting the large records themselves would
// move every one of them many times.
void sortNewestFirst(std::vector<Schemas::Transaction>& transactions) {
    std::vector<std::optional<Clock::Instant>> dates;
    dates.reserve(transactions.size());
    for (const auto& t : transactions) {
        dates.push_back(t.tradeDate ? t.tradeDate : t.time ? t.time : t.settlementDate);
    }
    std::vector<std::size_t> order(transactions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Two undated rows compare as equal, since neither comes before the other. This keeps the
    // ordering consistent, as the sort requires, and the stable sort then leaves them as they
    // stood.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& left = dates[a];
        const auto& right = dates[b];
        if (!right) {
            return left.has_value();
        }
        return left && *left > *right;
    });
    std::vector<Schemas::Transaction> sorted;
    sorted.reserve(transactions.size());
    for (const auto i : order) {
        // Each position occurs once in the order, so no record is read again after it has been
        // moved out.
        sorted.push_back(std::move(transactions[i]));
    }
    transactions = std::move(sorted);
}

} // namespace

std::vector<Schemas::Order> mergeOrders(std::vector<Schemas::Order> orders) {
    dropRepeats(orders);
    std::stable_sort(orders.begin(), orders.end(), [](const Schemas::Order& a, const Schemas::Order& b) {
        const auto& left = a->enteredTime;
        const auto& right = b->enteredTime;
        if (!right) {
            return left.has_value();
        }
        return left && *left > *right;
    });
    return orders;
}

std::vector<Schemas::Transaction> mergeTransactions(std::vector<Schemas::Transaction> transactions) {
    dropRepeats(transactions);
    sortNewestFirst(transactions);
    return transactions;
}

void TransactionCollector::take(const std::vector<Schemas::Transaction>& transactions,
                                const std::vector<Coding::Json>& rawObjects) {
    for (std::size_t i = 0; i < transactions.size(); ++i) {
        // A repeat is skipped together with its raw object, including repeats from earlier calls,
        // because the set lives as long as the collector.
        if (!seen_.insert(transactions[i]).second) {
            continue;
        }
        taken_.push_back(transactions[i]);
        // When there are fewer raw objects than transactions, the raw list grows more slowly than
        // the taken one, so equal positions need not belong together.
        if (i < rawObjects.size()) {
            raw_.push_back(rawObjects[i]);
        }
    }
}

std::vector<Schemas::Transaction> TransactionCollector::sortedTransactions() const {
    // Sorts a copy, so the taken order is kept and more calls can follow.
    auto sorted = taken_;
    sortNewestFirst(sorted);
    return sorted;
}

std::string encodeTransactionsJSON(const std::vector<Schemas::Transaction>& transactions) {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::millisecondsSince1970();
    auto json = Coding::encodeJson(transactions, options);
    if (!json) {
        // A failed encoding gives the same text as an empty list, so the result alone does not
        // tell them apart.
        return "[]";
    }
    auto text = Coding::writeJson(*json);
    return text ? *text : std::string("[]");
}

tl::expected<std::string, std::string> serializeRawObjects(const std::vector<Coding::Json>& rawObjects) {
    Coding::Json array = Coding::Json::array();
    for (const auto& object : rawObjects) {
        array.push_back(object);
    }
    Coding::WriteOptions options;
    // Sorted keys make the text independent of the order in which the keys arrived; slashes stay
    // as "/" rather than "\/".
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.escapeSlashes = false;
    auto text = Coding::writeJson(array, options);
    if (!text) {
        return tl::unexpected(text.error().debugDescription);
    }
    return *text;
}

} // namespace AccountHistory

} // namespace SchwabKit
