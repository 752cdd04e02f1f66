// The sheet on which an administrator grants or removes one profile's role
// flags: the profile (avatar, name, handle, id, join date) and one switch per
// role the configuration offers. A flip is first confirmed; only a confirmed
// change is written, as one update of that flag's column, and the switch moves
// once the back end has accepted it. While the write runs the sheet is
// disabled under "Updating...". A refused write leaves the switch where it was
// and says why under the switches.
//
// When the changed profile is the signed-in user's own, the host's profile
// refresh runs before the screen is told to reload. Main thread.
#pragma once

#include "PeloxAdminKit/Users/UserRoleModel.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QMessageBox;
class QAbstractButton;

namespace Backend {
class BackendClient;
}

namespace PeloxAdminKit {

using ProfileRefresh = std::function<QCoro::Task<>()>;

class UserRoleDetailSheet : public QDialog {
    Q_OBJECT
public:
    UserRoleDetailSheet(UserRoleItem user, Backend::BackendClient& client, UserRoleConfiguration configuration,
                        std::function<void()> onUpdate, ProfileRefresh onUserProfileRefresh,
                        QWidget* parent = nullptr);
    ~UserRoleDetailSheet() override;

    const UserRoleItem& user() const { return m_user; }
    bool roleState(UserRoleType role) const { return m_roleStates.value(role, false); }
    bool isUpdating() const { return m_isUpdating; }
    std::optional<UserRoleType> pendingRoleChange() const { return m_pending; }
    const std::optional<QString>& errorMessage() const { return m_error; }

    // A flip of a role's switch to `value`: asks for confirmation; the
    // switch keeps its state until the change is written.
    void requestRoleChange(UserRoleType role, bool value);
    // The confirmation's two answers.
    QCoro::Task<> applyPendingRoleChange();
    void cancelPendingRoleChange();

signals:
    void stateChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStates();
    void setUpdating(bool updating);

    UserRoleItem m_user;
    Backend::BackendClient& m_client;
    UserRoleConfiguration m_configuration;
    std::function<void()> m_onUpdate;
    ProfileRefresh m_onUserProfileRefresh;
    QHash<UserRoleType, bool> m_roleStates;
    QHash<UserRoleType, QAbstractButton*> m_switches;
    bool m_isUpdating = false;
    bool m_isReverting = false;
    std::optional<UserRoleType> m_pending;
    std::optional<QString> m_error;
    QWidget* m_content = nullptr;
    QWidget* m_overlay = nullptr;
    QLabel* m_errorLabel = nullptr;
    QAbstractButton* m_done = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace PeloxAdminKit
