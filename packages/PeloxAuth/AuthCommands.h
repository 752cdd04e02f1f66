// The Account menu commands a host installs in a window's menu bar.
//
// While signed in, the application menu gets, after its About item: "Sign
// Out" (Ctrl+Shift+Q), a divider and "Signed in as: <e-mail>" (when known).
// The "Account" menu shows, signed in: the e-mail row (when known) and a
// divider, "View Profile" (Ctrl+P, posts "ShowProfile"), "Account
// Settings..." (opens the host's settings; it has no shortcut of its own,
// Ctrl+, is the application's "Settings…"), a divider and "Sign Out";
// signed out: "Not signed in", a divider and "Sign In..." (posts "ShowSignIn").
//
// Sign-out asks the back end to end every session of the user (global scope)
// and ignores failures; the menus follow when the session owner reports the
// change. The commands rebuild whenever the menu state changes. Main thread.
#pragma once

#include "PeloxAuth/AuthMenuState.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>

class QMenuBar;

namespace PeloxAuth {

class AuthCommands : public QObject {
    Q_OBJECT
public:
    AuthCommands(QMenuBar& menuBar, QMenu& applicationMenu, QAction* afterAbout, std::function<void()> openSettings,
                 AuthMenuState& state = AuthMenuState::shared(), QObject* parent = nullptr);
    ~AuthCommands() override;

    QMenu* accountMenu() const { return m_accountMenu; }
    // The actions placed in the application menu (empty while signed out).
    const QList<QAction*>& applicationActions() const { return m_applicationActions; }

    void rebuild();

private:
    void signOut(SupabaseAuthManager* manager);

    QPointer<QMenu> m_applicationMenu;
    QPointer<QAction> m_afterAbout;
    std::function<void()> m_openSettings;
    QPointer<AuthMenuState> m_state;
    QPointer<QMenu> m_accountMenu;
    QList<QAction*> m_applicationActions;
};

} // namespace PeloxAuth
