// The profile editor's account sheets: change the e-mail address, change the
// password, send a password-reset link. Each edits the page's own fields,
// checks them as they are typed and, confirmed, asks the profile state to make
// the change; on success it closes and leaves a confirmation on the page, on
// failure it stays open and the page shows the profile state's error text.
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"

#include "SettingsKit/Parts/ProfileState.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/ProfilePages/ProfileEditorText.h"
#include "SettingsKit/SystemPages/PageParts.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

void wipe(QString& secret) {
    secret.fill(QLatin1Char(' '));
    secret.clear();
}

QLineEdit* sheetField(const QString& name, QString& bound, bool secret, QWidget* parent) {
    auto* field = new QLineEdit(bound, parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMinimumWidth(240);
    if (secret) {
        field->setEchoMode(QLineEdit::Password);
    }
    QObject::connect(field, &QLineEdit::textEdited, parent, [&bound](const QString& typed) { bound = typed; });
    return field;
}

} // namespace

QDialog* ProfileEditorPage::makeSheet(const QString& title, const QString& confirm) {
    closeSheet();
    auto* sheet = new QDialog(this);
    sheet->setObjectName(QStringLiteral("profileSheet"));
    sheet->setWindowTitle(title);
    sheet->setMinimumWidth(480);
    auto* layout = new QVBoxLayout(sheet);
    auto* heading = new SettingsText(title, FontRole::headline, ColorRole::primaryText, sheet);
    layout->addWidget(heading);
    auto* buttons = new QDialogButtonBox(sheet);
    buttons->setObjectName(QStringLiteral("sheetButtons"));
    auto* ok = buttons->addButton(confirm, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("sheetConfirm"));
    auto* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("sheetCancel"));
    layout->addWidget(buttons);
    connect(cancel, &QPushButton::clicked, this, &ProfileEditorPage::cancelSheets);
    connect(sheet, &QDialog::rejected, this, &ProfileEditorPage::cancelSheets);
    m_sheet = sheet;
    return sheet;
}

void ProfileEditorPage::closeSheet() {
    m_refreshSheet = nullptr;
    if (m_sheet) {
        auto* sheet = m_sheet;
        m_sheet = nullptr;
        sheet->disconnect(this);
        sheet->hide();
        sheet->deleteLater();
    }
}

void ProfileEditorPage::cancelSheets() {
    showChangeEmailSheet = false;
    showChangePasswordSheet = false;
    showResetPasswordSheet = false;
    // Typed passwords do not outlive the sheet.
    wipe(currentPassword);
    wipe(newPassword);
    wipe(confirmNewPassword);
    closeSheet();
}

void ProfileEditorPage::openChangeEmail() {
    newEmail.clear();
    confirmNewEmail.clear();
    successMessage.reset();
    showChangeEmailSheet = true;
    auto* sheet = makeSheet(tr("Change Email"), tr("Save"));
    auto* layout = static_cast<QVBoxLayout*>(sheet->layout());
    auto* current = new SettingsSection(std::nullopt, sheet);
    current->addRow(labelledRow(tr("Current"),
                                new SettingsText(editEmail.isEmpty() ? tr("Not set") : editEmail, FontRole::body,
                                                 ColorRole::secondaryText, current),
                                current));
    layout->insertWidget(1, current);
    auto* inputs = new SettingsSection(std::nullopt, sheet);
    auto* next = sheetField(QStringLiteral("newEmail"), newEmail, false, sheet);
    auto* confirm = sheetField(QStringLiteral("confirmNewEmail"), confirmNewEmail, false, sheet);
    inputs->addRow(labelledRow(tr("New Email"), next, inputs));
    inputs->addRow(labelledRow(tr("Confirm"), confirm, inputs));
    inputs->addRow(paddedRow(noteText(tr("Enter your new email address twice to confirm."), ColorRole::secondaryText,
                                      inputs),
                             inputs));
    layout->insertWidget(2, inputs);
    auto* error = noteText(QString(), ColorRole::error, sheet);
    error->setObjectName(QStringLiteral("sheetError"));
    layout->insertWidget(3, error);
    auto* ok = sheet->findChild<QPushButton*>(QStringLiteral("sheetConfirm"));
    connect(ok, &QPushButton::clicked, this, &ProfileEditorPage::submitEmailChange);
    m_refreshSheet = [this, error, ok] {
        const auto message = changeEmailError(newEmail, confirmNewEmail);
        error->setText(message.value_or(QString()));
        error->setVisible(message.has_value());
        ok->setEnabled(canSaveEmail(newEmail, confirmNewEmail) && !m_profileState->isUpdatingEmail());
    };
    for (auto* field : {next, confirm}) {
        connect(field, &QLineEdit::textEdited, this, [this] { m_refreshSheet(); });
    }
    m_refreshSheet();
    sheet->open();
    refreshView();
}

void ProfileEditorPage::openChangePassword() {
    wipe(currentPassword);
    wipe(newPassword);
    wipe(confirmNewPassword);
    successMessage.reset();
    showChangePasswordSheet = true;
    showPasswordSheet();
    refreshView();
}

