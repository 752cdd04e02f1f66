// The quote of the one option contract a provider picks for a trade of one
// side on a symbol, from the chain that expires on the given day, near the
// underlying's price; nothing when it finds none. A failure is read by the
// simulation as no quote.
#pragma once

#include "LiveSimKit/engine/OptionQuote.h"
#include "signals/signal/SignalEnumerations.h"

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <optional>
#include <string>

namespace LiveSimKit {

class OptionChainProvider {
public:
    virtual ~OptionChainProvider() = default;
    virtual QCoro::Task<tl::expected<std::optional<OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide side, Clock::Instant day, double underlyingPrice) = 0;
};

} // namespace LiveSimKit
