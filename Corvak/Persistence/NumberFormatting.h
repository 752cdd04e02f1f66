// The number and date texts of the back-test screens, in the user's current
// locale (QLocale's default, read at every call, so they follow a change of
// locale while the program runs). The price-action, straddle and Robinhood
// screens share the first and third.
//
//   formatSignedPercentOneDecimal  0.052 -> "+5.2%", -0.031 -> "-3.1%"; no sign when the text shows zero
//   formatPercentOneDecimal        0.123 -> "12.3%"
//   formatNumberTwoDecimals        1.8 -> "1.80", with the locale's grouping
//   formatProfitFactor             1.8 -> "1.80"; a run without a loss -> "∞"
//   formatPercentWhole             0.55 -> "55%"
//   formatDollarsWhole             104250.4 -> "$104,250"
//   formatDollars                  -12.5 -> "-$12.50"; the given number of fraction digits
// Dollars and dates are the design system's shown forms
// (PeloxDesignSystem/DisplayFormat.h): the C locale reads as US English and
// the minus sign stands before the dollar sign.
//   formatRunDate                  "Mar 5, 2026", the date in the computer's zone
//   formatWholeNumber              1234 -> "1234", no grouping
//
// Texts that leave the app (files, the clipboard, wire values) or have a fixed
// pattern never follow the locale: they come from Coding::fixedText and
// Coding::printfText (platform/Coding/NumberText.h).
#pragma once

#include "platform/Clock/Instant.h"

#include <QString>

#include <cstdint>

namespace Corvak {

QString formatSignedPercentOneDecimal(double value);
QString formatPercentOneDecimal(double value);
QString formatNumberTwoDecimals(double value);
QString formatProfitFactor(double value);
QString formatPercentWhole(double value);
QString formatDollarsWhole(double value);
QString formatDollars(double value, int decimals = 2);
QString formatRunDate(Clock::Instant instant);
QString formatWholeNumber(std::int64_t value);

} // namespace Corvak
