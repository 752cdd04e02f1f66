// The owner of the Schwab connection in the running app. It exists when the
// build has a back end and a Schwab OAuth configuration ("SCHWAB_CLIENT_ID",
// "SCHWAB_CALLBACK_URL"); without one the views show that Schwab isn't set up.
//
// It lives as long as the back-end services and keeps what outlasts a user:
// the browser sign-in session, the reminder center (in-app notice, desktop
// notification where a notification service runs) and the broker transport.
// The trading services themselves live in its SchwabServiceContainer, which
// builds them for each signed-in back-end user (setUser, a session hand-over
// step), resets them on a change of user, resumes the stream and starts the
// automatic quote capture when the sign-in becomes connected. The getters
// below read the container's current services.
//
// It is the URL router's Schwab target and hands a "corvak://schwab/callback"
// to the current sign-in service; with no service the callback is dropped. A
// callback whose service is replaced while its code is being exchanged
// reports nothing to the next user's service.
//
// Views find it in the window's environment (setSchwabConnection) and follow
// servicesChanged. Main thread.
#pragma once

#include "Corvak/Routing/CallbackTargets.h"
#include "Corvak/Schwab/ReconnectReminder.h"
#include "Corvak/Schwab/SchwabServiceContainer.h"
#include "Corvak/Schwab/WebAuthenticationSession.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Clock/TimeSource.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <filesystem>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QWidget;

namespace Backend {
class BackendClient;
}
namespace MeanReversionCore {
class SchwabMarketDataService;
class SchwabTokenProvider;
}
namespace OpenAPIRuntime {
class ClientTransport;
}

namespace Corvak {

class DebugLogManager;
class HistoricalMarketData;
class OptionsCaptureManager;
class SchwabAccountService;
class SchwabAuthService;
class SchwabOptionChainService;
class SchwabServiceContainer;
class SchwabStreamingService;
class SchwabUserPreferencesService;

struct SchwabConnectionOptions {
    // The system clock when none.
    const Clock::TimeSource* clock = nullptr;
    // Opens the broker's authorize page; the desktop's browser when empty.
    BrowserAuthenticationSession::Opener openBrowser;
    // Desktop notifications of the reminder where a notification service runs.
    bool desktopNotifications = true;
    // What the user's notification settings make of the reminder; shown at
    // its minute when empty.
    NotificationRule notificationRule;
    // The broker clients' transport; Qt Network when none.
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
    // The automatic quote capture's database; none: no automatic capture.
    std::optional<std::filesystem::path> captureDatabase;
    // The shared simulation session store and the preset bundles of the
    // simulation stack; without a store there is no simulation stack.
    SchwabServiceContext::LiveSimStoreOpener liveSimStore;
    LiveSimPresetStore::BundleLocations presetBundles;
    // Where broker responses are logged; the shared log when null.
    DebugLogManager* debugLog = nullptr;
};

class SchwabConnection final : public QObject, public SchwabSignInTarget {
    Q_OBJECT
public:
    using Options = SchwabConnectionOptions;

    // Null when the property list holds no usable Schwab OAuth configuration.
    static std::shared_ptr<SchwabConnection> make(const AppInfo::PropertyList& list, Backend::BackendClient& client,
                                                  Options options = {});

    ~SchwabConnection() override;

    // The signed-in back-end user whose services exist; none after sign-out.
    // Makes the new user's services (dropping the previous user's first);
    // the same user again changes nothing.
    void setUser(std::optional<QUuid> userID);
    std::optional<QUuid> userID() const;

    // The current user's services; null while no back-end user is signed in.
    SchwabAuthService* authService() const;
    SchwabUserPreferencesService* preferences() const;
    std::shared_ptr<SchwabOptionChainService> optionChains() const;
    SchwabAccountService* accounts() const;
    SchwabStreamingService* streaming() const;
    std::shared_ptr<HistoricalMarketData> historicalData() const;
    std::shared_ptr<MeanReversionCore::SchwabTokenProvider> meanReversionTokens() const;
    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> meanReversionMarketData() const;
    // The automatic quote capture; null without a capture database.
    OptionsCaptureManager* captureManager() const;
    // The trading services' composition root.
    SchwabServiceContainer& services() const { return *m_container; }

    WebAuthenticationSession& browserSession();
    ReconnectReminderCenter& reminders() { return *m_reminders; }
    const Clock::TimeSource& clock() const { return *m_clock; }
    QString apiOrigin() const { return m_apiOrigin; }

    // SchwabSignInTarget (the URL router).
    std::optional<QString> pendingOAuthState() const override;
    QCoro::Task<std::optional<QString>> completeSignIn(QUrl url, QString state) override;
    void setSignInError(const QString& text) override;

signals:
    // The services were made or dropped.
    void servicesChanged();

private:
    SchwabConnection(const AppInfo::PropertyList& list, Backend::BackendClient& client, Options options);

    AppInfo::PropertyList m_list;
    QPointer<Backend::BackendClient> m_client;
    const Clock::TimeSource* m_clock;
    QString m_apiOrigin;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> m_transport;
    std::unique_ptr<BrowserAuthenticationSession> m_browser;
    std::unique_ptr<ReconnectReminderCenter> m_reminders;
    std::unique_ptr<SchwabServiceContainer> m_container;
};

// The connection in the environment of a window and everything inside it
// (absent: Schwab isn't set up in this build).
void setSchwabConnection(QWidget* widget, std::shared_ptr<SchwabConnection> connection);
SchwabConnection* schwabConnection(const QWidget* widget);

} // namespace Corvak
