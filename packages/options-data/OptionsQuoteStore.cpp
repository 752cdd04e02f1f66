#include "options-data/OptionsQuoteStore.h"

#include "options-data/SQLiteStatement.h"
#include "options-data/TimeUtils.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace OptionsDataKit {

namespace {

using Error = SQLiteDatabaseError;

constexpr const char* columns =
    "SELECT symbol, expiry, right, strike, ts, bid, ask, mark, last, volume, open_interest, iv, delta, gamma, "
    "theta, vega, delayed\n";

constexpr const char* upsertSql =
    "INSERT OR REPLACE INTO option_quotes\n"
    "(symbol, expiry, right, strike, ts, bid, ask, mark, last, volume, open_interest, iv, delta, gamma, theta, "
    "vega, delayed)\n"
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";

// Times far beyond any sample; windows are clamped to them instead of
// overflowing.
constexpr std::int64_t farTime = std::numeric_limits<std::int64_t>::max() / 4;

std::int64_t clampedAdd(std::int64_t value, std::int64_t offset) {
    return std::clamp(value + std::clamp(offset, -farTime, farTime), -2 * farTime, 2 * farTime);
}

// A price in thousandths, rounded half away from zero; none for a value with
// no such integer (not finite, or beyond any stored strike).
std::optional<std::int64_t> thousandths(double value) {
    const double scaled = value * 1000.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e15) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::llround(scaled));
}

// The strike tolerance of the interpolating lookup's first step: 0.001.
constexpr std::int64_t exactStrikeTolerance = 1;

std::int64_t toleranceThousandths(double tolerance) {
    if (std::isnan(tolerance)) {
        return -1;
    }
    const double scaled = std::clamp(tolerance * 1000.0, -9.0e15, 9.0e15);
    return static_cast<std::int64_t>(std::llround(scaled));
}

OptionQuote readQuote(const SQLiteStatement& row) {
    OptionQuote quote;
    quote.key.symbol = row.text(0);
    quote.key.expiryYYYYMMDD = row.int64(1);
    quote.key.right = row.text(2) == "P" ? OptionRight::put : OptionRight::call;
    quote.key.strikeX1000 = row.int64(3);
    quote.ts = row.int64(4);
    quote.bid = row.optionalReal(5);
    quote.ask = row.optionalReal(6);
    quote.mark = row.optionalReal(7);
    quote.last = row.optionalReal(8);
    quote.volume = row.optionalInt64(9);
    quote.openInterest = row.optionalInt64(10);
    quote.iv = row.optionalReal(11);
    quote.delta = row.optionalReal(12);
    quote.gamma = row.optionalReal(13);
    quote.theta = row.optionalReal(14);
    quote.vega = row.optionalReal(15);
    if (const auto delayed = row.optionalInt64(16)) {
        quote.delayed = *delayed != 0;
    }
    return quote;
}

std::vector<OptionQuote> readAll(SQLiteStatement& statement) {
    std::vector<OptionQuote> quotes;
    while (statement.nextRow()) {
        quotes.push_back(readQuote(statement));
    }
    return quotes;
}

// The whole days from one YYYYMMDD day to an expiry, or none when the expiry
// is not an eight-digit calendar date.
std::optional<std::int64_t> daysUntil(std::int64_t fromDay, std::int64_t expiry) {
    const auto toDate = [](std::int64_t number) -> std::optional<std::chrono::sys_days> {
        if (number < 10'000'000 || number > 99'999'999) {
            return std::nullopt;
        }
        const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(number / 10000)),
                                               std::chrono::month(static_cast<unsigned>(number / 100 % 100)),
                                               std::chrono::day(static_cast<unsigned>(number % 100))};
        if (!date.ok()) {
            return std::nullopt;
        }
        return std::chrono::sys_days(date);
    };
    const auto from = toDate(fromDay);
    const auto to = toDate(expiry);
    if (!from || !to) {
        return std::nullopt;
    }
    return (*to - *from).count();
}

