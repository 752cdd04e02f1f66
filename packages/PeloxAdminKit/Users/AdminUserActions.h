// The account actions of the admin user detail, done for real on the back
// end: "Make Super Admin" sets the profile's is_super_admin, "Deactivate User"
// and "Activate User" set its is_active, and "Send Password Reset" asks the
// auth server to mail the user a recovery link. Each write asks for the
// changed row back; an answer without one (no such profile, or one the
// signed-in user may not change) is a failure, never a silent success.
//
// AdminUserActionsPanel is the block of three buttons: each asks for
// confirmation first, then runs its action and says how it went; the
// back end decides whether this administrator may do it. Main thread.
#pragma once

#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <functional>
#include <optional>

class QLabel;
class QMessageBox;
class QPushButton;

namespace Backend {
class BackendClient;
}

namespace PeloxAdminKit {

QCoro::Task<tl::expected<void, QString>> makeSuperAdmin(Backend::BackendClient& client, QString tableName,
                                                        QUuid userId);
QCoro::Task<tl::expected<void, QString>> setProfileActive(Backend::BackendClient& client, QString tableName,
                                                          QUuid userId, bool isActive);
// A user without an e-mail address cannot be sent one.
QCoro::Task<tl::expected<void, QString>> sendPasswordReset(Backend::BackendClient& client,
                                                           std::optional<QString> email);

struct AdminUserTarget {
    QUuid id;
    QString name;
    std::optional<QString> email;
    bool isSuperAdmin = false;
    bool isActive = true;
};

class AdminUserActionsPanel : public QWidget {
    Q_OBJECT
public:
    enum class Action { makeSuperAdmin, sendPasswordReset, toggleActive };

    // `onChanged` runs after a profile change succeeded (the host reloads).
    AdminUserActionsPanel(Backend::BackendClient& client, QString tableName, AdminUserTarget user,
                          std::function<void()> onChanged, QWidget* parent = nullptr);

    const AdminUserTarget& user() const { return m_user; }
    bool isRunning() const { return m_running; }
    // The last outcome's sentence; none before the first.
    const std::optional<QString>& status() const { return m_status; }
    bool lastFailed() const { return m_failed; }

    // Asks for confirmation; the confirmation's OK runs the action.
    void request(Action action);
    QCoro::Task<> run(Action action);

signals:
    void stateChanged();

private:
    void render();

    QPointer<Backend::BackendClient> m_client;
    QString m_tableName;
    AdminUserTarget m_user;
    std::function<void()> m_onChanged;
    bool m_running = false;
    bool m_failed = false;
    std::optional<QString> m_status;
    QPushButton* m_superAdmin = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_active = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace PeloxAdminKit
