// The operations of the local account-history cache: one
// SchwabAccountHistoryCacheRecord per account hash, holding the orders and the
// transactions last fetched as JSON blobs with their fetch times.
//
// Blobs. Orders: a JSON array of trader-API orders with every date-time as a
// number of milliseconds since 1970 (another form fails the whole blob).
// Transactions: the bytes of the transaction-history fetch, unchanged (the
// broker's objects with sorted keys, or the decoded transactions re-encoded
// with millisecond dates, or "[]"); every date-time is read by the cache date
// rule (numbers: seconds, or milliseconds above 1e11; numeric text likewise;
// ISO 8601 with or without a fraction; "yyyy-MM-dd" at midnight UTC).
//
// Loading several accounts merges their lists: exact repeats once, newest
// first (orders by enteredTime; transactions by tradeDate, else time, else
// settlementDate; undated last), the latest fetch time, and fresh only when
// every requested account had a record, a readable blob and a fetch time at
// most 900 seconds from now in either direction. A record that is missing or
// does not decode counts as not cached; nothing here throws.
//
// The caller passes a context of the cache store and saves it itself. Main thread.
#pragma once

#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"

#include "platform/Clock/Instant.h"
#include "platform/Coding/DecoderOptions.h"
#include "platform/Coding/EncoderOptions.h"
#include "platform/ObjectStore/Context.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Corvak {

class AccountHistoryCacheStore {
public:
    static constexpr std::chrono::seconds freshness{900};

    struct CachedOrders {
        std::vector<SchwabTraderAPI::Components::Schemas::Order> items;
        std::optional<Clock::Instant> fetchedAt;
        bool isFresh = false;
    };
    struct CachedTransactions {
        std::vector<SchwabTraderAPI::Components::Schemas::Transaction> items;
        std::optional<Clock::Instant> fetchedAt;
        bool isFresh = false;
    };

    using Record = ObjectStore::Ref<SchwabAccountHistoryCacheRecord>;

    static std::optional<Record> fetchRecord(const std::string& accountHash, ObjectStore::Context& context);
    // The account's record, found or inserted (unsaved). A non-empty masked
    // number replaces the stored one; an empty one leaves it.
    static Record saveRecord(const std::string& accountHash, const std::string& accountNumberMasked,
                             ObjectStore::Context& context);

    static std::optional<CachedOrders> loadOrders(const std::vector<std::string>& accountHashes,
                                                  ObjectStore::Context& context, Clock::Instant now);
    static std::optional<CachedTransactions> loadTransactions(const std::vector<std::string>& accountHashes,
                                                              ObjectStore::Context& context, Clock::Instant now);

    // The orders blob of a list of orders; none when they cannot be encoded.
    static std::optional<std::string> encodeOrders(const std::vector<SchwabTraderAPI::Components::Schemas::Order>& orders);
    static std::vector<SchwabTraderAPI::Components::Schemas::Order> decodeOrders(std::string_view blob, bool& ok);
    static std::vector<SchwabTraderAPI::Components::Schemas::Transaction> decodeTransactions(std::string_view blob,
                                                                                             bool& ok);

    // How every reader of the transactions blob decodes it (the cache date rule).
    static Coding::DecoderOptions transactionDecoderOptions();
    // The cache date rule for one text; none when no form reads it.
    static std::optional<Clock::Instant> parseCachedDate(std::string_view text);
};

} // namespace Corvak