struct Window {
    std::int64_t t = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

Window windowAround(Clock::Instant time, std::int64_t toleranceMs) {
    const std::int64_t t = TimeUtils::epochMilliseconds(time);
    return {t, clampedAdd(t, -toleranceMs), clampedAdd(t, toleranceMs)};
}

// The nearest stored quote of the window within [low, high] thousandths of
// strike, by time distance and then strike distance.
std::optional<OptionQuoteLookupResult> nearestStored(sqlite3* db, std::string_view symbol, OptionRight right,
                                                     std::optional<std::int64_t> expiry, const Window& window,
                                                     std::int64_t strike, std::int64_t strikeTolerance) {
    std::string sql = columns;
    sql += "FROM option_quotes\n"
           "WHERE symbol = ?\n"
           "  AND right = ?\n"
           "  AND ts BETWEEN ? AND ?\n"
           "  AND strike BETWEEN ? AND ?\n";
    if (expiry) {
        sql += "  AND expiry = ?\n";
    }
    sql += "ORDER BY ABS(ts - ?) ASC, ABS(strike - ?) ASC\nLIMIT 1;";
    SQLiteStatement statement(db, sql, "lookup statement is nil");
    int index = 1;
    statement.bindText(index++, symbol);
    statement.bindText(index++, rightText(right));
    statement.bindInt64(index++, window.start);
    statement.bindInt64(index++, window.end);
    statement.bindInt64(index++, strike - strikeTolerance);
    statement.bindInt64(index++, strike + strikeTolerance);
    if (expiry) {
        statement.bindInt64(index++, *expiry);
    }
    statement.bindInt64(index++, window.t);
    statement.bindInt64(index++, strike);
    if (!statement.nextRow()) {
        return std::nullopt;
    }
    OptionQuoteLookupResult result;
    result.quote = readQuote(statement);
    result.sourceDistanceSeconds = static_cast<double>(std::llabs(result.quote.ts - window.t)) / 1000.0;
    result.sourceDistanceStrike = static_cast<double>(std::llabs(result.quote.key.strikeX1000 - strike)) / 1000.0;
    result.method = OptionQuoteLookupMethod::exact;
    return result;
}

// The expiry an interpolation without one uses: of the expiries quoted in the
// window, the first expiring on or after the requested day, else the latest.
std::optional<std::int64_t> nearestExpiryInWindow(sqlite3* db, std::string_view symbol, OptionRight right,
                                                  const Window& window, std::int64_t dayNumber) {
    SQLiteStatement statement(db,
                              "SELECT expiry\n"
                              "FROM option_quotes\n"
                              "WHERE symbol = ? AND right = ? AND ts BETWEEN ? AND ?\n"
                              "ORDER BY expiry < ? ASC, CASE WHEN expiry >= ? THEN expiry ELSE -expiry END ASC\n"
                              "LIMIT 1;",
                              "nearest expiry statement is nil");
    statement.bindText(1, symbol);
    statement.bindText(2, rightText(right));
    statement.bindInt64(3, window.start);
    statement.bindInt64(4, window.end);
    statement.bindInt64(5, dayNumber);
    statement.bindInt64(6, dayNumber);
    if (!statement.nextRow()) {
        return std::nullopt;
    }
    return statement.int64(0);
}

std::optional<double> blend(const std::optional<double>& lower, const std::optional<double>& upper, double weight) {
    if (!lower || !upper) {
        return std::nullopt;
    }
    return *lower + weight * (*upper - *lower);
}

std::optional<std::int64_t> blend(const std::optional<std::int64_t>& lower, const std::optional<std::int64_t>& upper,
                                  double weight) {
    if (!lower || !upper) {
        return std::nullopt;
    }
    const double value = static_cast<double>(*lower) + static_cast<double>(*upper - *lower) * weight;
    return static_cast<std::int64_t>(std::llround(value));
}

} // namespace

OptionsQuoteStore::OptionsQuoteStore(std::shared_ptr<SQLiteDatabase> database) : m_database(std::move(database)) {}

