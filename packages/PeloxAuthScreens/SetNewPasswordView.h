// The last step of a password reset: the user has opened the reset link, the
// session owner holds the recovery session, and this screen takes the new
// password twice and has the session owner store it. The button is enabled
// only for at least 8 user-perceived characters and a canonically equal
// confirmation. Success shows "Password updated successfully." and keeps the
// fields; failure shows "Update failed" with the back end's text. The screen
// never leaves by itself: the auth gate follows the session owner. The
// password is passed on exactly as typed and kept nowhere else. Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace PeloxComponents {
class ThemedText;
}

namespace PeloxAuth {

class AuthAlertRow;
class SupabaseAuthManager;

class SetNewPasswordView : public QWidget {
    Q_OBJECT
public:
    explicit SetNewPasswordView(SupabaseAuthManager& auth, QWidget* parent = nullptr);
    ~SetNewPasswordView() override;

    bool isWorking() const { return m_isWorking; }
    QString successMessage() const { return m_successMessage; }
    QString errorMessage() const;

    void update();

signals:
    void stateChanged();

private:
    void refresh();

    SupabaseAuthManager& m_auth;
    bool m_isWorking = false;
    QString m_successMessage;
    QLineEdit* m_newPassword;
    QLineEdit* m_confirm;
    QPushButton* m_update;
    PeloxComponents::ThemedText* m_success;
    AuthAlertRow* m_alert;
    Concurrency::TaskOwner m_task;
};

} // namespace PeloxAuth
