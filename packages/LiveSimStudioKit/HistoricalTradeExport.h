// What an export of a historical run produces and how it fails: the format
// of the file (trades as CSV, the whole package as JSON, the raw candles as
// CSV), the prepared file, and the errors with their sentences for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimStudioKit {

enum class HistoricalTradeExportFormat { csv, json, rawCSV };

// "csv", "json", "rawCSV"; matched exactly, letter case included.
std::string_view toString(HistoricalTradeExportFormat format);
std::optional<HistoricalTradeExportFormat> historicalTradeExportFormatFromString(std::string_view text);
const std::vector<HistoricalTradeExportFormat>& allHistoricalTradeExportFormats();
// The title of the format's export button: "Export Trades (CSV)",
// "Export Trades (JSON)", "Export Candles (CSV)".
std::string_view exportButtonTitle(HistoricalTradeExportFormat format);

struct HistoricalTradeExportFile {
    // The proposed file name, extension included.
    std::string filename;
    std::string data;
    HistoricalTradeExportFormat format = HistoricalTradeExportFormat::csv;
};

struct HistoricalTradeExportError {
    enum class Kind {
        eventLoadFailed,
        historicalRunDataFetchFailed,
        encodeFailed,
        historicalOnly,
        runUnavailable,
        servicesNotReady,
        sessionNotFound,
        historicalRunDataUnavailable,
    };

    Kind kind = Kind::runUnavailable;
    // The wrapped error's description, for the first three kinds.
    std::string underlying;

    // The sentence for the user: a fixed prefix ending in ": " followed by the
    // wrapped description, or a sentence of its own.
    std::string description() const;
};

struct PathClearanceABError {
    enum class Kind { metricsUnavailable, historicalOnly, servicesNotReady, presetUnavailable, noTradingDays };

    Kind kind = Kind::servicesNotReady;
    // The label of the side without metrics: "Baseline" or "Treatment".
    std::string label;

    std::string description() const;
};

} // namespace LiveSimStudioKit
