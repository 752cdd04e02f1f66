/*
 * Reads cached orders and transactions for a set of accounts and reports how current they are.
 * loadOrders and loadTransactions each give loadHalf a way to pick their blob and fetch time from
 * a record and a function to decode it; loadHalf walks the accounts, and the combined items are
 * then merged. Records are looked up by account hash in the caller's context, and saveRecord
 * leaves saving that context to its caller.
 */
#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"

#include "SchwabKit/AccountHistory.h"
#include "platform/Coding/Coding.h"
#include "platform/Coding/ConcurrentDecoding.h"

#include <algorithm>
#include <unordered_set>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

namespace {

// Must stay the counterpart of the strategy in encodeOrders: a stored 1000 means one second after
// the start of 1970. A change to one side alone would misread existing blobs.
Coding::DecoderOptions orderDecoderOptions() {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::millisecondsSince1970();
    return options;
}

// Measures the gap in either direction, so a fetch time slightly ahead of `now`, as after a clock
// correction, can still be fresh. A gap of exactly `freshness` counts as fresh.
bool isFreshAt(Clock::Instant fetchedAt, Clock::Instant now) {
    const auto distance = fetchedAt > now ? fetchedAt - now : now - fetchedAt;
    return distance <= AccountHistoryCacheStore::freshness;
}

// The walk over the requested accounts shared by both halves: `read` gives a
// record's blob and fetch time, `decode` its items.
template <typename Item, typename Result, typename Read, typename Decode>
std::optional<Result> loadHalf(const std::vector<std::string>& hashes, ObjectStore::Context& context,
                               Clock::Instant now, Read read, Decode decode) {
    if (hashes.empty()) {
        return std::nullopt;
    }
    std::vector<Item> collected;
    std::optional<Clock::Instant> latest;
    // Starts true and can only turn false: one missing, undecodable, undated or old account makes
    // the whole result stale, yet the other accounts' items are still returned. With A fetched at
    // 10:00, B at 10:05 and no record for C, the result holds the items of A and B, latest 10:05
    // and fresh false.
    bool fresh = true;
    bool found = false;
    for (const auto& hash : hashes) {
        const auto record = AccountHistoryCacheStore::fetchRecord(hash, context);
        if (!record) {
            fresh = false;
            continue;
        }
        const auto [blob, fetchedAt] = read(**record);
        if (!blob) {
            fresh = false;
            continue;
        }
        bool ok = false;
        auto items = decode(blob->view(), ok);
        if (!ok) {
            fresh = false;
            continue;
        }
        collected.insert(collected.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        // Set even when the blob decoded to no items, so a cached empty list is a result, unlike
        // nullopt, which means no account had a readable blob.
        found = true;
        // Items without a fetch time are kept; if no account has one, `latest` stays empty.
        if (!fetchedAt) {
            fresh = false;
            continue;
        }
        // `latest` is the newest time, so it can't stand in for freshness: an older account may be
        // stale while `latest` is recent.
        latest = latest ? std::max(*latest, *fetchedAt) : *fetchedAt;
        fresh = fresh && isFreshAt(*fetchedAt, now);
    }
    if (!found) {
        return std::nullopt;
    }
    return Result{std::move(collected), latest, fresh};
}

} // namespace

// A failed fetch and an absent record both give nullopt, which loadHalf treats as a stale account.
std::optional<AccountHistoryCacheStore::Record> AccountHistoryCacheStore::fetchRecord(const std::string& accountHash,
                                                                                      ObjectStore::Context& context) {
    using ObjectStore::key;
    auto records = context.fetch(ObjectStore::FetchDescriptor<SchwabAccountHistoryCacheRecord>().where(
        key(&SchwabAccountHistoryCacheRecord::accountHash) == accountHash));
    if (!records || records->empty()) {
        return std::nullopt;
    }
    return records->front();
}

// Finds or inserts the account's record. An empty masked number leaves the stored one as it is, so
// callers that don't know it can't erase it.
AccountHistoryCacheStore::Record AccountHistoryCacheStore::saveRecord(const std::string& accountHash,
                                                                      const std::string& accountNumberMasked,
                                                                      ObjectStore::Context& context) {
    if (auto record = fetchRecord(accountHash, context)) {
        if (!accountNumberMasked.empty()) {
            record->edit().accountNumberMasked = accountNumberMasked;
        }
        return *record;
    }
    SchwabAccountHistoryCacheRecord record;
    record.accountHash = accountHash;
    record.accountNumberMasked = accountNumberMasked;
    return context.insert(std::move(record));
}

// Gives nullopt when encoding fails, so a failure can't be taken for an encoded empty list.
std::optional<std::string> AccountHistoryCacheStore::encodeOrders(const std::vector<Schemas::Order>& orders) {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::millisecondsSince1970();
    auto encoded = Coding::encode(orders, options);
    if (!encoded) {
        return std::nullopt;
    }
    return std::move(*encoded);
}

// `ok` separates the two cases that return an empty vector: a blob of "[]" sets it true, an
// undecodable one false.
std::vector<Schemas::Order> AccountHistoryCacheStore::decodeOrders(std::string_view blob, bool& ok) {
    auto decoded = Coding::decodeArrayConcurrently<Schemas::Order>(blob, orderDecoderOptions());
    ok = decoded.has_value();
    return ok ? std::move(*decoded) : std::vector<Schemas::Order>{};
}

std::vector<Schemas::Transaction> AccountHistoryCacheStore::decodeTransactions(std::string_view blob, bool& ok) {
    auto decoded = Coding::decodeArrayConcurrently<Schemas::Transaction>(blob, transactionDecoderOptions());
    ok = decoded.has_value();
    return ok ? std::move(*decoded) : std::vector<Schemas::Transaction>{};
}

std::optional<AccountHistoryCacheStore::CachedOrders>
AccountHistoryCacheStore::loadOrders(const std::vector<std::string>& accountHashes, ObjectStore::Context& context,
                                     Clock::Instant now) {
    auto result = loadHalf<Schemas::Order, CachedOrders>(
        accountHashes, context, now,
        [](const SchwabAccountHistoryCacheRecord& record) { return std::pair(record.ordersData, record.ordersFetchedAt); },
        decodeOrders);
    // Merging waits until the walk is over, so it sees the items of all accounts together instead
    // of one account at a time.
    if (result) {
        result->items = SchwabKit::AccountHistory::mergeOrders(std::move(result->items));
    }
    return result;
}

std::optional<AccountHistoryCacheStore::CachedTransactions>
AccountHistoryCacheStore::loadTransactions(const std::vector<std::string>& accountHashes, ObjectStore::Context& context,
                                           Clock::Instant now) {
    auto result = loadHalf<Schemas::Transaction, CachedTransactions>(
        accountHashes, context, now,
        [](const SchwabAccountHistoryCacheRecord& record) {
            return std::pair(record.transactionsData, record.transactionsFetchedAt);
        },
        decodeTransactions);
    if (result) {
        result->items = SchwabKit::AccountHistory::mergeTransactions(std::move(result->items));
    }
    return result;
}

// Transactions use the lenient date reading, unlike orders, so the two option sets aren't
// interchangeable.
Coding::DecoderOptions AccountHistoryCacheStore::transactionDecoderOptions() {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::lenientCache();
    return options;
}

// Text that can't be read as a date gives nullopt; the reader's error is dropped.
std::optional<Clock::Instant> AccountHistoryCacheStore::parseCachedDate(std::string_view text) {
    auto date = Coding::readLenientDate(text);
    return date ? std::optional<Clock::Instant>(*date) : std::nullopt;
}

} // namespace Corvak
