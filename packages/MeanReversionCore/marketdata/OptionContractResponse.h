// One option contract of a chain answer. The Greeks, the volatilities, the
// time stamps and a few derived prices may be missing; the sizes, volume, open
// interest, strike, expiry, multiplier and the four flags are required. Texts
// (putCall, expirationDate, expirationType, settlementType) stay as sent.
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace MeanReversionCore {

// Mirrors the answer's flat contract object. Prices, changes and flags are copied as sent, with
// none computed from another, so the record does not guarantee that they agree.
struct OptionContractResponse {
    // Text instead of OptionType, so an unexpected word does not fail the decode; code that
    // converts it must handle anything besides "CALL" and "PUT".
    std::string putCall;
    std::string symbol;
    std::string description;
    std::string exchangeName;
    // The zero defaults matter only for contracts built in code. A member that is not optional
    // must be present in the JSON, so a 0 in a decoded contract was sent as 0.
    double bid = 0;
    double ask = 0;
    double last = 0;
    double mark = 0;
    std::int64_t bidSize = 0;
    std::int64_t askSize = 0;
    std::int64_t lastSize = 0;
    double highPrice = 0;
    double lowPrice = 0;
    double openPrice = 0;
    double closePrice = 0;
    std::int64_t totalVolume = 0;
    // A raw integer, not converted to a Clock::Instant here; the same holds for the trade time.
    std::optional<std::int64_t> quoteTimeInLong;
    std::optional<std::int64_t> tradeTimeInLong;
    double netChange = 0;
    // From here to rho, empty means the answer gave no figure. Putting 0 in its place would turn
    // an unknown sensitivity into a claim of none.
    std::optional<double> volatility;
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;
    std::optional<double> rho;
    std::int64_t openInterest = 0;
    std::optional<double> timeValue;
    std::optional<double> theoreticalOptionValue;
    std::optional<double> theoreticalVolatility;
    // Use this number to compare or sort strikes. The strike keys of ExpirationDateMap are strings
    // and sort as text, where "100.0" comes before "95.0".
    double strikePrice = 0;
    std::string expirationDate;
    // Sent separately from expirationDate and fixed at the time of the answer, so it does not
    // count down while the record is kept.
    std::int64_t daysToExpiration = 0;
    std::string expirationType;
    std::optional<std::int64_t> lastTradingDay;
    // Scales a quoted price to a whole contract: a mark of 2.50 with a multiplier of 100 is worth
    // 250.
    double multiplier = 0;
    std::string settlementType;
    std::optional<std::string> deliverableNote;
    // Optional although netChange is required, so a contract can have an absolute change without a
    // percentage.
    std::optional<double> percentChange;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    // Taken from the answer, not worked out from the strike and the underlying price.
    std::optional<double> intrinsicValue;
    // Nothing here keeps this flag in step with intrinsicValue, which may be empty while the flag
    // is set.
    bool inTheMoney = false;
    bool nonStandard = false;
    bool mini = false;
    bool pennyPilot = false;

    using C = OptionContractResponse;
    static constexpr std::string_view codingTypeName = "OptionContractResponse";
    // The strings are the wire names. Renaming a member is harmless as long as its string stays;
    // making an optional member plain turns its key into a required one.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("putCall", &C::putCall), Coding::field("symbol", &C::symbol),
        Coding::field("description", &C::description), Coding::field("exchangeName", &C::exchangeName),
        Coding::field("bid", &C::bid), Coding::field("ask", &C::ask), Coding::field("last", &C::last),
        Coding::field("mark", &C::mark), Coding::field("bidSize", &C::bidSize), Coding::field("askSize", &C::askSize),
        Coding::field("lastSize", &C::lastSize), Coding::field("highPrice", &C::highPrice),
        Coding::field("lowPrice", &C::lowPrice), Coding::field("openPrice", &C::openPrice),
        Coding::field("closePrice", &C::closePrice), Coding::field("totalVolume", &C::totalVolume),
        Coding::field("quoteTimeInLong", &C::quoteTimeInLong), Coding::field("tradeTimeInLong", &C::tradeTimeInLong),
        Coding::field("netChange", &C::netChange), Coding::field("volatility", &C::volatility),
        Coding::field("delta", &C::delta), Coding::field("gamma", &C::gamma), Coding::field("theta", &C::theta),
        Coding::field("vega", &C::vega), Coding::field("rho", &C::rho), Coding::field("openInterest", &C::openInterest),
        Coding::field("timeValue", &C::timeValue),
        Coding::field("theoreticalOptionValue", &C::theoreticalOptionValue),
        Coding::field("theoreticalVolatility", &C::theoreticalVolatility),
        Coding::field("strikePrice", &C::strikePrice), Coding::field("expirationDate", &C::expirationDate),
        Coding::field("daysToExpiration", &C::daysToExpiration), Coding::field("expirationType", &C::expirationType),
        Coding::field("lastTradingDay", &C::lastTradingDay), Coding::field("multiplier", &C::multiplier),
        Coding::field("settlementType", &C::settlementType), Coding::field("deliverableNote", &C::deliverableNote),
        Coding::field("percentChange", &C::percentChange), Coding::field("markChange", &C::markChange),
        Coding::field("markPercentChange", &C::markPercentChange),
        Coding::field("intrinsicValue", &C::intrinsicValue), Coding::field("inTheMoney", &C::inTheMoney),
        Coding::field("nonStandard", &C::nonStandard), Coding::field("mini", &C::mini),
        Coding::field("pennyPilot", &C::pennyPilot));
};

} // namespace MeanReversionCore
