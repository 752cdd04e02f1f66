/*
 * Lays out the screen and runs the resend request as a task that reports back through two flags,
 * m_isWorking and m_didResend. A click calls resend(), which sets the working flag, awaits the
 * session owner and records the outcome; refresh() then derives the button texts and enabled
 * states from the flags and emits stateChanged. Code that changes a flag must call refresh()
 * afterwards, or the buttons show the old state.
 */
#include "PeloxAuthScreens/EmailVerificationView.h"

#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/AuthAlertRow.h"
#include "PeloxAuthScreens/AuthScreenParts.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

EmailVerificationView::EmailVerificationView(SupabaseAuthManager& auth, QString email, std::function<void()> onBack,
                                             QWidget* parent)
    : QWidget(parent), m_auth(auth), m_email(std::move(email)), m_onBack(std::move(onBack)) {
    setObjectName(QStringLiteral("emailVerificationView"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    // The outer layout is already installed on this widget, as centredColumn() requires.
    auto* column = AuthScreenParts::centredColumn(this, 380);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(12);
    layout->addWidget(AuthScreenParts::header(tr("Check Your Email"), tr("Verify Your Email"), column));
    auto* address = AuthScreenParts::messageLine(QStringLiteral("auth.verifyAddress"), column);
    address->setText(m_email);
    address->setAlignment(Qt::AlignHCenter);
    // Message lines are created hidden, so this one has to be shown explicitly.
    address->show();
    layout->addWidget(address);
    auto* footer = new QLabel(tr("We sent a confirmation link to this address. Follow the link to finish setting up "
                                 "your account."),
                              column);
    footer->setWordWrap(true);
    footer->setAlignment(Qt::AlignHCenter);
    layout->addWidget(footer);
    m_resend = new QPushButton(column);
    m_resend->setObjectName(QStringLiteral("auth.resend"));
    layout->addWidget(m_resend);
    m_alert = new AuthAlertRow(tr("Could not resend email"), column);
    layout->addWidget(m_alert);
    m_back = AuthScreenParts::linkButton(tr("Back to Sign In"), QStringLiteral("auth.back"), column);
    layout->addWidget(m_back, 0, Qt::AlignHCenter);
    outer->addStretch();

    connect(m_resend, &QPushButton::clicked, this, &EmailVerificationView::resend);
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_onBack) {
            m_onBack();
        }
    });
    connect(m_alert, &AuthAlertRow::dismissed, this, &EmailVerificationView::refresh);
    refresh();
}

EmailVerificationView::~EmailVerificationView() = default;

QString EmailVerificationView::errorMessage() const {
    return m_alert->message();
}

void EmailVerificationView::resend() {
    // The method is public and can be called without the button, so it repeats the conditions that
    // disable the button. A second call during a request, or after a success, does nothing.
    if (m_isWorking || m_didResend) {
        return;
    }
    m_isWorking = true;
    refresh();
    m_task.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto outcome = co_await self->m_auth.resendVerificationEmail(self->m_email);
        // The view may have been destroyed or the task cancelled during the wait, so both are
        // checked before a member is touched again.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (outcome) {
            self->m_didResend = true;
        } else {
            // m_didResend stays false here, so the refresh below enables the button for another
            // try.
            self->m_alert->setMessage(outcome.error().description());
        }
        self->m_isWorking = false;
        self->refresh();
    });
}

void EmailVerificationView::refresh() {
    // Working takes precedence over sent in the text. Back is disabled during a request too, so a
    // click cannot leave the screen halfway through.
    m_resend->setText(m_isWorking ? tr("Sending…") : m_didResend ? tr("Email Sent") : tr("Resend Email"));
    m_resend->setEnabled(!m_isWorking && !m_didResend);
    m_back->setEnabled(!m_isWorking);
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_EmailVerificationView.cpp"
