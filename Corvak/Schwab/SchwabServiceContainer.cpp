#include "Corvak/Schwab/SchwabServiceContainer.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/LiveSimulation/Feeds/LiveSimOptionChainProvider.h"
#include "Corvak/LiveSimulation/Feeds/SchwabStudioFeeds.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/engine/SimBroker.h"
#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "SchwabAPIShared/ResponseLoggingMiddleware.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "SchwabKit/SchwabConnectionState.h"
#include "platform/Clock/SystemClock.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"
#include "signals/signal/Uuid.h"

namespace Corvak {

namespace {

constexpr std::size_t loggedBodyCharacters = 1000;

// Option quotes for the simulation from the chains of the user signed in
// when a trade asks; with nobody signed in, the trade gets no quote.
class CurrentUserOptionChains final : public LiveSimKit::OptionChainProvider {
public:
    explicit CurrentUserOptionChains(QPointer<SchwabServiceContainer> container) : m_container(std::move(container)) {}

    QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide side, Clock::Instant day, double underlyingPrice) override {
        auto chains = m_container ? m_container->optionChainService() : nullptr;
        if (!chains) {
            co_return tl::unexpected(std::string("Schwab is not connected"));
        }
        // The provider is kept by the call, which may outlive the user's services.
        auto provider = std::make_shared<LiveSimOptionChainProvider>(std::move(chains));
        co_return co_await provider->fetchChainForExpiration(std::move(symbol), side, day, underlyingPrice);
    }

private:
    QPointer<SchwabServiceContainer> m_container;
};

} // namespace

QString schwabResponseLogMessage(std::string_view operationId, int status, std::string_view body) {
    std::string text(body);
    if (auto kept = SchwabAPIShared::firstCharacters(body, loggedBodyCharacters)) {
        text = *kept + "... [truncated]";
    }
    // Joined, not formatted: a body may hold "%1".
    QString message = QStringLiteral("[");
    message += QString::fromUtf8(operationId.data(), static_cast<qsizetype>(operationId.size()));
    message += QStringLiteral("] ");
    message += QString::number(status);
    message += QStringLiteral(" \u2014 ");
    message += QString::fromStdString(text);
    return message;
}

// The simulation stack, made once over the shared session store. Members go
// in reverse order: the service first, then what it runs on.
struct SchwabServiceContainer::Simulation {
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> store;
    std::shared_ptr<LiveSimKit::LiveSimRecorder> recorder;
    std::shared_ptr<LiveSimKit::LiveSimReplayService> replay;
    std::shared_ptr<LiveSimPresetStore> presets;
    std::shared_ptr<LiveSimKit::MarketDataStream> marketData;
    std::shared_ptr<LiveSimKit::OptionChainProvider> optionChains;
    std::shared_ptr<LiveSimKit::LiveSimService> service;
};

// One back-end user's services. Members are destroyed in reverse order: the
// services that hold the sign-in service as their token source go first, the
// sign-in service last.
struct SchwabServiceContainer::Services {
    std::unique_ptr<SchwabAuthService> auth;
    std::shared_ptr<SchwabMarketDataAPI::Client> marketDataClient;
    std::unique_ptr<SchwabUserPreferencesService> preferences;
    std::shared_ptr<SchwabOptionChainService> optionChains;
    std::unique_ptr<SchwabAccountService> accounts;
    std::shared_ptr<HistoricalMarketData> historicalData;
    std::shared_ptr<MeanReversionCore::SchwabTokenProvider> meanReversionTokens;
    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> meanReversionMarketData;
    std::unique_ptr<SchwabStreamingService> streaming;
};

SchwabServiceContainer::SchwabServiceContainer(SchwabServiceContext context,
                                               std::unique_ptr<OptionsCaptureManager> capture, QObject* parent)
    : QObject(parent), m_context(std::move(context)), m_capture(std::move(capture)) {
    installResponseLog();
    makeSimulation();
}

SchwabServiceContainer::~SchwabServiceContainer() {
    if (m_simulation) {
        m_simulation->service->stop();
        m_simulation->replay->stop();
        m_simulation.reset();
    }
    dropServices();
}

void SchwabServiceContainer::installResponseLog() {
    // Called from the thread that runs the client; the log appends on its own
    // thread later, so the sink only builds the line.
    DebugLogManager* log = m_context.debugLog ? m_context.debugLog : &DebugLogManager::shared();
    SchwabAPIShared::ResponseLoggingMiddleware::setResponseObserver(
        [log = QPointer<DebugLogManager>(log)](std::string_view operationId, int status, std::string_view body) {
            if (log) {
                log->log(schwabResponseLogMessage(operationId, status, body), DebugLogEntry::LogLevel::debug,
                         QStringLiteral("SchwabAPI"));
            }
        });
}

