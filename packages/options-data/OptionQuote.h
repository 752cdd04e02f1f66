// One sampled quote of an option contract, as the capture store keeps it.
// Optional fields are unknown values, left out of its JSON and stored as NULL.
// The type has no equality of its own: two samples are compared field by field
// where a caller needs it.
#pragma once

#include "options-data/OptionContractKey.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace OptionsDataKit {

struct OptionQuote {
    OptionContractKey key;
    // Sample time, milliseconds since 1970-01-01 UTC.
    std::int64_t ts = 0;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> mark;
    std::optional<double> last;
    std::optional<std::int64_t> volume;
    std::optional<std::int64_t> openInterest;
    std::optional<double> iv;
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;
    // The broker marked the quote as delayed; unknown for samples written
    // before the store kept it.
    std::optional<bool> delayed;

    // A copy with the mark filled in as the mid of bid and ask when it was
    // absent and both are known; otherwise the quote unchanged.
    OptionQuote withDerivedMark() const {
        OptionQuote copy = *this;
        if (!copy.mark && copy.bid && copy.ask) {
            copy.mark = (*copy.bid + *copy.ask) * 0.5;
        }
        return copy;
    }

    static constexpr std::string_view codingTypeName = "OptionQuote";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("key", &OptionQuote::key), Coding::field("ts", &OptionQuote::ts),
        Coding::field("bid", &OptionQuote::bid), Coding::field("ask", &OptionQuote::ask),
        Coding::field("mark", &OptionQuote::mark), Coding::field("last", &OptionQuote::last),
        Coding::field("volume", &OptionQuote::volume), Coding::field("openInterest", &OptionQuote::openInterest),
        Coding::field("iv", &OptionQuote::iv), Coding::field("delta", &OptionQuote::delta),
        Coding::field("gamma", &OptionQuote::gamma), Coding::field("theta", &OptionQuote::theta),
        Coding::field("vega", &OptionQuote::vega),
        Coding::field("delayed", &OptionQuote::delayed));
};

} // namespace OptionsDataKit
