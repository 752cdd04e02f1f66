// One support e-mail: who it goes to and its subject. The body is the same for
// every mail and is built when the mail is used: two empty lines for the user
// to write in, an em dash line, then the application, the device and the
// system, one per line, joined by line feeds with none at the end:
//
//     \n\n—\nApp: Corvak 0.1.0 (1)\nDevice: Desktop\nOS: Debian GNU/Linux 12 (bookworm)
//
// The mail leaves as a "mailto" link (RFC 6068) that the desktop hands to the
// user's mail program: the recipient, then the query with "subject" first and
// "body" second, each value percent-encoded (RFC 3986) so that everything but
// letters, digits, "-", ".", "_", "~", ":" and parentheses is escaped; "&", "="
// and "+" inside a value never end it, and an address cannot add fields of its
// own.
//
// SupportMailComposer is what a screen's "send feedback" button drives: when
// its flag turns on while a mail is set, it turns the flag off again and opens
// the mail, so the next press opens it again; without a mail the flag stays on
// and nothing opens. When the desktop takes no link (no mail program is set
// up), the composer shows the address with a Copy button instead
// (Desktop::AddressFallbackDialog, over its parent widget's window) and reports
// mailNotOpened. Main thread.
#pragma once

#include "platform/Desktop/DesktopOpener.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace SettingsKit {

// "No mail program is set up on this computer, so the message could not be
// opened. Write to this address from the mail you use:"
QString supportAddressFallbackText();
// That sentence with `address` to copy, for every place that hands the
// support address to a mail program.
Desktop::OpenFallback supportAddressFallback(const QString& address);

struct SupportMailContext {
    QString displayName;
    QString version;
    QString build;
    QString device;
    QString operatingSystem;

    // The running application and system.
    static SupportMailContext current();
};

struct SupportMail {
    QString recipient;
    QString subject;

    // Hands a link to the desktop; by default Desktop::open.
    using Opener = std::function<bool(const QUrl&)>;

    static QString messageBody(const SupportMailContext& context);
    QString messageBody() const { return messageBody(SupportMailContext::current()); }

    // Nothing when the recipient is empty or the link does not parse.
    std::optional<QUrl> mailtoURL(const SupportMailContext& context) const;
    std::optional<QUrl> mailtoURL() const { return mailtoURL(SupportMailContext::current()); }

    // Opens the mail in the user's mail program; false when there is no link
    // or nothing took it.
    bool compose(const Opener& opener = {}) const;
};

class SupportMailComposer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)

public:
    explicit SupportMailComposer(QObject* parent = nullptr);

    void setMail(std::optional<SupportMail> mail) { m_mail = std::move(mail); }
    const std::optional<SupportMail>& mail() const { return m_mail; }
    void setOpener(SupportMail::Opener opener) { m_opener = std::move(opener); }

    bool isPresented() const { return m_presented; }
    void setPresented(bool presented);

Q_SIGNALS:
    void isPresentedChanged(bool presented);
    // No mail program took the mail to `recipient`; its address is shown.
    void mailNotOpened(const QString& recipient);

private:
    std::optional<SupportMail> m_mail;
    SupportMail::Opener m_opener;
    bool m_presented = false;
};

} // namespace SettingsKit
