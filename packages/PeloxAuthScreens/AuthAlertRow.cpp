/*
 * Shows an error inside a form and empties itself when the user presses OK. Visibility follows the
 * message text through setMessage(), so the two cannot drift apart here, and dismissed() tells the
 * owner that the user closed it.
 */
#include "PeloxAuthScreens/AuthAlertRow.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

AuthAlertRow::AuthAlertRow(QString title, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("auth.alert"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new PeloxComponents::ThemedText(std::move(title), FontRole::headline, ColorRole::error, this));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("auth.alertMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("auth.alertOK"));
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Clearing comes before the signal, so a listener of dismissed() already reads an empty
        // message() and can set a new one that stays visible.
        setMessage({});
        emit dismissed();
    });
    hide();
}

void AuthAlertRow::setMessage(const QString& message) {
    m_message->setText(message);
    setVisible(!message.isEmpty());
}

QString AuthAlertRow::message() const {
    return m_message->text();
}

} // namespace PeloxAuth

#include "moc_AuthAlertRow.cpp"
