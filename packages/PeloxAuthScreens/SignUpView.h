// The e-mail sign-up screen: first and last name (sent as the user metadata
// "first_name" and "last_name"), address, password twice under the shown
// password checks, and an optional profile photo picked from a file. The
// account is created through the session owner's back-end client. After
// success the screen shows "Account Created!"; a result without a session
// (the back end waits for the e-mail confirmation) calls the caller's
// verification step, and a result with a session uploads the picked photo
// through the profile service, without waiting for it. Main thread.
#pragma once

#include "PeloxAuthScreens/PasswordRules.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace PeloxAuth {

class ProfileService;
class SupabaseAuthManager;

struct SignUpActions {
    std::function<void()> onSwitchToSignIn;
    std::function<void()> onEmailVerificationNeeded;
    // Asks the user for an image file; nothing when the dialog is cancelled.
    // The default opens a file dialog.
    std::function<std::optional<QString>(QWidget* parent)> pickPhotoFile;
};

class SignUpView : public QWidget {
    Q_OBJECT
public:
    SignUpView(SupabaseAuthManager& auth, ProfileService* profile, SignUpActions actions, QWidget* parent = nullptr);
    ~SignUpView() override;

    bool isLoading() const { return m_isLoading; }
    bool showsSuccess() const { return m_showSuccess; }
    QString errorMessage() const { return m_errorMessage; }
    const std::optional<QByteArray>& avatarData() const { return m_avatarData; }
    PasswordRules::SignUpPasswordCheck passwordCheck() const;
    bool isFormValid() const;

    void create();
    void pickPhoto();
    void clearError();

signals:
    void stateChanged();

private:
    void setError(const QString& message);
    void refresh();

    SupabaseAuthManager& m_auth;
    ProfileService* m_profile;
    SignUpActions m_actions;
    bool m_isLoading = false;
    bool m_showSuccess = false;
    QString m_errorMessage;
    std::optional<QByteArray> m_avatarData;

    QWidget* m_header;
    QWidget* m_form;
    QWidget* m_success;
    QPushButton* m_avatar;
    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QLineEdit* m_email;
    QLineEdit* m_password;
    QLineEdit* m_confirm;
    QWidget* m_rules;
    class StrengthBar* m_strength;
    QList<class RuleChip*> m_chips;
    QWidget* m_errorBanner;
    QLabel* m_error;
    QPushButton* m_create;
    Concurrency::TaskOwner m_task;
    Concurrency::TaskOwner m_upload;
};

} // namespace PeloxAuth
