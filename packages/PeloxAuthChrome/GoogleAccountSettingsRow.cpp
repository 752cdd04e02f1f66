/*
 * Builds a fixed set of widgets once and from then on changes only their text, colours and
 * visibility. Button presses go straight to the connection, and what comes of them returns through
 * its changed() signal, which runs refresh(). refresh() reads the connection anew, opens the error
 * alert when one is due and ends with the theme pass. Closing the alert calls back into the
 * connection to clear the error.
 */
#include "PeloxAuthChrome/GoogleAccountSettingsRow.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxAuthChrome/GoogleAccountConnection.h"
#include "PeloxAuthChrome/SystemStyledLabel.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxPatternKit/Widgets/WidgetSpinner.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuthChrome {

using PeloxComponents::FontRole;
namespace SystemColors = PeloxComponents::SystemColors;
using namespace Symbols::Literals;

GoogleAccountSettingsRow::GoogleAccountSettingsRow(GoogleAccountConnection& connection, QWidget* parent)
    : Themed<QWidget>(parent), m_connection(connection) {
    setObjectName(QStringLiteral("googleAccountSettingsRow"));
    auto* row = new QHBoxLayout(this);
    m_icon = SystemStyledLabel::symbol("g.circle.fill"_symbol, SystemColors::gray(), FontRole::title3, this);
    m_icon->setObjectName(QStringLiteral("googleIcon"));
    row->addWidget(m_icon);
    auto* title = new QVBoxLayout;
    title->setSpacing(2);
    title->addWidget(SystemStyledLabel::text(tr("Google Account"), SystemColors::label(), FontRole::body, this));
    m_detail = SystemStyledLabel::text(QString(), SystemColors::secondaryLabel(), FontRole::caption, this);
    m_detail->setObjectName(QStringLiteral("googleAccountDetail"));
    title->addWidget(m_detail);
    row->addLayout(title);
    row->addStretch(1);

    // All three trailing widgets stay in the layout and refresh() shows one at a time. A hidden
    // widget takes no room in a Qt box layout, so the visible one stands at the end of the row.
    auto* spinner = new PeloxPatternKit::WidgetSpinner(tr("Connecting"), this);
    spinner->setObjectName(QStringLiteral("connectingSpinner"));
    m_spinner = spinner;
    auto* connectButton = new QPushButton(tr("Connect"), this);
    connectButton->setObjectName(QStringLiteral("connectButton"));
    connect(connectButton, &QPushButton::clicked, &m_connection, &GoogleAccountConnection::connectAccount);
    m_connect = connectButton;
    auto* disconnect = new QPushButton(tr("Disconnect"), this);
    disconnect->setObjectName(QStringLiteral("disconnectButton"));
    disconnect->setFlat(true);
    connect(disconnect, &QPushButton::clicked, &m_connection, &GoogleAccountConnection::disconnectAccount);
    m_disconnect = disconnect;
    for (auto* trailing : {m_spinner, m_connect, m_disconnect}) {
        row->addWidget(trailing);
    }

    connect(&m_connection, &GoogleAccountConnection::changed, this, &GoogleAccountSettingsRow::refresh);
    // changed() tells only of later changes, so the state the connection already has must be drawn
    // once here.
    refresh();
}

void GoogleAccountSettingsRow::refresh() {
    const QString email = m_connection.email();
    // The caption goes by the e-mail alone, the icon and the buttons by isConnected().
    m_detail->setText(email.isEmpty() ? tr("Not connected") : email);
    m_icon->setColour(m_connection.isConnected() ? SystemColors::green() : SystemColors::gray());
    m_spinner->setVisible(m_connection.isConnecting());
    // A running connection outranks isConnected(): both buttons are hidden until it ends, and then
    // exactly one of them shows.
    m_disconnect->setVisible(!m_connection.isConnecting() && m_connection.isConnected());
    m_connect->setVisible(!m_connection.isConnecting() && !m_connection.isConnected());
    // changed() can fire again while the alert is up; the m_alert test keeps a second one from
    // being stacked on it. The open alert keeps the text it was made with.
    if (m_connection.showError() && !m_alert) {
        showErrorAlert();
    }
    themeDidChange();
}

void GoogleAccountSettingsRow::showErrorAlert() {
    m_alert = new QMessageBox(QMessageBox::Warning, tr("Error"), m_connection.errorMessage(), QMessageBox::NoButton,
                              this);
    m_alert->setObjectName(QStringLiteral("googleErrorAlert"));
    // Keeps Qt from reading markup in an error message as formatting.
    m_alert->setTextFormat(Qt::PlainText);
    m_alert->addButton(tr("OK"), QMessageBox::RejectRole);
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    // WA_DeleteOnClose destroys the box, so the raw pointer must be cleared here or errorAlert()
    // would return a dead one. It is cleared before dismissError(), so a refresh() set off by that
    // call finds no alert up.
    connect(m_alert, &QMessageBox::finished, this, [this] {
        m_alert = nullptr;
        m_connection.dismissError();
    });
    m_alert->open();
}

void GoogleAccountSettingsRow::themeDidChange() {
    const auto& resolved = theme();
    SystemStyledLabel::restyleAll(this, resolved);
    // The theme's error colour, moved as far as it needs to read on the button's face.
    QPalette colours = m_disconnect->palette();
    colours.setColor(QPalette::ButtonText, PeloxComponents::readableOnGrounds(resolved.color(PeloxComponents::ColorRole::error), resolved.color(PeloxComponents::ColorRole::error),
                                                              colours.color(QPalette::Button), {colours.color(QPalette::Button)}, 4.6));
    m_disconnect->setPalette(colours);
    for (auto* button : {m_connect, m_disconnect}) {
        button->setFont(resolved.font(FontRole::caption));
    }
    updateGeometry();
    update();
}

} // namespace PeloxAuthChrome

#include "moc_GoogleAccountSettingsRow.cpp"
