#include "Corvak/LiveSimulation/Feeds/LiveSimHistoricalDataProvider.h"

#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"

#include "platform/OpenAPIRuntime/ClientError.h"

#include <limits>

namespace Corvak {

LiveSimHistoricalDataProvider::LiveSimHistoricalDataProvider(std::shared_ptr<SchwabHistoricalDataProvider> provider)
    : m_provider(std::move(provider)) {}

LiveSimHistoricalDataProvider::LiveSimHistoricalDataProvider(std::shared_ptr<HistoricalMarketData> marketData)
    : m_provider(std::make_shared<SchwabHistoricalDataProvider>(std::move(marketData))) {}

LiveSimKit::HistoricalDataError LiveSimHistoricalDataProvider::toHistoricalDataError(const OpenAPIRuntime::Error& error,
                                                                                     const std::string& symbol) {
    if (error.as<HistoricalDataError>() != nullptr) {
        return LiveSimKit::HistoricalDataError::noData(symbol);
    }
    const auto* status = error.as<int>();
    const auto* clientError = error.as<OpenAPIRuntime::ClientError>();
    const bool tooMany = (status != nullptr && *status == 429) ||
                         (clientError != nullptr && clientError->response && clientError->response->status == 429);
    if (tooMany) {
        return LiveSimKit::HistoricalDataError::rateLimited();
    }
    return LiveSimKit::HistoricalDataError::apiError(error.text());
}

QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, LiveSimKit::HistoricalDataError>>
LiveSimHistoricalDataProvider::fetchCandles(std::string symbol, SignalKit::Timeframe timeframe, Clock::Instant start,
                                            Clock::Instant end, bool includePremarket, bool includeAfterHours,
                                            std::int64_t warmupBars) {
    // Kept by the call, which may outlive this object.
    const auto provider = m_provider;
    const auto warmup = static_cast<int>(std::clamp<std::int64_t>(warmupBars, 0, std::numeric_limits<int>::max()));
    auto fetching = provider->fetchCandles(QString::fromStdString(symbol), timeframe, start, end, includePremarket,
                                           includeAfterHours, warmup);
    auto candles = co_await fetching;
    if (!candles) {
        co_return tl::unexpected(toHistoricalDataError(candles.error(), symbol));
    }
    co_return std::move(*candles);
}

} // namespace Corvak
