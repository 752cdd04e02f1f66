#include "Corvak/Admin/AdminConsoleAccess.h"

#include "Corvak/Shell/CorvakApp.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SharedInterfaces/AnyView.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QLabel>

namespace Corvak {

using namespace Symbols::Literals;

AdminConsoleAccess& AdminConsoleAccess::shared() {
    static AdminConsoleAccess* access = new AdminConsoleAccess;
    return *access;
}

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
    m_connections << connect(&app, &QObject::destroyed, this, [this] {
        m_app = nullptr;
        recompute();
    });
    recompute();
}

void AdminConsoleAccess::recompute() {
    bool granted = false;
    if (m_app) {
        auto* backend = m_app->backend();
        const auto user = backend && backend->session && backend->session->isAuthenticated()
                              ? backend->session->currentUserID()
                              : std::nullopt;
        granted = backend && backend->adminConsole && m_app->adminAccess().access(user) == AdminAccess::granted;
    }
    if (granted != m_granted) {
        m_granted = granted;
        SettingsKit::SettingsConfiguration::shared().setCustomPage(QString::fromLatin1(adminPageID), granted);
        emit grantedChanged(granted);
    }
}

QWidget* AdminConsoleAccess::makeConsole(QWidget* parent) const {
    if (m_granted && m_app && m_app->backend() && m_app->backend()->adminConsole) {
        return m_app->backend()->adminConsole(parent);
    }
    auto* notice = new QLabel(tr("The admin console is for super administrators."), parent);
    notice->setObjectName(QStringLiteral("adminConsoleDenied"));
    notice->setAlignment(Qt::AlignCenter);
    return notice;
}

void AdminConsoleAccess::installSettingsPage() {
    auto& configuration = SettingsKit::SettingsConfiguration::shared();
    const auto id = QString::fromLatin1(adminPageID);
    configuration.registerCustomPage(id, tr("Admin"), QString::fromLatin1("person.badge.shield.checkmark.fill"_symbol),
                                     SettingsKit::NamedColor::red, QStringLiteral("Corvak"), 4,
                                     SharedInterfaces::SettingsVisibility::everyone, std::nullopt, [] {
                                         return SharedInterfaces::AnyView(
                                             [](QWidget* parent) { return shared().makeConsole(parent); });
                                     });
    configuration.setCustomPage(id, shared().isGranted());
}

} // namespace Corvak

#include "moc_AdminConsoleAccess.cpp"
