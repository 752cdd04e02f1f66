/*
 * Builds a small window that offers an address to copy by hand. The constructor creates and wires
 * every widget, present() puts one window on the heap and brings it to the front, and
 * copyAddress() is the one later step, working on the address and the button kept as members.
 * Closing deletes the object, so it has to be created with new and a kept pointer dangles
 * afterwards.
 */
#include "SettingsKit/Parts/SupportAddressDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace SettingsKit {

QString supportAddressFallbackText() {
    return QObject::tr("No mail program is set up on this computer, so the message could not be opened. Write to "
                       "this address from the mail you use:");
}

SupportAddressDialog::SupportAddressDialog(QString address, QWidget* parent)
    : QDialog(parent), m_address(std::move(address)) {
    setObjectName(QStringLiteral("supportAddressDialog"));
    setWindowTitle(tr("Write to Us"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(supportAddressFallbackText(), this);
    text->setObjectName(QStringLiteral("supportAddressText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto* shown = new QLabel(m_address, this);
    shown->setObjectName(QStringLiteral("supportAddress"));
    // Plain text keeps an address that contains markup characters from being drawn as rich text.
    shown->setTextFormat(Qt::PlainText);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    layout->addWidget(shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role makes the box emit neither accepted nor rejected, so the dialog stays open
    // after copying.
    m_copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("supportAddressCopy"));
    m_copy->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this, &SupportAddressDialog::copyAddress);
    // Close has the reject role, so pressing it arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setAttribute(Qt::WA_DeleteOnClose);
}

void SupportAddressDialog::copyAddress() {
    QGuiApplication::clipboard()->setText(m_address);
    m_copy->setText(tr("Copied"));
}

SupportAddressDialog* SupportAddressDialog::present(const QString& address, QWidget* parent) {
    auto* dialog = new SupportAddressDialog(address, parent ? parent->window() : nullptr);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace SettingsKit

#include "moc_SupportAddressDialog.cpp"
