// The texts of every Account screen, in the user's current locale (QLocale's
// default, read at every call). Money is always US dollars. A missing value
// shows as the placeholder "—" (U+2014).
//
//   displayLabel          "GOOD_TILL_CANCEL" -> "Good Till Cancel", "SELL_TO_OPEN" -> "Sell to Open",
//                         "AWAITING_UR_OUT" -> "Awaiting UR Out", "" and "—" -> "—"
//   quantityText          0 to 2 fraction digits with grouping: 1234.5 -> "1,234.5", -3 -> "-3"
//   currencyText          two fraction digits: "$1,234.56", "-$12.50"
//   signedCurrencyText    the sign of a gain or a loss: "+$250.00", "-$12.50", "$0.00"
//   wholeDollarsText      no fraction digits: 1234.56 -> "$1,235"
//   signedPercentText     percentage points, one digit, sign always: 1.234 -> "+1.2%", 0 -> "+0.0%";
//                         a change too small for one digit takes two: -0.04 -> "-0.04%"
//   dateTimeText          an order's or a trade's time on the market's clock, New York time with
//                         its zone: "Mar 4, 2025, 2:05 PM ET"
//   tableTimeText         the same without year or zone, for columns whose title names the zone
//                         (timeColumnTitle, "Time (ET)"): "Mar 4 2:05 PM"
//   tableTimeLines        the same on a cell's two lines, the day over the time: "Mar 4", "2:05 PM"
//   dayText               "Mar 4, 2025": the day in New York (the design system's date), for the
//                         days of the account (settlement, balance snapshots, closed positions)
//   relativeText          "5 minutes ago", "yesterday", "in 3 hours"
//   filterValues          distinct values without "—", in plain code-point order
//   instrumentLines       an option symbol reads as its contract over its expiry, the two parts of
//                         the form every screen names a contract in ("SPY   250620C00500000" ->
//                         "SPY $500 Call" over "Jun 20, 2025"; one line: optionSymbol, "SPY $500
//                         Call · Jun 20, 2025"), its description left out as it only restates
//                         them; any other symbol as itself over its description, none where it
//                         repeats the symbol
//   descriptionLines      a description on two lines, parted at the space nearest its middle
//                         ("QQQ quarterly dividend" -> "QQQ quarterly" over "dividend")
#pragma once

#include "platform/Clock/Instant.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Corvak::AccountFormat {

inline const QString placeholder = QStringLiteral("\u2014");
// The date of rows that have none (0001-01-01 UTC): earlier than any real date.
inline constexpr Clock::Instant distantPast = Clock::fromEpochMicroseconds(-62135596800LL * 1000000);

QString displayLabel(const QString& value);
QString quantityText(double value);
QString currencyText(double value);
QString signedCurrencyText(double value);
QString wholeDollarsText(double value);
QString signedPercentText(double percentagePoints);
QString dateTimeText(Clock::Instant instant);
QString tableTimeText(Clock::Instant instant);
QString timeColumnTitle();
QString dayText(Clock::Instant instant, bool withYear = true);
QString relativeText(Clock::Instant then, Clock::Instant now);
QString countText(qint64 value);
QString maskedAccountText(const std::optional<QString>& number);
QStringList filterValues(const QStringList& values);
// Decimal floating-point text for identifiers: the shortest round trip, with a
// fraction ("1.0", "0.25").
QString decimalText(double value);

// A table cell's two lines: the text and the line under it (empty for none).
struct CellLines {
    QString text;
    QString detail;
    bool operator==(const CellLines&) const = default;
};
CellLines tableTimeLines(Clock::Instant instant);
CellLines instrumentLines(const QString& symbol, const QString& description);
CellLines descriptionLines(const QString& description);

} // namespace Corvak::AccountFormat

namespace Corvak {
// Money with no fraction digits; other screens use it for dollar amounts too.
inline QString formatCurrencyWholeDollars(double value) { return AccountFormat::wholeDollarsText(value); }
} // namespace Corvak
