#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/FakeBackendWire.h"

#include <QCryptographicHash>
#include <QUrlQuery>

#include <algorithm>

namespace Testing {

using namespace FakeBackendWire;

QString FakeBackend::sha256Challenge(const QString& verifier) {
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

FakeBackend::FakeBackend(const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_clock(clock) {
    m_http.routeWhere([](const RecordedRequest&) { return true; })
        .respondWith([this](const RecordedRequest& request) { return handle(request); });
    m_socket.onMessage([](const WebSocketMessage&) { return true; },
                       [this](const WebSocketMessage& message, LoopbackWebSocketServer&) { handleSocketMessage(message); });
    // Realtime lives on the back end's own origin, as the client derives it
    // from the back end's address; the gateway wants the key in the address.
    m_http.forwardWebSockets(
        [this](const RecordedRequest& request) {
            return request.path == QStringLiteral("/realtime/v1/websocket") &&
                   param(request, QStringLiteral("apikey")) == m_anonKey;
        },
        m_socket);
}

FakeBackend::~FakeBackend() = default;

QUrl FakeBackend::url() const {
    return m_http.baseUrl();
}

QUrl FakeBackend::realtimeUrl() const {
    QUrl url = m_http.url(QStringLiteral("/realtime/v1/websocket"));
    url.setScheme(QStringLiteral("ws"));
    return url;
}

qint64 FakeBackend::nowSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(m_clock.now().time_since_epoch()).count();
}

QUuid FakeBackend::addUser(const QString& email, const QString& password, Coding::Json userMetadata, bool confirmed) {
    User user;
    user.id = QUuid::createUuid();
    user.email = email;
    user.password = password;
    user.confirmed = confirmed;
    user.userMetadata = userMetadata.is_object() ? userMetadata : Json::object();
    m_users.insert(user.id, user);
    return user.id;
}

void FakeBackend::addUser(const QUuid& id, const QString& email, const QString& password, Coding::Json userMetadata) {
    User user;
    user.id = id;
    user.email = email;
    user.password = password;
    user.userMetadata = userMetadata.is_object() ? userMetadata : Json::object();
    m_users.insert(user.id, user);
}

std::optional<FakeBackend::User> FakeBackend::user(const QUuid& id) const {
    const auto it = m_users.constFind(id);
    return it == m_users.constEnd() ? std::nullopt : std::optional<User>(*it);
}

void FakeBackend::setAppMetadata(const QUuid& id, const Coding::Json& metadata) {
    const auto it = m_users.find(id);
    if (it != m_users.end()) {
        it->appMetadata = metadata;
    }
}

std::optional<FakeBackend::User> FakeBackend::userByEmail(const QString& email) const {
    for (const auto& user : m_users) {
        if (user.email.compare(email, Qt::CaseInsensitive) == 0) {
            return user;
        }
    }
    return std::nullopt;
}

Json FakeBackend::userJson(const User& user) const {
    Json json = {{"id", s(user.id.toString(QUuid::WithoutBraces))},
                 {"aud", "authenticated"},
                 {"role", "authenticated"},
                 {"email", s(user.email)},
                 {"phone", ""},
                 {"app_metadata", user.appMetadata},
                 {"user_metadata", user.userMetadata},
                 {"created_at", "2024-01-02T03:04:05.123456Z"},
                 {"updated_at", "2024-01-02T03:04:05.123456Z"},
                 {"is_anonymous", false}};
    if (user.confirmed) {
        json["email_confirmed_at"] = "2024-01-02T03:04:06Z";
        json["confirmed_at"] = "2024-01-02T03:04:06Z";
    }
    if (user.lastSignInSeconds) {
        json["last_sign_in_at"] = s(timeText(*user.lastSignInSeconds));
    }
    return json;
}

Json FakeBackend::sessionJson(const QUuid& userId) {
    ++m_counter;
    const auto access = QStringLiteral("access-%1-%2").arg(m_counter).arg(QUuid::createUuid().toString(QUuid::Id128));
    const auto refresh = QStringLiteral("refresh-%1-%2").arg(m_counter).arg(QUuid::createUuid().toString(QUuid::Id128));
    const auto expiresAt = nowSeconds() + accessTokenLifetimeSeconds;
    m_accessTokens.insert(access, {userId, expiresAt, false});
    m_refreshTokens.insert(refresh, {userId, false, false, access});
    auto& user = m_users[userId];
    user.lastSignInSeconds = nowSeconds();
    return Json{{"access_token", s(access)},
                {"token_type", "bearer"},
                {"expires_in", accessTokenLifetimeSeconds},
                {"expires_at", expiresAt},
                {"refresh_token", s(refresh)},
                {"user", userJson(user)}};
}

QByteArray FakeBackend::issueSession(const QUuid& userId) {
    return bytes(sessionJson(userId));
}

void FakeBackend::revokeSessions(const QUuid& userId) {
    for (auto& refresh : m_refreshTokens) {
        if (refresh.userId == userId) {
            refresh.revoked = true;
        }
    }
    for (auto& token : m_accessTokens) {
        if (token.userId == userId) {
            token.revoked = true;
        }
    }
}

bool FakeBackend::isAccessTokenValid(const QString& token) const {
    const auto it = m_accessTokens.constFind(token);
    return it != m_accessTokens.constEnd() && !it->revoked && it->expiresAt > nowSeconds();
}

void FakeBackend::acceptIdToken(const QString& provider, const QString& idToken, const QString& email) {
    m_idTokens.insert(idToken, {provider, email});
}

QString FakeBackend::newCode(const QUuid& userId, const QString& challenge, const QString& kind) {
    const auto code = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_flows.insert(code, {userId, challenge, kind});
    return code;
}

void FakeBackend::sendMail(const QString& kind, const User& user, const RecordedRequest& request, const Json& body) {
    Mail mail;
    mail.kind = kind;
    mail.email = user.email;
    mail.redirectTo = param(request, QStringLiteral("redirect_to"));
    mail.otp = QString::number(100000 + (++m_counter % 900000));
    m_otps.insert(mail.email.toLower() + u'|' + mail.otp, user.id);
    const auto challenge = text(body, "code_challenge");
    QUrl link(mail.redirectTo.isEmpty() ? QStringLiteral("corvak://auth-callback") : mail.redirectTo);
    if (!challenge.isEmpty()) {
        mail.code = newCode(user.id, challenge, kind);
        QUrlQuery query(link);
        query.addQueryItem(QStringLiteral("code"), mail.code);
        link.setQuery(query);
    } else {
        const auto session = sessionJson(user.id);
        QUrlQuery fragment;
        fragment.addQueryItem(QStringLiteral("access_token"), text(session, "access_token"));
        fragment.addQueryItem(QStringLiteral("refresh_token"), text(session, "refresh_token"));
        fragment.addQueryItem(QStringLiteral("expires_in"), QString::number(accessTokenLifetimeSeconds));
        fragment.addQueryItem(QStringLiteral("token_type"), QStringLiteral("bearer"));
        fragment.addQueryItem(QStringLiteral("type"), kind);
        link.setFragment(fragment.toString(QUrl::FullyEncoded));
    }
    mail.link = link;
    m_mails.append(mail);
}

std::optional<QUuid> FakeBackend::bearerUser(const RecordedRequest& request, bool& anonymous, bool& expired) const {
    anonymous = false;
    expired = false;
    const auto header = QString::fromUtf8(request.header("Authorization"));
    if (!header.startsWith(QStringLiteral("Bearer "))) {
        return std::nullopt;
    }
    const auto token = header.mid(7);
    if (token == m_anonKey || token == m_publishableKey) {
        anonymous = true;
        return std::nullopt;
    }
    const auto it = m_accessTokens.constFind(token);
    if (it == m_accessTokens.constEnd() || it->revoked) {
        return std::nullopt;
    }
    if (it->expiresAt <= nowSeconds()) {
        expired = true;
        return std::nullopt;
    }
    return it->userId;
}

std::optional<RowPolicies::Caller> FakeBackend::callerOf(const RecordedRequest& request, bool& expired) const {
    expired = false;
    const auto header = QString::fromUtf8(request.header("Authorization"));
    if (!header.startsWith(QStringLiteral("Bearer "))) {
        return std::nullopt;
    }
    const auto token = header.mid(7);
    if (token == m_anonKey || token == m_publishableKey) {
        return RowPolicies::Caller{RowPolicies::Role::anon, {}};
    }
    if (token == m_serviceRoleKey) {
        return RowPolicies::Caller{RowPolicies::Role::serviceRole, {}};
    }
    bool anonymous = false;
    if (const auto user = bearerUser(request, anonymous, expired)) {
        return RowPolicies::Caller{RowPolicies::Role::authenticated, *user};
    }
    return std::nullopt;
}

HttpResponse FakeBackend::handle(const RecordedRequest& request) {
    if (interceptor) {
        if (auto answer = interceptor(request)) {
            return *answer;
        }
    }
    // The browser opens the authorize address, public objects and signed
    // addresses without the key, as the real gateway allows.
    const bool open = request.path == QStringLiteral("/auth/v1/authorize") ||
                      (request.method == "GET" && (request.path.startsWith(QStringLiteral("/storage/v1/object/public/")) ||
                                                   request.path.startsWith(QStringLiteral("/storage/v1/object/sign/"))));
    const auto apiKey = QString::fromUtf8(request.header("apikey"));
    if (!open && !legacyKeysEnabled && (apiKey == m_anonKey || apiKey == m_serviceRoleKey)) {
        return json(Json{{"message", "Legacy API keys are disabled"}}, 401);
    }
    if (!open && apiKey != m_anonKey && apiKey != m_publishableKey && apiKey != m_serviceRoleKey) {
        return json(Json{{"message", "No API key found in request"}}, 401);
    }
    const auto& path = request.path;
    if (path.startsWith(QStringLiteral("/auth/v1/"))) {
        return withAuthApiVersion(request, handleAuth(request, path.mid(8)));
    }
    if (path.startsWith(QStringLiteral("/rest/v1/"))) {
        return handleRest(request, path.mid(9));
    }
    if (path.startsWith(QStringLiteral("/storage/v1/"))) {
        return handleStorage(request, path.mid(11));
    }
    if (path.startsWith(QStringLiteral("/functions/v1/"))) {
        return handleFunction(request, path.mid(14));
    }
    return HttpResponse::withStatus(404);
}

// A client that names the auth API version 2024-01-01 (supabase-js does) gets
// errors as {"code": <error code>, "message": ...} and the version in the
// answer; one that names none (ours) gets {"code": <status>, "error_code",
// "msg"}, as the auth server answers either.
HttpResponse FakeBackend::withAuthApiVersion(const RecordedRequest& request, HttpResponse response) {
    const auto version = request.header("X-Supabase-Api-Version");
    if (version.isEmpty() || version < QByteArrayLiteral("2024-01-01")) {
        return response;
    }
    if (response.status >= 400) {
        if (const auto body = parse(response.body); body && body->is_object() && body->contains("error_code")) {
            const Json versioned = {{"code", (*body)["error_code"]}, {"message", body->value("msg", std::string())}};
            response.body = bytes(versioned);
        }
    }
    return response.withHeader("X-Supabase-Api-Version", "2024-01-01");
}

} // namespace Testing

#include "moc_FakeBackend.cpp"
