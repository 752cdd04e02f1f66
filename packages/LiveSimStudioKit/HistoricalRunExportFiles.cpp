/*
 * Turns a run's export package, or its raw candles, into the text and name of a file; nothing here
 * touches the disk. A CSV export builds rows of ready-made strings through the small formatting
 * helpers, then csvText and csvRow quote and join them, so formula protection must happen before
 * quoting. The JSON path leaves the layout to the records' own field lists, and
 * decodeExportPackage must use the same date strategy as encodeExportPackage. CSV columns are
 * matched to their headers by position alone, so a header and the row that fills it have to change
 * together. The functions share no state and may be called in any order.
 */
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"

#include "platform/Coding/CsvCell.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/NumberText.h"

#include <cmath>

namespace LiveSimStudioKit {

namespace {

// "%.6f" with a point whatever the locale; every not-a-number is "nan".
std::string real(double value) {
    // Six decimals are kept, so 1.5 becomes "1.500000" and 0.0000004 becomes "0.000000".
    return std::isnan(value) ? std::string("nan") : Coding::fixedText(value, 6);
}

// An absent value gives an empty cell, while a present zero gives "0.000000", so a reader can tell
// the two apart. The dereferenced value is a plain double and picks the overload above, so this
// doesn't call itself.
std::string real(const std::optional<double>& value) {
    return value ? real(*value) : std::string();
}

std::string time(Clock::Instant value) {
    // A time that can't be formatted becomes an empty cell instead of failing the export, so it
    // looks the same as an absent one.
    return Coding::formatIso8601(value, true).value_or(std::string());
}

std::string time(const std::optional<Clock::Instant>& value) {
    return value ? time(*value) : std::string();
}

// Ids skip the formula check in text(), as they are generated by toString and not typed by anyone.
std::string uuid(const std::optional<SignalKit::Uuid>& value) {
    return value ? value->toString() : std::string();
}

// A text cell of a CSV file: symbols, names, reasons and other words that
// come from presets, brokers or the user, never the numbers and times above.
std::string text(const std::string& value) {
    // This runs before csvCell adds its quotes, so the apostrophe ends up inside them: =A1,B1
    // first becomes '=A1,B1 and is then quoted for its comma. Numbers must not come through here,
    // because a negative P&L such as -12.5 has to stay a number in a spreadsheet.
    return Coding::formulaSafeText(value);
}

std::string text(const std::optional<std::string>& value) {
    return value ? text(*value) : std::string();
}

// The separator goes only between parts: the targets 101.5 and 103, joined with "|", give
// "101.500000|103.000000". No parts give an empty string, which becomes an empty cell.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

// The line feed is written before each row, not after it, which leaves the last line without one.
// With no rows the result is the header line alone.
std::string csvText(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows) {
    std::string out = csvRow(header);
    for (const auto& row : rows) {
        out += '\n';
        out += csvRow(row);
    }
    return out;
}

void appendMarket(std::vector<std::string>& row, const std::optional<HistoricalRunExportMarketContext>& market) {
    if (!market) {
        // The count has to equal the number of names in marketHeader. Without these blanks, a
        // trade with no entry market would have its exit values slide left under the entry
        // columns.
        row.insert(row.end(), 15, std::string());
        return;
    }
    // The order must follow marketHeader name by name, since nothing checks that a value sits
    // under its own heading.
    row.insert(row.end(), {time(market->snapshotTimestamp), time(market->candleTimestamp), real(market->open),
                           real(market->high), real(market->low), real(market->close), real(market->volume),
                           real(market->vwap), real(market->ema20), real(market->ema50), real(market->atr14),
                           real(market->rsi14), real(market->volumeNow), real(market->volumeAvg),
                           text(market->sessionState)});
}

// Called once with "entry_" and once with "exit_", so both blocks have the same columns in the
// same order, such as entry_open and exit_open.
std::vector<std::string> marketHeader(std::string_view prefix) {
    std::vector<std::string> names;
    for (const char* name : {"snapshot_ts", "candle_ts", "open", "high", "low", "close", "volume", "vwap", "ema20",
                             "ema50", "atr14", "rsi14", "volume_now", "volume_avg", "session_state"}) {
        names.push_back(std::string(prefix) + name);
    }
    return names;
}

// "yyyyMMdd_HHmmss" in UTC.
std::string stamp(Clock::Instant value) {
    // The substitute text has the same layout as a real one, because the fixed positions below
    // would otherwise cut wrong pieces or throw on a short string. It yields "00000000_000000".
    const auto iso = Coding::formatIso8601(value, false).value_or("0000-00-00T00:00:00Z");
    return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) + "_" + iso.substr(11, 2) + iso.substr(14, 2) +
           iso.substr(17, 2);
}

} // namespace

