// The sign-in gate in front of the window root when the back end is
// configured: a progress indicator while the session owner loads, a minimal
// e-mail and password form while signed out, and the window root once signed
// in (a new one per sign-in, so a signed-out user leaves no state behind).
//
// Around the content it runs the session reactions: on every change of the
// session key (signed in and not loading, user id) the session hand-over, and,
// keyed by the user id, the profile load and the super-administrator check
// whose answer the window root sees as its access. With the auth package's
// session owner the form is the sign-in portal (sign-in, sign-up, forgot
// password) and a followed reset link shows the set-new-password screen.
//
// When the back end can say so, a signed-in user's account is first checked
// for deactivation: the gate shows its progress indicator until the answer
// comes, opens the window (and hands the session over) only for an account
// that is not deactivated, and for a deactivated one signs the user out and
// shows a page that says why, until the user goes back to the sign-in screens.
//
// With that session owner the gate also follows the shared network monitor:
// a signed-out user without network sees the offline screen (its "Check
// Connection" asks the monitor again), and a signed-in user keeps the window
// with the offline banner floating over its top edge. Main thread.
#pragma once

#include "Corvak/Shell/AdminAccessRefresher.h"
#include "Corvak/Shell/AdminAccessValue.h"
#include "Corvak/Shell/SessionHandOver.h"
#include "Corvak/Shell/UserKeyedTask.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace PeloxAuth {
class ReachabilityMonitor;
class SupabaseAuthManager;
}
namespace PeloxAuthChrome {
class OfflineStatusBanner;
}

namespace Corvak {

class CorvakApp;
class WindowRoot;

class SignInGateView : public QWidget {
    Q_OBJECT
public:
    SignInGateView(CorvakApp& app, QString windowID, std::function<void()> openWhatsNew, QWidget* parent = nullptr);

    // The window root while signed in, else null.
    WindowRoot* windowRoot() const { return m_windowRoot; }
    AdminAccessValue& access() { return m_access; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeOfflineBanner();
    void showOfflineScreen();
    void sessionChanged();
    void showContent();
    void buildMinimalForm();
    // The account of the signed-in user is known not to be deactivated (or
    // the back end cannot say so).
    bool accountCleared() const;
    void accountChecked(QUuid userID, bool deactivated);
    void showDeactivatedPage();

    CorvakApp& m_app;
    SessionOwner& m_session;
    QString m_windowID;
    std::function<void()> m_openWhatsNew;
    AdminAccessValue m_access;
    AdminAccessRefresher m_adminCheck;
    UserKeyedTask m_profile;
    bool m_checksAccounts = false;
    struct AccountAnswer {
        QUuid userID;
        bool deactivated = false;
    };
    std::optional<AccountAnswer> m_account;
    UserKeyedTask m_accountCheck;
    // The deactivated page stays after the sign-out until the user leaves it.
    bool m_tellDeactivated = false;
    QPointer<QWidget> m_deactivated;
    std::optional<SessionHandOver::Key> m_lastKey;

    QStackedLayout* m_stack;
    QWidget* m_loading;
    QWidget* m_form;
    // The auth package's session owner, when the session is one.
    PeloxAuth::SupabaseAuthManager* m_auth = nullptr;
    QPointer<QWidget> m_recovery;
    QPointer<QWidget> m_portal;
    PeloxAuth::ReachabilityMonitor* m_reachability = nullptr;
    QPointer<QWidget> m_offline;
    PeloxAuthChrome::OfflineStatusBanner* m_offlineBanner = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_signIn = nullptr;
    QLabel* m_error = nullptr;
    QPointer<WindowRoot> m_windowRoot;
};

} // namespace Corvak
