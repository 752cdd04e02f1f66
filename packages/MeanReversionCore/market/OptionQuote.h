// The core's own form of one option contract's quote. Every field is encoded
// under its own name; the identifier is encoded too and required when
// decoding, the Greeks and implied volatility may be missing.
#pragma once

#include "MeanReversionCore/market/OptionType.h"
#include "platform/Coding/Field.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace MeanReversionCore {

// A plain record: the mid price and spread are worked out from the stored bid and ask on each
// call, so they are not encoded and cannot fall behind the prices.
struct OptionQuote {
    // The random default serves quotes built in code; decoding replaces it, so a quote keeps its
    // identity across a round trip.
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string symbol;
    std::string description;
    double bidPrice = 0;
    double askPrice = 0;
    double lastPrice = 0;
    // Stored as given and not tied to midPrice(), so the two may differ.
    double mark = 0;
    std::int64_t bidSize = 0;
    std::int64_t askSize = 0;
    std::int64_t totalVolume = 0;
    std::int64_t openInterest = 0;
    // Empty means no value was given, which is distinct from a Greek of 0.
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;
    std::optional<double> impliedVolatility;
    double strikePrice = 0;
    std::string expirationDate;
    // Held beside expirationDate and not derived from it; changing one leaves the other as it was.
    std::int64_t daysToExpiration = 0;
    OptionType putCall = OptionType::call;

    // Bid 1.20 and ask 1.30 give 1.25. Both sides are taken as they stand, so a bid of 0 halves
    // the ask.
    double midPrice() const { return (bidPrice + askPrice) * 0.5; }
    // Negative when the bid is above the ask.
    double spread() const { return askPrice - bidPrice; }

    static constexpr std::string_view codingTypeName = "OptionQuote";
    // Pairs each JSON key with its member; a new member stays out of the JSON until it gets an
    // entry here.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &OptionQuote::id), Coding::field("symbol", &OptionQuote::symbol),
        Coding::field("description", &OptionQuote::description), Coding::field("bidPrice", &OptionQuote::bidPrice),
        Coding::field("askPrice", &OptionQuote::askPrice), Coding::field("lastPrice", &OptionQuote::lastPrice),
        Coding::field("mark", &OptionQuote::mark), Coding::field("bidSize", &OptionQuote::bidSize),
        Coding::field("askSize", &OptionQuote::askSize), Coding::field("totalVolume", &OptionQuote::totalVolume),
        Coding::field("openInterest", &OptionQuote::openInterest), Coding::field("delta", &OptionQuote::delta),
        Coding::field("gamma", &OptionQuote::gamma), Coding::field("theta", &OptionQuote::theta),
        Coding::field("vega", &OptionQuote::vega),
        Coding::field("impliedVolatility", &OptionQuote::impliedVolatility),
        Coding::field("strikePrice", &OptionQuote::strikePrice),
        Coding::field("expirationDate", &OptionQuote::expirationDate),
        Coding::field("daysToExpiration", &OptionQuote::daysToExpiration),
        Coding::field("putCall", &OptionQuote::putCall));
};

} // namespace MeanReversionCore
