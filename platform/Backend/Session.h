// The auth server's user record and session, as the client keeps them.
//
// A session holds the access token (sent as the bearer of every request), the
// refresh token (traded for the next session), and the expiry in seconds since
// 1970. Neither type has a debug or log form: nothing prints a token.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace Backend {

struct User {
    QUuid id;
    QString aud;
    QString role;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<Clock::Instant> emailConfirmedAt;
    std::optional<Clock::Instant> phoneConfirmedAt;
    std::optional<Clock::Instant> confirmedAt;
    std::optional<Clock::Instant> lastSignInAt;
    Clock::Instant createdAt{};
    Clock::Instant updatedAt{};
    // JSON objects: app metadata is the server's, user metadata the user's.
    Coding::Json appMetadata = Coding::Json::object();
    Coding::Json userMetadata = Coding::Json::object();
    bool isAnonymous = false;

    bool operator==(const User&) const = default;

    static Result<User> fromJson(const Coding::Json& json);
    Coding::Json toJson() const;
};

struct Session {
    QString accessToken;
    QString tokenType = QStringLiteral("bearer");
    qint64 expiresIn = 0;
    // Seconds since 1970 when the access token expires.
    double expiresAt = 0;
    QString refreshToken;
    std::optional<QString> providerToken;
    std::optional<QString> providerRefreshToken;
    User user;

    bool operator==(const Session&) const = default;

    // Seconds left until expiry; negative once expired.
    double remainingSeconds(Clock::Instant now) const { return expiresAt - Clock::toEpochSeconds(now); }
    // True when the session expires within `marginSeconds` of `now`.
    bool expiresWithin(Clock::Instant now, double marginSeconds) const {
        return remainingSeconds(now) <= marginSeconds;
    }

    // Reads the server's token answer. When it has no "expires_at", the expiry is
    // `now` plus "expires_in".
    static Result<Session> fromJson(const Coding::Json& json, Clock::Instant now);
    Coding::Json toJson() const;
};

} // namespace Backend
