// Where a super administrator reaches the admin console: the Settings
// window's "Admin" page (its button opens the console's window) and the
// application menu's "Admin Console…" entry (which opens it directly).
// Both follow one answer, the admin-access model's verdict for the signed-in
// user (the admin context's check, a failure counting as "no"); everyone
// else sees neither. The verdict decides what is shown only: the back end
// enforces every write the console makes.
//
// Every window that shows administrators' data or writes as one (the
// console's, the developer page's user screens) is kept open only while the
// answer is "yes": when it turns to "no" (sign-out, another user, the role
// taken away) each is closed and deleted, so no other user sees what it
// showed or writes through it with their own session.
//
// follow() ties the answer to an application's model and session (the
// latest application wins); the page builder makes the dashboard through the
// back end's admin console factory. Main thread.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace Corvak {

class CorvakApp;

inline constexpr const char* adminPageID = "corvak.admin";

class AdminConsoleAccess : public QObject {
    Q_OBJECT
public:
    static AdminConsoleAccess& shared();

    bool isGranted() const { return m_granted; }
    // Follows the app's admin-access answer for its signed-in user.
    void follow(CorvakApp& app);
    // The admin dashboard for the signed-in user, or a short notice.
    QWidget* makeConsole(QWidget* parent) const;
    // The Settings page: what the console is, and the button that opens it.
    QWidget* makeSettingsPage(QWidget* parent) const;
    // Opens the console's window (1240 by 780), or brings the open one forward.
    QWidget* openWindow();
    // Keeps the window open only while the console is granted: closed and
    // deleted as soon as the answer turns to "no", at once when it is "no"
    // already.
    void closeWhenRevoked(QWidget* window);

    // Registers the Settings page (shown while granted).
    static void installSettingsPage();

signals:
    void grantedChanged(bool granted);

private:
    AdminConsoleAccess() = default;
    void recompute();
    void closeAdminWindows();

    QPointer<CorvakApp> m_app;
    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_adminWindows;
    QList<QMetaObject::Connection> m_connections;
    bool m_granted = false;
};

} // namespace Corvak