OptionsQuoteStore::Result<void> OptionsQuoteStore::upsert(std::span<const OptionQuote> quotes) {
    if (quotes.empty()) {
        return {};
    }
    return m_database->transaction([&](sqlite3* db) {
        SQLiteStatement statement(db, upsertSql, "OptionsQuoteStore statement is nil");
        for (const auto& original : quotes) {
            const OptionQuote quote = original.withDerivedMark();
            statement.bindText(1, quote.key.symbol);
            statement.bindInt(2, quote.key.expiryYYYYMMDD);
            statement.bindText(3, rightText(quote.key.right));
            statement.bindInt(4, quote.key.strikeX1000);
            statement.bindInt64(5, quote.ts);
            statement.bindDouble(6, quote.bid);
            statement.bindDouble(7, quote.ask);
            statement.bindDouble(8, quote.mark);
            statement.bindDouble(9, quote.last);
            statement.bindOptionalInt64(10, quote.volume);
            statement.bindOptionalInt64(11, quote.openInterest);
            statement.bindDouble(12, quote.iv);
            statement.bindDouble(13, quote.delta);
            statement.bindDouble(14, quote.gamma);
            statement.bindDouble(15, quote.theta);
            statement.bindDouble(16, quote.vega);
            statement.bindOptionalInt64(17, quote.delayed ? std::optional<std::int64_t>(*quote.delayed ? 1 : 0)
                                                          : std::nullopt);
            statement.run();
            statement.reset();
        }
    });
}

OptionsQuoteStore::Result<void> OptionsQuoteStore::upsert(const OptionQuote& quote) {
    return upsert(std::span<const OptionQuote>(&quote, 1));
}

OptionsQuoteStore::Result<std::optional<OptionQuote>> OptionsQuoteStore::latestQuote(const OptionContractKey& key,
                                                                                     std::int64_t atOrBeforeMs) {
    return m_database->withConnection([&](sqlite3* db) -> std::optional<OptionQuote> {
        SQLiteStatement statement(db,
                                  std::string(columns) +
                                      "FROM option_quotes\n"
                                      "WHERE symbol = ? AND expiry = ? AND right = ? AND strike = ? AND ts <= ?\n"
                                      "ORDER BY ts DESC\n"
                                      "LIMIT 1;",
                                  "latestQuote statement is nil");
        statement.bindText(1, key.symbol);
        statement.bindInt64(2, key.expiryYYYYMMDD);
        statement.bindText(3, rightText(key.right));
        statement.bindInt64(4, key.strikeX1000);
        statement.bindInt64(5, atOrBeforeMs);
        if (!statement.nextRow()) {
            return std::nullopt;
        }
        return readQuote(statement);
    });
}

OptionsQuoteStore::Result<std::vector<OptionQuote>> OptionsQuoteStore::quotes(const OptionContractKey& key,
                                                                              std::int64_t startMs,
                                                                              std::int64_t endMs) {
    return m_database->withConnection([&](sqlite3* db) {
        SQLiteStatement statement(
            db,
            std::string(columns) +
                "FROM option_quotes\n"
                "WHERE symbol = ? AND expiry = ? AND right = ? AND strike = ? AND ts BETWEEN ? AND ?\n"
                "ORDER BY ts ASC;",
            "quotes statement is nil");
        statement.bindText(1, key.symbol);
        statement.bindInt64(2, key.expiryYYYYMMDD);
        statement.bindText(3, rightText(key.right));
        statement.bindInt64(4, key.strikeX1000);
        statement.bindInt64(5, startMs);
        statement.bindInt64(6, endMs);
        return readAll(statement);
    });
}

OptionsQuoteStore::Result<std::vector<OptionQuote>> OptionsQuoteStore::quotes(std::string_view symbol,
                                                                              std::int64_t startMs,
                                                                              std::int64_t endMs) {
    return m_database->withConnection([&](sqlite3* db) {
        SQLiteStatement statement(db,
                                  std::string(columns) +
                                      "FROM option_quotes\n"
                                      "WHERE symbol = ? AND ts BETWEEN ? AND ?\n"
                                      "ORDER BY ts ASC;",
                                  "quotes(symbol) statement is nil");
        statement.bindText(1, symbol);
        statement.bindInt64(2, startMs);
        statement.bindInt64(3, endMs);
        return readAll(statement);
    });
}