// The error type is flattened to one line of text: the encoder's description, then the path of the
// offending value when there is one. Dates lose their fraction of a second here, so a package read
// back may differ slightly from the one in memory.
tl::expected<std::string, std::string> encodeExportPackage(const HistoricalRunExportPackage& package) {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    Coding::WriteOptions writing;
    // Sorted keys make the order in the file independent of the order in which the records list
    // their fields.
    writing.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    writing.pretty = true;
    writing.prettySeparator = Coding::WriteOptions::PrettySeparator::colon;
    writing.escapeSlashes = false;
    auto text = Coding::encode(package, options, writing);
    if (!text) {
        const auto& error = text.error();
        return tl::unexpected(error.debugDescription +
                              (error.codingPath.empty() ? std::string() : " (at " + error.pathText() + ")"));
    }
    return std::move(*text);
}

tl::expected<HistoricalRunExportPackage, std::string> decodeExportPackage(std::string_view bytes) {
    Coding::DecoderOptions options;
    // This has to match the strategy in encodeExportPackage, or the dates of exported files could
    // not be read back.
    options.dateStrategy = Coding::DateDecodingStrategy::iso8601();
    auto package = Coding::decode<HistoricalRunExportPackage>(bytes, options);
    if (!package) {
        return tl::unexpected(package.error().message());
    }
    return std::move(*package);
}

// Writes one comma fewer than there are fields, and keeps empty fields as empty places, so 79
// fields always give 78 commas outside the quotes.
std::string csvRow(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += Coding::csvCell(fields[i]);
    }
    return out;
}

std::string tradesCSV(const HistoricalRunExportPackage& package) {
    std::vector<std::string> header = {
        "run_id", "mode", "symbol", "timeframe", "requested_start", "requested_end", "effective_start",
        "effective_end", "replay_speed", "starting_capital", "risk_per_trade_percent", "min_contracts_setting",
        "max_contracts_setting", "max_trades_setting", "trade_id", "session_id", "preset_id", "preset_name",
        "signal_id", "entry_order_id", "entry_fill_id", "trade_symbol", "underlying_symbol", "option_type", "strike",
        "expiration", "side", "contracts", "opened_at", "closed_at", "duration_seconds", "entry_price", "exit_price",
        "underlying_entry_price", "underlying_exit_price", "stop_price", "targets", "realized_pnl", "entry_notional",
        "exit_notional", "return_pct", "close_reason", "strategy_type", "entry_model", "stop_model",
        "signal_confidence", "trigger_level_type", "trigger_level_price", "signal_reasons"};
    // The market blocks follow the 14 run columns and the 35 trade columns, entry first: 14 + 35 +
    // 15 + 15 = 79. The appendMarket calls below must keep this order.
    for (const auto& name : marketHeader("entry_")) {
        header.push_back(name);
    }
    for (const auto& name : marketHeader("exit_")) {
        header.push_back(name);
    }

    const auto& meta = package.runMetadata;
    const auto& settings = package.runSettings;
    // These cells are the same for each trade, so they are formatted once and copied to the front
    // of every row. They fill the first 14 header names in order. A missing trade limit leaves its
    // cell empty, which differs from a limit of 0.
    const std::vector<std::string> run = {meta.runID.toString(),
                                          text(meta.mode),
                                          text(meta.symbol),
                                          text(meta.timeframe),
                                          time(meta.requestedStart),
                                          time(meta.requestedEnd),
                                          time(meta.effectiveStart),
                                          time(meta.effectiveEnd),
                                          real(meta.replaySpeed),
                                          real(settings.startingCapital),
                                          real(settings.riskPerTradePercent),
                                          std::to_string(settings.minContracts),
                                          std::to_string(settings.maxContracts),
                                          settings.maxTrades ? std::to_string(*settings.maxTrades) : std::string()};

    std::vector<std::vector<std::string>> rows;
    rows.reserve(package.trades.size());
    for (const auto& trade : package.trades) {
        // A trade can have any number of targets, so they share one cell; a column for each would
        // make the width vary from row to row.
        std::vector<std::string> targets;
        for (const double target : trade.targets) {
            targets.push_back(real(target));
        }
        auto row = run;
        // The reasons are joined before text() sees them, since a spreadsheet judges a cell by how
        // the whole of it starts.
        row.insert(row.end(), {trade.tradeID.toString(),
                               trade.sessionID.toString(),
                               trade.presetID.toString(),
                               text(trade.presetName),
                               uuid(trade.signalID),
                               uuid(trade.entryOrderID),
                               uuid(trade.entryFillID),
                               text(trade.symbol),
                               text(trade.underlyingSymbol),
                               text(trade.optionType),
                               real(trade.strike),
                               time(trade.expiration),
                               text(trade.side),
                               std::to_string(trade.contracts),
                               time(trade.openedAt),
                               time(trade.closedAt),
                               real(trade.durationSeconds),
                               real(trade.entryPrice),
                               real(trade.exitPrice),
                               real(trade.underlyingEntryPrice),
                               real(trade.underlyingExitPrice),
                               real(trade.stopPrice),
                               joined(targets, "|"),
                               real(trade.realizedPnL),
                               real(trade.entryNotional),
                               real(trade.exitNotional),
                               real(trade.returnPct),
                               text(trade.closeReason),
                               text(trade.strategyType),
                               text(trade.entryModel),
                               text(trade.stopModel),
                               real(trade.signalConfidence),
                               text(trade.triggerLevelType),
                               real(trade.triggerLevelPrice),
                               text(joined(trade.signalReasons, " | "))});
        appendMarket(row, trade.entryMarket);
        appendMarket(row, trade.exitMarket);
        rows.push_back(std::move(row));
    }
    return csvText(header, rows);
}

