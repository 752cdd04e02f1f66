// What the developer tool pages show, as plain values computed apart from the
// widgets:
//
// - Decode a Schwab Reply: the broker kit's order diagnostics over a pasted
//   orders reply, sorted per record into the ones that pass the check and the
//   ones that fail it with their reasons. Text that is not JSON, or JSON that
//   is not an array of order objects, is one clear problem and no records.
//   sampleOrdersReply() is an orders reply in the demo broker account's form
//   (three filled option orders) with a fourth record broken on purpose.
// - Mean-Reversion Indicators: the closes of a daily history with their
//   simple moving average and Bollinger bands, aligned to the last close, and
//   the last band values as rows formatted for a locale.
// - This Computer: the computer's model, its system and the app's version, as
//   rows to show and as a plain text for the clipboard, which never follows
//   the user's locale.
#pragma once

#include "MeanReversionCore/indicators/BollingerBands.h"
#include "MeanReversionCore/market/Candle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QLocale;

namespace Corvak::DeveloperTools {

// --- Decode a Schwab Reply ---------------------------------------------------

struct DecodeRecord {
    int index = 0;
    // The order's identifier as the reply gives it; empty without one.
    QString orderId;
    bool passes = true;
    // What the check flagged for this record, without the record's own prefix.
    QStringList reasons;
};

struct DecodeCheck {
    // Empty when the reply is an array of order objects; otherwise why not.
    QString problem;
    std::vector<DecodeRecord> records;
    // The kit's own lines, as it writes them to standard output.
    QStringList lines;

    int passing() const;
    int failing() const;
};

// Runs the kit's order diagnostics over `bytes`. Any thread.
DecodeCheck checkOrdersReply(std::string_view bytes);
// "3 of 4 records pass the check. Failing: 1." and the like, for the page's heading.
QString decodeSummary(const DecodeCheck& check);
// The demo account's orders reply with one broken record, as UTF-8 JSON.
QByteArray sampleOrdersReply();

// --- Mean-Reversion Indicators -----------------------------------------------

// One indicator the page draws: its name and what one output holds.
struct IndicatorEntry {
    QString name;
    QString output;
};
// The indicators of the page, each one checked against the common indicator shape.
std::vector<IndicatorEntry> indicatorCatalogue();

// The chart's columns, one entry per close from the first full window on: the
// key in seconds since 1970 and the prices drawn.
struct IndicatorColumns {
    std::vector<double> keys, close, sma, upper, lower;
    // The last band values; absent when the history is shorter than the period.
    std::optional<MeanReversionCore::BollingerBands::BandResult> last;
};
IndicatorColumns indicatorColumns(std::span<const MeanReversionCore::Candle> candles, std::int64_t period,
                                  double standardDeviations);

struct ValueRow {
    QString label;
    QString value;
};
// Upper, middle, lower, bandwidth and %B of `last`, in `locale`.
std::vector<ValueRow> lastValueRows(const MeanReversionCore::BollingerBands::BandResult& last, const QLocale& locale);

// --- This Computer -----------------------------------------------------------

struct ComputerDescription {
    QString model;
    QString system;
    QString appVersion;
};
// This computer, read afresh, and the running app's version. Any thread.
ComputerDescription currentComputer();
std::vector<ValueRow> computerRows(const ComputerDescription& computer);
// "Model: …", "System: …" and "App version: …" lines, each ending in a line break.
QString computerText(const ComputerDescription& computer);

} // namespace Corvak::DeveloperTools
