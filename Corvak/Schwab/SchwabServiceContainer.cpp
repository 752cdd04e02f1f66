#include "Corvak/Schwab/SchwabServiceContainer.h"
#include "Corvak/Schwab/SchwabServiceContainerParts.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"

#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "SchwabAPIShared/ResponseLoggingMiddleware.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "SchwabKit/SchwabConnectionState.h"

namespace Corvak {

namespace {

constexpr std::size_t loggedBodyCharacters = 1000;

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

SchwabServiceContainer::SchwabServiceContainer(SchwabServiceContext context,
                                               std::unique_ptr<OptionsCaptureManager> capture, QObject* parent)
    : QObject(parent), m_context(std::move(context)), m_capture(std::move(capture)) {
    installResponseLog();
    makeSimulation();
}

SchwabServiceContainer::~SchwabServiceContainer() {
    if (m_simulation) {
        m_simulation->stop();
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

} // namespace Corvak

#include "moc_SchwabServiceContainer.cpp"
#include "market-data-api/Client.h"
