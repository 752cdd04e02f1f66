/*
 * Builds two ready-made requests: daily bars bounded by explicit dates, and intraday bars sized by
 * a number of days.
 */
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"

#include <limits>

namespace MeanReversionCore {

PriceHistoryParams PriceHistoryParams::dailyForYears(std::int64_t years, const TimeContext& context) {
    // Read once, so both dates are measured from the same instant.
    const auto now = context.now();
    PriceHistoryParams params;
    params.periodType = PeriodType::year;
    params.frequencyType = FrequencyType::daily;
    params.frequency = 1;
    // Negating the smallest 64-bit value would overflow, so that input leaves the start date
    // empty.
    if (years != std::numeric_limits<std::int64_t>::min()) {
        params.startDate = context.calendar.addingYears(now, -years);
    }
    params.endDate = now;
    params.needExtendedHoursData = false;
    params.needPreviousClose = true;
    return params;
}

PriceHistoryParams PriceHistoryParams::intradayForDays(std::int64_t days, std::int64_t minutes) {
    PriceHistoryParams params;
    params.periodType = PeriodType::day;
    // This alone sets the span, as both dates stay empty; the arguments pass through unchecked.
    params.period = days;
    params.frequencyType = FrequencyType::minute;
    params.frequency = minutes;
    params.needExtendedHoursData = true;
    params.needPreviousClose = true;
    return params;
}

} // namespace MeanReversionCore
