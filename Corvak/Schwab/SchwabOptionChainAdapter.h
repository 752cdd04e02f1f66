// Broker chains for the simulation: the one contract to buy when a signal
// becomes a trade. It asks the chain service for the side's contracts ("CALL"
// for long, "PUT" for short; 10 strikes, "NTM", the underlying quote) that
// expire on the requested day in New York time, and picks the contract whose
// strike key lies nearest the underlying price among those with a bid and an
// ask above 0, a delta, and no more than 0 days to expiry (same-day). The
// first met wins a tie; the maps' order is the keys' order. No qualifying
// contract, or a best one without symbol or strike, gives no quote. The quote
// is the simulation's own (LiveSimKit::OptionQuote), filled in all its fields.
#pragma once

#include "Corvak/Schwab/SchwabOptionChainService.h"

#include "LiveSimKit/engine/OptionQuote.h"
#include "signals/signal/SignalEnumerations.h"

#include <optional>

namespace Corvak {

class SchwabOptionChainAdapter {
public:
    explicit SchwabOptionChainAdapter(std::shared_ptr<SchwabOptionChainService> chainService);

    QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, OpenAPIRuntime::Error>>
    fetchChainForExpiration(QString symbol, SignalKit::TradeSide side, Clock::Instant expiration,
                            double underlyingPrice) const;

    // The selection on its own, for a chain already fetched.
    static std::optional<LiveSimKit::OptionQuote> nearestContract(const SchwabKit::SchwabOptionChainResponse& chain,
                                                      SignalKit::TradeSide side, Clock::Instant expiration,
                                                      double underlyingPrice);

private:
    std::shared_ptr<SchwabOptionChainService> m_chainService;
};

} // namespace Corvak
