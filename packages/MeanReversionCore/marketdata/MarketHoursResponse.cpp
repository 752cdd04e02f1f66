/*
 * Reads a product's hours from either JSON shape into one list type, writes that type back, and
 * looks up the product map of a market group.
 */
#include "MeanReversionCore/marketdata/MarketHoursResponse.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace MeanReversionCore {

bool codingDecode(const Coding::Decoder& decoder, MarketHoursList& out) {
    // Clearing first means a reused list keeps no old entries and a failed decode leaves it empty.
    out.clear();
    if (decoder.json().is_object()) {
        MarketHours single;
        if (!decoder.decode(single)) {
            return false;
        }
        out.push_back(std::move(single));
        return true;
    }
    std::vector<MarketHours> entries;
    if (!decoder.decode(entries)) {
        return false;
    }
    out.assign(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const MarketHoursList& value) {
    // The cast passes the plain vector, not the list type that this function itself encodes.
    return encoder.encode(static_cast<const std::vector<MarketHours>&>(value));
}

// The reference points into this response and must not outlive it; an empty optional means the
// group was absent.
const std::optional<ProductHoursMap>& MarketHoursResponse::group(MarketType market) const {
    switch (market) {
    case MarketType::equity:
        return equity;
    case MarketType::option:
        return option;
    case MarketType::bond:
        return bond;
    case MarketType::future:
        return future;
    case MarketType::forex:
        return forex;
    }
    // Reached only by a value outside the enumerators.
    return equity;
}

} // namespace MeanReversionCore
