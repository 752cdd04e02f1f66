/*
 * Decides whether a URL would send data unencrypted to another machine: refusal() filters by
 * scheme, then asks isLoopbackHost() about the host.
 */
#include "platform/AppInfo/SecureAddress.h"

#include <QHostAddress>

namespace AppInfo {

bool SecureAddress::isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    QString bare = host;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']'))) {
        // "[::1]" becomes "::1", since QHostAddress does not parse the brackets.
        bare = bare.mid(1, bare.size() - 2);
    }
    const QHostAddress address(bare);
    // No name is looked up: a host that is not a literal address gives a null QHostAddress and
    // counts as remote, as does an empty host.
    return !address.isNull() && address.isLoopback();
}

std::optional<QString> SecureAddress::refusal(const QString& setting, const QUrl& address) {
    const auto scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("ws")) {
        return std::nullopt;
    }
    if (isLoopbackHost(address.host())) {
        return std::nullopt;
    }
    const QString secure = scheme == QLatin1String("http") ? QStringLiteral("https") : QStringLiteral("wss");
    // The four texts go into one arg() call, so a percent sign in the host is not taken for a
    // placeholder.
    return QStringLiteral("%1 uses %2 to %3, which would send sign-in tokens and secrets in clear text. Use a %4 "
                          "address (%2 is accepted only for this computer: 127.0.0.1, ::1 or localhost).")
        .arg(setting, scheme, address.host().isEmpty() ? QStringLiteral("no host") : address.host(), secure);
}

} // namespace AppInfo
