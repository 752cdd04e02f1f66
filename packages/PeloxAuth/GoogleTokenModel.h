// The credentials of a connected Google account as they pass between the
// Google sign-in, the token refresh and the account-linking service: access
// token, optional refresh token, Google user id and granted scopes, and the
// access token's expiry. It writes to and reads from JSON under the member
// names; absent optionals are left out, and accessToken and expiry are
// required when reading. It has no log form.
#pragma once

#include "platform/Clock/Instant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace PeloxAuth {

struct GoogleTokenModel {
    QString accessToken;
    std::optional<QString> refreshToken;
    std::optional<QString> userId;
    std::optional<QStringList> grantedScopes;
    Clock::Instant expiry{};

    bool operator==(const GoogleTokenModel&) const = default;

    QByteArray toJson() const;
    static std::optional<GoogleTokenModel> fromJson(const QByteArray& json);
};

} // namespace PeloxAuth
