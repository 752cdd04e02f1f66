// The package's four ready-made screens, each described by a configuration
// value and given its real work as asynchronous callbacks:
// - PeloxEmailAuthTemplate: e-mail sign-in and sign-up with optional extra
//   name fields, a forgot-password link and social provider buttons;
// - PeloxPasswordResetTemplate: asks for an address and requests a reset mail;
// - PeloxProfileSetupTemplate: name fields and an optional avatar address,
//   stored as a profile patch that completes onboarding;
// - PeloxPermissionEducationTemplate: explains what the application will ask
//   for, one card per point, with a continue and an optional second button.
//
// A template owns only its form: the typed values, a busy flag and its
// messages. It never talks to a back end and never navigates. Every action
// that calls a callback does nothing while one runs; it clears the messages,
// sets the busy flag, awaits the callback and shows a failure's sentence in
// the error banner (the typed values stay). Callbacks run on the main thread;
// a template that goes away abandons the callback's answer. Main thread.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "PeloxAuthScreens/PeloxAuthTemplateModel.h"
#include "PeloxAuthScreens/PeloxTemplatePrimitives.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace PeloxAuth {

// A callback's answer: nothing, or the failure to show.
using PeloxTemplateResult = QCoro::Task<Outcome<void>>;

// Holds at most one banner of a tone; an empty message removes it.
class PeloxTemplateBannerSlot : public QWidget {
    Q_OBJECT
public:
    PeloxTemplateBannerSlot(PeloxTemplateBannerTone tone, QWidget* parent = nullptr);
    void setMessage(const std::optional<QString>& message);
    PeloxTemplateBanner* banner() const { return m_banner; }

private:
    PeloxTemplateBannerTone m_tone;
    PeloxTemplateBanner* m_banner = nullptr;
};

class PeloxEmailAuthTemplate : public QWidget {
    Q_OBJECT
public:
    using SignIn = std::function<PeloxTemplateResult(QString email, QString password)>;
    using SignUp = std::function<PeloxTemplateResult(PeloxSignUpRequest request)>;
    using ForgotPassword = std::function<PeloxTemplateResult(QString email)>;
    using SocialProvider = std::function<PeloxTemplateResult(PeloxAuthProviderKind provider)>;

    PeloxEmailAuthTemplate(PeloxEmailAuthConfiguration configuration, SignIn onSignIn, SignUp onSignUp,
                           ForgotPassword onForgotPassword = {}, SocialProvider onSocialProviderSelected = {},
                           QWidget* parent = nullptr);
    ~PeloxEmailAuthTemplate() override;

    PeloxAuthTemplateMode mode() const { return m_mode; }
    bool isWorking() const { return m_isWorking; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<QString>& infoMessage() const { return m_infoMessage; }
    const PeloxEmailAuthForm& form() const { return m_form; }
    bool canSubmit() const;

    void submit();
    void requestPasswordReset();
    void selectProvider(PeloxAuthProviderKind provider);
    void toggleMode();

signals:
    void stateChanged();

private:
    void run(std::function<PeloxTemplateResult()> operation, std::optional<QString> successMessage);
    void setSlot(PeloxAuthField::Kind kind, const QString& text);
    void refresh();

    PeloxEmailAuthConfiguration m_configuration;
    SignIn m_onSignIn;
    SignUp m_onSignUp;
    ForgotPassword m_onForgotPassword;
    SocialProvider m_onSocialProviderSelected;
    PeloxAuthTemplateMode m_mode;
    PeloxEmailAuthForm m_form;
    bool m_isWorking = false;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_infoMessage;

    PeloxTemplateHeader* m_header;
    PeloxTemplateBannerSlot* m_error;
    PeloxTemplateBannerSlot* m_info;
    QList<QPair<PeloxAuthField, PeloxTemplateTextField*>> m_extraFields;
    PeloxTemplateTextField* m_email;
    PeloxTemplateTextField* m_password;
    PeloxTemplateTextField* m_confirm;
    PeloxTemplatePrimaryButton* m_primary;
    QPushButton* m_forgot;
    QWidget* m_social = nullptr;
    QPushButton* m_modeSwitch;
    Concurrency::TaskOwner m_task;
};

class PeloxPasswordResetTemplate : public QWidget {
    Q_OBJECT
public:
    using Submit = std::function<PeloxTemplateResult(QString email)>;

    PeloxPasswordResetTemplate(PeloxPasswordResetConfiguration configuration, Submit onSubmit,
                               std::function<void()> onCancel = {}, QWidget* parent = nullptr);
    ~PeloxPasswordResetTemplate() override;

    const QString& email() const { return m_email; }
    bool isWorking() const { return m_isWorking; }
    const std::optional<QString>& message() const { return m_message; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    void send();

signals:
    void stateChanged();

private:
    void refresh();

    PeloxPasswordResetConfiguration m_configuration;
    Submit m_onSubmit;
    std::function<void()> m_onCancel;
    QString m_email;
    bool m_isWorking = false;
    std::optional<QString> m_message;
    std::optional<QString> m_errorMessage;

    PeloxTemplateBannerSlot* m_error;
    PeloxTemplateBannerSlot* m_success;
    PeloxTemplatePrimaryButton* m_send;
    Concurrency::TaskOwner m_task;
};

class PeloxProfileSetupTemplate : public QWidget {
    Q_OBJECT
public:
    using Submit = std::function<PeloxTemplateResult(PeloxProfilePatch patch)>;

    PeloxProfileSetupTemplate(PeloxProfileSetupConfiguration configuration, QUuid userId,
                              std::optional<PeloxProfileSnapshot> profile, Submit onSubmit, QWidget* parent = nullptr);
    ~PeloxProfileSetupTemplate() override;

    const PeloxProfileSetupForm& form() const { return m_form; }
    bool isWorking() const { return m_isWorking; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool canSubmit() const;

    void submit();

signals:
    void stateChanged();

private:
    void setSlot(PeloxAuthField::Kind kind, const QString& text);
    void refresh();

    PeloxProfileSetupConfiguration m_configuration;
    QUuid m_userId;
    Submit m_onSubmit;
    PeloxProfileSetupForm m_form;
    bool m_isWorking = false;
    std::optional<QString> m_errorMessage;

    PeloxTemplateBannerSlot* m_error;
    QList<QPair<PeloxAuthField, PeloxTemplateTextField*>> m_fields;
    PeloxTemplatePrimaryButton* m_continue;
    Concurrency::TaskOwner m_task;
};

class PeloxPermissionEducationTemplate : public QWidget {
    Q_OBJECT
public:
    PeloxPermissionEducationTemplate(PeloxPermissionEducationConfiguration configuration,
                                     std::function<void()> onContinue, std::function<void()> onSecondary = {},
                                     QWidget* parent = nullptr);

private:
    PeloxPermissionEducationConfiguration m_configuration;
};

} // namespace PeloxAuth
