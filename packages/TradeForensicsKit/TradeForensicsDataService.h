// Turns the saved account history into the trade-forensics dashboard:
//
// Projection. Every cache record's transactions blob is decoded (cache date
// rule); a record without a blob adds nothing, one whose blob does not decode
// is skipped and named in the result. Every decoded transaction counts as
// read, those of type "TRADE" (any status) as trades. A trade whose status is
// blank or "VALID" and that has an event date (trade date, else time, else
// settlement date) gives one row per allocated option leg
// (TradeForensicsFinancials) whose instrument parses as an option contract.
// Rows sort by event date, then activity, order and row id in code-point order.
//
// Pairing. Rows with a position identifier pair within that position of their
// account; the others within their contract's terms (account, underlying,
// put/call, strike "%.3f", expiration "yyyy-MM-dd"). Within a key, rows walk in
// order with a running signed position: each return to flat closes an episode
// as "paired"; a row that crosses flat is split, its cash shared by quantity,
// and its rest opens the next episode. What stays open is "open only" (only
// declared openings), "close only" (only declared closings) or "needs review".
// Buckets sort by last event date, newest first, then symbol, then id.
//
// Review. A bucket needs a look when it is not paired, was paired by contract
// terms, or holds a row of unknown effect.
//
// Pure functions; safe to call from several threads at once.
#pragma once

#include "TradeForensicsKit/SchwabCachedTransaction.h"
#include "TradeForensicsKit/TradeForensicsFinancials.h"
#include "TradeForensicsKit/TradeForensicsModels.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TradeForensicsKit {

// One account's record of the local history cache, as read from the store.
struct CachedHistoryRecord {
    std::string accountHash;
    std::string accountNumberMasked;
    // The transactions blob; none until the account's history was saved once.
    std::optional<std::string_view> transactionsData;
};

// The parts of a synced account summary the coverage reads.
struct SyncedAccountInfo {
    std::string accountNumberMasked;
    std::string accountType;
};

class TradeForensicsDataService {
public:
    static constexpr double tolerance = TradeForensicsFinancials::tolerance;

    struct Projection {
        std::vector<TradeForensicsOptionTradeRow> rows;
        int totalProjectedRows = 0;
        int tradeRows = 0;
        std::vector<TradeForensicsSkippedRecord> skippedRecords;
    };

    struct BucketKey {
        std::string rawValue;
        TradeForensicsPairingMode mode = TradeForensicsPairingMode::positionIdentifier;
        auto operator<=>(const BucketKey&) const = default;
    };

    // Decodes one blob with the cache date rule; none when it does not decode.
    static std::optional<std::vector<SchwabCachedTransaction>> decodeTransactions(std::string_view blob);

    // The option legs of a trade whose status is blank or "VALID", with their
    // net cash, that have an instrument and a quantity, and the closing option
    // legs of a receive-and-deliver (an option removed at its expiration,
    // exercise or assignment); none for anything else. Both the dashboard and
    // the export read trades through this.
    static std::vector<TradeForensicsFinancials::AllocatedOptionItem>
    validTradeLegs(const SchwabCachedTransaction& transaction);

    static Projection projectOptionTradeRows(std::span<const CachedHistoryRecord> records);
    static std::vector<TradeForensicsOptionTradeRow> projectTransaction(const SchwabCachedTransaction& transaction,
                                                                        const std::string& accountHash,
                                                                        const std::string& accountNumberMasked);
    // Trade date, else time, else settlement date.
    static std::optional<Clock::Instant> eventDate(const SchwabCachedTransaction& transaction);
    static std::string rowIdentifier(std::string_view accountHash, std::optional<std::int64_t> activityId,
                                     int transferIndex, Clock::Instant eventDate);
    static bool rowPrecedes(const TradeForensicsOptionTradeRow& a, const TradeForensicsOptionTradeRow& b);

    static BucketKey bucketKey(const TradeForensicsOptionTradeRow& row);
    static std::vector<TradeForensicsPositionBucket> buildPositionBuckets(std::span<const TradeForensicsOptionTradeRow> rows);
    static void sortBucketsByRecency(std::vector<TradeForensicsPositionBucket>& buckets);
    static bool needsReview(const TradeForensicsPositionBucket& bucket);

    static TradeForensicsDatasetSummary buildDatasetSummary(int totalProjectedRows, int tradeRows,
                                                            std::span<const TradeForensicsOptionTradeRow> rows,
                                                            std::span<const TradeForensicsPositionBucket> buckets,
                                                            std::span<const SyncedAccountInfo> syncedAccounts);

    // The first `recentLimit` buckets and the first `reviewLimit` that need review.
    static void fillBucketLists(TradeForensicsDashboardData& dashboard,
                                std::span<const TradeForensicsPositionBucket> buckets, std::size_t recentLimit,
                                std::size_t reviewLimit);

    // The whole dashboard: projection, pairing, summary, the first
    // `recentLimit` buckets and the first `reviewLimit` that need review.
    static TradeForensicsDashboardData buildDashboard(std::span<const CachedHistoryRecord> records,
                                                      std::span<const SyncedAccountInfo> syncedAccounts,
                                                      std::size_t recentLimit, std::size_t reviewLimit);
};

} // namespace TradeForensicsKit
