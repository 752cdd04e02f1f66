// One sampled quote of an underlying symbol. Volume is the day's volume, a
// double here (an integer for options), as the quote source delivers it.
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace OptionsDataKit {

struct UnderlyingQuote {
    std::string symbol;
    // Sample time, milliseconds since 1970-01-01 UTC.
    std::int64_t ts = 0;
    std::optional<double> last;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> volume;
    // The broker marked the quote as delayed; unknown for samples written
    // before the store kept it.
    std::optional<bool> delayed;

    static constexpr std::string_view codingTypeName = "UnderlyingQuote";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &UnderlyingQuote::symbol), Coding::field("ts", &UnderlyingQuote::ts),
        Coding::field("last", &UnderlyingQuote::last), Coding::field("bid", &UnderlyingQuote::bid),
        Coding::field("ask", &UnderlyingQuote::ask), Coding::field("volume", &UnderlyingQuote::volume),
        Coding::field("delayed", &UnderlyingQuote::delayed));
};

} // namespace OptionsDataKit
