// The number and date texts every options-picker screen shares, in the user's
// current locale (QLocale's default, read at every call, so they follow a
// change of locale while the program runs). Money is always US dollars.
//
//   priceText             1.5 -> "$1.50"; absent -> "—"
//   strikeText            450 -> "$450", 452.5 -> "$452.5", 452.25 -> "$452.25"; absent -> "—"
//   compactCountText      950 -> "950", 1234 -> "1.2K", 2500000 -> "2.5M"; absent -> "—"
//   monthDayText          "Jan 17"
//   weekdayMonthDayText   "Fri, Jan 17"
//   parseISODay           "2025-01-17" and "2025-01-17:3" -> 17 January 2025
//   formatPercentDigits   (0, 0.08) -> "8%", (1, 0.01) -> "1.0%"
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace Corvak {

// The em dash shown for a missing number.
inline const QString missingValueText = QStringLiteral("\u2014");
// Joins values in one text: a blank, a middle dot and a blank.
inline const QString valueSeparator = QStringLiteral(" \u00B7 ");

QString priceText(std::optional<double> value);
QString strikeText(std::optional<double> value);
QString compactCountText(std::optional<std::int64_t> value);
QString monthDayText(QDate date);
QString weekdayMonthDayText(QDate date);
// The first ten characters split at "-" into exactly three decimal integers
// (year, month, day). Month and day are not range-checked: they roll over
// the way a calendar adds months and days, so "2025-13-01" is 1 January 2026.
std::optional<QDate> parseISODay(const QString& text);
// A calendar day from year, month and day with the same roll-over.
std::optional<QDate> dayFromParts(int year, int month, int day);
QString formatPercentDigits(int fractionDigits, double value);

} // namespace Corvak
