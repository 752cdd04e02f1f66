#include "platform/Desktop/AddressFallbackDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Desktop {

AddressFallbackDialog::AddressFallbackDialog(OpenFallback fallback, QWidget* parent)
    : QDialog(parent), m_fallback(std::move(fallback)) {
    setObjectName(QStringLiteral("addressFallbackDialog"));
    setWindowTitle(m_fallback.title);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(m_fallback.message, this);
    text->setObjectName(QStringLiteral("addressFallbackText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto* shown = new QLabel(m_fallback.text, this);
    shown->setObjectName(QStringLiteral("addressFallbackValue"));
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    layout->addWidget(shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("addressFallbackCopy"));
    m_copy->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this, &AddressFallbackDialog::copyText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setAttribute(Qt::WA_DeleteOnClose);
}

void AddressFallbackDialog::copyText() {
    QGuiApplication::clipboard()->setText(m_fallback.text);
    m_copy->setText(tr("Copied"));
}

AddressFallbackDialog* AddressFallbackDialog::present(const OpenFallback& fallback, QWidget* parent) {
    auto* dialog = new AddressFallbackDialog(fallback, parent ? parent->window() : nullptr);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace Desktop

#include "moc_AddressFallbackDialog.cpp"
