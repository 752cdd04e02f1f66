#include "SettingsKit/Parts/SupportMail.h"

#include "SettingsKit/Parts/AppIdentity.h"

#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QStringList>
#include <QSysInfo>
#include <QWidget>

namespace SettingsKit {

namespace {

// Unreserved characters stay, and so do ":" and parentheses, which mail
// programs show as they are; everything else of a value is escaped.
QByteArray encodedValue(const QString& value) {
    return QUrl::toPercentEncoding(value, QByteArrayLiteral(":()"));
}

} // namespace

QString supportAddressFallbackText() {
    return QObject::tr("No mail program is set up on this computer, so the message could not be opened. Write to "
                       "this address from the mail you use:");
}

Desktop::OpenFallback supportAddressFallback(const QString& address) {
    return {QObject::tr("Write to Us"), supportAddressFallbackText(), address.trimmed()};
}

SupportMailContext SupportMailContext::current() {
    return {appDisplayName(), appVersionString(), appBuildString(), QStringLiteral("Desktop"),
            QSysInfo::prettyProductName()};
}

QString SupportMail::messageBody(const SupportMailContext& context) {
    const QStringList lines{
        QString(),
        QString(),
        QStringLiteral("\u2014"),
        QStringLiteral("App: %1 %2 (%3)").arg(context.displayName, context.version, context.build),
        QStringLiteral("Device: ") + context.device,
        QStringLiteral("OS: ") + context.operatingSystem,
    };
    return lines.join(QLatin1Char('\n'));
}

std::optional<QUrl> SupportMail::mailtoURL(const SupportMailContext& context) const {
    if (recipient.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // "@" stays so the address reads as one; "?", "&" and "%" in it are escaped.
    const QByteArray text = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(recipient, QByteArrayLiteral("@+")) +
                            QByteArrayLiteral("?subject=") + encodedValue(subject) + QByteArrayLiteral("&body=") +
                            encodedValue(messageBody(context));
    const QUrl url = QUrl::fromEncoded(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

bool SupportMail::compose(const Opener& opener) const {
    const auto url = mailtoURL();
    if (!url) {
        return false;
    }
    return opener ? opener(*url) : Desktop::open(*url);
}

SupportMailComposer::SupportMailComposer(QObject* parent) : QObject(parent) {}

void SupportMailComposer::setPresented(bool presented) {
    if (presented == m_presented) {
        return;
    }
    if (presented && m_mail) {
        // The flag is turned off again at once, so it stays off and the next
        // press opens the mail again.
        // A mail without a link has no address to show either.
        if (m_mail->mailtoURL() && !m_mail->compose(m_opener)) {
            const QString recipient = m_mail->recipient.trimmed();
            Desktop::AddressFallbackDialog::present(supportAddressFallback(recipient), qobject_cast<QWidget*>(parent()));
            Q_EMIT mailNotOpened(recipient);
        }
        return;
    }
    m_presented = presented;
    Q_EMIT isPresentedChanged(presented);
}

} // namespace SettingsKit

#include "moc_SupportMail.cpp"
