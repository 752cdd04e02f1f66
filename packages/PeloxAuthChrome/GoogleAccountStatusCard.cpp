/*
 * Draws a linked or an unlinked body from the flag and e-mail its caller passes, replacing the
 * whole body on each change instead of updating single widgets. The constructor and setStatus()
 * store the values and call rebuild(). The connect button calls the caller's function directly,
 * while the disconnect button goes through askToDisconnect() and reaches the caller only after a
 * confirmed alert. Neither path changes the stored status: the card looks the same until the
 * caller uses setStatus().
 */
#include "PeloxAuthChrome/GoogleAccountStatusCard.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxAuthChrome/SystemStyledLabel.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuthChrome {

using PeloxComponents::FontRole;
using PeloxComponents::ThemeColor;
namespace SystemColors = PeloxComponents::SystemColors;
using namespace Symbols::Literals;

GoogleAccountStatusCard::GoogleAccountStatusCard(bool isConnected, std::optional<QString> email,
                                                 std::function<void()> onConnect, std::function<void()> onDisconnect,
                                                 QWidget* parent)
    : Themed<QFrame>(parent), m_isConnected(isConnected), m_email(std::move(email)),
      m_onConnect(std::move(onConnect)), m_onDisconnect(std::move(onDisconnect)) {
    setObjectName(QStringLiteral("googleAccountStatusCard"));
    // This outer layout must exist before rebuild() runs, because rebuild() fetches it through
    // layout() and casts it to QVBoxLayout unchecked.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    rebuild();
}

void GoogleAccountStatusCard::setStatus(bool isConnected, std::optional<QString> email) {
    m_isConnected = isConnected;
    m_email = std::move(email);
    rebuild();
}

void GoogleAccountStatusCard::rebuild() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Takes the old labels and buttons with it; on the first call m_body is null and this does
    // nothing. The delete is immediate, not deferred, so findChild() in themeDidChange() cannot
    // come upon an old disconnectButton.
    delete m_body;
    m_body = new QWidget(this);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->addWidget(SystemStyledLabel::symbol("envelope.fill"_symbol, SystemColors::red(), FontRole::headline, m_body));
    header->addWidget(SystemStyledLabel::text(tr("Google Account"), SystemColors::label(), FontRole::headline, m_body));
    header->addStretch(1);
    if (m_isConnected) {
        auto* check = SystemStyledLabel::symbol("checkmark.circle.fill"_symbol, SystemColors::green(),
                                                FontRole::headline, m_body);
        check->setObjectName(QStringLiteral("connectedCheck"));
        header->addWidget(check);
    }
    body->addLayout(header);

    // The linked body needs both the flag and an e-mail. With (true, nullopt) the header above
    // shows its check mark, but this test fails and the connect prompt follows. An e-mail that is
    // present but empty still counts as present.
    if (m_isConnected && m_email) {
        auto* email = SystemStyledLabel::text(*m_email, SystemColors::secondaryLabel(), FontRole::subheadline, m_body);
        email->setObjectName(QStringLiteral("googleEmail"));
        body->addWidget(email);
        auto* access = new QHBoxLayout;
        for (const auto& [symbol, text] : {std::pair{"envelope"_symbol, tr("Gmail Access")},
                                           std::pair{"calendar"_symbol, tr("Calendar")}}) {
            access->addWidget(SystemStyledLabel::symbol(symbol, SystemColors::secondaryLabel(), FontRole::caption, m_body));
            access->addWidget(SystemStyledLabel::text(text, SystemColors::secondaryLabel(), FontRole::caption, m_body));
            access->addSpacing(8);
        }
        access->addStretch(1);
        body->addLayout(access);
        auto* disconnect = new QPushButton(tr("Disconnect"), m_body);
        disconnect->setObjectName(QStringLiteral("disconnectButton"));
        disconnect->setFlat(true);
        connect(disconnect, &QPushButton::clicked, this, &GoogleAccountStatusCard::askToDisconnect);
        body->addWidget(disconnect, 0, Qt::AlignLeft);
    } else {
        auto* prompt = SystemStyledLabel::text(tr("Connect your Google account to access Gmail and Calendar features."),
                                               SystemColors::secondaryLabel(), FontRole::caption, m_body);
        prompt->setWordWrap(true);
        body->addWidget(prompt);
        auto* connectButton = new QPushButton(tr("Connect Google Account"), m_body);
        connectButton->setObjectName(QStringLiteral("connectButton"));
        connectButton->setDefault(true);
        // Calling an empty std::function throws, so a caller that passes none gets a button that
        // does nothing.
        connect(connectButton, &QPushButton::clicked, this, [this] {
            if (m_onConnect) {
                m_onConnect();
            }
        });
        body->addWidget(connectButton, 0, Qt::AlignLeft);
    }
    column->addWidget(m_body);
    // The widgets made above have not been through a theme pass yet, and no theme change need
    // follow to give them one.
    themeDidChange();
}

void GoogleAccountStatusCard::askToDisconnect() {
    if (m_alert) {
        return;
    }
    // The alert's parent is the card, not m_body, so a setStatus() while it is open does not
    // destroy it along with the old body.
    m_alert = new QMessageBox(QMessageBox::Warning, tr("Disconnect Google Account?"),
                              tr("You will no longer have access to Gmail and Calendar features until you reconnect."),
                              QMessageBox::NoButton, this);
    m_alert->setObjectName(QStringLiteral("disconnectAlert"));
    m_alert->setTextFormat(Qt::PlainText);
    m_alert->addButton(QMessageBox::Cancel);
    auto* confirm = m_alert->addButton(tr("Disconnect"), QMessageBox::DestructiveRole);
    // The alert is a child of the card too, so this name must differ from the disconnectButton
    // that themeDidChange() searches for.
    confirm->setObjectName(QStringLiteral("confirmDisconnectButton"));
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_alert, &QMessageBox::finished, this, [this, confirm] {
        // The answer has to be read before m_alert is cleared. Cancel and Escape both leave
        // clickedButton() different from confirm, so they only close the alert. The pointer is
        // cleared before the callback runs, so disconnectAlert() already gives null inside it.
        const bool confirmed = m_alert && m_alert->clickedButton() == confirm;
        m_alert = nullptr;
        if (confirmed && m_onDisconnect) {
            m_onDisconnect();
        }
    });
    m_alert->open();
}

void GoogleAccountStatusCard::themeDidChange() {
    const auto& resolved = theme();
    SystemStyledLabel::restyleAll(this, resolved);
    // The unlinked body has no such button; findChild() then gives null and only the labels are
    // restyled.
    if (auto* disconnect = findChild<QPushButton*>(QStringLiteral("disconnectButton"))) {
        // The theme's error colour, moved as far as it needs to read on the button's face.
        QPalette colours = disconnect->palette();
        colours.setColor(QPalette::ButtonText, PeloxComponents::readableOnGrounds(resolved.color(PeloxComponents::ColorRole::error), resolved.color(PeloxComponents::ColorRole::error),
                                                                  colours.color(QPalette::Button), {colours.color(QPalette::Button)}, 4.6));
        disconnect->setPalette(colours);
        disconnect->setFont(resolved.font(FontRole::caption));
    }
    updateGeometry();
    update();
}

} // namespace PeloxAuthChrome

#include "moc_GoogleAccountStatusCard.cpp"
