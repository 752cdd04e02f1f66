// The administrator's editor of one user's access: the user's name and id,
// the role with a picker of the assignable roles and "Save Role", every page
// of the catalogue by section with a three-way control (role default,
// granted, revoked) for the user's override of it, "Reset to Role Defaults",
// and the error of the last failed call. Everything goes through the shared
// permissions admin service; a control shows what the service holds, so it
// moves only once the back end has taken the change. Main thread.
//
// The roles are the host's: their raw values, in the picker's order.
// makeUserPermissionsEditor builds the editor for a role enumeration.
#pragma once

#include "SettingsKit/Permissions/RolePermissionModel.h"

#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <QCoro/QCoroTask>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace PeloxAdminKit {

class PermissionsAdminService;
enum class OverrideState;

class UserPermissionsEditorView : public QWidget {
    Q_OBJECT
public:
    struct UserContext {
        QUuid userId;
        QString displayName;
        // The raw value of the user's role when the editor opens.
        QString currentRole;
    };

    UserPermissionsEditorView(UserContext user, QStringList assignableRoles, PermissionsAdminService& service,
                              QWidget* parent = nullptr);
    ~UserPermissionsEditorView() override;

    const QString& workingRole() const { return m_workingRole; }
    void setWorkingRole(const QString& role);
    bool isSavingRole() const { return m_savingRole; }

    // Loads the catalogue, then the user's overrides (each showing runs it).
    QCoro::Task<> load();
    QCoro::Task<> saveRole();
    QCoro::Task<> setState(QString key, OverrideState state);
    QCoro::Task<> resetToRoleDefaults();

signals:
    void rendered();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();

    UserContext m_user;
    QStringList m_roles;
    QPointer<PermissionsAdminService> m_service;
    QString m_workingRole;
    bool m_savingRole = false;
    QComboBox* m_rolePicker = nullptr;
    QPushButton* m_saveRole = nullptr;
    QProgressBar* m_spinner = nullptr;
    QWidget* m_groups = nullptr;
    QVBoxLayout* m_groupsLayout = nullptr;
    QLabel* m_error = nullptr;
};

template <SettingsKit::RoleRepresentable Role>
UserPermissionsEditorView* makeUserPermissionsEditor(QUuid userId, QString displayName, Role currentRole,
                                                     const QList<Role>& assignableRoles,
                                                     PermissionsAdminService& service, QWidget* parent = nullptr) {
    QStringList roles;
    for (const auto role : assignableRoles) {
        roles << SettingsKit::key(role);
    }
    return new UserPermissionsEditorView({userId, std::move(displayName), SettingsKit::key(currentRole)}, roles,
                                         service, parent);
}

} // namespace PeloxAdminKit