void SchwabServiceContainer::makeSimulation() {
    if (!m_context.liveSimStore) {
        return;
    }
    auto opened = m_context.liveSimStore();
    if (!opened || !*opened) {
        return;
    }
    const Clock::TimeSource& clock = m_context.clock ? *m_context.clock : Clock::SystemClock::shared();
    auto ids = SignalKit::RandomUuidSource::shared();
    auto simulation = std::make_unique<Simulation>();
    simulation->store = *opened;
    simulation->recorder = std::make_shared<LiveSimKit::LiveSimRecorder>(
        simulation->store, 50, LiveSimKit::LiveSimRecorder::defaultBacklogLimit,
        LiveSimKit::LiveSimRecorder::Writing::onWriterThread);
    simulation->replay = std::make_shared<LiveSimKit::LiveSimReplayService>(simulation->store, clock);
    auto presets = LiveSimPresetStore::builtInPresets(m_context.presetBundles, *ids);
    std::optional<SignalKit::StrategyConfig> config;
    if (!presets.empty()) {
        config = presets.front().config;
    }
    simulation->presets = std::make_shared<LiveSimPresetStore>(std::move(presets));
    simulation->marketData = std::make_shared<SchwabStudioMarketDataStream>(QPointer(this), clock, config);
    simulation->optionChains = std::make_shared<CurrentUserOptionChains>(QPointer(this));
    LiveSimKit::LiveSimService::Engines engines{std::make_shared<SignalKit::V10BreakoutAcceptanceEngine>(ids),
                                                std::make_shared<SignalKit::MeanReversionSignalEngine>(ids)};
    simulation->service = std::make_shared<LiveSimKit::LiveSimService>(
        simulation->marketData, std::move(engines), simulation->presets, simulation->store,
        [ids](const LiveSimKit::SimExecutionModel& execution) {
            return std::make_shared<LiveSimKit::DefaultSimBroker>(execution, ids);
        },
        simulation->recorder, simulation->optionChains, &clock, ids);
    m_simulation = std::move(simulation);
}

void SchwabServiceContainer::updateSupabaseClient(std::optional<QUuid> userID) {
    if (userID == m_userID && (m_services != nullptr) == userID.has_value()) {
        return;
    }
    dropServices();
    m_userID = userID;
    if (userID) {
        makeServices();
    }
    emit servicesChanged();
}

void SchwabServiceContainer::dropServices() {
    if (!m_services) {
        return;
    }
    // The reset ends a sign-in in progress, cancels the session request and
    // the retry, and removes the reminder of the user who is leaving.
    m_services->auth->resetSession();
    if (m_capture) {
        // The capture of the user who leaves ends with their session; the
        // next user's connection starts it again.
        m_capture->setServices(nullptr, nullptr, nullptr);
        auto stopping = m_capture->stop();
    }
    // The stream closes with its service; the cached streamer info goes with
    // the preferences.
    m_services.reset();
}

void SchwabServiceContainer::makeServices() {
    auto services = std::make_unique<Services>();
    SchwabAuthService::Options authOptions;
    authOptions.clock = m_context.clock;
    authOptions.reminders = m_context.reminders;
    services->auth = SchwabAuthService::makeFromInfoDictionary(m_context.list, authOptions);
    if (!services->auth) {
        return;
    }
    auto* auth = services->auth.get();
    const auto tokens = tokenFunction(auth, QPointer<QObject>(auth));
    const std::string origin = m_context.apiOrigin.toStdString();

    const SchwabAPIShared::SchwabAPIClientFactory factory({.apiOrigin = origin}, m_context.transport);
    auto marketData = factory.makeMarketDataClient(tokens);
    auto trader = factory.makeTraderClient(tokens);
    if (marketData) {
        services->marketDataClient = std::make_shared<SchwabMarketDataAPI::Client>(std::move(*marketData));
    }

    SchwabUserPreferencesService::Options preferences;
    if (trader) {
        preferences.client = *trader;
    }
    preferences.tokenProvider = tokens;
    preferences.transport = m_context.transport;
    preferences.apiOrigin = origin;
    preferences.clock = m_context.clock;
    services->preferences = std::make_unique<SchwabUserPreferencesService>(std::move(preferences));

    SchwabOptionChainService::Options chains;
    chains.client = services->marketDataClient;
    chains.tokenProvider = tokens;
    chains.transport = m_context.transport;
    chains.apiOrigin = origin;
    chains.clock = m_context.clock;
    services->optionChains = std::make_shared<SchwabOptionChainService>(std::move(chains));

    SchwabAccountService::Options accounts;
    if (trader) {
        accounts.client = std::move(*trader);
    }
    accounts.tokenProvider = tokens;
    accounts.transport = m_context.transport;
    accounts.apiOrigin = origin;
    accounts.clock = m_context.clock;
    services->accounts = std::make_unique<SchwabAccountService>(std::move(accounts));

    if (services->marketDataClient) {
        services->historicalData = std::make_shared<SchwabMarketDataSource>(services->marketDataClient);
    }
    services->meanReversionTokens = std::make_shared<MeanReversionTokenAdapter>(auth);
    MeanReversionCore::SchwabMarketDataService::Options marketDataOptions;
    marketDataOptions.baseAddress = origin;
    services->meanReversionMarketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
        services->meanReversionTokens, m_context.network, marketDataOptions);

    SchwabStreamingService::Options streaming;
    streaming.tokenProvider = auth;
    streaming.infoProvider = services->preferences.get();
    streaming.clock = m_context.clock;
    services->streaming = std::make_unique<SchwabStreamingService>(streaming);
    if (m_capture) {
        m_capture->setServices(services->streaming.get(), services->optionChains, auth);
    }

    m_services = std::move(services);
    followConnection(*auth);
    // The client of the signed-in user: the service checks the connection.
    auth->updateSupabaseClient(m_context.client.data());
}

