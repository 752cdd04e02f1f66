// Asks for an address and has the back end mail a password-reset link to it.
// The address belongs to the host: the screen starts with the host's text and
// reports every edit (emailEdited), so the text survives the screen. It sends
// the address without surrounding spaces and tabs; once sent, the field and
// button stay disabled ("Email Sent") for the life of the screen. A failure
// shows "Could not send reset link" with the back end's text. Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace PeloxAuth {

class AuthAlertRow;
class SupabaseAuthManager;

class ForgotPasswordView : public QWidget {
    Q_OBJECT
public:
    ForgotPasswordView(SupabaseAuthManager& auth, QString email, std::function<void()> onBack,
                       QWidget* parent = nullptr);
    ~ForgotPasswordView() override;

    bool isWorking() const { return m_isWorking; }
    bool didSend() const { return m_didSend; }
    QString errorMessage() const;

    void send();

signals:
    void emailEdited(const QString& email);
    void stateChanged();

private:
    void refresh();

    SupabaseAuthManager& m_auth;
    std::function<void()> m_onBack;
    bool m_isWorking = false;
    bool m_didSend = false;
    QLineEdit* m_email;
    QPushButton* m_send;
    QPushButton* m_back;
    AuthAlertRow* m_alert;
    Concurrency::TaskOwner m_task;
};

} // namespace PeloxAuth
