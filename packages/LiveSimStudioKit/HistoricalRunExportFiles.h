// The files an exported historical run is written as, and the reading back of
// the package.
//
// - The package as JSON: pretty-printed, keys sorted, dates ISO 8601 in UTC
//   to the whole second; a number that is not finite fails the encoding.
//   Reading takes the same form and fails as a whole on any fault.
// - The trades CSV (79 columns: the run's settings, then the trade) and the
//   raw-candles CSV (19 columns: the run's settings, then the candle, marked
//   as a warm-up bar when it lies before the run's effective start).
//   Lines are joined by a line feed, none after the last; each field is
//   written by Coding::csvCell (quoted when it holds a comma, a double quote
//   or a line break, inner quotes doubled), and a text field (a symbol, a
//   preset's name, a reason) that starts like a spreadsheet formula gets a
//   leading apostrophe (Coding::formulaSafeText); numbers never do.
//   Reals are "%.6f" ("nan", "inf", "-inf" when not finite), times ISO 8601
//   UTC with milliseconds, absent values empty.
// - File names "corvak_historical_trades_<symbol>_<yyyyMMdd_HHmmss>" and
//   "corvak_historical_raw_candles_<symbol>_<stamp>" (UTC). Every character
//   of the symbol other than an ASCII letter, a digit, "-", "_" or "." becomes
//   "_", so a symbol never leads the name out of the folder it is saved in.
#pragma once

#include "LiveSimStudioKit/HistoricalRunContext.h"
#include "LiveSimStudioKit/HistoricalRunExportPackage.h"
#include "LiveSimStudioKit/HistoricalTradeExport.h"
#include "signals/market/Candle.h"

#include <tl/expected.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimStudioKit {

// The package's JSON text, or why it could not be written.
tl::expected<std::string, std::string> encodeExportPackage(const HistoricalRunExportPackage& package);
// The package in a file's bytes, or the decoder's description of the fault.
tl::expected<HistoricalRunExportPackage, std::string> decodeExportPackage(std::string_view bytes);

std::string csvRow(const std::vector<std::string>& fields);
std::string tradesCSV(const HistoricalRunExportPackage& package);
std::string candlesCSV(const HistoricalRunContext& context, std::span<const SignalKit::Candle> candles);

// The symbol as it may stand in a file name.
std::string fileNameSymbol(std::string_view symbol);
// Without extension.
std::string tradesExportFilename(std::string_view symbol, Clock::Instant time);
std::string candlesExportFilename(std::string_view symbol, Clock::Instant time);

// The trades CSV or the JSON package of a package, named after the run's end
// (`now` when the package has none). Raw candles are never written from a
// package: asking for them fails with historicalRunDataUnavailable.
tl::expected<HistoricalTradeExportFile, HistoricalTradeExportError> exportDocument(
    const HistoricalRunExportPackage& package, HistoricalTradeExportFormat format, Clock::Instant now);

// The raw-candles CSV, named after the run's effective end.
HistoricalTradeExportFile rawCandlesExportFile(const HistoricalRunContext& context,
                                               std::span<const SignalKit::Candle> candles);

} // namespace LiveSimStudioKit
