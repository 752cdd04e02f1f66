// The number texts the studio's views share: money in US dollars and plain
// percentages in the user's locale, and run durations. The views hand in the
// locale (CardGridViews::numberLocale() of the current QLocale); tests use the
// fixed English one.
//
//   formatCurrencyDigits    exactly the given number of fraction digits
//   formatCurrency          $1,234 from 1000 in magnitude, else $12.50
//   formatCurrencyCents     always two digits: $1,234.50
//   formatCurrencyWhole     no fraction digits: $1,235
//   formatSignedCurrency    as formatCurrency with the sign always, except on
//                           an amount that shows as zero: +$12.50, -$1,234,
//                           $0.00 (for 0.004 and -0.004 too)
//   formatCompactCurrency   from 10,000 in magnitude three significant digits
//                           and a thousands, millions, billions or trillions
//                           suffix: $12.3K, -$25.0K, $1.23M; below, whole
//                           dollars: $9,999
//   formatWholePercent      a fraction as a whole percentage: 0.55 -> 55%
//   formatSignedPercent     a fraction as a percentage with the given digits
//                           and the sign always, except on one that shows as
//                           zero: +12.34%, -1.50%, 0.00%
//   formatDurationMinutes   seconds as whole minutes: 45m, 2h 5m
//
// The compact suffixes are the English K, M, B and T in every locale; the
// locale decides the decimal mark, the grouping and where "$" stands.
// Percentages take the form every screen shows (the design system's): the
// locale's digits followed by its percent sign, the locale's plus or minus
// before them, and a dash for a value that is not a number.
//
// A compact volume is the chart's own (formatCompactCount in
// CandlestickChartModel.h).
#pragma once

#include "CardGridKit/NumberLocale.h"

#include <string>

namespace LiveSimStudioKit {

std::string formatCurrencyDigits(int fractionDigits, double value,
                                 const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
std::string formatCurrency(double value, const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
std::string formatCurrencyCents(double value,
                                const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
std::string formatCurrencyWhole(double value,
                                const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
std::string formatSignedCurrency(double value,
                                 const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
std::string formatCompactCurrency(double value,
                                  const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
std::string formatWholePercent(double fraction,
                               const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
std::string formatSignedPercent(int fractionDigits, double fraction,
                                const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english());
// Seconds that are not finite or do not fit the minute count give "—".
std::string formatDurationMinutes(double seconds);

} // namespace LiveSimStudioKit
