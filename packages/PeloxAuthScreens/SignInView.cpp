#include "packages/PeloxAuthScreens/SignInView.h"

#include "packages/PeloxAuth/AppConfig.h"
#include "packages/PeloxAuth/SocialAuthService.h"
#include "packages/PeloxAuth/SupabaseAuthManager.h"
#include "packages/PeloxAuthScreens/AuthScreenParts.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

SocialSwitches SocialSwitches::from(const AppConfig& config) {
    return {config.appleAuthEnabled, config.googleAuthEnabled, config.githubAuthEnabled};
}

SignInView::SignInView(SupabaseAuthManager& auth, SignInActions actions, SocialSwitches social,
                       SocialAuthFactory makeSocialAuth, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_actions(std::move(actions)), m_makeSocialAuth(std::move(makeSocialAuth)) {
    setObjectName(QStringLiteral("signInView"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    auto* column = AuthScreenParts::centredColumn(this, 340);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(16);

    m_header = AuthScreenParts::header(tr("Welcome back"), tr("Sign in to your account"), column);
    layout->addWidget(m_header);

    m_success = new PeloxComponents::ThemedText(tr("Welcome back!"), FontRole::title1, ColorRole::success, column);
    m_success->setObjectName(QStringLiteral("auth.success"));
    m_success->hide();
    layout->addWidget(m_success, 0, Qt::AlignHCenter);

    m_form = new QWidget(column);
    auto* form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(16);
    m_email = new QLineEdit(m_form);
    m_email->setObjectName(QStringLiteral("auth.email"));
    m_email->setPlaceholderText(tr("Email"));
    form->addWidget(m_email);
    m_password = new QLineEdit(m_form);
    m_password->setObjectName(QStringLiteral("auth.password"));
    m_password->setPlaceholderText(tr("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addWidget(m_password);
    if (m_actions.onForgotPassword) {
        auto* forgot = AuthScreenParts::linkButton(tr("Forgot password?"), QStringLiteral("auth.forgotPassword"), m_form);
        connect(forgot, &QPushButton::clicked, this, [this] { m_actions.onForgotPassword(); });
        form->addWidget(forgot, 0, Qt::AlignRight);
    }
    m_error = AuthScreenParts::messageLine(QStringLiteral("auth.error"), m_form);
    m_error->setToolTip(tr("Click to dismiss"));
    m_error->installEventFilter(this);
    form->addWidget(m_error);
    m_signIn = new QPushButton(tr("Sign In"), m_form);
    m_signIn->setObjectName(QStringLiteral("auth.signIn"));
    m_signIn->setDefault(true);
    form->addWidget(m_signIn);
    connect(m_signIn, &QPushButton::clicked, this, &SignInView::signIn);

    // Social rows need the service that runs them.
    if (social.any() && m_makeSocialAuth) {
        auto* divider = new PeloxComponents::ThemedText(tr("or"), FontRole::footnote, ColorRole::tertiaryText, m_form);
        form->addWidget(divider, 0, Qt::AlignHCenter);
        const auto addSocial = [&](const QString& text, const QString& name, auto action) {
            auto* button = new QPushButton(text, m_form);
            button->setObjectName(name);
            connect(button, &QPushButton::clicked, this, action);
            form->addWidget(button);
        };
        if (social.apple) {
            addSocial(tr("Sign in with Apple"), QStringLiteral("auth.social.apple"), [this] {
                m_socialTask.start([self = QPointer(this), service = &socialAuth()](Concurrency::CancellationToken)
                                       -> QCoro::Task<> { co_await service->signInWithApple(); });
            });
        }
        if (social.google) {
            addSocial(tr("Sign in with Google"), QStringLiteral("auth.social.google"), [this] { startGoogle(); });
        }
        if (social.github) {
            addSocial(tr("Sign in with GitHub"), QStringLiteral("auth.social.github"), [this] {
                m_socialTask.start([service = &socialAuth()](Concurrency::CancellationToken) -> QCoro::Task<> {
                    co_await service->signInWithGitHub();
                });
            });
        }
    }
    if (m_actions.onSwitchToSignUp) {
        auto* signUp = AuthScreenParts::linkButton(tr("Don't have an account? Sign up"),
                                                   QStringLiteral("auth.switchToSignUp"), m_form);
        connect(signUp, &QPushButton::clicked, this, [this] { m_actions.onSwitchToSignUp(); });
        form->addWidget(signUp, 0, Qt::AlignHCenter);
    }
    layout->addWidget(m_form);
    outer->addStretch();

    connect(m_email, &QLineEdit::textChanged, this, &SignInView::refresh);
    connect(m_password, &QLineEdit::textChanged, this, &SignInView::refresh);
    refresh();
}

SignInView::~SignInView() = default;

SocialAuthService& SignInView::socialAuth() {
    if (!m_socialAuth) {
        m_socialAuth = m_makeSocialAuth();
    }
    return *m_socialAuth;
}

void SignInView::startGoogle() {
    m_socialTask.start([self = QPointer(this), service = &socialAuth()](Concurrency::CancellationToken token)
                           -> QCoro::Task<> {
        auto outcome = co_await service->signInWithGoogle();
        if (token.isCancelled() || !self) {
            co_return;
        }
        // A closed browser sign-in is the user's choice, not a failure to show.
        if (!outcome && !outcome.error().is(AuthError::cancelled)) {
            self->setError(outcome.error().description());
        }
    });
}

void SignInView::signIn() {
    if (m_isLoading || m_email->text().isEmpty() || m_password->text().isEmpty()) {
        return;
    }
    m_isLoading = true;
    setError({});
    m_task.start([self = QPointer(this), email = m_email->text(),
                  password = m_password->text()](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto result = co_await self->m_auth.client().auth().signInWithPassword(email, password);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // The screen leaves its loading state whether or not the gate has
        // switched yet, so a gate that is slow to follow never leaves a
        // spinning button behind.
        self->m_isLoading = false;
        if (result) {
            self->m_showSuccess = true;
            self->refresh();
            co_return;
        }
        const auto description = result.error().description();
        if (description.toLower().contains(QStringLiteral("email not confirmed")) &&
            self->m_actions.onEmailVerificationNeeded) {
            self->refresh();
            self->m_actions.onEmailVerificationNeeded();
            co_return;
        }
        self->setError(description);
    });
    refresh();
}

bool SignInView::eventFilter(QObject* watched, QEvent* event) {
    // A click on the message dismisses it.
    if (watched == m_error && event->type() == QEvent::MouseButtonRelease) {
        clearError();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SignInView::clearError() {
    setError({});
}

void SignInView::setError(const QString& message) {
    m_errorMessage = message;
    refresh();
}

void SignInView::refresh() {
    m_header->setVisible(!m_showSuccess);
    m_form->setVisible(!m_showSuccess);
    m_success->setVisible(m_showSuccess);
    m_error->setText(m_errorMessage);
    m_error->setVisible(!m_errorMessage.isEmpty());
    m_signIn->setText(m_isLoading ? tr("Signing in…") : tr("Sign In"));
    m_signIn->setEnabled(!m_isLoading && !m_email->text().isEmpty() && !m_password->text().isEmpty());
    emit stateChanged();
}

} // namespace PeloxAuth
