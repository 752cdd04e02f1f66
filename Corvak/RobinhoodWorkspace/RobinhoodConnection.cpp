/*
 * Builds the objects behind the broker connection and passes work to the service they serve. The
 * configuration's hosts are read and checked first, and only when all three pass does make()
 * construct the clock, browser session, transport, stores and, last, the service. Windows then get
 * an environment whose sign-in runs through the shared browser session, and a redirect goes to
 * that session first if it is waiting, otherwise to the service. The environment holds plain
 * pointers to the service and clock, so the connection must outlive their use.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodConnection.h"

#include "Corvak/Persistence/CorvakStorage.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "platform/AppInfo/SecureAddress.h"
#include "platform/Clock/SystemClock.h"
#include "platform/OAuth/KeychainSecretStore.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"

#include <QPointer>

namespace Corvak {

namespace {

// The browser's part of a sign-in: the authorize page, ended by the app's
// callback, by the user (an empty URL) or by a failure's sentence.
QCoro::Task<tl::expected<QUrl, QString>> authenticateInBrowser(QPointer<BrowserAuthenticationSession> browser, QUrl authorizeURL) {
    // The session can be gone by the time this runs. The empty URL then makes it end like a
    // sign-in the user gave up.
    if (!browser) co_return QUrl();
    const QString scheme = RobinhoodEndpoints::appCallbackURL().scheme();
    auto result = co_await browser->authenticate(std::move(authorizeURL), scheme);
    if (result) co_return *result;
    // A cancel is kept apart from a failure, so the user gets no error sentence for closing the
    // page.
    if (result.error().kind == WebAuthenticationError::Kind::cancelledByUser) co_return QUrl();
    co_return tl::unexpected(result.error().description());
}

// The service is held by reference across the wait, so it must live until the sign-in ends. The
// browser session is watched by a QPointer and may go earlier.
QCoro::Task<> signInWithBrowser(QPointer<BrowserAuthenticationSession> browser, RobinhoodAuthService& service) {
    RobinhoodAuthService::SignInBrowser shown;
    // The lambda calls a separate coroutine, which keeps its own copies of the pointer and the
    // address. Were the lambda itself the coroutine, its captures could be gone when it resumes.
    shown.authenticate = [browser](QUrl authorizeURL) { return authenticateInBrowser(browser, std::move(authorizeURL)); };
    shown.close = [browser] {
        if (browser) browser->cancel();
    };
    co_await service.signIn(std::move(shown));
}

} // namespace

// The order agent, web, API is part of the result, because endpoints() reads the addresses by
// position.
QList<QPair<QString, QString>> RobinhoodConnection::hostSettings(const AppInfo::PropertyList& list) {
    const RobinhoodEndpoints broker;
    QList<QPair<QString, QString>> settings{{QStringLiteral("ROBINHOOD_AGENT_HOST"), broker.agentHost},
                                            {QStringLiteral("ROBINHOOD_WEB_HOST"), broker.webHost},
                                            {QStringLiteral("ROBINHOOD_API_HOST"), broker.apiHost}};
    // The entries start with the broker's own hosts and are overwritten in place. A missing
    // setting, or one of spaces only, trims to empty and leaves the default.
    for (auto& [key, host] : settings) {
        const QString value = list.string(key).value_or(QString()).trimmed();
        if (!value.isEmpty()) {
            // Without a trailing "/": the paths are appended to it.
            host = value.endsWith(QLatin1Char('/')) ? value.chopped(1) : value;
        }
    }
    return settings;
}

tl::expected<RobinhoodEndpoints, QString> RobinhoodConnection::endpoints(const AppInfo::PropertyList& list) {
    const auto settings = hostSettings(list);
    for (const auto& [key, host] : settings) {
        // The default hosts pass through the same check as configured ones. The first refusal ends
        // the search, so only one setting is reported even when several are unfit.
        if (auto refusal = AppInfo::SecureAddress::refusal(key, QUrl(host))) {
            return tl::unexpected(*refusal);
        }
    }
    // The addresses are matched by position, so a change to the order in hostSettings() must be
    // made here too.
    return RobinhoodEndpoints{settings[0].second, settings[1].second, settings[2].second};
}

tl::expected<std::unique_ptr<RobinhoodConnection>, QString> RobinhoodConnection::make(const AppInfo::PropertyList& list, Options options) {
    auto found = endpoints(list);
    if (!found) return tl::unexpected(found.error());
    // The constructor is private, so std::make_unique cannot call it. Going through make() means
    // that no connection exists with unchecked hosts.
    return std::unique_ptr<RobinhoodConnection>(new RobinhoodConnection(std::move(*found), std::move(options)));
}

// Members are initialised in the order of their declaration: the options come first because the
// clock is chosen from them, and the browser session follows because it needs that clock.
RobinhoodConnection::RobinhoodConnection(RobinhoodEndpoints endpoints, Options options)
    : m_options(std::move(options)), m_clock(m_options.clock ? m_options.clock : &Clock::SystemClock::shared()),
      m_browser(std::make_unique<BrowserAuthenticationSession>(*m_clock, m_options.openBrowser)),
      m_transport(m_options.transport), m_secrets(m_options.secrets) {
    // The defaults must be in place before the credential store and the service below dereference
    // these pointers.
    if (!m_transport) m_transport = std::make_shared<OpenAPIRuntime::QtNetworkTransport>();
    if (!m_secrets) m_secrets = std::make_shared<OAuth::KeychainSecretStore>();
    m_credentials = std::make_unique<RobinhoodCredentialStore>(*m_secrets);
    RobinhoodReadArchive::Options archive;
    // A folder that is set is used as given, even an empty path; only an unset one selects the
    // app's store folder. For the exports folder, by contrast, an empty path means the default.
    archive.folder = m_options.archiveFolder ? *m_options.archiveFolder
                                             : std::filesystem::path(CorvakStorage::standard().directory().toStdString());
    archive.clock = m_clock;
    m_archive = std::make_unique<RobinhoodReadArchive>(std::move(archive));
    RobinhoodAuthService::Options service;
    service.endpoints = std::move(endpoints);
    service.clock = m_clock;
    service.automaticallyRetries = m_options.automaticallyRetries;
    service.clientVersion = m_options.appVersion;
    service.archive = m_archive.get();
    // Made last, because it works on the transport, the credentials and the archive built above.
    m_service = std::make_unique<RobinhoodAuthService>(*m_transport, *m_credentials, std::move(service));
}

RobinhoodConnection::~RobinhoodConnection() {
    // The service goes first: its tasks use the stores below.
    m_service.reset();
}

QCoro::Task<> RobinhoodConnection::setUser(std::optional<QUuid> userID) {
    co_await m_service->setUser(userID);
}

std::shared_ptr<RobinhoodWorkspaceEnvironment> RobinhoodConnection::environment(FeatureStateStore* featureState) {
    auto environment = std::make_shared<RobinhoodWorkspaceEnvironment>();
    environment->service = m_service.get();
    environment->featureState = featureState;
    // The guarded pointer lets the environment outlive the browser session: a sign-in started
    // after that ends as cancelled.
    environment->signIn = [browser = QPointer<BrowserAuthenticationSession>(m_browser.get())](RobinhoodAuthService& service) {
        return signInWithBrowser(browser, service);
    };
    // The folder and version are copied into the lambda, so making an exporter does not touch the
    // connection.
    environment->makeExporter = [folder = m_options.exportsDataFolder, version = m_options.appVersion] {
        // The default place is found when an export starts, not before.
        const auto data = !folder.empty() ? folder : std::filesystem::path(CorvakStorage::standard().legacyDirectory().toStdString());
        return defaultRobinhoodHistoryExporter(data, version);
    };
    environment->clock = m_clock;
    return environment;
}

QCoro::Task<> RobinhoodConnection::handleRedirect(QUrl url) {
    // A browser sign-in waiting for the app's callback takes it; the service
    // otherwise completes a pending sign-in or reports the expired link.
    if (m_browser->isWaiting() && m_browser->deliverCallback(url)) co_return;
    QPointer<RobinhoodAuthService> service(m_service.get());
    // The address is moved only here, after the browser session has had its chance to take it.
    co_await service->handleRedirect(std::move(url));
}

} // namespace Corvak

#include "moc_RobinhoodConnection.cpp"
