// Writes every option leg of every valid trade in the cached history as a new
// bundle folder for the research checkout's trade-pairing scripts:
//
//   raw_schwab_option_trades_<yyyyMMdd_HHmmss>[_n]/
//     combined_option_trades.csv        every row of every account
//     account_<tag>_option_trades.csv   one per account with rows
//     manifest.json, summary.json
//
// Rows. A transaction of type "TRADE" (trimmed, any case) whose status is
// blank or "VALID" gives one row per allocated option leg with an instrument
// and an amount above 0.0001 in magnitude; its net cash is the leg's share
// (TradeForensicsFinancials). Contract terms come from the instrument first,
// then its OCC or underscore symbol, then its description (OptionContracts).
// Rows sort by event date (time, else trade date, else settlement date; none
// first), masked account number, symbol and activity id, in code-point order.
//
// A record whose transactions cannot be decoded is skipped, never a failure:
// summary.json names how many were skipped and for which accounts.
//
// Text forms. CSV: the 25 columns below, text cells as Coding::csvTextCell
// writes them (quoted when they hold a comma, a double quote or a line break;
// a leading apostrophe where a spreadsheet would run one as a formula), lines
// ended by a line feed, UTF-8 with no byte order mark. Dates are ISO 8601 UTC with milliseconds
// ("2025-03-14T15:30:12.345Z"); numbers the shortest text that reads back as
// the same double, ".0" on whole numbers, exponent form below 1e-4 ("1e-05").
// JSON: pretty printed with sorted keys, absent values left out, every "/"
// written "\/".
//
// Account tag: the ASCII digits of the masked number; without any, the first
// 8 letters, digits, "-" or "_" of the account hash (so never a path separator
// or a dot), or "account"; a tag taken by an earlier account gets "_2", "_3"...
//
// Rows are written to each file line by line as they are formatted (no file
// is built in memory) and each file is put in place whole (AtomicTextFile).
// Synchronous; runs on the caller's thread, which should not be the UI thread.
#pragma once

#include "TradeForensicsKit/ExportFolders.h"
#include "TradeForensicsKit/TradeForensicsDataService.h"

#include "platform/Clock/TimeSource.h"

#include <tl/expected.hpp>

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace TradeForensicsKit {

struct ExportRow {
    std::string activityID;
    std::optional<Clock::Instant> time;
    std::optional<Clock::Instant> tradeDate;
    std::optional<Clock::Instant> settlementDate;
    std::string type;
    std::string status;
    std::string subAccount;
    std::optional<double> netAmount;
    std::string orderID;
    std::string positionID;
    std::string description;
    std::string assetType;
    std::string symbol;
    std::string underlying;
    std::string putCall;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;
    double contracts = 0;
    std::optional<double> price;
    std::optional<double> cost;
    std::string positionEffect;
    std::string feeType;
    std::string instrumentDescription;
    std::string accountHash;
    std::string accountNumberMasked;

    // Time, else trade date, else settlement date.
    std::optional<Clock::Instant> eventDate() const;
};

struct TradeForensicsExportSettings {
    // The user's data folder; bundles go to <it>/Corvak/TradeForensics/exports.
    std::filesystem::path dataFolder;
    // The research checkout named in the manifest's next-step command; never run.
    std::string researchCheckoutPath;
    // The local cache store's path, as the manifest reports it.
    std::string sourceStorePath;
    // Time of the folder stamp and of generatedAt; the wall clock when null.
    const Clock::TimeSource* clock = nullptr;
};

struct TradeForensicsExportBundleResult {
    std::string bundleID;
    std::filesystem::path directory;
    std::filesystem::path combinedCSV;
    std::filesystem::path manifest;
    std::filesystem::path summary;
    int exportedRowCount = 0;
    int accountFileCount = 0;
    // Records whose transactions could not be decoded and were left out.
    std::vector<TradeForensicsSkippedRecord> skippedRecords;

    bool operator==(const TradeForensicsExportBundleResult&) const = default;
};

class TradeForensicsExportBundleWriter {
public:
    static constexpr const char* bundlePrefix = "raw_schwab_option_trades";
    static constexpr const char* combinedFilename = "combined_option_trades.csv";
    static const std::array<const char*, 25> columns;

    // Called after each row written to the combined file: rows done, rows in all.
    using Progress = std::function<void(std::size_t written, std::size_t total)>;

    static tl::expected<TradeForensicsExportBundleResult, ExportError>
    writeBundle(std::span<const CachedHistoryRecord> records, const TradeForensicsExportSettings& settings,
                const Progress& progress = {});

    struct AccountRows {
        std::string accountHash;
        std::string accountNumberMasked;
        // In the order built: transactions as stored, legs in item order.
        std::vector<ExportRow> rows;
    };
    struct RowsByAccount {
        // One entry per account hash with rows, ordered by masked number (stable
        // in record order); a later record with the same hash replaces an
        // earlier one.
        std::vector<AccountRows> accounts;
        std::vector<TradeForensicsSkippedRecord> skippedRecords;
    };
    static RowsByAccount buildRowsByAccount(std::span<const CachedHistoryRecord> records);
    static std::vector<ExportRow> rowsOfTransaction(const SchwabCachedTransaction& transaction,
                                                    const CachedHistoryRecord& record);

    static bool rowPrecedes(const ExportRow& a, const ExportRow& b);
    static std::string csvLine(const ExportRow& row);
    static std::string numberCell(const std::optional<double>& value);
    static std::string timestamp(Clock::Instant instant);
    static std::string accountTag(std::string_view accountHash, std::string_view accountNumberMasked);
};

} // namespace TradeForensicsKit
