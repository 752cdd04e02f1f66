/*
 * Shows two masked password fields and a button that has the session owner store the new password.
 * Each edit leads to refresh, which derives the enabled states, the button text and the success
 * line from m_isWorking, m_successMessage and the fields. update starts the request in m_task, and
 * its continuation stores the outcome, clears m_isWorking and calls refresh again, so state must
 * be changed before refresh is called.
 */
#include "PeloxAuthScreens/SetNewPasswordView.h"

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

SetNewPasswordView::SetNewPasswordView(SupabaseAuthManager& auth, QWidget* parent) : QWidget(parent), m_auth(auth) {
    setObjectName(QStringLiteral("setNewPasswordView"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    auto* column = AuthScreenParts::centredColumn(this, 360);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(12);
    layout->addWidget(AuthScreenParts::header(tr("Reset Password"), {}, column));
    // Captures only the column, which becomes the parent and so the owner of each field.
    const auto secretField = [column](const QString& placeholder, const QString& name) {
        auto* field = new QLineEdit(column);
        field->setObjectName(name);
        field->setPlaceholderText(placeholder);
        field->setEchoMode(QLineEdit::Password);
        return field;
    };
    m_newPassword = secretField(tr("New password"), QStringLiteral("auth.newPassword"));
    m_confirm = secretField(tr("Confirm password"), QStringLiteral("auth.confirmPassword"));
    layout->addWidget(m_newPassword);
    layout->addWidget(m_confirm);
    layout->addWidget(new PeloxComponents::ThemedText(tr("Password must be at least 8 characters."),
                                                      FontRole::footnote, ColorRole::secondaryText, column));
    m_update = new QPushButton(column);
    m_update->setObjectName(QStringLiteral("auth.updatePassword"));
    layout->addWidget(m_update);
    m_success = new PeloxComponents::ThemedText({}, FontRole::body, ColorRole::success, column);
    m_success->setObjectName(QStringLiteral("auth.success"));
    m_success->hide();
    layout->addWidget(m_success);
    m_alert = new AuthAlertRow(tr("Update failed"), column);
    layout->addWidget(m_alert);
    outer->addStretch();

    connect(m_newPassword, &QLineEdit::textChanged, this, &SetNewPasswordView::refresh);
    connect(m_confirm, &QLineEdit::textChanged, this, &SetNewPasswordView::refresh);
    connect(m_update, &QPushButton::clicked, this, &SetNewPasswordView::update);
    // A dismissed alert changes what errorMessage returns, so listeners are told through the
    // stateChanged that refresh emits.
    connect(m_alert, &AuthAlertRow::dismissed, this, &SetNewPasswordView::refresh);
    // Runs last because it touches the fields, the button and the success line, and because the
    // button has no text until then.
    refresh();
}

SetNewPasswordView::~SetNewPasswordView() = default;

QString SetNewPasswordView::errorMessage() const {
    return m_alert->message();
}

// Public, so it repeats the button's own conditions: a call during a running request or with an
// unaccepted pair does nothing.
void SetNewPasswordView::update() {
    if (m_isWorking || !PasswordRules::newPasswordAccepted(m_newPassword->text(), m_confirm->text())) {
        return;
    }
    m_isWorking = true;
    refresh();
    // The password is copied at the start, and the view is held by a QPointer that turns null if
    // the view is deleted during the wait.
    m_task.start([self = QPointer(this), password = m_newPassword->text()](Concurrency::CancellationToken token)
                     -> QCoro::Task<> {
        auto outcome = co_await self->m_auth.updatePassword(password);
        // Must come before any use of self after the wait, since the view may be gone by then.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (outcome) {
            self->m_successMessage = tr("Password updated successfully.");
        } else {
            self->m_alert->setMessage(outcome.error().description());
        }
        self->m_isWorking = false;
        self->refresh();
    });
}

void SetNewPasswordView::refresh() {
    m_newPassword->setEnabled(!m_isWorking);
    m_confirm->setEnabled(!m_isWorking);
    m_update->setText(m_isWorking ? tr("Updating…") : tr("Update Password"));
    m_update->setEnabled(!m_isWorking &&
                         PasswordRules::newPasswordAccepted(m_newPassword->text(), m_confirm->text()));
    // With no message this leaves a bare tick in the label, which the next line hides.
    m_success->setText(QStringLiteral("✓ ") + m_successMessage);
    m_success->setVisible(!m_successMessage.isEmpty());
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_SetNewPasswordView.cpp"
