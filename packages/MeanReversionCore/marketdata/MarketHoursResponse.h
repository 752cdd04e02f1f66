// The market-hours answer: per market group, a map from product key to the
// product's hours. The API sends each product's hours as a list; some answers
// send a single object instead, which is read as a list of one. Lists are
// always written back as lists.
#pragma once

#include "MeanReversionCore/marketdata/MarketHours.h"
#include "MeanReversionCore/marketdata/MarketType.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace MeanReversionCore {

// The hours of one product, in answer order.
struct MarketHoursList : std::vector<MarketHours> {
    using std::vector<MarketHours>::vector;

    friend bool codingDecode(const Coding::Decoder& decoder, MarketHoursList& out);
    friend bool codingEncode(Coding::Encoder& encoder, const MarketHoursList& value);
};

using ProductHoursMap = std::map<std::string, MarketHoursList>;

struct MarketHoursResponse {
    std::optional<ProductHoursMap> equity;
    std::optional<ProductHoursMap> option;
    std::optional<ProductHoursMap> bond;
    std::optional<ProductHoursMap> future;
    std::optional<ProductHoursMap> forex;

    const std::optional<ProductHoursMap>& group(MarketType market) const;

    using C = MarketHoursResponse;
    static constexpr std::string_view codingTypeName = "MarketHoursResponse";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("equity", &C::equity), Coding::field("option", &C::option),
                       Coding::field("bond", &C::bond), Coding::field("future", &C::future),
                       Coding::field("forex", &C::forex));
};

} // namespace MeanReversionCore
