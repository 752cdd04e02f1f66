// What the Schwab sign-in needs from the build: the broker application's OAuth
// client id and the redirect address registered with the broker, read from
// the property list ("SCHWAB_CLIENT_ID", "SCHWAB_CALLBACK_URL"), and where the
// broker's API lives ("SCHWAB_API_ORIGIN", a setting so tests point it at a
// loopback server; the broker's own host when absent).
//
// A key that is missing, not a text, empty or still an unexpanded build
// variable ("$(...)") gives no configuration, and then no sign-in service
// exists. The callback address must parse as a URL.
#pragma once

#include "platform/AppInfo/PropertyList.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace Corvak {

struct SchwabOAuthConfig {
    QString clientId;
    QUrl callbackURL;

    // The scheme by which a browser session recognises the end of the sign-in.
    static constexpr const char* callbackScheme = "corvak";
    static constexpr const char* defaultApiOrigin = "https://api.schwabapi.com";

    static std::optional<SchwabOAuthConfig> fromInfoDictionary(const AppInfo::PropertyList& list);
    // Each key on its own, by the rules above: nothing when it is unusable.
    static std::optional<QString> clientIdIn(const AppInfo::PropertyList& list);
    static std::optional<QUrl> callbackURLIn(const AppInfo::PropertyList& list);
    // The broker API's scheme and host, "https://api.schwabapi.com" unless set.
    static QString apiOrigin(const AppInfo::PropertyList& list);
    // The authorize endpoint on an API origin: "<origin>/v1/oauth/authorize".
    static QUrl authorizeBaseURL(const QString& apiOrigin);
    // When the build configures Schwab: the sentence refusing an API origin or
    // callback address that would carry codes or tokens in clear text
    // (AppInfo::SecureAddress); nothing when both may be used or Schwab is
    // not configured.
    static std::optional<QString> insecureAddress(const AppInfo::PropertyList& list);
};

} // namespace Corvak