OptionsQuoteStore::Result<std::vector<std::int64_t>> OptionsQuoteStore::availableExpirations(std::string_view symbol,
                                                                                             OptionRight right,
                                                                                             Clock::Instant day) {
    const auto bounds = TimeUtils::utcDay(day);
    // One index seek finds the next expiry of the symbol and right, a second
    // asks whether it has a quote on the day: the cost grows with the number
    // of expiries, not with the number of quotes of the day.
    return m_database->withConnection([&](sqlite3* db) {
        SQLiteStatement next(db,
                             "SELECT expiry\n"
                             "FROM option_quotes\n"
                             "WHERE symbol = ? AND right = ? AND expiry > ?\n"
                             "ORDER BY expiry ASC\n"
                             "LIMIT 1;",
                             "availableExpirations statement is nil");
        SQLiteStatement quotedOnDay(db,
                                    "SELECT 1\n"
                                    "FROM option_quotes\n"
                                    "WHERE symbol = ? AND right = ? AND expiry = ? AND ts BETWEEN ? AND ?\n"
                                    "LIMIT 1;",
                                    "availableExpirations statement is nil");
        std::vector<std::int64_t> expiries;
        std::int64_t after = std::numeric_limits<std::int64_t>::min();
        for (;;) {
            next.bindText(1, symbol);
            next.bindText(2, rightText(right));
            next.bindInt64(3, after);
            if (!next.nextRow()) {
                break;
            }
            after = next.int64(0);
            next.reset();

            quotedOnDay.bindText(1, symbol);
            quotedOnDay.bindText(2, rightText(right));
            quotedOnDay.bindInt64(3, after);
            quotedOnDay.bindInt64(4, bounds.startMs);
            quotedOnDay.bindInt64(5, bounds.endMs);
            if (quotedOnDay.nextRow()) {
                expiries.push_back(after);
            }
            quotedOnDay.reset();
        }
        return expiries;
    });
}

OptionsQuoteStore::Result<std::optional<OptionsQuoteStore::ExpirationDistance>> OptionsQuoteStore::nearestExpiration(
    std::string_view symbol, OptionRight right, Clock::Instant day, std::int64_t minimumDays) {
    auto expiries = availableExpirations(symbol, right, day);
    if (!expiries) {
        return tl::unexpected(expiries.error());
    }
    const std::int64_t today = TimeUtils::utcDayNumber(day);
    std::optional<ExpirationDistance> latest;
    for (const auto expiry : *expiries) {
        const auto days = daysUntil(today, expiry);
        if (!days) {
            continue;
        }
        if (*days >= minimumDays) {
            return ExpirationDistance{expiry, *days};
        }
        latest = ExpirationDistance{expiry, *days};
    }
    return latest;
}

OptionsQuoteStore::Result<std::optional<OptionQuoteLookupResult>> OptionsQuoteStore::lookup(
    std::string_view symbol, Clock::Instant time, OptionRight right, std::optional<std::int64_t> expiry,
    std::int64_t timeToleranceMs, double strike, double strikeTolerance) {
    const auto requestedStrike = thousandths(strike);
    if (!requestedStrike) {
        return tl::unexpected(Error{Error::Kind::invalidArgument,
                                    joinText({"the strike ", Coding::fixedText(strike, 3), " is not a price the store can look up"})});
    }
    const Window window = windowAround(time, timeToleranceMs);
    const std::int64_t tolerance = toleranceThousandths(strikeTolerance);
    return m_database->withConnection([&](sqlite3* db) {
        return nearestStored(db, symbol, right, expiry, window, *requestedStrike, tolerance);
    });
}

