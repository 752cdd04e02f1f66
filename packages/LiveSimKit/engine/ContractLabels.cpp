#include "LiveSimKit/engine/ContractLabels.h"

#include "signals/text/FixedText.h"
#include "signals/time/MarketTimeZone.h"

#include <chrono>
#include <cstdio>

namespace LiveSimKit::ContractLabels {

namespace {

std::chrono::year_month_day newYorkDate(Clock::Instant instant) {
    static const SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::newYork();
    const auto local = zone.toLocal(instant);
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(local));
}

} // namespace

std::string compactCode(std::string_view root, Clock::Instant expiration, OptionType type, double strike) {
    const auto day = newYorkDate(expiration);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d%02u%02u", (static_cast<int>(day.year()) % 100 + 100) % 100,
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    std::string code(root);
    code += ' ';
    code += digits;
    code += type == OptionType::call ? 'C' : 'P';
    code += SignalKit::fixedText(strike, 0);
    return code;
}

std::string readableLabel(std::string_view root, Clock::Instant expiration, OptionType type, double strike) {
    const auto day = newYorkDate(expiration);
    std::string label(root);
    label += " $";
    label += SignalKit::fixedText(strike, 0);
    label += type == OptionType::call ? " CALL " : " PUT ";
    label += std::to_string(static_cast<unsigned>(day.month()));
    label += '/';
    label += std::to_string(static_cast<unsigned>(day.day()));
    return label;
}

} // namespace LiveSimKit::ContractLabels
