#include "Corvak/LiveSimulation/Feeds/SchwabStudioFeeds.h"

#include "Corvak/LiveSimulation/Feeds/LiveSimHistoricalDataProvider.h"
#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"
#include "Corvak/LiveSimulation/Feeds/LiveSimOptionChainProvider.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "platform/Clock/SystemClock.h"

namespace Corvak {

namespace {

// Handed out when the user's services went between the readiness check and
// the run: the run then fails with a message instead of using no provider.
class DisconnectedHistoricalDataProvider final : public LiveSimKit::HistoricalDataProvider {
public:
    QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, LiveSimKit::HistoricalDataError>> fetchCandles(
        std::string, SignalKit::Timeframe, Clock::Instant, Clock::Instant, bool, bool, std::int64_t) override {
        co_return tl::unexpected(LiveSimKit::HistoricalDataError::apiError("Schwab is not connected"));
    }
};

} // namespace

SchwabStudioMarketDataStream::SchwabStudioMarketDataStream(QPointer<SchwabConnection> connection,
                                                           const Clock::TimeSource& clock)
    : m_connection(std::move(connection)), m_clock(&clock) {}

SchwabStudioMarketDataStream::~SchwabStudioMarketDataStream() = default;

LiveSimKit::SimStream<SignalKit::MarketStateSnapshot>
SchwabStudioMarketDataStream::snapshots(const std::vector<std::string>& symbols, SignalKit::Timeframe timeframe) {
    auto services = m_connection ? m_connection->meanReversionMarketData() : nullptr;
    if (!services) {
        m_stream.reset();
        m_services.reset();
        auto empty = LiveSimKit::makeSimStream<SignalKit::MarketStateSnapshot>();
        empty->finish();
        return empty;
    }
    if (services != m_services || !m_stream) {
        LiveSimMarketDataStream::Options options;
        options.marketDataService = services;
        options.streamingService = m_connection->streaming();
        options.snapshotBuilder = std::make_shared<LiveSimStudioKit::AppSnapshotBuilder>();
        options.clock = m_clock;
        // The previous user's streams end with their stream object.
        m_stream = std::make_unique<LiveSimMarketDataStream>(std::move(options));
        m_services = std::move(services);
        // A sign-out or change of user ends the streams over the services
        // that go; the stream object goes once the signal has been handled.
        QObject::connect(m_connection.data(), &SchwabConnection::servicesChanged, m_stream.get(), [this] {
            m_services.reset();
            if (m_stream) {
                m_stream.release()->deleteLater();
            }
        });
    }
    return m_stream->snapshots(symbols, timeframe);
}

SchwabStudioOptionChainProvider::SchwabStudioOptionChainProvider(QPointer<SchwabConnection> connection)
    : m_connection(std::move(connection)) {}

QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, std::string>>
SchwabStudioOptionChainProvider::fetchChainForExpiration(std::string symbol, SignalKit::TradeSide side,
                                                         Clock::Instant day, double underlyingPrice) {
    auto chains = m_connection ? m_connection->optionChains() : nullptr;
    if (!chains) {
        co_return tl::unexpected(std::string("Schwab is not connected"));
    }
    // Kept by the call, which may outlive the user's services.
    const auto provider = std::make_shared<LiveSimOptionChainProvider>(std::move(chains));
    auto fetching = provider->fetchChainForExpiration(std::move(symbol), side, day, underlyingPrice);
    auto quote = co_await fetching;
    co_return quote;
}

bool schwabFeedsReady(const SchwabConnection* connection) {
    return connection != nullptr && connection->historicalData() != nullptr &&
           connection->meanReversionMarketData() != nullptr;
}

void connectSchwabFeeds(LiveSimulationStudioDependencies& dependencies, QPointer<SchwabConnection> connection) {
    const Clock::TimeSource& clock = dependencies.time ? *dependencies.time : Clock::SystemClock::shared();
    dependencies.liveMarketData = std::make_shared<SchwabStudioMarketDataStream>(connection, clock);
    dependencies.optionChainProvider = std::make_shared<SchwabStudioOptionChainProvider>(connection);
    dependencies.historicalDataProvider = [connection]() -> std::shared_ptr<LiveSimKit::HistoricalDataProvider> {
        auto data = connection ? connection->historicalData() : nullptr;
        if (!data) {
            return std::make_shared<DisconnectedHistoricalDataProvider>();
        }
        return std::make_shared<LiveSimHistoricalDataProvider>(std::move(data));
    };
    dependencies.brokerReady = [connection] { return schwabFeedsReady(connection.data()); };
}

} // namespace Corvak
