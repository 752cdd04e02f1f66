// The owner of the Robinhood connection in the running app: one connection
// service for the process, handed each signed-in user in turn (setUser, a
// session hand-over step; none after sign-out resets it), with what it works
// on: the broker transport, the credential store over the secret store, the
// read archive in the app's store folder, and the browser session of its
// sign-in.
//
// The hosts come from the configuration ("ROBINHOOD_AGENT_HOST",
// "ROBINHOOD_WEB_HOST", "ROBINHOOD_API_HOST"; the broker's own when unset). An
// address that would carry tokens in clear text to another computer makes no
// connection: make() gives the sentence instead.
//
// It is the URL router's Robinhood target: a "corvak://robinhood/callback"
// ends a browser sign-in that waits for it, and otherwise goes to the
// service, which completes a pending sign-in or reports an expired link.
//
// Each window's views find it through environment(), which also carries the
// window's feature-state store (the order-history export) and the browser
// sign-in. Main thread.
#pragma once

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodCredentialStore.h"
#include "Corvak/Robinhood/RobinhoodReadArchive.h"
#include "Corvak/Routing/CallbackTargets.h"
#include "Corvak/Schwab/WebAuthenticationSession.h"

#include "platform/AppInfo/PropertyList.h"

#include <QObject>

#include <tl/expected.hpp>

#include <filesystem>
#include <memory>
#include <optional>

namespace OAuth {
class SecretStore;
}
namespace OpenAPIRuntime {
class ClientTransport;
}

namespace Corvak {

class FeatureStateStore;
struct RobinhoodWorkspaceEnvironment;

struct RobinhoodConnectionOptions {
    // The system clock when none.
    const Clock::TimeSource* clock = nullptr;
    // Opens the broker's authorize page; the desktop's browser when empty.
    BrowserAuthenticationSession::Opener openBrowser;
    // The broker transport; Qt Network when none.
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
    // The keychain (Secret Service) when none.
    std::shared_ptr<OAuth::SecretStore> secrets;
    // The read archive's folder; the app's store folder when none.
    std::optional<std::filesystem::path> archiveFolder;
    // The data folder whose Trade Forensics exports folder order-history
    // exports are made in; the user's data folder when empty.
    std::filesystem::path exportsDataFolder;
    // The "clientInfo" version and the export manifest's app version.
    QString appVersion;
    // Automatic retries after a temporary failure.
    bool automaticallyRetries = true;
};

class RobinhoodConnection final : public QObject, public RobinhoodRedirectTarget {
    Q_OBJECT
public:
    using Options = RobinhoodConnectionOptions;

    // Each host setting with the address it gives (the broker's own when unset).
    static QList<QPair<QString, QString>> hostSettings(const AppInfo::PropertyList& list);
    // The hosts of the configuration, or the sentence that names the setting
    // whose address would carry tokens in clear text.
    static tl::expected<RobinhoodEndpoints, QString> endpoints(const AppInfo::PropertyList& list);
    static tl::expected<std::unique_ptr<RobinhoodConnection>, QString> make(const AppInfo::PropertyList& list, Options options = {});

    ~RobinhoodConnection() override;

    RobinhoodAuthService& service() { return *m_service; }
    WebAuthenticationSession& browserSession() { return *m_browser; }
    const RobinhoodReadArchive* archive() const { return m_archive.get(); }

    // The signed-in user, or none after sign-out (which resets the service).
    QCoro::Task<> setUser(std::optional<QUuid> userID);

    // What a window hands its Robinhood views.
    std::shared_ptr<RobinhoodWorkspaceEnvironment> environment(FeatureStateStore* featureState);

    // RobinhoodRedirectTarget (the URL router).
    QCoro::Task<> handleRedirect(QUrl url) override;

private:
    RobinhoodConnection(RobinhoodEndpoints endpoints, Options options);

    Options m_options;
    const Clock::TimeSource* m_clock;
    std::unique_ptr<BrowserAuthenticationSession> m_browser;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> m_transport;
    std::shared_ptr<OAuth::SecretStore> m_secrets;
    std::unique_ptr<RobinhoodCredentialStore> m_credentials;
    std::unique_ptr<RobinhoodReadArchive> m_archive;
    std::unique_ptr<RobinhoodAuthService> m_service;
};

} // namespace Corvak
