/*
 * Turns export formats and two kinds of error into text, and reads a format back from its text.
 * Reading walks the shared format list and compares the input with what toString gives for each
 * entry, so writing and reading use one set of spellings. The error sentences are built from the
 * kind and the one string stored beside it.
 */
#include "LiveSimStudioKit/HistoricalTradeExport.h"

namespace LiveSimStudioKit {

std::string_view exportButtonTitle(HistoricalTradeExportFormat format) {
    switch (format) {
    case HistoricalTradeExportFormat::csv:
        return "Export Trades (CSV)";
    case HistoricalTradeExportFormat::json:
        return "Export Trades (JSON)";
    case HistoricalTradeExportFormat::rawCSV:
        return "Export Candles (CSV)";
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast. Leaving
    // out a default label lets compilers warn when a new enumerator has no case.
    return "Export Trades (CSV)";
}

std::string_view toString(HistoricalTradeExportFormat format) {
    switch (format) {
    case HistoricalTradeExportFormat::csv:
        return "csv";
    case HistoricalTradeExportFormat::json:
        return "json";
    case HistoricalTradeExportFormat::rawCSV:
        return "rawCSV";
    }
    return "csv";
}

std::optional<HistoricalTradeExportFormat> historicalTradeExportFormatFromString(std::string_view text) {
    for (const auto format : allHistoricalTradeExportFormats()) {
        // "rawCSV" matches on the third pass, while "rawcsv" and an empty text match nothing and
        // give nullopt.
        if (toString(format) == text) {
            return format;
        }
    }
    return std::nullopt;
}

const std::vector<HistoricalTradeExportFormat>& allHistoricalTradeExportFormats() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. A new enumerator has to be added here by hand, or it can be written as text but
    // not read back.
    static const std::vector<HistoricalTradeExportFormat> all = {
        HistoricalTradeExportFormat::csv, HistoricalTradeExportFormat::json, HistoricalTradeExportFormat::rawCSV};
    return all;
}

std::string HistoricalTradeExportError::description() const {
    switch (kind) {
    case Kind::eventLoadFailed:
        // The wrapped text is appended as it is; when it is empty the sentence ends after the
        // colon and blank.
        return "Failed to load run data: " + underlying;
    case Kind::historicalRunDataFetchFailed:
        return "Failed to load historical run candles: " + underlying;
    case Kind::encodeFailed:
        return "Failed to encode export file: " + underlying;
    case Kind::historicalOnly:
        return "Exports are only available in Historical mode.";
    case Kind::runUnavailable:
        return "No completed historical run is available to export yet.";
    case Kind::servicesNotReady:
        return "Export services are still initializing.";
    case Kind::sessionNotFound:
        return "Could not find the historical run session in local storage.";
    case Kind::historicalRunDataUnavailable:
        return "No historical candle data is available for the last simulation.";
    }
    return {};
}

std::string PathClearanceABError::description() const {
    switch (kind) {
    case Kind::metricsUnavailable:
        // The label lands inside the sentence, so "Treatment" gives "A/B Treatment run completed
        // without metrics." The other kinds ignore it.
        return "A/B " + label + " run completed without metrics.";
    case Kind::historicalOnly:
        return "A/B evaluation is available in Historical mode only.";
    case Kind::servicesNotReady:
        return "Simulation services are still initializing.";
    case Kind::presetUnavailable:
        return "Select at least one strategy preset to run A/B evaluation.";
    case Kind::noTradingDays:
        return "No trading days are available in the selected historical date range.";
    }
    return {};
}

} // namespace LiveSimStudioKit