void SchwabServiceContainer::followConnection(SchwabAuthService& auth) {
    // The sign-in reports every change of its state; the container acts when
    // it becomes connected. A change inside "connected" (a new reconnect-by
    // date) is no reconnect, so a capture that failed while the sign-in stayed
    // connected is left alone until the next connection.
    auto wasConnected = std::make_shared<bool>(auth.isConnected());
    QObject::connect(&auth, &SchwabAuthService::stateChanged, this, [this, &auth, wasConnected] {
        const bool connected = auth.isConnected();
        const bool cameBack = connected && !*wasConnected;
        *wasConnected = connected;
        if (cameBack) {
            auto handling = handleConnectionState(auth.state());
        }
    });
}

QCoro::Task<> SchwabServiceContainer::handleConnectionState(SchwabKit::SchwabConnectionState state) {
    if (!state.isConnected()) {
        co_return;
    }
    if (auto* streaming = streamingService()) {
        // A stream that waits for a new sign-in, or that gave up, does not
        // retry by itself; one that holds no symbol stays closed. Capture does
        // not wait for the stream: it subscribes its own symbols, which the
        // stream sends once it is logged in.
        auto resuming = streaming->resumeIfNeeded();
    }
    if (!m_capture) {
        co_return;
    }
    using Kind = OptionsCaptureManager::State::Kind;
    auto* capture = m_capture.get();
    const auto kind = capture->state().kind;
    if (kind == Kind::idle || kind == Kind::error) {
        co_await capture->start(capture->captureSymbol(), capture->capturePolicy());
    }
}

bool SchwabServiceContainer::isSchwabConnected() const {
    const auto* auth = authService();
    return auth != nullptr && auth->isConnected();
}

SchwabAuthService* SchwabServiceContainer::authService() const {
    return m_services ? m_services->auth.get() : nullptr;
}

SchwabUserPreferencesService* SchwabServiceContainer::preferencesService() const {
    return m_services ? m_services->preferences.get() : nullptr;
}

std::shared_ptr<SchwabOptionChainService> SchwabServiceContainer::optionChainService() const {
    return m_services ? m_services->optionChains : nullptr;
}

SchwabAccountService* SchwabServiceContainer::accountService() const {
    return m_services ? m_services->accounts.get() : nullptr;
}

SchwabStreamingService* SchwabServiceContainer::streamingService() const {
    return m_services ? m_services->streaming.get() : nullptr;
}

std::shared_ptr<HistoricalMarketData> SchwabServiceContainer::historicalData() const {
    return m_services ? m_services->historicalData : nullptr;
}

std::shared_ptr<MeanReversionCore::SchwabTokenProvider> SchwabServiceContainer::meanReversionTokens() const {
    return m_services ? m_services->meanReversionTokens : nullptr;
}

std::shared_ptr<MeanReversionCore::SchwabMarketDataService> SchwabServiceContainer::meanReversionMarketData() const {
    return m_services ? m_services->meanReversionMarketData : nullptr;
}

std::shared_ptr<LiveSimKit::LiveSimRecordStore> SchwabServiceContainer::liveSimSessionStore() const {
    return m_simulation ? m_simulation->store : nullptr;
}

std::shared_ptr<LiveSimKit::LiveSimRecorder> SchwabServiceContainer::liveSimRecorder() const {
    return m_simulation ? m_simulation->recorder : nullptr;
}

std::shared_ptr<LiveSimKit::LiveSimReplayService> SchwabServiceContainer::liveSimReplayService() const {
    return m_simulation ? m_simulation->replay : nullptr;
}

std::shared_ptr<LiveSimKit::LiveSimService> SchwabServiceContainer::liveSimService() const {
    return m_simulation ? m_simulation->service : nullptr;
}

} // namespace Corvak

#include "moc_SchwabServiceContainer.cpp"
