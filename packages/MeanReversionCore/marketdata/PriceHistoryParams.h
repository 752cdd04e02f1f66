// The parameters of a price-history request. A plain value with no JSON form.
//
// dailyForYears(years): daily bars from the same wall-clock time `years`
// calendar years ago to now (periodType year, no period, frequency 1 daily,
// no extended hours, previous close wanted). intradayForDays(days, minutes):
// the last `days` days of `minutes`-minute bars, with extended hours and the
// previous close.
#pragma once

#include "MeanReversionCore/calendar/TimeContext.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"

#include <cstdint>
#include <optional>

namespace MeanReversionCore {

struct PriceHistoryParams {
    enum class PeriodType { day, month, year, ytd };
    enum class FrequencyType { minute, daily, weekly, monthly };

    PeriodType periodType = PeriodType::year;
    std::optional<std::int64_t> period;
    FrequencyType frequencyType = FrequencyType::daily;
    std::int64_t frequency = 1;
    std::optional<Clock::Instant> startDate;
    std::optional<Clock::Instant> endDate;
    bool needExtendedHoursData = false;
    bool needPreviousClose = false;

    static PriceHistoryParams dailyForYears(std::int64_t years, const TimeContext& context = {});
    static PriceHistoryParams intradayForDays(std::int64_t days, std::int64_t minutes);

    bool operator==(const PriceHistoryParams&) const = default;
};

constexpr auto codingEnumeration(PriceHistoryParams::PeriodType) {
    using Type = PriceHistoryParams::PeriodType;
    return Coding::stringEnumeration<Type>(
        "PeriodType", {{Type::day, "day"}, {Type::month, "month"}, {Type::year, "year"}, {Type::ytd, "ytd"}});
}

constexpr auto codingEnumeration(PriceHistoryParams::FrequencyType) {
    using Type = PriceHistoryParams::FrequencyType;
    return Coding::stringEnumeration<Type>("FrequencyType", {{Type::minute, "minute"},
                                                             {Type::daily, "daily"},
                                                             {Type::weekly, "weekly"},
                                                             {Type::monthly, "monthly"}});
}

} // namespace MeanReversionCore