void ProfileEditorPage::showPasswordSheet() {
    auto* sheet = makeSheet(tr("Change Password"), tr("Save"));
    auto* layout = static_cast<QVBoxLayout*>(sheet->layout());
    auto* inputs = new SettingsSection(std::nullopt, sheet);
    auto* current = sheetField(QStringLiteral("currentPassword"), currentPassword, true, sheet);
    auto* next = sheetField(QStringLiteral("newPassword"), newPassword, true, sheet);
    auto* confirm = sheetField(QStringLiteral("confirmNewPassword"), confirmNewPassword, true, sheet);
    inputs->addRow(labelledRow(tr("Current"), current, inputs));
    inputs->addRow(labelledRow(tr("New Password"), next, inputs));
    inputs->addRow(labelledRow(tr("Confirm"), confirm, inputs));
    inputs->addRow(paddedRow(noteText(tr("Use your current password, then choose a new one."),
                                      ColorRole::secondaryText, inputs),
                             inputs));
    layout->insertWidget(1, inputs);
    auto* error = noteText(QString(), ColorRole::error, sheet);
    error->setObjectName(QStringLiteral("sheetError"));
    layout->insertWidget(2, error);
    auto* ok = sheet->findChild<QPushButton*>(QStringLiteral("sheetConfirm"));
    connect(ok, &QPushButton::clicked, this, &ProfileEditorPage::submitPasswordChange);
    m_refreshSheet = [this, error, ok] {
        const auto messages = changePasswordErrors(currentPassword, newPassword, confirmNewPassword);
        error->setText(messages.join(QLatin1Char('\n')));
        error->setVisible(!messages.isEmpty());
        ok->setEnabled(canSavePassword(currentPassword, newPassword, confirmNewPassword) &&
                       !m_profileState->isChangingPassword());
    };
    for (auto* field : {current, next, confirm}) {
        connect(field, &QLineEdit::textEdited, this, [this] { m_refreshSheet(); });
    }
    m_refreshSheet();
    sheet->open();
}

void ProfileEditorPage::openResetPassword() {
    resetPasswordEmail = m_profileState->values().email.value_or(editEmail);
    successMessage.reset();
    showResetPasswordSheet = true;
    auto* sheet = makeSheet(tr("Reset Password"), tr("Send"));
    auto* layout = static_cast<QVBoxLayout*>(sheet->layout());
    auto* inputs = new SettingsSection(std::nullopt, sheet);
    auto* address = sheetField(QStringLiteral("resetPasswordEmail"), resetPasswordEmail, false, sheet);
    address->setPlaceholderText(QStringLiteral("name@example.com"));
    inputs->addRow(labelledRow(tr("Email"), address, inputs));
    inputs->addRow(paddedRow(
        noteText(tr("By default this uses the email linked to your profile. You can edit it before sending."),
                 ColorRole::secondaryText, inputs),
        inputs));
    layout->insertWidget(1, inputs);
    auto* error = noteText(QString(), ColorRole::error, sheet);
    error->setObjectName(QStringLiteral("sheetError"));
    layout->insertWidget(2, error);
    auto* ok = sheet->findChild<QPushButton*>(QStringLiteral("sheetConfirm"));
    connect(ok, &QPushButton::clicked, this, &ProfileEditorPage::sendPasswordResetLink);
    m_refreshSheet = [this, error, ok] {
        const auto message = resetPasswordError(resetPasswordEmail);
        error->setText(message.value_or(QString()));
        error->setVisible(message.has_value());
        ok->setEnabled(canSendReset(resetPasswordEmail) && !m_profileState->isSendingPasswordReset());
    };
    connect(address, &QLineEdit::textEdited, this, [this] { m_refreshSheet(); });
    m_refreshSheet();
    sheet->open();
    refreshView();
}

void ProfileEditorPage::submitEmailChange() {
    if (!canSaveEmail(newEmail, confirmNewEmail)) {
        return;
    }
    if (!isSignedIn()) {
        localEmail.set(newEmail.toStdString());
        editEmail = newEmail;
        showChangeEmailSheet = false;
        closeSheet();
        successMessage = tr("Email updated.");
        refreshView();
        return;
    }
    const auto address = newEmail;
    QPointer<ProfileEditorPage> self(this);
    QCoro::connect(m_profileState->updateEmail(address), this, [self, address](const auto& outcome) {
        if (!self || !outcome) {
            return;
        }
        self->editEmail = address;
        self->showChangeEmailSheet = false;
        self->closeSheet();
        self->successMessage = tr("Email update requested. Check your inbox to confirm.");
        self->refreshView();
    });
}

void ProfileEditorPage::submitPasswordChange() {
    if (!canSavePassword(currentPassword, newPassword, confirmNewPassword)) {
        return;
    }
    QPointer<ProfileEditorPage> self(this);
    QCoro::connect(m_profileState->changePassword(currentPassword, newPassword), this, [self](const auto& outcome) {
        if (!self || !outcome) {
            return;
        }
        self->showChangePasswordSheet = false;
        wipe(self->currentPassword);
        wipe(self->newPassword);
        wipe(self->confirmNewPassword);
        self->closeSheet();
        self->successMessage = tr("Password updated successfully.");
        self->refreshView();
    });
}

void ProfileEditorPage::sendPasswordResetLink() {
    const auto address = resetPasswordEmail.trimmed();
    if (address.isEmpty() || !isValidEmailAddress(address)) {
        return;
    }
    QPointer<ProfileEditorPage> self(this);
    QCoro::connect(m_profileState->sendPasswordReset(address), this, [self, address](const auto& outcome) {
        if (!self || !outcome) {
            return;
        }
        self->showResetPasswordSheet = false;
        self->closeSheet();
        self->successMessage = tr("Password reset link sent to ") + address + QStringLiteral(".");
        self->refreshView();
    });
}

} // namespace SettingsKit
