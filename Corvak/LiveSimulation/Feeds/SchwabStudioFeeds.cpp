/*
 * Wires the broker's services into the studio's dependencies: live snapshots, historical bars, a
 * readiness check and a hook for the quote pause text. The live wrapper creates its inner stream
 * on the first request and reuses it while the user's services stay the same. When the services
 * change it lets that stream go, and a later request builds a new one. The connection and its
 * services are held through guarded pointers, so each callback looks them up when called and copes
 * with their being gone.
 */
#include "Corvak/LiveSimulation/Feeds/SchwabStudioFeeds.h"

#include "Corvak/LiveSimulation/Feeds/LiveSimHistoricalDataProvider.h"
#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabServiceContainer.h"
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
        // The request fails whatever its arguments, and as an apiError, so it is not mistaken for
        // a range without bars.
        co_return tl::unexpected(LiveSimKit::HistoricalDataError::apiError("Schwab is not connected"));
    }
};

} // namespace

// Only stores its arguments; no stream exists until snapshots() is called. The clock is kept by
// address and must outlive this object.
SchwabStudioMarketDataStream::SchwabStudioMarketDataStream(QPointer<SchwabServiceContainer> services,
                                                           const Clock::TimeSource& clock,
                                                           std::optional<SignalKit::StrategyConfig> config)
    : m_container(std::move(services)), m_clock(&clock), m_config(std::move(config)) {}

SchwabStudioMarketDataStream::~SchwabStudioMarketDataStream() = default;

// Replaces the earlier handler; an empty one turns reporting off. The present text is not sent,
// only later changes.
void SchwabStudioMarketDataStream::setQuotePauseHandler(std::function<void(const QString& text)> handler) {
    m_quotePause = std::move(handler);
}

LiveSimKit::SimStream<SignalKit::MarketStateSnapshot>
SchwabStudioMarketDataStream::snapshots(const std::vector<std::string>& symbols, SignalKit::Timeframe timeframe) {
    auto services = m_container ? m_container->meanReversionMarketData() : nullptr;
    if (!services) {
        // Destroying the inner stream cancels its polling tasks, so streams handed out earlier
        // finish too.
        m_stream.reset();
        m_services.reset();
        auto empty = LiveSimKit::makeSimStream<SignalKit::MarketStateSnapshot>();
        empty->finish();
        return empty;
    }
    // With unchanged services the existing object is reused, and the new request runs as one more
    // polling task beside those already there.
    if (services != m_services || !m_stream) {
        LiveSimMarketDataStream::Options options;
        options.marketDataService = services;
        options.streamingService = m_container->streamingService();
        options.snapshotBuilder = std::make_shared<LiveSimStudioKit::AppSnapshotBuilder>();
        options.clock = m_clock;
        if (m_config) {
            // The configuration is copied into the callback, so each cycle gets the same one
            // without referring back to this object.
            options.configProvider = [config = *m_config] { return config; };
        }
        // The previous user's streams end with their stream object.
        m_stream = std::make_unique<LiveSimMarketDataStream>(std::move(options));
        m_services = std::move(services);
        // The inner stream is also the context object, so the connection goes with it and the
        // captured pointer is not used after its deletion.
        QObject::connect(m_stream.get(), &LiveSimMarketDataStream::quotePauseChanged, m_stream.get(),
                         [this, stream = m_stream.get()] {
                             if (m_quotePause) {
                                 m_quotePause(stream->quotePause());
                             }
                         });
        // A sign-out or change of user ends the streams over the services
        // that go; the stream object goes once the signal has been handled.
        QObject::connect(m_container.data(), &SchwabServiceContainer::servicesChanged, m_stream.get(),
                         [this, stream = m_stream.get()] {
                             // A released stream stays connected until its deferred deletion. This
                             // test makes it ignore a further change of services and leave a newer
                             // stream alone.
                             if (m_stream.get() == stream) {
                                 if (m_quotePause) {
                                     // The pause text belonged to the stream that is going, so
                                     // whoever shows it is told to clear it.
                                     m_quotePause(QString());
                                 }
                                 m_services.reset();
                                 // Deleting at once would destroy the context object of the very
                                 // connection now running. Releasing it first leaves m_stream
                                 // empty, so the next request builds a new stream.
                                 m_stream.release()->deleteLater();
                             }
                         });
    }
    return m_stream->snapshots(symbols, timeframe);
}

// Both services are needed: one feeds the historical replay, the other the live bars.
bool schwabFeedsReady(const SchwabConnection* connection) {
    return connection != nullptr && connection->historicalData() != nullptr &&
           connection->meanReversionMarketData() != nullptr;
}

void connectSchwabFeeds(LiveSimulationStudioDependencies& dependencies, QPointer<SchwabConnection> connection) {
    // The live stream keeps this clock's address, so an injected one must outlive it.
    const Clock::TimeSource& clock = dependencies.time ? *dependencies.time : Clock::SystemClock::shared();
    // Live snapshots are built with the first preset's configuration, as the
    // presets stand when the studio is wired (only their configurations are
    // read, so their ids come from a source of their own).
    std::optional<SignalKit::StrategyConfig> config;
    const auto presets =
        LiveSimPresetStore::builtInPresets(dependencies.presetBundles, *SignalKit::RandomUuidSource::shared());
    // Without presets the configuration stays unset, no provider is installed, and the inner
    // stream uses the default configuration.
    if (!presets.empty()) {
        config = presets.front().config;
    }
    auto live = std::make_shared<SchwabStudioMarketDataStream>(
        connection ? QPointer(&connection->services()) : QPointer<SchwabServiceContainer>(), clock, config);
    // Held weakly, so the hook does not keep the live stream alive; once that is gone, setting a
    // handler does nothing.
    dependencies.watchQuotePause = [stream = std::weak_ptr(live)](std::function<void(const QString&)> handler) {
        if (const auto held = stream.lock()) {
            held->setQuotePauseHandler(std::move(handler));
        }
    };
    dependencies.liveMarketData = std::move(live);
    dependencies.historicalDataProvider = [connection]() -> std::shared_ptr<LiveSimKit::HistoricalDataProvider> {
        auto data = connection ? connection->historicalData() : nullptr;
        if (!data) {
            return std::make_shared<DisconnectedHistoricalDataProvider>();
        }
        // Each call makes a new wrapper, but over the connection's shared provider.
        return std::make_shared<LiveSimHistoricalDataProvider>(std::move(data));
    };
    // Evaluated at each call, so it follows sign-in and sign-out, and gives false once the
    // connection object is gone.
    dependencies.brokerReady = [connection] { return schwabFeedsReady(connection.data()); };
}

} // namespace Corvak
