/*
 * Passes the simulation's request for an option quote to the broker's chain adapter, converting
 * the symbol to a QString on the way in and a failure to its text on the way out.
 */
#include "Corvak/LiveSimulation/Feeds/LiveSimOptionChainProvider.h"

namespace Corvak {

LiveSimOptionChainProvider::LiveSimOptionChainProvider(std::shared_ptr<SchwabOptionChainService> chainService)
    : m_adapter(std::make_shared<SchwabOptionChainAdapter>(std::move(chainService))) {}

QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, std::string>>
LiveSimOptionChainProvider::fetchChainForExpiration(std::string symbol, SignalKit::TradeSide side, Clock::Instant day,
                                                    double underlyingPrice) {
    // Kept by the call, which may outlive this object.
    const auto adapter = m_adapter;
    auto fetching = adapter->fetchChainForExpiration(QString::fromStdString(symbol), side, day, underlyingPrice);
    auto quote = co_await fetching;
    if (!quote) {
        co_return tl::unexpected(quote.error().text());
    }
    // An empty optional counts as success here; only a failed request becomes an error.
    co_return std::move(*quote);
}

} // namespace Corvak
