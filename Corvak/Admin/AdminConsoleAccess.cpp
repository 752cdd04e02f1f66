/*
 * Boils the admin-access verdict, the session state and the presence of a console factory down to
 * one flag, m_granted, and keeps the admin windows and the Settings page in step with it. follow()
 * connects the signals that can change the answer, and each of them leads to recompute(), which
 * acts only when the flag flips. Windows enter m_adminWindows through closeWhenRevoked() and leave
 * it when closeAdminWindows() takes the whole list. The Settings page and its button reach the
 * same shared instance, so they work from the same flag.
 */
#include "Corvak/Admin/AdminConsoleAccess.h"

#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/UserAdmin/CorvakAccess.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SharedInterfaces/AnyView.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace Corvak {

using namespace Symbols::Literals;

AdminConsoleAccess& AdminConsoleAccess::shared() {
    // Made on the first call and never deleted, so no destructor runs for it when the program
    // exits.
    static AdminConsoleAccess* access = new AdminConsoleAccess;
    return *access;
}

// Can be called again: the old connections go first, so an application followed earlier no longer
// triggers a recompute. The session is connected only when the back end already has one at this
// moment.
void AdminConsoleAccess::follow(CorvakApp& app) {
    for (const auto& connection : m_connections) {
        disconnect(connection);
    }
    m_connections.clear();
    m_app = &app;
    m_connections << connect(&app.adminAccess(), &AdminAccessModel::answerChanged, this, &AdminConsoleAccess::recompute);
    if (auto* backend = app.backend(); backend && backend->session) {
        m_connections << connect(backend->session.get(), &SessionOwner::changed, this, &AdminConsoleAccess::recompute);
    }
    // Once the application is gone recompute() finds no m_app, so the grant drops to false and the
    // open admin windows close.
    m_connections << connect(&app, &QObject::destroyed, this, [this] {
        m_app = nullptr;
        recompute();
    });
    recompute();
}

// Grants only when there is an application, its back end has an adminConsole factory and the model
// answers granted for the current user. Without an authenticated session the model is asked about
// no user at all.
void AdminConsoleAccess::recompute() {
    bool granted = false;
    if (m_app) {
        auto* backend = m_app->backend();
        const auto user = backend && backend->session && backend->session->isAuthenticated()
                              ? backend->session->currentUserID()
                              : std::nullopt;
        granted = backend && backend->adminConsole && m_app->adminAccess().access(user) == AdminAccess::granted;
    }
    // Repeated signals with the same answer stop here, so grantedChanged is emitted on real
    // changes only. The flag is stored before the windows close, so openWindow() already refuses
    // while they are closing.
    if (granted != m_granted) {
        m_granted = granted;
        if (!granted) {
            closeAdminWindows();
        }
        SettingsKit::SettingsConfiguration::shared().setCustomPage(QString::fromLatin1(adminPageID), granted);
        emit grantedChanged(granted);
    }
}

// Checks the whole chain again rather than the flag alone, because the factory is called through
// it; if a link is missing the caller still gets a widget, the notice.
QWidget* AdminConsoleAccess::makeConsole(QWidget* parent) const {
    if (m_granted && m_app && m_app->backend() && m_app->backend()->adminConsole) {
        return m_app->backend()->adminConsole(parent);
    }
    auto* notice = new QLabel(tr("The admin console is for super administrators."), parent);
    notice->setObjectName(QStringLiteral("adminConsoleDenied"));
    notice->setAlignment(Qt::AlignCenter);
    return notice;
}

QWidget* AdminConsoleAccess::makeSettingsPage(QWidget* parent) const {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("adminSettingsPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* heading = new QLabel(tr("Admin Console"), page);
    QFont bold = heading->font();
    bold.setBold(true);
    // Scales from the current font size, so a 10-point font gives a 13-point heading.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    column->addWidget(heading);
    auto* text = new QLabel(tr("Users and their roles and page access, the back end's figures and tables, feature flags, "
                               "the system log and an API test. Every change is checked and stored by the back end."),
                            page);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* open = new QPushButton(tr("Open Admin Console"), page);
    open->setObjectName(QStringLiteral("openAdminConsoleWindow"));
    // Read once, when the page is built; openWindow() checks the grant again on the click.
    open->setEnabled(m_granted);
    // The page is the connection's context, so the connection ends with it. The call goes through
    // shared() because this method is const and openWindow() is not.
    connect(open, &QPushButton::clicked, page, [] { shared().openWindow(); });
    column->addWidget(open, 0, Qt::AlignLeft);
    column->addStretch();
    return page;
}

QWidget* AdminConsoleAccess::openWindow() {
    if (!m_granted) {
        return nullptr;
    }
    // m_window is a QPointer and turns null when the closed window has been deleted, so the next
    // call builds a new one with a fresh console.
    if (!m_window) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("adminConsoleWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(tr("Admin Console"));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(makeConsole(window));
        window->resize(1240, 780);
        m_window = window;
        closeWhenRevoked(window);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

void AdminConsoleAccess::closeWhenRevoked(QWidget* window) {
    if (!window) {
        return;
    }
    // Entries for windows deleted meanwhile are dropped here, and a window handed in twice is
    // listed once.
    m_adminWindows.removeAll(nullptr);
    if (!m_adminWindows.contains(window)) {
        m_adminWindows << window;
    }
    if (!m_granted) {
        closeAdminWindows();
    }
}

void AdminConsoleAccess::closeAdminWindows() {
    // The list is emptied before the first close, so a call back into this class during a close
    // cannot change the list being walked. A window that is deleted along the way shows up as a
    // null entry and is skipped.
    const auto windows = std::exchange(m_adminWindows, {});
    for (const auto& window : windows) {
        if (!window) {
            continue;
        }
        window->close();
        // Deleted even when it refused the close or does not delete itself
        // on close: what it holds belongs to the user who opened it.
        if (window) {
            // deleteLater() waits for the event loop, so hiding takes the contents off the screen
            // at once.
            window->hide();
            window->deleteLater();
        }
    }
}

void AdminConsoleAccess::installSettingsPage() {
    auto& configuration = SettingsKit::SettingsConfiguration::shared();
    const auto id = QString::fromLatin1(adminPageID);
    configuration.registerCustomPage(id, tr("Admin"), QString::fromLatin1("person.badge.shield.checkmark.fill"_symbol),
                                     SettingsKit::NamedColor::red, QStringLiteral("Corvak"), 4,
                                     SharedInterfaces::SettingsVisibility::everyone,
                                     // The page permissions agree, on the back end's answer only.
                                     SettingsKit::key(CorvakPage::adminConsole), [] {
                                         return SharedInterfaces::AnyView(
                                             [](QWidget* parent) { return shared().makeSettingsPage(parent); });
                                     });
    // recompute() reports changes only, so a grant that came before the registration has to be
    // applied here.
    configuration.setCustomPage(id, shared().isGranted());
}

} // namespace Corvak

#include "moc_AdminConsoleAccess.cpp"