std::string candlesCSV(const HistoricalRunContext& context, std::span<const SignalKit::Candle> candles) {
    const std::vector<std::string> header = {
        "run_id",          "session_id",        "symbol",        "timeframe",        "requested_start",
        "requested_end",   "effective_start",   "effective_end", "replay_speed",     "include_premarket",
        "include_after_hours", "warmup_bars",   "candle_timestamp", "open",          "high",
        "low",             "close",             "volume",        "is_warmup"};
    const auto id = context.sessionID.toString();
    // The session's id fills both run_id and session_id. The timeframe needs no formula check here
    // because it comes from an enumeration, whereas the package holds it as a string that may have
    // been read from a file.
    const std::vector<std::string> run = {id,
                                          id,
                                          text(context.symbol),
                                          std::string(Coding::toString(context.timeframe)),
                                          time(context.requestedStart),
                                          time(context.requestedEnd),
                                          time(context.effectiveStart),
                                          time(context.effectiveEnd),
                                          real(context.replaySpeed),
                                          context.includePremarket ? "true" : "false",
                                          context.includeAfterHours ? "true" : "false",
                                          std::to_string(context.warmupBars)};
    std::vector<std::vector<std::string>> rows;
    rows.reserve(candles.size());
    // Candles are written in the order given, without sorting or removing duplicates.
    for (const auto& candle : candles) {
        auto row = run;
        // Warm-up is decided by time and not by counting warmupBars. The comparison is strict: a
        // candle stamped exactly at the effective start is "false", one a minute earlier is
        // "true".
        row.insert(row.end(), {time(candle.timestamp), real(candle.open), real(candle.high), real(candle.low),
                               real(candle.close), real(candle.volume),
                               candle.timestamp < context.effectiveStart ? "true" : "false"});
        rows.push_back(std::move(row));
    }
    return csvText(header, rows);
}

// An empty symbol stays empty, which leaves two underscores in a row in the file name.
std::string fileNameSymbol(std::string_view symbol) {
    std::string out;
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        const auto c = static_cast<unsigned char>(symbol[i]);
        // Explicit ASCII ranges keep the result independent of the locale, which isalnum would
        // not. "A/B" becomes "A_B", and the two UTF-8 bytes of "é", 0xC3 0xA9, become a single
        // "_": the first has top bits 11, the second has 10 and is skipped.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.') {
            out += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {
            // One "_" per character: the continuation bytes of a multi-byte
            // character add none of their own.
            out += '_';
        }
    }
    return out;
}

std::string tradesExportFilename(std::string_view symbol, Clock::Instant time) {
    return "corvak_historical_trades_" + fileNameSymbol(symbol) + "_" + stamp(time);
}

std::string candlesExportFilename(std::string_view symbol, Clock::Instant time) {
    return "corvak_historical_raw_candles_" + fileNameSymbol(symbol) + "_" + stamp(time);
}

tl::expected<HistoricalTradeExportFile, HistoricalTradeExportError> exportDocument(
    const HistoricalRunExportPackage& package, HistoricalTradeExportFormat format, Clock::Instant now) {
    // When the run has an end time, exporting it again gives the same name; otherwise the name
    // changes with the time of the call.
    const auto base = tradesExportFilename(package.runMetadata.symbol, package.runMetadata.runEndedAt.value_or(now));
    switch (format) {
    case HistoricalTradeExportFormat::csv:
        // This branch can't fail: a number that is not finite is written as a word, while the same
        // value makes the JSON branch return encodeFailed.
        return HistoricalTradeExportFile{base + ".csv", tradesCSV(package), format};
    case HistoricalTradeExportFormat::json: {
        auto text = encodeExportPackage(package);
        if (!text) {
            return tl::unexpected(
                HistoricalTradeExportError{HistoricalTradeExportError::Kind::encodeFailed, std::move(text.error())});
        }
        return HistoricalTradeExportFile{base + ".json", std::move(*text), format};
    }
    case HistoricalTradeExportFormat::rawCSV:
        // Leaves the switch for the shared error below. With no default case, a compiler can warn
        // when a new format is added but not handled here.
        break;
    }
    return tl::unexpected(HistoricalTradeExportError{HistoricalTradeExportError::Kind::historicalRunDataUnavailable, {}});
}

HistoricalTradeExportFile rawCandlesExportFile(const HistoricalRunContext& context,
                                               std::span<const SignalKit::Candle> candles) {
    // The name depends on the context alone, not on the clock. It uses the effective end where the
    // trades file uses the run's end time, so the stamps of one run's two files need not match.
    return HistoricalTradeExportFile{candlesExportFilename(context.symbol, context.effectiveEnd) + ".csv",
                                     candlesCSV(context, candles), HistoricalTradeExportFormat::rawCSV};
}

} // namespace LiveSimStudioKit
