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

void installUserManagementPage(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor) {
    QPointer<Backend::BackendClient> weak(&client);
    auto content = [weak, actor] {
        return SharedInterfaces::AnyView([weak, actor](QWidget* parent) -> QWidget* {
            // The signed-in profile of the window decides whether Page Management is offered.
            const auto provider = SharedInterfaces::profileDataProvider(parent);
            UserAdminSession session{weak.data(), actor, userAdminViewerRole(provider.get())};
            return makeUserManagementWidget(session, parent);
        });
    };
    SettingsKit::SettingsConfiguration::shared().registerCustomPage(
        QString::fromLatin1(userManagementPageID), QObject::tr("Users"), QString::fromLatin1("person.2"_symbol),
        SettingsKit::NamedColor::orange, QStringLiteral("Corvak"), 4, SharedInterfaces::SettingsVisibility::adminOnly,
        SettingsKit::key(CorvakPage::manageUsers), content);
}

} // namespace Corvak
