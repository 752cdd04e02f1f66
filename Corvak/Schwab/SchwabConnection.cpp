#include "Corvak/Schwab/SchwabConnection.h"

#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"

#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "SharedInterfaces/Environment.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/SystemClock.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"

#include <QNetworkAccessManager>

namespace Corvak {

namespace {

struct SchwabConnectionKey {
    using Value = std::shared_ptr<SchwabConnection>;
    static Value defaultValue() { return nullptr; }
};

} // namespace

// One back-end user's services. Members are destroyed in reverse order: the
// services that hold the sign-in service as their token source go first, the
// sign-in service last.
struct SchwabConnection::Services {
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

std::shared_ptr<SchwabConnection> SchwabConnection::make(const AppInfo::PropertyList& list,
                                                         Backend::BackendClient& client, Options options) {
    if (!SchwabOAuthConfig::fromInfoDictionary(list)) {
        return nullptr;
    }
    return std::shared_ptr<SchwabConnection>(new SchwabConnection(list, client, std::move(options)));
}

SchwabConnection::SchwabConnection(const AppInfo::PropertyList& list, Backend::BackendClient& client,
                                   Options options)
    : m_list(list),
      m_client(&client),
      m_clock(options.clock ? options.clock : &Clock::SystemClock::shared()),
      m_apiOrigin(SchwabOAuthConfig::apiOrigin(list)),
      m_network(std::make_unique<QNetworkAccessManager>()),
      m_transport(options.transport),
      m_browser(std::make_unique<BrowserAuthenticationSession>(*m_clock, std::move(options.openBrowser))),
      m_reminders(std::make_unique<ReconnectReminderCenter>(*m_clock, options.desktopNotifications)) {
    if (!m_transport) {
        m_transport = std::make_shared<OpenAPIRuntime::QtNetworkTransport>(m_network.get());
    }
    if (options.captureDatabase) {
        OptionsCaptureManager::Options capture;
        capture.databasePath = *options.captureDatabase;
        capture.clock = m_clock;
        capture.appVersion = list.string(QStringLiteral("CFBundleShortVersionString")).value_or(QString()).toStdString();
        capture.build = list.string(QStringLiteral("CFBundleVersion")).value_or(QString()).toStdString();
        // A database that will not open leaves the app without capture, nothing more.
        if (auto made = OptionsCaptureManager::make(std::move(capture))) {
            m_capture = std::move(*made);
        }
    }
}

SchwabConnection::~SchwabConnection() {
    dropServices();
}

void SchwabConnection::setUser(std::optional<QUuid> userID) {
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

void SchwabConnection::dropServices() {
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
    m_services.reset();
}

void SchwabConnection::makeServices() {
    auto services = std::make_unique<Services>();
    SchwabAuthService::Options authOptions;
    authOptions.clock = m_clock;
    authOptions.reminders = m_reminders.get();
    services->auth = SchwabAuthService::makeFromInfoDictionary(m_list, authOptions);
    if (!services->auth) {
        return;
    }
    auto* auth = services->auth.get();
    const auto tokens = tokenFunction(auth, QPointer<QObject>(auth));
    const std::string origin = m_apiOrigin.toStdString();

    const SchwabAPIShared::SchwabAPIClientFactory factory({.apiOrigin = origin}, m_transport);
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
    preferences.transport = m_transport;
    preferences.apiOrigin = origin;
    preferences.clock = m_clock;
    services->preferences = std::make_unique<SchwabUserPreferencesService>(std::move(preferences));

    SchwabOptionChainService::Options chains;
    chains.client = services->marketDataClient;
    chains.tokenProvider = tokens;
    chains.transport = m_transport;
    chains.apiOrigin = origin;
    chains.clock = m_clock;
    services->optionChains = std::make_shared<SchwabOptionChainService>(std::move(chains));

    SchwabAccountService::Options accounts;
    if (trader) {
        accounts.client = std::move(*trader);
    }
    accounts.tokenProvider = tokens;
    accounts.transport = m_transport;
    accounts.apiOrigin = origin;
    accounts.clock = m_clock;
    services->accounts = std::make_unique<SchwabAccountService>(std::move(accounts));

    if (services->marketDataClient) {
        services->historicalData = std::make_shared<SchwabMarketDataSource>(services->marketDataClient);
    }
    services->meanReversionTokens = std::make_shared<MeanReversionTokenAdapter>(auth);
    MeanReversionCore::SchwabMarketDataService::Options marketDataOptions;
    marketDataOptions.baseAddress = origin;
    services->meanReversionMarketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
        services->meanReversionTokens, m_network.get(), marketDataOptions);

    SchwabStreamingService::Options streaming;
    streaming.tokenProvider = auth;
    streaming.infoProvider = services->preferences.get();
    streaming.clock = m_clock;
    services->streaming = std::make_unique<SchwabStreamingService>(streaming);
    resumeStreamingOnReconnect(*auth, *services->streaming);
    if (m_capture) {
        m_capture->setServices(services->streaming.get(), services->optionChains, auth);
        startCaptureOnConnect(*auth);
    }

    m_services = std::move(services);
    // The client of the signed-in user: the service checks the connection.
    auth->updateSupabaseClient(m_client.data());
}

void SchwabConnection::resumeStreamingOnReconnect(SchwabAuthService& auth, SchwabStreamingService& streaming) {
    // A stream that waits for a new Schwab sign-in, or that gave up, does not
    // retry by itself. When the sign-in becomes connected again it resumes,
    // and its remembered symbols (the live simulation's among them) are
    // subscribed again after the LOGIN. The streaming service is the
    // connection's context: it goes before the sign-in service it follows.
    auto wasConnected = std::make_shared<bool>(auth.isConnected());
    QObject::connect(&auth, &SchwabAuthService::stateChanged, &streaming, [&auth, &streaming, wasConnected] {
        const bool connected = auth.isConnected();
        const bool cameBack = connected && !*wasConnected;
        *wasConnected = connected;
        if (cameBack) {
            auto resuming = streaming.resumeIfNeeded();
        }
    });
}

void SchwabConnection::startCaptureOnConnect(SchwabAuthService& auth) {
    // Every change to "connected" starts capture again when it is idle or
    // failed; a capture that is starting or running is left alone, and so
    // is one that failed while the sign-in stayed connected.
    auto wasConnected = std::make_shared<bool>(auth.isConnected());
    QObject::connect(&auth, &SchwabAuthService::stateChanged, m_capture.get(),
                     [&auth, capture = m_capture.get(), wasConnected] {
                         using Kind = OptionsCaptureManager::State::Kind;
                         const bool connected = auth.isConnected();
                         const bool cameBack = connected && !*wasConnected;
                         *wasConnected = connected;
                         const auto kind = capture->state().kind;
                         if (cameBack && (kind == Kind::idle || kind == Kind::error)) {
                             auto starting = capture->start(capture->captureSymbol(), capture->capturePolicy());
                         }
                     });
}

SchwabAuthService* SchwabConnection::authService() const {
    return m_services ? m_services->auth.get() : nullptr;
}

SchwabUserPreferencesService* SchwabConnection::preferences() const {
    return m_services ? m_services->preferences.get() : nullptr;
}

std::shared_ptr<SchwabOptionChainService> SchwabConnection::optionChains() const {
    return m_services ? m_services->optionChains : nullptr;
}

SchwabAccountService* SchwabConnection::accounts() const {
    return m_services ? m_services->accounts.get() : nullptr;
}

SchwabStreamingService* SchwabConnection::streaming() const {
    return m_services ? m_services->streaming.get() : nullptr;
}

std::shared_ptr<HistoricalMarketData> SchwabConnection::historicalData() const {
    return m_services ? m_services->historicalData : nullptr;
}

std::shared_ptr<MeanReversionCore::SchwabTokenProvider> SchwabConnection::meanReversionTokens() const {
    return m_services ? m_services->meanReversionTokens : nullptr;
}

std::shared_ptr<MeanReversionCore::SchwabMarketDataService> SchwabConnection::meanReversionMarketData() const {
    return m_services ? m_services->meanReversionMarketData : nullptr;
}

WebAuthenticationSession& SchwabConnection::browserSession() {
    return *m_browser;
}

std::optional<QString> SchwabConnection::pendingOAuthState() const {
    auto* auth = authService();
    return auth != nullptr ? auth->pendingOAuthState() : std::nullopt;
}

QCoro::Task<std::optional<QString>> SchwabConnection::completeSignIn(QUrl url, QString state) {
    QPointer<SchwabAuthService> auth(authService());
    if (auth.isNull()) {
        co_return std::nullopt;
    }
    QPointer self(this);
    auto failure = co_await auth->completeSignIn(url, state);
    // The user changed meanwhile: the answer belongs to nobody who is here.
    if (!self || auth.isNull() || self->authService() != auth.data()) {
        co_return std::nullopt;
    }
    co_return failure;
}

void SchwabConnection::setSignInError(const QString& text) {
    if (auto* auth = authService()) {
        auth->setSignInError(text);
    }
}

void setSchwabConnection(QWidget* widget, std::shared_ptr<SchwabConnection> connection) {
    SharedInterfaces::setEnvironment<SchwabConnectionKey>(widget, std::move(connection));
}

SchwabConnection* schwabConnection(const QWidget* widget) {
    const auto* found = SharedInterfaces::findEnvironment<SchwabConnectionKey>(widget);
    return found != nullptr ? found->get() : nullptr;
}

} // namespace Corvak
