// Tells the user that a confirmation link went to an address and offers to
// send it once more. The address is shown and sent exactly as given. One
// successful resend turns the button into a disabled "Email Sent" for the life
// of the screen; a failure shows "Could not resend email" with the back end's
// text and leaves the button ready. Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace PeloxAuth {

class AuthAlertRow;
class SupabaseAuthManager;

class EmailVerificationView : public QWidget {
    Q_OBJECT
public:
    EmailVerificationView(SupabaseAuthManager& auth, QString email, std::function<void()> onBack,
                          QWidget* parent = nullptr);
    ~EmailVerificationView() override;

    bool isWorking() const { return m_isWorking; }
    bool didResend() const { return m_didResend; }
    QString errorMessage() const;

    void resend();

signals:
    void stateChanged();

private:
    void refresh();

    SupabaseAuthManager& m_auth;
    QString m_email;
    std::function<void()> m_onBack;
    bool m_isWorking = false;
    bool m_didResend = false;
    QPushButton* m_resend;
    QPushButton* m_back;
    AuthAlertRow* m_alert;
    Concurrency::TaskOwner m_task;
};

} // namespace PeloxAuth
