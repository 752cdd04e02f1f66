#include "options-data/UnderlyingQuoteStore.h"

#include "options-data/SQLiteStatement.h"

#include <string>

namespace OptionsDataKit {

namespace {

// A NULL symbol reads as the symbol that was asked for.
UnderlyingQuote readQuote(const SQLiteStatement& row, std::string_view askedSymbol) {
    UnderlyingQuote quote;
    quote.symbol = row.isNull(0) ? std::string(askedSymbol) : row.text(0);
    quote.ts = row.int64(1);
    quote.last = row.optionalReal(2);
    quote.bid = row.optionalReal(3);
    quote.ask = row.optionalReal(4);
    quote.volume = row.optionalReal(5);
    if (const auto delayed = row.optionalInt64(6)) {
        quote.delayed = *delayed != 0;
    }
    return quote;
}

} // namespace

UnderlyingQuoteStore::UnderlyingQuoteStore(std::shared_ptr<SQLiteDatabase> database)
    : m_database(std::move(database)) {}

UnderlyingQuoteStore::Result<void> UnderlyingQuoteStore::upsert(std::span<const UnderlyingQuote> quotes) {
    if (quotes.empty()) {
        return {};
    }
    return m_database->transaction([&](sqlite3* db) {
        SQLiteStatement statement(db,
                                  "INSERT OR REPLACE INTO underlying_quotes\n"
                                  "(symbol, ts, last, bid, ask, volume, delayed)\n"
                                  "VALUES (?, ?, ?, ?, ?, ?, ?);",
                                  "UnderlyingQuoteStore statement is nil");
        for (const auto& quote : quotes) {
            statement.bindText(1, quote.symbol);
            statement.bindInt64(2, quote.ts);
            statement.bindDouble(3, quote.last);
            statement.bindDouble(4, quote.bid);
            statement.bindDouble(5, quote.ask);
            statement.bindDouble(6, quote.volume);
            statement.bindOptionalInt64(7, quote.delayed ? std::optional<std::int64_t>(*quote.delayed ? 1 : 0)
                                                         : std::nullopt);
            statement.run();
            statement.reset();
        }
    });
}

UnderlyingQuoteStore::Result<void> UnderlyingQuoteStore::upsert(const UnderlyingQuote& quote) {
    return upsert(std::span<const UnderlyingQuote>(&quote, 1));
}

UnderlyingQuoteStore::Result<std::optional<UnderlyingQuote>> UnderlyingQuoteStore::latest(std::string_view symbol,
                                                                                        std::int64_t atOrBeforeMs) {
    return m_database->withConnection([&](sqlite3* db) -> std::optional<UnderlyingQuote> {
        SQLiteStatement statement(db,
                                  "SELECT symbol, ts, last, bid, ask, volume, delayed\n"
                                  "FROM underlying_quotes\n"
                                  "WHERE symbol = ? AND ts <= ?\n"
                                  "ORDER BY ts DESC\n"
                                  "LIMIT 1;",
                                  "latest underlying statement is nil");
        statement.bindText(1, symbol);
        statement.bindInt64(2, atOrBeforeMs);
        if (!statement.nextRow()) {
            return std::nullopt;
        }
        return readQuote(statement, symbol);
    });
}

UnderlyingQuoteStore::Result<std::vector<UnderlyingQuote>> UnderlyingQuoteStore::quotes(std::string_view symbol,
                                                                                       std::int64_t startMs,
                                                                                       std::int64_t endMs) {
    return m_database->withConnection([&](sqlite3* db) {
        SQLiteStatement statement(db,
                                  "SELECT symbol, ts, last, bid, ask, volume, delayed\n"
                                  "FROM underlying_quotes\n"
                                  "WHERE symbol = ? AND ts BETWEEN ? AND ?\n"
                                  "ORDER BY ts ASC;",
                                  "underlying quotes statement is nil");
        statement.bindText(1, symbol);
        statement.bindInt64(2, startMs);
        statement.bindInt64(3, endMs);
        std::vector<UnderlyingQuote> quotes;
        while (statement.nextRow()) {
            quotes.push_back(readQuote(statement, symbol));
        }
        return quotes;
    });
}

} // namespace OptionsDataKit
