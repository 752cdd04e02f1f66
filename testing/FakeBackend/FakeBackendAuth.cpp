// The fake back end's authentication interface: sign-up, password and
// one-time-code sign-in, the code exchange of the browser sign-in, token
// refresh, the user's record and sign-out.
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/FakeBackendWire.h"

#include <QUrlQuery>

namespace Testing {

using namespace FakeBackendWire;

HttpResponse FakeBackend::handleAuth(const RecordedRequest& request, const QString& path) {
    const auto body = parse(request.body).value_or(Json::object());
    const auto method = request.method;
    if (path == QStringLiteral("/token") && method == "POST") {
        const auto grantType = param(request, QStringLiteral("grant_type"));
        if (grantType == QStringLiteral("password")) {
            const auto user = userByEmail(text(body, "email"));
            if (!user || user->password != text(body, "password")) {
                return authError(400, QStringLiteral("invalid_credentials"), QStringLiteral("Invalid login credentials"));
            }
            if (!user->confirmed) {
                return authError(400, QStringLiteral("email_not_confirmed"), QStringLiteral("Email not confirmed"));
            }
            return json(sessionJson(user->id));
        }
        if (grantType == QStringLiteral("refresh_token")) {
            ++m_refreshGrants;
            const auto token = text(body, "refresh_token");
            auto it = m_refreshTokens.find(token);
            if (it == m_refreshTokens.end() || it->revoked) {
                return authError(400, QStringLiteral("refresh_token_not_found"),
                                 QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"));
            }
            if (it->used) {
                return authError(400, QStringLiteral("refresh_token_already_used"),
                                 QStringLiteral("Invalid Refresh Token: Already Used"));
            }
            it->used = true;
            return json(sessionJson(it->userId));
        }
        if (grantType == QStringLiteral("pkce")) {
            const auto code = text(body, "auth_code");
            const auto it = m_flows.constFind(code);
            if (it == m_flows.constEnd()) {
                return authError(404, QStringLiteral("flow_state_not_found"),
                                 QStringLiteral("invalid flow state, no valid flow state found"));
            }
            const auto flow = *it;
            if (sha256Challenge(text(body, "code_verifier")) != flow.challenge) {
                return authError(400, QStringLiteral("bad_code_verifier"),
                                 QStringLiteral("code challenge does not match previously saved code verifier"));
            }
            m_flows.remove(code);
            m_users[flow.userId].confirmed = true;
            return json(sessionJson(flow.userId));
        }
        if (grantType == QStringLiteral("id_token")) {
            const auto it = m_idTokens.constFind(text(body, "id_token"));
            if (it == m_idTokens.constEnd() || it->first != text(body, "provider")) {
                return authError(400, QStringLiteral("bad_jwt"), QStringLiteral("Bad ID token"));
            }
            auto user = userByEmail(it->second);
            const auto id = user ? user->id : addUser(it->second, QString());
            return json(sessionJson(id));
        }
        return authError(400, QStringLiteral("unsupported_grant_type"), QStringLiteral("unsupported_grant_type"));
    }
    if (path == QStringLiteral("/signup") && method == "POST") {
        const auto email = text(body, "email");
        if (userByEmail(email)) {
            return authError(422, QStringLiteral("user_already_exists"), QStringLiteral("User already registered"));
        }
        const auto data = body.contains("data") && body["data"].is_object() ? body["data"] : Json::object();
        const auto id = addUser(email, text(body, "password"), data, autoConfirmSignUps);
        if (autoConfirmSignUps) {
            return json(sessionJson(id));
        }
        sendMail(QStringLiteral("signup"), m_users[id], request, body);
        return json(userJson(m_users[id]));
    }
    if (path == QStringLiteral("/otp") && method == "POST") {
        const auto email = text(body, "email");
        auto user = userByEmail(email);
        if (!user) {
            if (body.contains("create_user") && body["create_user"] == false) {
                return authError(422, QStringLiteral("otp_disabled"), QStringLiteral("Signups not allowed for otp"));
            }
            user = m_users[addUser(email, QString())];
        }
        sendMail(QStringLiteral("magiclink"), *user, request, body);
        return json(Json::object());
    }
    if (path == QStringLiteral("/recover") && method == "POST") {
        if (const auto user = userByEmail(text(body, "email"))) {
            sendMail(QStringLiteral("recovery"), *user, request, body);
        }
        return json(Json::object());
    }
    if (path == QStringLiteral("/resend") && method == "POST") {
        if (const auto user = userByEmail(text(body, "email"))) {
            sendMail(text(body, "type"), *user, request, body);
        }
        return json(Json::object());
    }
    if (path == QStringLiteral("/verify") && method == "POST") {
        const auto key = text(body, "email").toLower() + u'|' + text(body, "token");
        const auto it = m_otps.constFind(key);
        if (it == m_otps.constEnd()) {
            return authError(403, QStringLiteral("otp_expired"), QStringLiteral("Token has expired or is invalid"));
        }
        const auto id = *it;
        m_otps.remove(key);
        m_users[id].confirmed = true;
        return json(sessionJson(id));
    }
    if (path == QStringLiteral("/authorize") && method == "GET") {
        auto user = userByEmail(oauthUserEmail);
        if (!user) {
            return authError(400, QStringLiteral("validation_failed"), QStringLiteral("No OAuth user is set up"));
        }
        QUrl target(param(request, QStringLiteral("redirect_to")));
        QUrlQuery query(target);
        const auto challenge = param(request, QStringLiteral("code_challenge"));
        query.addQueryItem(QStringLiteral("code"), newCode(user->id, challenge, QStringLiteral("oauth")));
        target.setQuery(query);
        return HttpResponse::withStatus(302).withHeader("Location", target.toString(QUrl::FullyEncoded).toUtf8());
    }
    bool anonymous = false;
    bool expired = false;
    const auto userId = bearerUser(request, anonymous, expired);
    if (path == QStringLiteral("/user")) {
        if (!userId) {
            return authError(403, QStringLiteral("bad_jwt"),
                             expired ? QStringLiteral("invalid JWT: token is expired") : QStringLiteral("invalid JWT"));
        }
        auto& user = m_users[*userId];
        if (method == "PUT") {
            if (body.contains("email")) {
                user.email = text(body, "email");
            }
            if (body.contains("password")) {
                user.password = text(body, "password");
            }
            if (body.contains("data") && body["data"].is_object()) {
                for (const auto& [key, value] : body["data"].items()) {
                    user.userMetadata[key] = value;
                }
            }
        }
        return json(userJson(user));
    }
    if (path == QStringLiteral("/logout") && method == "POST") {
        if (!userId) {
            return authError(expired ? 401 : 403, QStringLiteral("session_not_found"), QStringLiteral("Session not found"));
        }
        const auto scope = param(request, QStringLiteral("scope"));
        if (scope == QStringLiteral("local")) {
            const auto token = QString::fromUtf8(request.header("Authorization")).mid(7);
            m_accessTokens[token].revoked = true;
            for (auto& refresh : m_refreshTokens) {
                if (refresh.accessToken == token) {
                    refresh.revoked = true;
                }
            }
        } else {
            revokeSessions(*userId);
        }
        return HttpResponse::withStatus(204);
    }
    return authError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
}

} // namespace Testing
