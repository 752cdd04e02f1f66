/*
 * Lets the user edit an address and requests a reset link for its trimmed form. Edits go out
 * through emailEdited and also trigger refresh(), which derives the enabled states from the text
 * and the two flags m_isWorking and m_didSend. send() sets the working flag, awaits the session
 * owner, then records success in m_didSend or puts the error text in the alert row, and refreshes
 * again.
 */
#include "PeloxAuthScreens/ForgotPasswordView.h"

#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/AuthAlertRow.h"
#include "PeloxAuthScreens/AuthScreenParts.h"
#include "PeloxAuthScreens/PasswordRules.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

ForgotPasswordView::ForgotPasswordView(SupabaseAuthManager& auth, QString email, std::function<void()> onBack,
                                       QWidget* parent)
    : QWidget(parent), m_auth(auth), m_onBack(std::move(onBack)) {
    setObjectName(QStringLiteral("forgotPasswordView"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    auto* column = AuthScreenParts::centredColumn(this, 360);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(12);
    layout->addWidget(AuthScreenParts::header(tr("Forgot Password"), {}, column));
    // The initial text is set before the signals are connected, so the host does not get its own
    // text back as an edit.
    m_email = new QLineEdit(std::move(email), column);
    m_email->setObjectName(QStringLiteral("auth.email"));
    m_email->setPlaceholderText(tr("Email"));
    layout->addWidget(m_email);
    layout->addWidget(new PeloxComponents::ThemedText(tr("We'll send you a link to reset your password."),
                                                      FontRole::footnote, ColorRole::secondaryText, column));
    m_send = new QPushButton(column);
    m_send->setObjectName(QStringLiteral("auth.sendResetLink"));
    layout->addWidget(m_send);
    m_alert = new AuthAlertRow(tr("Could not send reset link"), column);
    layout->addWidget(m_alert);
    m_back = AuthScreenParts::linkButton(tr("Back"), QStringLiteral("auth.back"), column);
    layout->addWidget(m_back, 0, Qt::AlignHCenter);
    outer->addStretch();

    // textEdited fires only for the user's typing, while textChanged also fires for text set by
    // code. The host therefore hears of user edits alone, but the send button follows both. The
    // reported text is untrimmed.
    connect(m_email, &QLineEdit::textEdited, this, &ForgotPasswordView::emailEdited);
    connect(m_email, &QLineEdit::textChanged, this, &ForgotPasswordView::refresh);
    connect(m_send, &QPushButton::clicked, this, &ForgotPasswordView::send);
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_onBack) {
            m_onBack();
        }
    });
    connect(m_alert, &AuthAlertRow::dismissed, this, &ForgotPasswordView::refresh);
    refresh();
}

ForgotPasswordView::~ForgotPasswordView() = default;

QString ForgotPasswordView::errorMessage() const {
    return m_alert->message();
}

void ForgotPasswordView::send() {
    const auto address = PasswordRules::trimSpaces(m_email->text());
    // An address of only spaces trims to nothing and is refused, just as refresh() disables the
    // button for it.
    if (m_isWorking || m_didSend || address.isEmpty()) {
        return;
    }
    m_isWorking = true;
    refresh();
    // The trimmed address is captured by value, so the request does not depend on the field or on
    // the view's lifetime.
    m_task.start([self = QPointer(this), address](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto outcome = co_await self->m_auth.sendPasswordReset(address);
        // The wait can outlast the view or be cancelled; in either case nothing is written back.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (outcome) {
            self->m_didSend = true;
        } else {
            self->m_alert->setMessage(outcome.error().description());
        }
        self->m_isWorking = false;
        self->refresh();
    });
}

void ForgotPasswordView::refresh() {
    // The field is locked with the button, so the address on screen stays the one the link was
    // requested for. After a failure both flags are false and it can be edited again.
    m_email->setEnabled(!m_isWorking && !m_didSend);
    m_send->setText(m_isWorking ? tr("Sending…") : m_didSend ? tr("Email Sent") : tr("Send Reset Link"));
    m_send->setEnabled(!m_isWorking && !m_didSend && !PasswordRules::trimSpaces(m_email->text()).isEmpty());
    m_back->setEnabled(!m_isWorking);
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_ForgotPasswordView.cpp"
