// The simulation's source of historical bars over the broker: the Schwab
// candle provider (its market hours, session windows, warm-up and in-memory
// cache of recent answers) behind the simulation kit's provider interface.
// A historical replay and the studio's own candle load use the same object,
// so the second asks the broker nothing.
//
// Failures keep their kind: no bar in the range is noData for the symbol, a
// 429 answer is rateLimited, anything else an apiError with the failure's
// text. An end before the start gives no bars and no error.
//
// Main thread, like the provider it wraps.
#pragma once

#include "LiveSimKit/engine/runtime/HistoricalDataProvider.h"

#include <memory>

namespace OpenAPIRuntime {
class Error;
} // namespace OpenAPIRuntime

namespace Corvak {

// Corvak/Schwab/SchwabHistoricalDataProvider.h, which includes the generated
// market-data client.
class HistoricalMarketData;
class SchwabHistoricalDataProvider;

class LiveSimHistoricalDataProvider final : public LiveSimKit::HistoricalDataProvider {
public:
    explicit LiveSimHistoricalDataProvider(std::shared_ptr<SchwabHistoricalDataProvider> provider);
    // A provider of its own (with a fresh cache) over the given market data.
    explicit LiveSimHistoricalDataProvider(std::shared_ptr<HistoricalMarketData> marketData);

    QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, LiveSimKit::HistoricalDataError>>
    fetchCandles(std::string symbol, SignalKit::Timeframe timeframe, Clock::Instant start, Clock::Instant end,
                 bool includePremarket, bool includeAfterHours, std::int64_t warmupBars) override;

    // The failure of the Schwab provider in the simulation's terms.
    static LiveSimKit::HistoricalDataError toHistoricalDataError(const OpenAPIRuntime::Error& error,
                                                                 const std::string& symbol);

    const SchwabHistoricalDataProvider& provider() const { return *m_provider; }

private:
    std::shared_ptr<SchwabHistoricalDataProvider> m_provider;
};

} // namespace Corvak
