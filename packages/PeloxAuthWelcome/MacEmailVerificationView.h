// The welcome-style flow's screen that asks the user to confirm their address:
// an envelope badge, "Check Your Email", the address, a confirmation line
// after a successful resend, a "Resend Email" button and a "Back to Sign In"
// link. It draws no background of its own: its white text sits on the flow's
// backdrop.
//
// Resend asks the session owner to mail the confirmation again, one request at
// a time; each press first hides the previous confirmation or error. A failed
// resend shows the back end's text under the address and enables the button
// again, so the user knows the mail did not go out. The address is shown and
// sent as given. The screen never observes the session: "Back to Sign In" is
// its only way out. Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace PeloxAuth {

class EntranceMotion;
class SupabaseAuthManager;
class WelcomeCapsuleButton;
class WelcomeText;

class MacEmailVerificationView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // The only text successMessage() holds.
    static QString sentMessage();

    MacEmailVerificationView(SupabaseAuthManager& authManager, QString email, std::function<void()> onBack,
                             QWidget* parent = nullptr);
    ~MacEmailVerificationView() override;

    const QString& email() const { return m_email; }
    bool isResending() const { return m_isResending; }
    const QString& successMessage() const { return m_successMessage; }
    const QString& errorMessage() const { return m_errorMessage; }
    EntranceMotion& entrance() const { return *m_entrance; }

    void resend();

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    SupabaseAuthManager& m_auth;
    QString m_email;
    std::function<void()> m_onBack;
    bool m_isResending = false;
    QString m_successMessage;
    QString m_errorMessage;

    QVBoxLayout* m_layout;
    QWidget* m_confirmation;
    WelcomeText* m_confirmationText;
    WelcomeText* m_error;
    WelcomeCapsuleButton* m_resend;
    EntranceMotion* m_entrance;
    Concurrency::TaskOwner m_request;
};

} // namespace PeloxAuth
