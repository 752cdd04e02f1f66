// Writes and reads the option quotes of the capture database (table
// option_quotes), one row per contract and sample time.
//
// Rules it keeps:
// - An upsert of a list is one transaction (BEGIN IMMEDIATE): all of it is
//   stored or none. A quote with the key and time of a stored one replaces it.
//   Each quote is stored with its derived mark (OptionQuote::withDerivedMark).
//   An empty list returns at once without touching the database.
// - Expiry and strike must fit in 32 bits; a quote outside that is refused
//   (bindFailed) with the whole batch rather than stored cut short.
// - Ranges include both ends. A read that finds nothing returns none or an
//   empty list; only a failure of the database is an error.
// - Days are UTC calendar days. Times given as instants become milliseconds
//   truncated toward zero.
// - The store keeps no state of its own: every call goes to the database, as
//   one turn of the connection's queue, so it may be used from any thread.
//
// Lookups:
// - lookup: the stored quote nearest in time, then in strike, within a time
//   tolerance and a strike tolerance, of one expiry or (without one) of any.
// - lookupWithInterpolation: the quote at the requested strike (within 0.001,
//   so a strike stored a thousandth off by floating point still counts) when
//   one lies in the window, otherwise a linear blend of the nearest stored
//   strikes below and above it, each taken at its sample nearest in time. It
//   never blends across expiries: without an expiry it uses the nearest one
//   quoted in the window (the first expiring on or after the requested day,
//   else the latest before it).
#pragma once

#include "options-data/OptionContractKey.h"
#include "options-data/OptionQuote.h"
#include "options-data/OptionQuoteLookupResult.h"
#include "options-data/SQLiteDatabase.h"

#include "platform/Clock/Instant.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace OptionsDataKit {

class OptionsQuoteStore {
public:
    template <typename T>
    using Result = tl::expected<T, SQLiteDatabaseError>;

    // An expiry and the whole days from the requested day to it.
    struct ExpirationDistance {
        std::int64_t expiryYYYYMMDD = 0;
        std::int64_t days = 0;
        bool operator==(const ExpirationDistance&) const = default;
    };

    explicit OptionsQuoteStore(std::shared_ptr<SQLiteDatabase> database);

    Result<void> upsert(std::span<const OptionQuote> quotes);
    Result<void> upsert(const OptionQuote& quote);

    // The newest quote of the contract at or before `atOrBeforeMs`.
    Result<std::optional<OptionQuote>> latestQuote(const OptionContractKey& key, std::int64_t atOrBeforeMs);

    // The contract's quotes with startMs <= ts <= endMs, oldest first.
    Result<std::vector<OptionQuote>> quotes(const OptionContractKey& key, std::int64_t startMs, std::int64_t endMs);

    // Every quote of the symbol with startMs <= ts <= endMs, oldest first.
    Result<std::vector<OptionQuote>> quotes(std::string_view symbol, std::int64_t startMs, std::int64_t endMs);

    // The distinct expiries of the symbol and right quoted on the UTC day that
    // holds `day`, ascending.
    Result<std::vector<std::int64_t>> availableExpirations(std::string_view symbol, OptionRight right,
                                                           Clock::Instant day);

    // Of the expiries quoted on that day, the first at least `minimumDays`
    // away; when none is that far, the latest one; none when none was quoted.
    Result<std::optional<ExpirationDistance>> nearestExpiration(std::string_view symbol, OptionRight right,
                                                                Clock::Instant day, std::int64_t minimumDays);

    Result<std::optional<OptionQuoteLookupResult>> lookup(std::string_view symbol, Clock::Instant time,
                                                          OptionRight right, std::optional<std::int64_t> expiry,
                                                          std::int64_t timeToleranceMs, double strike,
                                                          double strikeTolerance);

    Result<std::optional<OptionQuoteLookupResult>> lookupWithInterpolation(std::string_view symbol,
                                                                           Clock::Instant time, OptionRight right,
                                                                           std::optional<std::int64_t> expiry,
                                                                           std::int64_t timeToleranceMs,
                                                                           double strike);

    const std::shared_ptr<SQLiteDatabase>& database() const { return m_database; }

private:
    std::shared_ptr<SQLiteDatabase> m_database;
};

} // namespace OptionsDataKit
