#include "Corvak/UserAdmin/UserAdminWidgets.h"

#include "Corvak/Account/BackendSession.h"
#include "Corvak/UserAdmin/UserManagementPage.h"

#include "PeloxAdminKit/Users/UserRolesManagementView.h"
#include "PeloxAuth/SupabaseProfileProvider.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SharedInterfaces/AnyView.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPointer>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

QWidget* userAdminWithoutClient(QWidget* parent) {
    auto* label = new QLabel(QObject::tr("The back end is not available, so there are no users to manage."), parent);
    label->setObjectName(QStringLiteral("userAdminNoClient"));
    label->setWordWrap(true);
    return label;
}

CorvakRole userAdminViewerRole(const SharedInterfaces::ProfileDataProvider* provider) {
    if (!provider) {
        return CorvakRole::user;
    }
    return roleFromProfileFlags(provider->isSuperAdmin(), provider->isAdmin(), false, false);
}

} // namespace

UserAdminSession userAdminSession(const BackendSession& session) {
    UserAdminSession made;
    made.client = &session.client();
    QPointer<const BackendSession> weak(&session);
    made.actor = [weak] { return weak ? weak->currentUserID() : std::nullopt; };
    made.viewerRole = userAdminViewerRole(session.profileProvider().get());
    return made;
}

QWidget* makeUserManagementWidget(const UserAdminSession& session, QWidget* parent) {
    if (!session.client) {
        return userAdminWithoutClient(parent);
    }
    return new UserManagementPage(*session.client, session.actor, session.viewerRole, parent);
}

QWidget* makeUserRolesWidget(const UserAdminSession& session, QWidget* parent) {
    if (!session.client) {
        return userAdminWithoutClient(parent);
    }
    auto* view = new PeloxAdminKit::UserRolesManagementView(
        *session.client, PeloxAdminKit::UserRoleConfiguration::allRoles(), {}, parent);
    view->setObjectName(QStringLiteral("corvakUserRoles"));
    return view;
}

UserAdminWidgets makeUserAdminWidgets(const UserAdminSession& session, QWidget* parent) {
    return {makeUserManagementWidget(session, parent), makeUserRolesWidget(session, parent)};
}

QWidget* makeUserManagementSettingsPane(const UserAdminSession& session, QWidget* parent) {
    if (!session.client) {
        return userAdminWithoutClient(parent);
    }
    auto* pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("userAdminSettingsPane"));
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(QObject::tr("Search the back end's users, change their role and active flag, grant or "
                                        "revoke single pages, add and delete users."),
                            pane);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* open = new QPushButton(QObject::tr("Open User Management…"), pane);
    open->setObjectName(QStringLiteral("userAdminOpen"));
    layout->addWidget(open, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // The screen needs more room than a settings page has: it opens in a window of its own.
    QObject::connect(open, &QPushButton::clicked, pane, [pane, session] {
        auto* window = makeUserManagementWidget(session, pane);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QObject::tr("User Management"));
        window->resize(1180, 720);
        window->show();
    });
    return pane;
}

void installUserManagementPage(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor) {
    QPointer<Backend::BackendClient> weak(&client);
    auto content = [weak, actor] {
        return SharedInterfaces::AnyView([weak, actor](QWidget* parent) -> QWidget* {
            // The signed-in profile of the window decides whether Page Management is offered.
            const auto provider = SharedInterfaces::profileDataProvider(parent);
            return makeUserManagementSettingsPane({weak.data(), actor, userAdminViewerRole(provider.get())}, parent);
        });
    };
    SettingsKit::SettingsConfiguration::shared().registerCustomPage(
        QString::fromLatin1(userManagementPageID), QObject::tr("Users"), QString::fromLatin1("person.2"_symbol),
        SettingsKit::NamedColor::orange, QStringLiteral("Corvak"), 4, SharedInterfaces::SettingsVisibility::adminOnly,
        SettingsKit::key(CorvakPage::manageUsers), content);
}

} // namespace Corvak
