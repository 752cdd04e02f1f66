/*
 * Turns the auth server's user and session answers into typed values and writes them back as JSON.
 * Reading insists on the user's id, both tokens and the user record; when one is missing it gives
 * a decoding error, while other absent fields get a default or stay empty. Session::fromJson hands
 * the nested record to User::fromJson, and the two toJson methods nest the same way under the same
 * keys, so what they write can be read again. The error texts name the part that failed and quote
 * no value from the answer.
 */
#include "platform/Backend/Session.h"

#include "platform/Backend/JsonText.h"

namespace Backend {

namespace {

BackendError decodingError(const QString& what) {
    return BackendError::make(BackendError::Kind::decoding,
                              QStringLiteral("The server's answer could not be read: %1.").arg(what));
}

// An absent value leaves its key out instead of writing null, so a later read finds nothing there
// and the optional stays empty.
void putTime(Coding::Json& json, const char* key, const std::optional<Clock::Instant>& instant) {
    if (instant) {
        json[key] = Json::toStd(Json::formatTime(*instant, true));
    }
}

void putText(Coding::Json& json, const char* key, const std::optional<QString>& text) {
    if (text) {
        json[key] = Json::toStd(*text);
    }
}

} // namespace

Result<User> User::fromJson(const Coding::Json& json) {
    if (!json.is_object()) {
        return tl::unexpected(decodingError(QStringLiteral("the user is not an object")));
    }
    User user;
    // A missing id becomes an empty string, which QUuid turns into the null id, so the single
    // check below catches both a missing and a malformed id.
    user.id = QUuid::fromString(Json::text(json, "id").value_or(QString()));
    if (user.id.isNull()) {
        return tl::unexpected(decodingError(QStringLiteral("the user has no valid id")));
    }
    user.aud = Json::text(json, "aud").value_or(QString());
    user.role = Json::text(json, "role").value_or(QString());
    user.email = Json::text(json, "email");
    user.phone = Json::text(json, "phone");
    user.emailConfirmedAt = Json::time(json, "email_confirmed_at");
    user.phoneConfirmedAt = Json::time(json, "phone_confirmed_at");
    user.confirmedAt = Json::time(json, "confirmed_at");
    user.lastSignInAt = Json::time(json, "last_sign_in_at");
    user.createdAt = Json::time(json, "created_at").value_or(Clock::Instant{});
    // createdAt must be read first because it is the fallback here: an answer with only
    // "created_at" gives two equal times, and one with neither leaves both at the default instant.
    user.updatedAt = Json::time(json, "updated_at").value_or(user.createdAt);
    // Only an object replaces the default. A null or a list under this key leaves the empty object
    // in place, so the field stays an object as the header promises.
    if (const auto it = json.find("app_metadata"); it != json.end() && it->is_object()) {
        user.appMetadata = *it;
    }
    if (const auto it = json.find("user_metadata"); it != json.end() && it->is_object()) {
        user.userMetadata = *it;
    }
    if (const auto it = json.find("is_anonymous"); it != json.end() && it->is_boolean()) {
        user.isAnonymous = it->get<bool>();
    }
    return user;
}

Coding::Json User::toJson() const {
    Coding::Json json = Coding::Json::object();
    json["id"] = Json::toStd(id.toString(QUuid::WithoutBraces));
    json["aud"] = Json::toStd(aud);
    json["role"] = Json::toStd(role);
    putText(json, "email", email);
    putText(json, "phone", phone);
    putTime(json, "email_confirmed_at", emailConfirmedAt);
    putTime(json, "phone_confirmed_at", phoneConfirmedAt);
    putTime(json, "confirmed_at", confirmedAt);
    putTime(json, "last_sign_in_at", lastSignInAt);
    putTime(json, "created_at", createdAt);
    putTime(json, "updated_at", updatedAt);
    json["app_metadata"] = appMetadata;
    json["user_metadata"] = userMetadata;
    json["is_anonymous"] = isAnonymous;
    return json;
}

Result<Session> Session::fromJson(const Coding::Json& json, Clock::Instant now) {
    if (!json.is_object()) {
        return tl::unexpected(decodingError(QStringLiteral("the session is not an object")));
    }
    Session session;
    const auto access = Json::text(json, "access_token");
    const auto refresh = Json::text(json, "refresh_token");
    // The access token must be present and not empty; of the refresh token only the presence is
    // checked.
    if (!access || access->isEmpty() || !refresh) {
        return tl::unexpected(decodingError(QStringLiteral("the session has no tokens")));
    }
    session.accessToken = *access;
    session.refreshToken = *refresh;
    session.tokenType = Json::text(json, "token_type").value_or(QStringLiteral("bearer"));
    session.providerToken = Json::text(json, "provider_token");
    session.providerRefreshToken = Json::text(json, "provider_refresh_token");
    if (const auto it = json.find("expires_in"); it != json.end() && it->is_number()) {
        session.expiresIn = it->get<qint64>();
    }
    // The absolute expiry wins over the relative one. toJson writes "expires_at", so a stored
    // session read back an hour later keeps its old expiry instead of getting a new lease from
    // `now`. Without the key, a `now` of 1000 and an "expires_in" of 3600 give 4600; with neither
    // key the expiry is `now` itself, and the session counts as expired at once.
    if (const auto it = json.find("expires_at"); it != json.end() && it->is_number()) {
        session.expiresAt = it->get<double>();
    } else {
        session.expiresAt = Clock::toEpochSeconds(now) + static_cast<double>(session.expiresIn);
    }
    const auto userIt = json.find("user");
    if (userIt == json.end()) {
        return tl::unexpected(decodingError(QStringLiteral("the session has no user")));
    }
    // A failure inside the user record fails the whole session, and its error goes up unchanged,
    // so the text still says which part was bad.
    auto user = User::fromJson(*userIt);
    if (!user) {
        return tl::unexpected(user.error());
    }
    session.user = std::move(*user);
    return session;
}

Coding::Json Session::toJson() const {
    Coding::Json json = Coding::Json::object();
    json["access_token"] = Json::toStd(accessToken);
    json["token_type"] = Json::toStd(tokenType);
    json["expires_in"] = expiresIn;
    json["expires_at"] = expiresAt;
    json["refresh_token"] = Json::toStd(refreshToken);
    putText(json, "provider_token", providerToken);
    putText(json, "provider_refresh_token", providerRefreshToken);
    json["user"] = user.toJson();
    return json;
}

} // namespace Backend
