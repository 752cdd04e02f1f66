// The simulation's option quotes over the broker: the Schwab chain adapter
// (the side's near-the-money contracts expiring on the given New York day,
// the same-day contract nearest the underlying with a bid, an ask and a
// delta) behind the simulation kit's provider interface. No qualifying
// contract gives no quote; a failed chain request gives its text, which the
// simulation reads as no quote.
//
// Main thread, like the chain service it calls.
#pragma once

#include "Corvak/Schwab/SchwabOptionChainAdapter.h"

#include "LiveSimKit/engine/runtime/OptionChainProvider.h"

#include <memory>

namespace Corvak {

class LiveSimOptionChainProvider final : public LiveSimKit::OptionChainProvider {
public:
    explicit LiveSimOptionChainProvider(std::shared_ptr<SchwabOptionChainService> chainService);

    QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide side, Clock::Instant day, double underlyingPrice) override;

private:
    std::shared_ptr<SchwabOptionChainAdapter> m_adapter;
};

} // namespace Corvak
