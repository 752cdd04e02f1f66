#include "Corvak/Schwab/SchwabConnection.h"

#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabServiceContainer.h"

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
    m_reminders->setNotificationRule(std::move(options.notificationRule));
    if (!m_transport) {
        m_transport = std::make_shared<OpenAPIRuntime::QtNetworkTransport>(m_network.get());
    }
    std::unique_ptr<OptionsCaptureManager> capture;
    if (options.captureDatabase) {
        OptionsCaptureManager::Options captureOptions;
        captureOptions.databasePath = *options.captureDatabase;
        captureOptions.clock = m_clock;
        captureOptions.appVersion =
            list.string(QStringLiteral("CFBundleShortVersionString")).value_or(QString()).toStdString();
        captureOptions.build = list.string(QStringLiteral("CFBundleVersion")).value_or(QString()).toStdString();
        // A database that will not open leaves the app without capture, nothing more.
        if (auto made = OptionsCaptureManager::make(std::move(captureOptions))) {
            capture = std::move(*made);
        }
    }
    SchwabServiceContext context;
    context.list = m_list;
    context.client = m_client;
    context.clock = m_clock;
    context.apiOrigin = m_apiOrigin;
    context.network = m_network.get();
    context.transport = m_transport;
    context.reminders = m_reminders.get();
    context.liveSimStore = std::move(options.liveSimStore);
    context.presetBundles = std::move(options.presetBundles);
    context.debugLog = options.debugLog;
    m_container = std::make_unique<SchwabServiceContainer>(std::move(context), std::move(capture));
    connect(m_container.get(), &SchwabServiceContainer::servicesChanged, this, &SchwabConnection::servicesChanged);
}

SchwabConnection::~SchwabConnection() {
    // The services go before the transport, the network and the reminder
    // center they use.
    m_container.reset();
}

void SchwabConnection::setUser(std::optional<QUuid> userID) {
    m_container->updateSupabaseClient(userID);
}

std::optional<QUuid> SchwabConnection::userID() const {
    return m_container->currentUserID();
}

SchwabAuthService* SchwabConnection::authService() const {
    return m_container->authService();
}

SchwabUserPreferencesService* SchwabConnection::preferences() const {
    return m_container->preferencesService();
}

std::shared_ptr<SchwabOptionChainService> SchwabConnection::optionChains() const {
    return m_container->optionChainService();
}

SchwabAccountService* SchwabConnection::accounts() const {
    return m_container->accountService();
}

SchwabStreamingService* SchwabConnection::streaming() const {
    return m_container->streamingService();
}

std::shared_ptr<HistoricalMarketData> SchwabConnection::historicalData() const {
    return m_container->historicalData();
}

std::shared_ptr<MeanReversionCore::SchwabTokenProvider> SchwabConnection::meanReversionTokens() const {
    return m_container->meanReversionTokens();
}

std::shared_ptr<MeanReversionCore::SchwabMarketDataService> SchwabConnection::meanReversionMarketData() const {
    return m_container->meanReversionMarketData();
}

OptionsCaptureManager* SchwabConnection::captureManager() const {
    return m_container->optionsCaptureManager();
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

#include "moc_SchwabConnection.cpp"
