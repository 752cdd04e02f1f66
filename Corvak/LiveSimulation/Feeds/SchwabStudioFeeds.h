// The simulation's broker feeds over the app's Schwab services. The studio and
// the service container's simulation stack are made once, but the trading
// services come and go with the signed-in back-end user, so each feed asks
// the container for the current user's services when it is used:
// - the live stream makes a LiveSimMarketDataStream over the user's market
//   data and streaming services; when the services change (sign-out, another
//   user) its streams finish, and the next stream is made over the new
//   user's services; without services a stream finishes at once;
// - the candle provider factory hands out a LiveSimHistoricalDataProvider
//   over the user's historical data, or without services one whose fetches
//   fail with "Schwab is not connected".
// The simulation service gets no option chain provider: its runs price
// options with their own model.
// The feeds are ready while the connection exists and holds a user's
// services; the studio reports "Services not ready" otherwise.
//
// Main thread; the container may go before the feeds (they then report not
// ready), the clock must outlive them.
#pragma once

#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"

#include <QPointer>

#include <functional>

namespace MeanReversionCore {
class SchwabMarketDataService;
}

namespace Corvak {

class LiveSimMarketDataStream;
class SchwabConnection;
class SchwabServiceContainer;

class SchwabStudioMarketDataStream final : public LiveSimKit::MarketDataStream {
public:
    // `config` is handed to the snapshot builder; the default configuration
    // when absent.
    SchwabStudioMarketDataStream(QPointer<SchwabServiceContainer> services, const Clock::TimeSource& clock,
                                 std::optional<SignalKit::StrategyConfig> config);
    ~SchwabStudioMarketDataStream() override;

    LiveSimKit::SimStream<SignalKit::MarketStateSnapshot> snapshots(const std::vector<std::string>& symbols,
                                                                    SignalKit::Timeframe timeframe) override;
    // Told why the bars pause (LiveSimMarketDataStream::quotePause), and with
    // an empty text when they move again or the stream goes with its user.
    void setQuotePauseHandler(std::function<void(const QString& text)> handler);

private:
    QPointer<SchwabServiceContainer> m_container;
    const Clock::TimeSource* m_clock;
    std::optional<SignalKit::StrategyConfig> m_config;
    // The stream over `m_services`, the services of the user it was made for.
    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> m_services;
    std::unique_ptr<LiveSimMarketDataStream> m_stream;
    std::function<void(const QString& text)> m_quotePause;
};

// Whether the connection holds the signed-in user's services.
bool schwabFeedsReady(const SchwabConnection* connection);

// Hands the connection's feeds to the studio: the live stream, the candle
// providers and the readiness check. The live stream is paced by the
// dependencies' clock, else the system clock, and built with the first
// preset of the dependencies' bundles: set both first.
void connectSchwabFeeds(LiveSimulationStudioDependencies& dependencies, QPointer<SchwabConnection> connection);

} // namespace Corvak
