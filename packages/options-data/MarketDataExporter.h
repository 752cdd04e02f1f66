// Writes the two quote tables of the capture database to files for use
// outside Corvak: each table as CSV with a header line and as JSON Lines (one
// object per line, keys sorted), narrowed by a MarketDataExportFilter.
//
// Rules it keeps:
// - exportAll writes exactly four files, with fixed names, inside the folder it
//   is given: "underlying_quotes.csv", "underlying_quotes.jsonl",
//   "option_quotes.csv" and "option_quotes.jsonl". No part of a file name
//   comes from the data.
// - A file is replaced, never appended to. The file of an export that fails is
//   removed, so no half-written file is mistaken for a whole one; the files
//   finished before the failure stay.
// - Rows come out in key order (underlying by symbol and time; options by
//   symbol, expiry, right, strike and time, in byte order), read in pages of
//   `rowsPerTurn` rows, each page one short turn of the connection's queue. The
//   recorders sharing the connection keep writing during a long export; a row
//   written meanwhile appears when it sorts after the page being read.
// - Memory holds one page, whatever the size of the table.
// - Number forms: integers in decimal; CSV doubles in the shortest form that
//   reads back to the same double, whole values with ".0", tiny ones in
//   exponent form (5e-05); JSON Lines the same without the ".0"; a NULL (or a
//   non-finite value, which is no price) is an empty cell or a missing key.
// - One export of an exporter runs at a time.
#pragma once

#include "options-data/MarketDataExportFilter.h"
#include "options-data/SQLiteDatabase.h"

#include "platform/Coding/Field.h"

#include <tl/expected.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace OptionsDataKit {

struct MarketDataExportResult {
    std::filesystem::path underlyingCSVURL;
    std::filesystem::path underlyingJSONLURL;
    std::filesystem::path optionsCSVURL;
    std::filesystem::path optionsJSONLURL;
    // Data lines written to the two CSV files.
    std::int64_t underlyingRowCount = 0;
    std::int64_t optionsRowCount = 0;
};

// One line of the underlying JSON Lines file.
struct UnderlyingExportRow {
    std::string symbol;
    std::int64_t ts = 0;
    std::optional<double> last;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> volume;

    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &UnderlyingExportRow::symbol), Coding::field("ts", &UnderlyingExportRow::ts),
        Coding::field("last", &UnderlyingExportRow::last), Coding::field("bid", &UnderlyingExportRow::bid),
        Coding::field("ask", &UnderlyingExportRow::ask), Coding::field("volume", &UnderlyingExportRow::volume));
};

// One line of the options JSON Lines file.
struct OptionExportRow {
    std::string symbol;
    std::int64_t expiryYYYYMMDD = 0;
    std::string right;
    std::int64_t strikeX1000 = 0;
    std::int64_t ts = 0;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> mark;
    std::optional<double> last;
    std::optional<std::int64_t> volume;
    std::optional<std::int64_t> openInterest;
    std::optional<double> iv;
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;

    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &OptionExportRow::symbol),
        Coding::field("expiryYYYYMMDD", &OptionExportRow::expiryYYYYMMDD),
        Coding::field("right", &OptionExportRow::right), Coding::field("strikeX1000", &OptionExportRow::strikeX1000),
        Coding::field("ts", &OptionExportRow::ts), Coding::field("bid", &OptionExportRow::bid),
        Coding::field("ask", &OptionExportRow::ask), Coding::field("mark", &OptionExportRow::mark),
        Coding::field("last", &OptionExportRow::last), Coding::field("volume", &OptionExportRow::volume),
        Coding::field("openInterest", &OptionExportRow::openInterest), Coding::field("iv", &OptionExportRow::iv),
        Coding::field("delta", &OptionExportRow::delta), Coding::field("gamma", &OptionExportRow::gamma),
        Coding::field("theta", &OptionExportRow::theta), Coding::field("vega", &OptionExportRow::vega));
};

class MarketDataExporter {
public:
    template <typename T>
    using Result = tl::expected<T, SQLiteDatabaseError>;

    static constexpr std::string_view underlyingCSVName = "underlying_quotes.csv";
    static constexpr std::string_view underlyingJSONLName = "underlying_quotes.jsonl";
    static constexpr std::string_view optionsCSVName = "option_quotes.csv";
    static constexpr std::string_view optionsJSONLName = "option_quotes.jsonl";

    struct Options {
        // Rows read per turn of the connection's queue.
        std::size_t rowsPerTurn = 4096;
        // Called between turns, with the queue free, with the rows written so
        // far to the current file.
        std::function<void(std::int64_t rowsWritten)> afterEachTurn;
    };

    // The WHERE text of a filter and its parameters, in binding order.
    struct FilterClause {
        std::string sql;
        std::vector<std::variant<std::string, std::int64_t>> parameters;
    };

    explicit MarketDataExporter(std::shared_ptr<SQLiteDatabase> database);
    MarketDataExporter(std::shared_ptr<SQLiteDatabase> database, Options options);

    // Creates the folder and writes the four files into it, in the order
    // underlying CSV, underlying JSONL, options CSV, options JSONL; the first
    // failure stops the rest.
    Result<MarketDataExportResult> exportAll(const std::filesystem::path& folder,
                                             const MarketDataExportFilter& filter);

    // Each writes one file and returns its number of data lines.
    Result<std::int64_t> exportUnderlyingCSV(const std::filesystem::path& file, const MarketDataExportFilter& filter);
    Result<std::int64_t> exportUnderlyingJSONL(const std::filesystem::path& file,
                                               const MarketDataExportFilter& filter);
    Result<std::int64_t> exportOptionsCSV(const std::filesystem::path& file, const MarketDataExportFilter& filter);
    Result<std::int64_t> exportOptionsJSONL(const std::filesystem::path& file, const MarketDataExportFilter& filter);

    // " WHERE symbol = ? AND ts >= ? AND ts <= ?" with the parts the filter
    // holds, in that order; empty when it holds none.
    static FilterClause filterClause(const MarketDataExportFilter& filter);

private:
    enum class Table { underlying, options };
    enum class Format { csv, jsonl };

    Result<std::int64_t> exportTable(const std::filesystem::path& file, const MarketDataExportFilter& filter,
                                     Table table, Format format);

    std::shared_ptr<SQLiteDatabase> m_database;
    Options m_options;
    std::mutex m_mutex;
};

} // namespace OptionsDataKit
