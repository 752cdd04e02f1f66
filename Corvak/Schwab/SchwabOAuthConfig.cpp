/*
 * Reads the sign-in settings from the app's property list and builds the authorize address. Each
 * setting passes through usableText, so an unusable entry counts as absent; the client id and
 * callback are then required, while the API origin has a default.
 */
#include "Corvak/Schwab/SchwabOAuthConfig.h"

#include "platform/AppInfo/SecureAddress.h"

namespace Corvak {

namespace {

// A value still starting with "$(" is a build variable that was never substituted, so it counts as
// missing, like an empty one.
std::optional<QString> usableText(const AppInfo::PropertyList& list, const QString& key) {
    const auto value = list.string(key);
    if (!value || value->isEmpty() || value->startsWith(QStringLiteral("$("))) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<SchwabOAuthConfig> SchwabOAuthConfig::fromInfoDictionary(const AppInfo::PropertyList& list) {
    const auto clientId = clientIdIn(list);
    const auto callback = callbackURLIn(list);
    if (!clientId || !callback) {
        return std::nullopt;
    }
    return SchwabOAuthConfig{*clientId, *callback};
}

std::optional<QString> SchwabOAuthConfig::clientIdIn(const AppInfo::PropertyList& list) {
    return usableText(list, QStringLiteral("SCHWAB_CLIENT_ID"));
}

std::optional<QUrl> SchwabOAuthConfig::callbackURLIn(const AppInfo::PropertyList& list) {
    const auto callback = usableText(list, QStringLiteral("SCHWAB_CALLBACK_URL"));
    if (!callback) {
        return std::nullopt;
    }
    const QUrl url(*callback, QUrl::StrictMode);
    // Text without a scheme can still parse as a valid relative URL, so the scheme is tested
    // separately.
    if (!url.isValid() || url.scheme().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

QString SchwabOAuthConfig::apiOrigin(const AppInfo::PropertyList& list) {
    return usableText(list, QStringLiteral("SCHWAB_API_ORIGIN")).value_or(QString::fromLatin1(defaultApiOrigin));
}

// Empty when the configuration is incomplete or neither address is refused. The origin is checked
// first, so its refusal hides one for the callback.
std::optional<QString> SchwabOAuthConfig::insecureAddress(const AppInfo::PropertyList& list) {
    const auto config = fromInfoDictionary(list);
    if (!config) {
        return std::nullopt;
    }
    if (auto refusal = AppInfo::SecureAddress::refusal(QStringLiteral("SCHWAB_API_ORIGIN"),
                                                       QUrl(apiOrigin(list), QUrl::StrictMode))) {
        return refusal;
    }
    return AppInfo::SecureAddress::refusal(QStringLiteral("SCHWAB_CALLBACK_URL"), config->callbackURL);
}

QUrl SchwabOAuthConfig::authorizeBaseURL(const QString& apiOrigin) {
    QString origin = apiOrigin;
    // Strips every trailing slash, so an origin ending in "//" still gives a single slash before
    // "v1".
    while (origin.endsWith(QLatin1Char('/'))) {
        origin.chop(1);
    }
    return QUrl(origin + QStringLiteral("/v1/oauth/authorize"));
}

} // namespace Corvak
