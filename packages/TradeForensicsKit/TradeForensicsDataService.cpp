/*
 * Turns cached account-history blobs into option trade rows, groups those rows into position
 * episodes and sums both up for a dashboard. Data runs one way: a blob is decoded, its
 * transactions are filtered to valid option legs, each leg whose contract parses becomes a row,
 * and rows sharing a key are walked in order to form buckets. The row order is what pairing relies
 * on, since a running signed position decides where an episode begins and ends. Nothing is kept
 * between calls except one constant date pattern; everything else passes through arguments and
 * return values.
 */
#include "TradeForensicsKit/TradeForensicsDataService.h"

#include "TradeForensicsKit/ForensicsText.h"
#include "TradeForensicsKit/OptionContract.h"
#include "TradeForensicsKit/TradeForensicsFinancials.h"

#include "platform/Coding/DatePattern.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

namespace TradeForensicsKit {

namespace {

// A missing number becomes an empty string, not "0". bucketKey relies on this: an empty position
// identifier is what sends a row to the contract key.
std::string decimalText(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

// Any code other than the two tested here ends as unknown, which later keeps an open episode
// unresolved and sends its bucket to review.
TradeForensicsPositionEffect effectOf(const std::optional<std::string>& positionEffect) {
    const auto effect = Text::code(positionEffect);
    if (effect == "OPENING") {
        return TradeForensicsPositionEffect::opening;
    }
    if (effect == "CLOSING") {
        return TradeForensicsPositionEffect::closing;
    }
    return TradeForensicsPositionEffect::unknown;
}

const Coding::DatePattern& contractKeyDate() {
    // Built once, on first use, and shared by later calls; initialisation of a local static is
    // thread-safe. The result of make is dereferenced unchecked, so the literal must stay a
    // pattern that make accepts.
    static const Coding::DatePattern pattern = *Coding::DatePattern::make("yyyy-MM-dd");
    return pattern;
}

// The bucket under construction, with the declared-effect counts that decide
// the status of an episode left open.
struct EpisodeBuilder {
    TradeForensicsPositionBucket bucket;
    // These three count what the broker declared for each row. The bucket's own openingRows and
    // closingRows count what the running position made of it, and the two can disagree: a lone
    // declared closing starts from flat, so it counts as an opening row there.
    int sourceOpeningRows = 0;
    int sourceClosingRows = 0;
    int sourceUnknownRows = 0;
    // Set by pairRows when the position returns to flat; it outranks the declared counts in
    // makeBucket.
    bool closedOut = false;

    // The share is the part of the row's quantity that falls in this episode, from 0 to 1, and
    // scales only the cash. A row split over two episodes counts as a full row in each, so the row
    // counts of buckets can add up to more than the number of rows.
    void add(const TradeForensicsOptionTradeRow& row, double share) {
        bucket.rowCount += 1;
        bucket.firstEventDate = std::min(bucket.firstEventDate, row.eventDate);
        bucket.lastEventDate = std::max(bucket.lastEventDate, row.eventDate);
        bucket.netAmount += share * row.netCashFlow;
        switch (row.effect) {
        case TradeForensicsPositionEffect::opening: sourceOpeningRows += 1; break;
        case TradeForensicsPositionEffect::closing: sourceClosingRows += 1; break;
        case TradeForensicsPositionEffect::unknown:
            sourceUnknownRows += 1;
            bucket.unknownEffectRows += 1;
            break;
        }
    }

    TradeForensicsPositionBucket makeBucket() const {
        auto made = bucket;
        // The order matters: an episode that reached flat is paired whatever effects its rows
        // declared. Only one left open is judged by them, and a single unknown row or a mix of
        // openings and closings makes it unresolved.
        if (closedOut) {
            made.status = TradeForensicsPositionBucketStatus::paired;
        } else if (sourceClosingRows == 0 && sourceOpeningRows >= 1 && sourceUnknownRows == 0) {
            made.status = TradeForensicsPositionBucketStatus::openingOnly;
        } else if (sourceClosingRows >= 1 && sourceOpeningRows == 0 && sourceUnknownRows == 0) {
            made.status = TradeForensicsPositionBucketStatus::closingOnly;
        } else {
            made.status = TradeForensicsPositionBucketStatus::unresolved;
        }
        return made;
    }
};

// Seeds the identity and both dates from the episode's first row but does not count that row; the
// caller must still add it. The dates have to be set here because add only widens them with min
// and max.
EpisodeBuilder openEpisode(const TradeForensicsDataService::BucketKey& key, int number,
                           const TradeForensicsOptionTradeRow& row) {
    EpisodeBuilder builder;
    auto& bucket = builder.bucket;
    // Episodes are numbered from 1 within their key, so the first one of position 77 in account H
    // is "position:H:77:episode:1".
    bucket.id = key.rawValue + ":episode:" + std::to_string(number);
    bucket.accountLabel = row.accountLabel;
    bucket.symbol = row.symbol;
    bucket.description = row.description.empty() ? row.symbol : row.description;
    bucket.positionIdentifier = row.positionIdentifier;
    bucket.pairingMode = key.mode;
    bucket.firstEventDate = row.eventDate;
    bucket.lastEventDate = row.eventDate;
    return builder;
}

// Walks one key's rows (in row order) and appends its episodes to `out`.
void pairRows(const TradeForensicsDataService::BucketKey& key, std::span<const TradeForensicsOptionTradeRow* const> rows,
              std::vector<TradeForensicsPositionBucket>& out) {
    constexpr double tolerance = TradeForensicsDataService::tolerance;
    // Empty means flat. An episode exists only between the row that leaves flat and the one that
    // returns to it, and position is meaningful only during that time.
    std::optional<EpisodeBuilder> open;
    double position = 0;
    int episode = 0;
    for (const auto* row : rows) {
        const double size = std::fabs(row->signedQuantity);
        // Written as a negated comparison so that a NaN quantity is skipped along with a near-zero
        // one. It also keeps the later divisions by size away from zero.
        if (!(size > tolerance)) {
            continue;
        }
        double remaining = row->signedQuantity;
        // Each pass uses up the whole remainder or closes the open episode, so a row takes at most
        // two passes. With +2 held, a row of -3 and cash 300 closes 2 contracts with share 2/3
        // (cash 200), then opens a second episode at -1 with share 1/3 (cash 100).
        while (true) {
            if (!open) {
                episode += 1;
                open = openEpisode(key, episode, *row);
                position = 0;
            }
            const double openSize = std::fabs(position);
            const double part = std::fabs(remaining);
            // A positive product means both have the same sign, so the row adds to a long or to a
            // short position alike. The size test covers an episode just opened, whose position is
            // still 0.
            if (!(openSize > tolerance) || remaining * position > 0) {
                // Opens the position from flat, or grows it in its direction.
                open->add(*row, part / size);
                open->bucket.openingRows += 1;
                open->bucket.openingContracts += part;
                position = openSize > tolerance ? position + remaining : remaining;
                break;
            }
            // Only as much as is open can be closed here; any excess stays in remaining for the
            // next pass.
            const double closing = std::min(part, openSize);
            open->add(*row, closing / size);
            open->bucket.closingRows += 1;
            open->bucket.closingContracts += closing;
            // A close moves against the position: selling reduces a long, buying reduces a short.
            // Taking the same signed amount off remaining brings that towards zero too.
            const double signedClose = position > 0 ? -closing : closing;
            position += signedClose;
            // Compared with the tolerance instead of 0 because fractional quantities can leave a
            // rounding residue. Resetting position drops that residue, so it cannot leak into the
            // next episode.
            if (!(std::fabs(position) > tolerance)) {
                open->closedOut = true;
                out.push_back(open->makeBucket());
                open.reset();
                position = 0;
            }
            remaining -= signedClose;
            if (!(std::fabs(remaining) > tolerance)) {
                break;
            }
        }
    }
    // At most one episode is left open at the end of the key, and makeBucket chooses its status
    // from the declared effects.
    if (open) {
        out.push_back(open->makeBucket());
    }
}

} // namespace

std::optional<std::vector<SchwabCachedTransaction>> TradeForensicsDataService::decodeTransactions(std::string_view blob) {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::lenientCache();
    auto decoded = Coding::decode<std::vector<SchwabCachedTransaction>>(blob, options);
    if (!decoded) {
        return std::nullopt;
    }
    return std::move(*decoded);
}

TradeForensicsDataService::Projection
TradeForensicsDataService::projectOptionTradeRows(std::span<const CachedHistoryRecord> records) {
    Projection projection;
    for (const auto& record : records) {
        // No blob means no saved history, which is not a failure; only a blob that fails to decode
        // is reported as skipped.
        if (!record.transactionsData) {
            continue;
        }
        auto transactions = decodeTransactions(*record.transactionsData);
        if (!transactions) {
            projection.skippedRecords.push_back(
                {record.accountHash, record.accountNumberMasked.empty() ? std::string("Unknown") : record.accountNumberMasked});
            continue;
        }
        // Counts decoded transactions of every type, before any filter, so it is normally not the
        // size of projection.rows. One transaction can give no row or several.
        projection.totalProjectedRows += static_cast<int>(transactions->size());
        for (const auto& transaction : *transactions) {
            if (Text::code(transaction.type) == "TRADE") {
                projection.tradeRows += 1;
            }
            auto rows = projectTransaction(transaction, record.accountHash, record.accountNumberMasked);
            std::move(rows.begin(), rows.end(), std::back_inserter(projection.rows));
        }
    }
    // Sorted once over all records, so rows of different accounts are interleaved by date. Rows
    // that tie in every compared field keep the order of their records.
    std::stable_sort(projection.rows.begin(), projection.rows.end(), rowPrecedes);
    return projection;
}

std::optional<Clock::Instant> TradeForensicsDataService::eventDate(const SchwabCachedTransaction& transaction) {
    if (transaction.tradeDate) {
        return transaction.tradeDate;
    }
    if (transaction.time) {
        return transaction.time;
    }
    return transaction.settlementDate;
}

std::vector<TradeForensicsFinancials::AllocatedOptionItem>
TradeForensicsDataService::validTradeLegs(const SchwabCachedTransaction& transaction) {
    std::vector<TradeForensicsFinancials::AllocatedOptionItem> legs;
    // An option the broker removes at its expiration (or on exercise or
    // assignment) is closed by a receive-and-deliver, not by a trade: its
    // closing legs end the position as a sale would, with no cash.
    const auto type = Text::code(transaction.type);
    const bool removal = type == "RECEIVE_AND_DELIVER";
    if (type != "TRADE" && !removal) {
        return legs;
    }
    const auto status = Text::code(transaction.status);
    // A blank status is accepted like "VALID"; any other value drops the whole transaction, not
    // just one leg.
    if (!status.empty() && status != "VALID") {
        return legs;
    }
    // Cash is allocated over the transaction before the leg filters below, so dropping a leg does
    // not move its cash to the legs that stay.
    auto allocated = TradeForensicsFinancials::allocateOptionCashFlows(transaction);
    if (!allocated) {
        return legs;
    }
    for (auto& leg : *allocated) {
        const auto& item = *leg.item;
        // A removal only ever ends a position, so legs with an opening or unknown effect are left
        // out.
        if (removal && effectOf(item.positionEffect) != TradeForensicsPositionEffect::closing) {
            continue;
        }
        // This check is a promise to callers: projectTransaction dereferences the instrument and
        // the amount of each returned leg without testing them again. A NaN amount fails the
        // comparison and is dropped.
        if (item.instrument && item.amount && std::fabs(*item.amount) > tolerance) {
            legs.push_back(leg);
        }
    }
    return legs;
}

std::vector<TradeForensicsOptionTradeRow>
TradeForensicsDataService::projectTransaction(const SchwabCachedTransaction& transaction, const std::string& accountHash,
                                              const std::string& accountNumberMasked) {
    std::vector<TradeForensicsOptionTradeRow> rows;
    // An undated transaction gives no rows at all, since the date is needed for the row order, the
    // row id and the episode bounds.
    const auto date = eventDate(transaction);
    if (!date) {
        return rows;
    }
    for (const auto& leg : validTradeLegs(transaction)) {
        const auto& item = *leg.item;
        // Legs whose instrument does not parse as an option are dropped here, after allocation, so
        // their cash appears in no row.
        auto contract = OptionContracts::parseOptionContract(*item.instrument);
        if (!contract) {
            continue;
        }
        TradeForensicsOptionTradeRow row;
        row.id = rowIdentifier(accountHash, transaction.activityId, leg.transferIndex, *date);
        row.accountHash = accountHash;
        row.accountLabel = accountNumberMasked.empty() ? std::string("Unknown") : accountNumberMasked;
        row.symbol = contract->symbol;
        row.description = contract->description;
        // Falls back to the full symbol, so contracts without a known underlying group by symbol
        // in bucketKey instead of falling together under one blank name.
        row.underlying = contract->underlying.value_or(contract->symbol);
        row.putCall = contract->putCall.value_or(std::string());
        row.strike = contract->strike;
        row.expiration = contract->expiration;
        row.activityIdentifier = decimalText(transaction.activityId);
        row.orderIdentifier = decimalText(transaction.orderId);
        row.positionIdentifier = decimalText(transaction.positionId);
        row.effect = effectOf(item.positionEffect);
        // The sign is kept as given and sets the direction in pairRows; the declared effect does
        // not.
        row.signedQuantity = *item.amount;
        row.price = item.price;
        row.netCashFlow = leg.netCashFlow;
        row.eventDate = *date;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Joins account, activity, leg index and whole seconds with colons: account H, activity 12, leg 1
// at 1.9 seconds after the epoch gives "H:12:1:1". The leg index keeps apart the legs of one
// transaction, which share the other parts.
std::string TradeForensicsDataService::rowIdentifier(std::string_view accountHash, std::optional<std::int64_t> activityId,
                                                     int transferIndex, Clock::Instant eventDate) {
    // Integer division truncates toward zero, also before 1970.
    const auto seconds = Clock::toEpochMicroseconds(eventDate) / 1'000'000;
    std::string id(accountHash);
    id += ':';
    id += activityId ? std::to_string(*activityId) : std::string("unknown");
    id += ':';
    id += std::to_string(transferIndex);
    id += ':';
    id += std::to_string(seconds);
    return id;
}

// A strict ordering used both for the projected rows and for the walk within a key, so changing it
// can change which rows pair. Identifiers compare as text, not as numbers: "10" comes before "9",
// and a missing one, being empty, comes first.
bool TradeForensicsDataService::rowPrecedes(const TradeForensicsOptionTradeRow& a, const TradeForensicsOptionTradeRow& b) {
    if (a.eventDate != b.eventDate) {
        return a.eventDate < b.eventDate;
    }
    // Byte order of UTF-8 is code-point order.
    if (a.activityIdentifier != b.activityIdentifier) {
        return a.activityIdentifier < b.activityIdentifier;
    }
    if (a.orderIdentifier != b.orderIdentifier) {
        return a.orderIdentifier < b.orderIdentifier;
    }
    return a.id < b.id;
}

// The prefix keeps the two kinds of key apart, and the account hash keeps accounts apart even
// where their masked numbers match. A contract key looks like
// "contract:H:SPY:CALL:500.000:2024-05-17". Missing terms get a fixed placeholder, so rows lacking
// the same term and agreeing on the rest share a key.
TradeForensicsDataService::BucketKey TradeForensicsDataService::bucketKey(const TradeForensicsOptionTradeRow& row) {
    if (!row.positionIdentifier.empty()) {
        return {"position:" + row.accountHash + ":" + row.positionIdentifier, TradeForensicsPairingMode::positionIdentifier};
    }
    std::string strike = "unknown";
    if (row.strike) {
        // Bucket ids land in the export bundle: a point whatever the locale.
        strike = Coding::fixedText(*row.strike, 3);
    }
    const std::string expiration = row.expiration ? contractKeyDate().format(*row.expiration) : std::string("unknown");
    return {"contract:" + row.accountHash + ":" + (row.underlying.empty() ? row.symbol : row.underlying) + ":" +
                (row.putCall.empty() ? std::string("UNKNOWN") : row.putCall) + ":" + strike + ":" + expiration,
            TradeForensicsPairingMode::contractFallback};
}

std::vector<TradeForensicsPositionBucket>
TradeForensicsDataService::buildPositionBuckets(std::span<const TradeForensicsOptionTradeRow> rows) {
    // The groups hold pointers into the caller's rows, which must stay in place during this call;
    // the buckets copy what they need. An ordered map makes the sequence of keys the same on every
    // run.
    std::map<BucketKey, std::vector<const TradeForensicsOptionTradeRow*>> groups;
    for (const auto& row : rows) {
        groups[bucketKey(row)].push_back(&row);
    }
    std::vector<TradeForensicsPositionBucket> buckets;
    for (auto& [key, group] : groups) {
        // Sorted again per key because callers may pass rows in any order, and the walk gives
        // wrong episodes on unsorted ones.
        std::stable_sort(group.begin(), group.end(), [](const auto* a, const auto* b) { return rowPrecedes(*a, *b); });
        pairRows(key, group, buckets);
    }
    sortBucketsByRecency(buckets);
    return buckets;
}

void TradeForensicsDataService::sortBucketsByRecency(std::vector<TradeForensicsPositionBucket>& buckets) {
    std::stable_sort(buckets.begin(), buckets.end(), [](const auto& a, const auto& b) {
        if (a.lastEventDate != b.lastEventDate) {
            return a.lastEventDate > b.lastEventDate;
        }
        if (a.symbol != b.symbol) {
            return a.symbol < b.symbol;
        }
        // Last tie-break, compared as text, so episode 10 of a key comes before episode 2 when
        // date and symbol are equal.
        return a.id < b.id;
    });
}

// A bucket paired by contract terms is flagged even when it reached flat, because rows from
// separate positions in the same contract share that key and may have been matched with each
// other.
bool TradeForensicsDataService::needsReview(const TradeForensicsPositionBucket& bucket) {
    return bucket.status != TradeForensicsPositionBucketStatus::paired ||
           bucket.pairingMode == TradeForensicsPairingMode::contractFallback || bucket.unknownEffectRows > 0;
}

TradeForensicsDatasetSummary TradeForensicsDataService::buildDatasetSummary(
    int totalProjectedRows, int tradeRows, std::span<const TradeForensicsOptionTradeRow> rows,
    std::span<const TradeForensicsPositionBucket> buckets, std::span<const SyncedAccountInfo> syncedAccounts) {
    TradeForensicsDatasetSummary summary;
    summary.totalProjectedRows = totalProjectedRows;
    summary.tradeRows = tradeRows;
    summary.optionTradeRows = static_cast<int>(rows.size());

    struct Coverage {
        int rows = 0;
        int paired = 0;
        int missingPosition = 0;
    };
    // Coverage is gathered by account label, not by hash, so accounts showing the same masked
    // number are counted together.
    std::map<std::string, Coverage> byLabel;
    // Holds views of the rows' own strings, which is fine only while the rows outlive this
    // function's use of the set.
    std::set<std::string_view> symbols;
    for (const auto& row : rows) {
        auto& coverage = byLabel[row.accountLabel];
        coverage.rows += 1;
        if (row.positionIdentifier.empty()) {
            summary.rowsMissingPositionIdentifier += 1;
            coverage.missingPosition += 1;
        } else {
            summary.rowsWithPositionIdentifier += 1;
        }
        if (row.effect == TradeForensicsPositionEffect::unknown) {
            summary.rowsMissingPositionEffect += 1;
        }
        symbols.insert(row.symbol);
        // The first and last dates are found by comparison, so the rows need not arrive sorted.
        // With no rows both stay unset.
        if (!summary.firstTradeDate || row.eventDate < *summary.firstTradeDate) {
            summary.firstTradeDate = row.eventDate;
        }
        if (!summary.lastTradeDate || row.eventDate > *summary.lastTradeDate) {
            summary.lastTradeDate = row.eventDate;
        }
    }
    summary.distinctSymbols = static_cast<int>(symbols.size());
    for (const auto& bucket : buckets) {
        switch (bucket.status) {
        case TradeForensicsPositionBucketStatus::paired:
            summary.pairedBuckets += 1;
            byLabel[bucket.accountLabel].paired += 1;
            break;
        case TradeForensicsPositionBucketStatus::openingOnly: summary.openingOnlyBuckets += 1; break;
        case TradeForensicsPositionBucketStatus::closingOnly: summary.closingOnlyBuckets += 1; break;
        case TradeForensicsPositionBucketStatus::unresolved: summary.unresolvedBuckets += 1; break;
        }
    }
    // The first synced account with a masked number names its type.
    std::unordered_map<std::string, std::string> types;
    for (const auto& account : syncedAccounts) {
        // emplace leaves an existing entry alone, which is what makes the first account win.
        types.emplace(account.accountNumberMasked, account.accountType);
        // Adds a zero entry for a synced account without option rows, so it still shows up in the
        // coverage; an account that already has counts keeps them.
        byLabel.try_emplace(account.accountNumberMasked);
    }
    // std::map keeps the labels in byte order, which is code-point order.
    for (const auto& [label, coverage] : byLabel) {
        const auto type = types.find(label);
        // A label found in the rows but not among the synced accounts is still listed, with the
        // type "Unknown".
        summary.accounts.push_back({label.empty() ? std::string("Unknown") : label,
                                    type != types.end() ? type->second : std::string("Unknown"), coverage.rows,
                                    coverage.paired, coverage.missingPosition});
    }
    return summary;
}

TradeForensicsDashboardData TradeForensicsDataService::buildDashboard(std::span<const CachedHistoryRecord> records,
                                                                      std::span<const SyncedAccountInfo> syncedAccounts,
                                                                      std::size_t recentLimit, std::size_t reviewLimit) {
    auto projection = projectOptionTradeRows(records);
    // Must come before the summary, which counts buckets by status, and before the lists, which
    // take them in the recency order set here.
    auto buckets = buildPositionBuckets(projection.rows);
    TradeForensicsDashboardData dashboard;
    dashboard.summary = buildDatasetSummary(projection.totalProjectedRows, projection.tradeRows, projection.rows, buckets,
                                            syncedAccounts);
    // Set after the summary is assigned, since that assignment replaces the whole object and
    // buildDatasetSummary is not given the skipped records.
    dashboard.summary.skippedRecords = std::move(projection.skippedRecords);
    fillBucketLists(dashboard, buckets, recentLimit, reviewLimit);
    return dashboard;
}

// Takes buckets in the order given, so they must already be sorted by recency for the limits to
// keep the newest. Both lists hold copies, a bucket may appear in both, and a limit of 0 leaves
// its list empty.
void TradeForensicsDataService::fillBucketLists(TradeForensicsDashboardData& dashboard,
                                                std::span<const TradeForensicsPositionBucket> buckets,
                                                std::size_t recentLimit, std::size_t reviewLimit) {
    // Cleared first, so a dashboard can be filled again with other limits without keeping old
    // entries.
    dashboard.recentBuckets.clear();
    dashboard.reviewBuckets.clear();
    for (const auto& bucket : buckets) {
        if (dashboard.recentBuckets.size() < recentLimit) {
            dashboard.recentBuckets.push_back(bucket);
        }
        if (dashboard.reviewBuckets.size() < reviewLimit && needsReview(bucket)) {
            dashboard.reviewBuckets.push_back(bucket);
        }
    }
}

} // namespace TradeForensicsKit
