// The seam between the shell and the back end. At start-up, when the product
// configuration enables the back end, the shell asks the registered
// BackendFactory for the back-end objects; the auth services register the
// factory (setFactory) before the application value is built. Without a
// factory, or when the factory reports that the configuration is unusable (for
// example a back-end URL that does not parse), the main window shows a one-line
// error instead of a blank window.
//
// What the factory hands back:
// - session: the session owner the sign-in gate stands over (required);
// - loadProfile: the profile load for a user, or the clear for none; keyed by
//   the user id and cancelled when the id changes (optional);
// - isSuperAdmin: the back end's verdict for a user; an error counts as "no"
//   (optional: without it every user counts as not a super administrator);
// - isDeactivated: whether the back end has deactivated the user's account;
//   the sign-in gate waits for it before it opens the window, and signs a
//   deactivated user out with a sentence that says so. A failed check counts
//   as "not deactivated": the back end refuses such an account everything
//   anyway, and a user without network keeps the window (optional: without
//   it no account counts as deactivated). While the user stays signed in the
//   gate asks again every accountRecheckInterval on `clock`, so an account
//   deactivated meanwhile is told so and signed out within that time;
// - clock: the time the gate's account checks wait on (the system clock when
//   none);
// - handOver: the session hand-over steps, run in order after every session
//   change with the signed-in user's id or none (the broker services' client
//   and user updates);
// - profileProvider: the signed-in user's profile for the settings and admin
//   views, placed in every main window's environment (optional);
// - installAccountMenu: adds the Account menu commands to a window's menu bar,
//   the application menu's part after its About item; `openSettings` opens the
//   Settings window (optional);
// - schwab: the owner of the Schwab connection, when the build has a Schwab
//   client id; the shell hands it the "corvak://schwab/callback" links and
//   places it in every main window's environment (optional);
// - autoResearchSource: a reader of the research tables on the session's
//   back-end client, for the Auto Research section of every main window
//   (optional: without it the section says the back end isn't configured);
// - client: the session's back-end client, for the beta-test page (optional).
// - adminConsole: the admin dashboard on the session's client, shown to
//   super administrators (optional: without it nobody sees the console).
#pragma once

#include "Corvak/Shell/SessionOwner.h"

#include "SharedInterfaces/ProfileDataProvider.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace Backend {
class BackendClient;
}

namespace Corvak {

class AppConfiguration;
class AutoResearchSource;
class SchwabConnection;

struct BackendServices {
    using UserStep = std::function<QCoro::Task<>(std::optional<QUuid> userID, Concurrency::CancellationToken)>;

    std::shared_ptr<SessionOwner> session;
    UserStep loadProfile;
    std::function<QCoro::Task<bool>(QUuid userID)> isSuperAdmin;
    std::function<QCoro::Task<bool>(QUuid userID)> isDeactivated;
    static constexpr std::chrono::seconds accountRecheckInterval{60};
    const Clock::TimeSource* clock = nullptr;
    QList<UserStep> handOver;
    std::shared_ptr<SharedInterfaces::ProfileDataProvider> profileProvider;
    std::function<void(QMenuBar& menuBar, QMenu& applicationMenu, QAction* afterAbout, std::function<void()> openSettings)>
        installAccountMenu;
    std::shared_ptr<SchwabConnection> schwab;
    std::function<std::shared_ptr<AutoResearchSource>()> autoResearchSource;
    std::function<Backend::BackendClient*()> client;
    std::function<QWidget*(QWidget* parent)> adminConsole;
};

class BackendFactory {
public:
    // The objects, or the one-line sentence that explains why there are none.
    using Result = std::variant<BackendServices, QString>;
    using Function = std::function<Result(const AppConfiguration&)>;

    // Registered once, before the application value is built.
    static void setFactory(Function factory);
    static const Function& factory();

    static constexpr const char* missingClientMessage =
        "The back end is enabled, but this build has no back-end client, so sign-in is unavailable.";
};

} // namespace Corvak
