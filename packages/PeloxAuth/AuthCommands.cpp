/*
 * Fills an Account menu and part of a host's application menu from the current sign-in state. The
 * constructor creates the Account menu, subscribes to the state's change signal and builds once;
 * each later signal runs the same full rebuild, which drops the old actions and makes new ones
 * instead of patching them. Clicks post a notification, call the host's settings callback or start
 * a sign-out whose result is dropped, so a click by itself leaves the menus as they are.
 */
#include "PeloxAuth/AuthCommands.h"

#include "PeloxAuth/NotificationCenter.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Symbols::Literals;

namespace PeloxAuth {

namespace {

// Ends every session of the user; a failure changes nothing here.
QCoro::Task<> signOutGlobally(QPointer<Backend::BackendClient> client) {
    if (!client) {
        co_return;
    }
    auto result = co_await client->auth().signOut(Backend::SignOutScope::global);
    static_cast<void>(result);
}

// Empty in three cases: no session owner, no current user, or a user without an e-mail.
std::optional<QString> emailOf(const AuthMenuState& state) {
    if (!state.authManager()) {
        return std::nullopt;
    }
    const auto user = state.currentUser();
    return user ? user->email : std::nullopt;
}

} // namespace

AuthCommands::AuthCommands(QMenuBar& menuBar, QMenu& applicationMenu, QAction* afterAbout,
                           std::function<void()> openSettings, AuthMenuState& state, QObject* parent)
    : QObject(parent), m_applicationMenu(&applicationMenu), m_afterAbout(afterAbout),
      m_openSettings(std::move(openSettings)), m_state(&state) {
    // Must exist before rebuild() runs, which leaves the Account part undone when this pointer is
    // null. The menu bar owns the menu.
    m_accountMenu = menuBar.addMenu(QStringLiteral("Account"));
    m_accountMenu->setObjectName(QStringLiteral("accountMenu"));
    connect(&state, &AuthMenuState::changed, this, &AuthCommands::rebuild);
    rebuild();
}

// The application-menu actions are children of this object: they leave the
// menu when it goes, and outlive a menu that goes first.
AuthCommands::~AuthCommands() = default;

void AuthCommands::signOut(SupabaseAuthManager* manager) {
    if (manager) {
        // The returned task is not awaited: a QCoro coroutine starts at the call and runs on after
        // its task object is dropped.
        signOutGlobally(QPointer<Backend::BackendClient>(&manager->client()));
    }
}

void AuthCommands::rebuild() {
    // Deleting a QAction also removes it from the menus showing it. The list is cleared next, or
    // it would keep dangling pointers.
    qDeleteAll(m_applicationActions);
    m_applicationActions.clear();
    // True implies a non-null m_state, which the block below relies on.
    const bool signedIn = m_state && m_state->isAuthenticated();
    const auto email = m_state ? emailOf(*m_state) : std::nullopt;

    if (signedIn && m_applicationMenu) {
        // Bound when the menu is built. If the owner is destroyed later, the pointer turns null
        // and signOut() does nothing.
        QPointer<SupabaseAuthManager> manager = m_state->authManager();
        auto* signOutAction = new QAction(QStringLiteral("Sign Out"), this);
        signOutAction->setObjectName(QStringLiteral("appSignOut"));
        signOutAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
        connect(signOutAction, &QAction::triggered, this, [this, manager] { signOut(manager); });
        m_applicationActions << signOutAction;
        auto* divider = new QAction(this);
        divider->setSeparator(true);
        m_applicationActions << divider;
        if (email) {
            auto* signedInAs = new QAction(QStringLiteral("Signed in as: %1").arg(*email), this);
            signedInAs->setEnabled(false);
            m_applicationActions << signedInAs;
        }
        // After the About item: before whatever follows it.
        QAction* before = nullptr;
        const auto actions = m_applicationMenu->actions();
        const auto index = m_afterAbout ? actions.indexOf(m_afterAbout.data()) : -1;
        // With About at index 0 of 3 actions, the new ones go before index 1. With About last or
        // gone, before stays null and insertActions appends.
        if (index >= 0 && index + 1 < actions.size()) {
            before = actions[index + 1];
        }
        m_applicationMenu->insertActions(before, m_applicationActions);
    }

    if (!m_accountMenu) {
        return;
    }
    // Also deletes the old entries, since the menu owns the actions its addAction calls create.
    m_accountMenu->clear();
    if (!signedIn) {
        auto* notSignedIn = m_accountMenu->addAction(QStringLiteral("Not signed in"));
        notSignedIn->setEnabled(false);
        m_accountMenu->addSeparator();
        m_accountMenu->addAction(QStringLiteral("Sign In..."), this,
                                 [] { NotificationCenter::defaultCenter().post(Notifications::showSignIn); });
        return;
    }
    if (email) {
        auto* row = m_accountMenu->addAction(QIcon::fromTheme(QStringLiteral("avatar-default")), *email);
        row->setProperty("symbol", "person.circle"_symbol);
        row->setEnabled(false);
        m_accountMenu->addSeparator();
    }
    auto* profile = m_accountMenu->addAction(QStringLiteral("View Profile"), this,
                                             [] { NotificationCenter::defaultCenter().post(Notifications::showProfile); });
    profile->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    // With this as context, Qt drops the connection when the object is destroyed. An empty
    // callback is skipped, as calling it would throw.
    auto* settings = m_accountMenu->addAction(QStringLiteral("Account Settings..."), this, [this] {
        if (m_openSettings) {
            m_openSettings();
        }
    });
    // Ctrl+, belongs to the application menu's "Settings…": two actions with
    // one shortcut in a window make Qt refuse both as ambiguous.
    settings->setObjectName(QStringLiteral("accountSettings"));
    m_accountMenu->addSeparator();
    // Reads the session owner at the moment of the click.
    m_accountMenu->addAction(QStringLiteral("Sign Out"), this, [this] { signOut(m_state ? m_state->authManager() : nullptr); });
}

} // namespace PeloxAuth

#include "moc_AuthCommands.cpp"
