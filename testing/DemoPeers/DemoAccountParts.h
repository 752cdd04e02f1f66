// What the demo accounts' sources share (DemoAccount.cpp, DemoCashAccount.cpp):
// the broker's time text, New York times of a day, cents and the instrument of
// an option.
#pragma once

#include "testing/DemoPeers/DemoPeers.h"

#include "platform/Coding/Iso8601.h"
#include "signals/time/MarketTimeZone.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace Testing::DemoAccountParts {

using Json = Coding::Json;
using namespace std::chrono;

// A failed format gives an empty string, not an error. Otherwise only the ending changes: a text
// ending in "14:05:00Z" comes back ending in "14:05:00+0000".
inline std::string brokerTime(Clock::Instant instant) {
    auto text = Coding::formatIso8601(instant, false).value_or(std::string());
    if (!text.empty() && text.back() == 'Z') {
        text.pop_back();
        text += "+0000";
    }
    return text;
}

// The minutes are wall-clock time on that day, so the zone applies the offset in force then,
// summer or winter; 10:05 is passed as 605. The zone is built once, on the first call.
inline Clock::Instant newYorkTime(std::chrono::year_month_day day, minutes sinceMidnight) {
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    return zone.toInstant(SignalKit::LocalTime(local_days(day)) + sinceMidnight);
}

// Halves round away from zero, so sales and costs round alike: 1.237 gives 1.24 and -1.237 gives
// -1.24.
inline double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

// The instrument id appears twice, as a number and inside the cusip text, so one id must be passed
// for one option throughout.
inline Json optionInstrument(const SyntheticOptionQuote& option, std::int64_t instrumentId) {
    return Json{{"assetType", "OPTION"},
                {"cusip", "0" + option.underlying + ".." + std::to_string(instrumentId)},
                {"symbol", option.symbol},
                {"description", option.underlying + " option"},
                {"instrumentId", instrumentId},
                {"putCall", option.right == OptionsDataKit::OptionRight::call ? "CALL" : "PUT"},
                {"underlyingSymbol", option.underlying},
                {"type", "VANILLA"}};
}

} // namespace Testing::DemoAccountParts