OptionsQuoteStore::Result<std::optional<OptionQuoteLookupResult>> OptionsQuoteStore::lookupWithInterpolation(
    std::string_view symbol, Clock::Instant time, OptionRight right, std::optional<std::int64_t> expiry,
    std::int64_t timeToleranceMs, double strike) {
    const auto requestedStrike = thousandths(strike);
    if (!requestedStrike) {
        return tl::unexpected(Error{Error::Kind::invalidArgument,
                                    joinText({"the strike ", Coding::fixedText(strike, 3), " is not a price the store can look up"})});
    }
    const std::int64_t S = *requestedStrike;
    const Window window = windowAround(time, timeToleranceMs);
    const std::int64_t dayNumber = TimeUtils::utcDayNumber(time);

    return m_database->withConnection([&](sqlite3* db) -> std::optional<OptionQuoteLookupResult> {
        const auto chosenExpiry = expiry ? expiry : nearestExpiryInWindow(db, symbol, right, window, dayNumber);
        if (!chosenExpiry) {
            return std::nullopt;
        }
        // A stored quote at the requested strike wins. Within one thousandth:
        // a strike that reached the store through binary floating point
        // (4999.9999999 kept as 4999.999) is still the same contract.
        if (auto exact = nearestStored(db, symbol, right, chosenExpiry, window, S, exactStrikeTolerance)) {
            return exact;
        }

        SQLiteStatement statement(db,
                                  std::string(columns) +
                                      "FROM option_quotes\n"
                                      "WHERE symbol = ?\n"
                                      "  AND right = ?\n"
                                      "  AND ts BETWEEN ? AND ?\n"
                                      "  AND expiry = ?\n"
                                      "ORDER BY ABS(ts - ?) ASC, strike ASC;",
                                  "lookupWithInterpolation statement is nil");
        statement.bindText(1, symbol);
        statement.bindText(2, rightText(right));
        statement.bindInt64(3, window.start);
        statement.bindInt64(4, window.end);
        statement.bindInt64(5, *chosenExpiry);
        statement.bindInt64(6, window.t);

        // Per strike, the row nearest in time; rows come nearest first, so the
        // first one seen for a strike is kept.
        std::map<std::int64_t, OptionQuote> nearestByStrike;
        while (statement.nextRow()) {
            const std::int64_t rowStrike = statement.int64(3);
            if (!nearestByStrike.contains(rowStrike)) {
                nearestByStrike.emplace(rowStrike, readQuote(statement));
            }
        }
        const auto above = nearestByStrike.upper_bound(S);
        if (above == nearestByStrike.end() || above == nearestByStrike.begin()) {
            return std::nullopt;
        }
        auto below = std::prev(above);
        if (below->first == S) {
            // Only reachable if the exact step missed the strike; stay on the
            // safe side and blend strictly around it.
            if (below == nearestByStrike.begin()) {
                return std::nullopt;
            }
            below = std::prev(below);
        }
        const OptionQuote& lower = below->second;
        const OptionQuote& upper = above->second;
        const double L = static_cast<double>(lower.key.strikeX1000) / 1000.0;
        const double U = static_cast<double>(upper.key.strikeX1000) / 1000.0;
        if (U - L <= 0) {
            return std::nullopt;
        }
        const double weight = (strike - L) / (U - L);

        OptionQuote quote;
        quote.key = OptionContractKey{std::string(symbol), lower.key.expiryYYYYMMDD, right, S};
        quote.ts = window.t;
        quote.bid = blend(lower.bid, upper.bid, weight);
        quote.ask = blend(lower.ask, upper.ask, weight);
        quote.mark = blend(lower.mark, upper.mark, weight);
        quote.last = blend(lower.last, upper.last, weight);
        quote.volume = blend(lower.volume, upper.volume, weight);
        quote.openInterest = blend(lower.openInterest, upper.openInterest, weight);
        quote.iv = blend(lower.iv, upper.iv, weight);
        quote.delta = blend(lower.delta, upper.delta, weight);
        quote.gamma = blend(lower.gamma, upper.gamma, weight);
        quote.theta = blend(lower.theta, upper.theta, weight);
        quote.vega = blend(lower.vega, upper.vega, weight);

        OptionQuoteLookupResult result;
        result.quote = std::move(quote);
        result.sourceDistanceSeconds =
            static_cast<double>(std::max(std::llabs(lower.ts - window.t), std::llabs(upper.ts - window.t))) / 1000.0;
        result.sourceDistanceStrike = std::max(std::fabs(L - strike), std::fabs(U - strike));
        result.method = OptionQuoteLookupMethod::interpolated;
        return result;
    });
}

} // namespace OptionsDataKit
