// The user management screen over Corvak's roles and pages (see
// UserAdminWidgets.h): the settings framework's screen on its own service and
// gateway, both on the given back-end client, and above it a bar with
// "Edit Permissions…" for the selected user. The editor runs in a dialog on a
// permissions admin service of its own; when it closes, the user list is read
// again, since the editor may have changed the user's role. Every role
// control offers only the roles the viewer's role may give
// (CorvakAccess::grantableRoles). Main thread.
#pragma once

#include "Corvak/UserAdmin/CorvakAccess.h"

#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;
class QLabel;
class QPushButton;

namespace Backend {
class BackendClient;
}
namespace SettingsKit {
class UserManagementService;
class UserManagementView;
} // namespace SettingsKit

namespace Corvak {

class UserManagementPage : public QWidget {
    Q_OBJECT
public:
    UserManagementPage(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor,
                       CorvakRole viewerRole, QWidget* parent = nullptr);
    ~UserManagementPage() override;

    SettingsKit::UserManagementService& service() const { return *m_service; }
    SettingsKit::UserManagementView& view() const { return *m_view; }
    bool offersPageManagement() const { return m_offersPageManagement; }
    // The roles the screen's role controls and the permissions editor offer.
    const QList<CorvakRole>& grantableRoles() const { return m_grantableRoles; }

    // Opens the selected user's permissions editor; none without a selection.
    QDialog* editSelectedUserPermissions();

private:
    void selectionDidChange();

    QPointer<Backend::BackendClient> m_client;
    std::function<std::optional<QUuid>()> m_actor;
    bool m_offersPageManagement = false;
    QList<CorvakRole> m_grantableRoles;
    SettingsKit::UserManagementService* m_service = nullptr;
    SettingsKit::UserManagementView* m_view = nullptr;
    QLabel* m_selection = nullptr;
    QPushButton* m_editPermissions = nullptr;
};

} // namespace Corvak
