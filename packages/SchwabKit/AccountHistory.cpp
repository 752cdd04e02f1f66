#include "SchwabKit/AccountHistory.h"

#include "platform/Coding/Encoder.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonWriter.h"

#include <algorithm>

namespace SchwabKit {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

std::string HistoryWindow::text() const {
    return AccountHistory::requestTime(start) + " - " + AccountHistory::requestTime(end);
}

namespace AccountHistory {

Clock::Instant earliestBackfillDate() {
    return Clock::Instant{std::chrono::sys_days{std::chrono::year{2000} / std::chrono::January / 1}};
}

std::vector<HistoryWindow> makeBackfillWindows(Clock::Instant end, Clock::Instant start, std::int64_t days,
                                               const SignalKit::MarketTimeZone& zone) {
    std::vector<HistoryWindow> windows;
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
        cursor = windowStart - std::chrono::seconds(1);
    }
    return windows;
}

std::string requestTime(Clock::Instant instant) {
    return Coding::formatIso8601(instant, true).value_or(std::string());
}

const std::vector<Schemas::TransactionType>& allTransactionTypes() {
    using T = Schemas::TransactionType;
    static const std::vector<T> types = {T::TRADE,          T::RECEIVE_AND_DELIVER, T::DIVIDEND_OR_INTEREST,
                                         T::ACH_RECEIPT,    T::ACH_DISBURSEMENT,    T::CASH_RECEIPT,
                                         T::CASH_DISBURSEMENT, T::ELECTRONIC_FUND,  T::WIRE_OUT,
                                         T::WIRE_IN,        T::JOURNAL,             T::MEMORANDUM,
                                         T::MARGIN_CALL,    T::MONEY_MARKET,        T::SMA_ADJUSTMENT};
    return types;
}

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

std::vector<Schemas::Order> mergeOrders(std::vector<Schemas::Order> orders) {
    std::unordered_set<Schemas::Order, SchwabTraderAPI::Hash> seen;
    seen.reserve(orders.size());
    std::vector<Schemas::Order> unique;
    unique.reserve(orders.size());
    for (auto& order : orders) {
        if (seen.insert(order).second) {
            unique.push_back(std::move(order));
        }
    }
    std::stable_sort(unique.begin(), unique.end(), [](const Schemas::Order& a, const Schemas::Order& b) {
        const auto& left = a->enteredTime;
        const auto& right = b->enteredTime;
        if (!right) {
            return left.has_value();
        }
        return left && *left > *right;
    });
    return unique;
}

void TransactionCollector::take(const std::vector<Schemas::Transaction>& transactions,
                                const std::vector<Coding::Json>& rawObjects) {
    for (std::size_t i = 0; i < transactions.size(); ++i) {
        if (!seen_.insert(transactions[i]).second) {
            continue;
        }
        taken_.push_back(transactions[i]);
        if (i < rawObjects.size()) {
            raw_.push_back(rawObjects[i]);
        }
    }
}

std::vector<Schemas::Transaction> TransactionCollector::sortedTransactions() const {
    auto sorted = taken_;
    const auto dateKey = [](const Schemas::Transaction& t) -> std::optional<Clock::Instant> {
        if (t.tradeDate) {
            return t.tradeDate;
        }
        if (t.time) {
            return t.time;
        }
        return t.settlementDate;
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        const auto left = dateKey(a);
        const auto right = dateKey(b);
        if (!right) {
            return left.has_value();
        }
        return left && *left > *right;
    });
    return sorted;
}

std::string encodeTransactionsJSON(const std::vector<Schemas::Transaction>& transactions) {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::millisecondsSince1970();
    auto json = Coding::encodeJson(transactions, options);
    if (!json) {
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
