// The addresses of the Robinhood connection. The three hosts are settings (so
// tests point them at a fake on 127.0.0.1); the paths are the broker's.
#pragma once

#include <QString>
#include <QUrl>

namespace Corvak {

struct RobinhoodEndpoints {
    QString agentHost = QStringLiteral("https://agent.robinhood.com");
    QString webHost = QStringLiteral("https://robinhood.com");
    QString apiHost = QStringLiteral("https://api.robinhood.com");

    // The agent endpoint; also the OAuth "resource" and the expected issuer of redirects.
    QUrl agentURL() const { return QUrl(agentHost + QStringLiteral("/mcp/trading")); }
    QUrl registrationURL() const { return QUrl(agentHost + QStringLiteral("/oauth/trading/register")); }
    QUrl authorizeURL() const { return QUrl(webHost + QStringLiteral("/oauth")); }
    QUrl tokenURL() const { return QUrl(apiHost + QStringLiteral("/oauth2/token/")); }
    static QUrl appCallbackURL() { return QUrl(QStringLiteral("corvak://robinhood/callback")); }

    // All three hosts on one origin, as the fake broker serves them.
    static RobinhoodEndpoints onOrigin(const QString& origin) { return {origin, origin, origin}; }
};

} // namespace Corvak
