#include "testing/FakeBackend/FakeBackend.h"

#include "platform/Clock/Instant.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <numeric>
#include <vector>

namespace Testing {

namespace {

using Json = Coding::Json;

std::string s(const QString& text) {
    return text.toStdString();
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QByteArray bytes(const Json& json) {
    Coding::WriteOptions options;
    options.escapeSlashes = false;
    return QByteArray::fromStdString(Coding::writeJson(json, options).value_or("null"));
}

std::optional<Json> parse(const QByteArray& body) {
    if (body.trimmed().isEmpty()) {
        return std::nullopt;
    }
    auto parsed = Coding::parseJson(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

QString text(const Json& object, const char* key) {
    if (!object.is_object()) {
        return {};
    }
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? q(it->get<std::string>()) : QString();
}

using QueryItems = QList<QPair<QString, QString>>;

// The query of a request read as the back end's servers read it: form
// encoding, where "+" is a space and only "%2B" is a plus. (A plain QUrlQuery
// keeps "+" as it is, so a value that supabase-js sends as "a+b" for "a b"
// would not match.)
QueryItems formItems(const RecordedRequest& request) {
    QueryItems items;
    const auto start = request.target.indexOf('?');
    if (start < 0) {
        return items;
    }
    for (QByteArray part : request.target.mid(start + 1).split('&')) {
        if (part.isEmpty()) {
            continue;
        }
        part.replace('+', ' ');
        const auto equals = part.indexOf('=');
        const auto key = equals < 0 ? part : part.left(equals);
        const auto value = equals < 0 ? QByteArray() : part.mid(equals + 1);
        items.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return items;
}

// The first value of a query parameter, form-decoded.
QString param(const RecordedRequest& request, const QString& key) {
    for (const auto& [name, value] : formItems(request)) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

bool hasParam(const RecordedRequest& request, const QString& key) {
    const auto items = formItems(request);
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.first == key; });
}

HttpResponse json(const Json& body, int status = 200) {
    return HttpResponse::json(bytes(body), status);
}

HttpResponse authError(int status, const QString& code, const QString& message) {
    Json body = {{"code", status}, {"error_code", s(code)}, {"msg", s(message)}};
    return json(body, status);
}

HttpResponse postgrestError(int status, const QString& code, const QString& message, const QString& details = {},
                            const QString& hint = {}) {
    Json body = {{"code", s(code)}, {"message", s(message)}};
    body["details"] = details.isEmpty() ? Json() : Json(s(details));
    body["hint"] = hint.isEmpty() ? Json() : Json(s(hint));
    return json(body, status);
}

HttpResponse storageError(int status, const QString& statusCode, const QString& error, const QString& message) {
    return json(Json{{"statusCode", s(statusCode)}, {"error", s(error)}, {"message", s(message)}}, status);
}

QString timeText(qint64 seconds) {
    return q(Coding::formatIso8601(Clock::Instant{std::chrono::seconds(seconds)}, false).value_or(""));
}

// The text form of a cell as PostgREST compares it against a filter operand.
QString cellText(const Json& value) {
    if (value.is_string()) {
        return q(value.get<std::string>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (value.is_null()) {
        return QStringLiteral("null");
    }
    return QString::fromUtf8(bytes(value));
}

int compareCell(const Json& value, const QString& operand) {
    // uuid columns compare as values, whatever the letter case of their text.
    if (value.is_string() && operand.size() == 36) {
        const QUuid left = QUuid::fromString(q(value.get<std::string>()));
        const QUuid right = QUuid::fromString(operand);
        if (!left.isNull() && !right.isNull()) {
            return left == right ? 0 : (left < right ? -1 : 1);
        }
    }
    if (value.is_number()) {
        bool ok = false;
        const double number = operand.toDouble(&ok);
        if (ok) {
            const double cell = value.get<double>();
            return cell < number ? -1 : (cell > number ? 1 : 0);
        }
    }
    return QString::compare(cellText(value), operand);
}

QRegularExpression likePattern(const QString& pattern, bool caseInsensitive) {
    QString regex;
    for (const QChar c : pattern) {
        if (c == u'*' || c == u'%') {
            regex += QStringLiteral(".*");
        } else if (c == u'_') {
            regex += u'.';
        } else {
            regex += QRegularExpression::escape(QString(c));
        }
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(regex),
                              caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                              : QRegularExpression::NoPatternOption);
}

QStringList listOperands(QString list) {
    // "(a,"b,c",d)" → a | b,c | d
    if (list.startsWith(u'(') && list.endsWith(u')')) {
        list = list.mid(1, list.size() - 2);
    }
    QStringList values;
    QString current;
    bool quoted = false;
    bool escaped = false;
    for (const QChar c : list) {
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == u'\\' && quoted) {
            escaped = true;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            values << current;
            current.clear();
        } else {
            current += c;
        }
    }
    values << current;
    return values;
}

bool matchesOperator(const Json& row, const QString& column, QString op, const QString& operand) {
    bool negate = false;
    if (op.startsWith(QStringLiteral("not."))) {
        negate = true;
        op = op.mid(4);
    }
    const auto it = row.find(s(column));
    const Json value = it != row.end() ? *it : Json();
    bool result = false;
    if (op == QStringLiteral("eq")) {
        result = !value.is_null() && compareCell(value, operand) == 0;
    } else if (op == QStringLiteral("neq")) {
        result = !value.is_null() && compareCell(value, operand) != 0;
    } else if (op == QStringLiteral("gt")) {
        result = !value.is_null() && compareCell(value, operand) > 0;
    } else if (op == QStringLiteral("gte")) {
        result = !value.is_null() && compareCell(value, operand) >= 0;
    } else if (op == QStringLiteral("lt")) {
        result = !value.is_null() && compareCell(value, operand) < 0;
    } else if (op == QStringLiteral("lte")) {
        result = !value.is_null() && compareCell(value, operand) <= 0;
    } else if (op == QStringLiteral("like") || op == QStringLiteral("ilike")) {
        result = value.is_string() && likePattern(operand, op == QStringLiteral("ilike")).match(cellText(value)).hasMatch();
    } else if (op == QStringLiteral("is")) {
        if (operand == QStringLiteral("null")) {
            result = value.is_null();
        } else if (operand == QStringLiteral("true") || operand == QStringLiteral("false")) {
            result = value.is_boolean() && value.get<bool>() == (operand == QStringLiteral("true"));
        }
    } else if (op == QStringLiteral("in")) {
        result = !value.is_null() && listOperands(operand).contains(cellText(value));
    }
    return negate ? !result : result;
}

const QSet<QString>& reservedParameters() {
    static const QSet<QString> names{QStringLiteral("select"), QStringLiteral("order"), QStringLiteral("limit"),
                                     QStringLiteral("offset"), QStringLiteral("on_conflict"), QStringLiteral("columns")};
    return names;
}

// One "column.op.value" condition of a logical filter.
bool matchesCondition(const Json& row, const QString& condition) {
    const auto first = condition.indexOf(u'.');
    if (first < 0) {
        return false;
    }
    const auto rest = condition.mid(first + 1);
    const auto dot = rest.indexOf(u'.', rest.startsWith(QStringLiteral("not.")) ? 4 : 0);
    if (dot < 0) {
        return false;
    }
    return matchesOperator(row, condition.left(first), rest.left(dot), rest.mid(dot + 1));
}

// or=(a.eq.1,b.in.(2,3)): the conditions split at the commas outside brackets.
bool matchesAny(const Json& row, QString list) {
    if (list.startsWith(u'(') && list.endsWith(u')')) {
        list = list.mid(1, list.size() - 2);
    }
    int depth = 0;
    QString current;
    QStringList conditions;
    for (const QChar c : list) {
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        }
        if (c == u',' && depth == 0) {
            conditions << current;
            current.clear();
        } else {
            current += c;
        }
    }
    conditions << current;
    return std::any_of(conditions.begin(), conditions.end(),
                       [&](const QString& condition) { return matchesCondition(row, condition); });
}

// One filter parameter of a table request, taken apart once per request so
// that a read compares each row without decoding the query again. The common
// comparisons (a number against a number, a text's equality) are answered
// here; every other one goes through matchesOperator as it is written.
struct RowFilter {
    enum class Test { never, anyOf, other, eq, neq, gt, gte, lt, lte };
    Test test = Test::other;
    bool negate = false;
    QString column;
    std::string key;
    QString op;
    QString operand;
    std::optional<double> number;
    std::string text;
};

std::vector<RowFilter> rowFilters(const QueryItems& query) {
    std::vector<RowFilter> filters;
    for (const auto& [key, value] : query) {
        if (reservedParameters().contains(key)) {
            continue;
        }
        RowFilter filter;
        if (key == QStringLiteral("or")) {
            filter.test = RowFilter::Test::anyOf;
            filter.operand = value;
            filters.push_back(std::move(filter));
            continue;
        }
        const auto dot = value.indexOf(u'.', value.startsWith(QStringLiteral("not.")) ? 4 : 0);
        if (dot < 0) {
            filter.test = RowFilter::Test::never;
            filters.push_back(std::move(filter));
            continue;
        }
        filter.column = key;
        filter.key = s(key);
        filter.op = value.left(dot);
        filter.operand = value.mid(dot + 1);
        filter.negate = filter.op.startsWith(QStringLiteral("not."));
        const auto base = filter.negate ? filter.op.mid(4) : filter.op;
        static const QHash<QString, RowFilter::Test> tests{
            {QStringLiteral("eq"), RowFilter::Test::eq},   {QStringLiteral("neq"), RowFilter::Test::neq},
            {QStringLiteral("gt"), RowFilter::Test::gt},   {QStringLiteral("gte"), RowFilter::Test::gte},
            {QStringLiteral("lt"), RowFilter::Test::lt},   {QStringLiteral("lte"), RowFilter::Test::lte}};
        filter.test = tests.value(base, RowFilter::Test::other);
        bool ok = false;
        const double number = filter.operand.toDouble(&ok);
        if (ok) {
            filter.number = number;
        }
        filter.text = s(filter.operand);
        filters.push_back(std::move(filter));
    }
    return filters;
}

bool matchesFilter(const Json& row, const RowFilter& filter) {
    using Test = RowFilter::Test;
    switch (filter.test) {
    case Test::never: return false;
    case Test::anyOf: return matchesAny(row, filter.operand);
    case Test::other: return matchesOperator(row, filter.column, filter.op, filter.operand);
    default: break;
    }
    const auto it = row.find(filter.key);
    if (it == row.end() || it->is_null()) {
        // No comparison takes a missing or null cell.
        return filter.negate;
    }
    int compare = 0;
    if (it->is_number() && filter.number) {
        const double cell = it->get<double>();
        compare = cell < *filter.number ? -1 : (cell > *filter.number ? 1 : 0);
    } else if (it->is_string() && filter.operand.size() != 36 && (filter.test == Test::eq || filter.test == Test::neq)) {
        compare = it->get_ref<const std::string&>() == filter.text ? 0 : 1;
    } else {
        return matchesOperator(row, filter.column, filter.op, filter.operand);
    }
    bool result = false;
    switch (filter.test) {
    case Test::eq: result = compare == 0; break;
    case Test::neq: result = compare != 0; break;
    case Test::gt: result = compare > 0; break;
    case Test::gte: result = compare >= 0; break;
    case Test::lt: result = compare < 0; break;
    case Test::lte: result = compare <= 0; break;
    default: break;
    }
    return filter.negate ? !result : result;
}

bool matchesFilters(const Json& row, const std::vector<RowFilter>& filters) {
    return std::all_of(filters.begin(), filters.end(), [&](const RowFilter& filter) { return matchesFilter(row, filter); });
}

bool matchesFilters(const Json& row, const QueryItems& query) {
    return matchesFilters(row, rowFilters(query));
}

Json project(const Json& row, const QString& select) {
    if (select.isEmpty() || select == QStringLiteral("*")) {
        return row;
    }
    Json out = Json::object();
    for (const auto& column : select.split(u',', Qt::SkipEmptyParts)) {
        const auto name = s(column.trimmed());
        const auto it = row.find(name);
        out[name] = it != row.end() ? *it : Json();
    }
    return out;
}

bool preferHas(const RecordedRequest& request, const QString& item) {
    for (const auto& field : request.headerValues("Prefer")) {
        for (const auto& part : QString::fromUtf8(field).split(u',')) {
            if (part.trimmed() == item) {
                return true;
            }
        }
    }
    return false;
}

// Matches a realtime filter "column=eq.value" against a record.
bool realtimeFilterMatches(const QString& filter, const Json& record) {
    if (filter.isEmpty()) {
        return true;
    }
    const auto equals = filter.indexOf(u'=');
    const auto dot = filter.indexOf(u'.', equals);
    if (equals < 0 || dot < 0) {
        return false;
    }
    // Values taken from rows travel percent-encoded in realtime filters.
    return matchesOperator(record, filter.left(equals), filter.mid(equals + 1, dot - equals - 1),
                           QUrl::fromPercentEncoding(filter.mid(dot + 1).toUtf8()));
}

} // namespace

// A real server reads the pages of one query from an index instead of
// scanning and sorting the table again for each page. The fake keeps the last
// read's matching rows, in their order, for the next read of the same filters
// and order (any offset and limit) on the same table, until the table changes.
struct FakeBackend::ReadCache {
    QString table;
    QString shape;
    const Json* rows = nullptr;
    qsizetype rowCount = 0;
    QList<const Json*> matches;
};

namespace {

// The filters and order of a read, without its paging.
QString readShape(const QueryItems& query) {
    QString shape;
    for (const auto& [key, value] : query) {
        if (key != QStringLiteral("offset") && key != QStringLiteral("limit")) {
            shape += key + u'\0' + value + u'\0';
        }
    }
    return shape;
}

} // namespace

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

std::optional<FakeBackend::User> FakeBackend::user(const QUuid& id) const {
    const auto it = m_users.constFind(id);
    return it == m_users.constEnd() ? std::nullopt : std::optional<User>(*it);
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
    if (token == m_anonKey) {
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

HttpResponse FakeBackend::handle(const RecordedRequest& request) {
    // The browser opens the authorize address, public objects and signed
    // addresses without the key, as the real gateway allows.
    const bool open = request.path == QStringLiteral("/auth/v1/authorize") ||
                      (request.method == "GET" && (request.path.startsWith(QStringLiteral("/storage/v1/object/public/")) ||
                                                   request.path.startsWith(QStringLiteral("/storage/v1/object/sign/"))));
    if (!open && QString::fromUtf8(request.header("apikey")) != m_anonKey) {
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

void FakeBackend::createTable(const QString& table, QList<Coding::Json> rows) {
    m_readCache.reset();
    m_tables.insert(table, std::move(rows));
}

QList<Coding::Json> FakeBackend::rows(const QString& table) const {
    return m_tables.value(table);
}

void FakeBackend::failTable(const QString& table, int status, const QString& code, const QString& message) {
    m_failures.insert(table, {status, code, message});
}

void FakeBackend::clearFailure(const QString& table) {
    m_failures.remove(table);
}

void FakeBackend::setRpc(const QString& function, RpcHandler handler) {
    m_rpcs.insert(function, std::move(handler));
}

HttpResponse FakeBackend::handleRest(const RecordedRequest& request, const QString& path) {
    bool anonymous = false;
    bool expired = false;
    const auto userId = bearerUser(request, anonymous, expired);
    if (!userId && !anonymous) {
        return postgrestError(401, QStringLiteral("PGRST301"), expired ? QStringLiteral("JWT expired") : QStringLiteral("JWT invalid"));
    }
    if (path.startsWith(QStringLiteral("rpc/"))) {
        const auto name = path.mid(4);
        const auto it = m_rpcs.constFind(name);
        if (it == m_rpcs.constEnd()) {
            return postgrestError(404, QStringLiteral("PGRST202"),
                                  QStringLiteral("Could not find the function public.%1 in the schema cache").arg(name));
        }
        return (*it)(parse(request.body).value_or(Json::object()));
    }
    const auto table = path;
    if (const auto failure = m_failures.constFind(table); failure != m_failures.constEnd()) {
        return postgrestError(failure->status, failure->code, failure->message);
    }
    if (!m_tables.contains(table)) {
        return postgrestError(404, QStringLiteral("PGRST205"),
                              QStringLiteral("Could not find the table 'public.%1' in the schema cache").arg(table));
    }
    auto& rows = m_tables[table];
    const auto query = formItems(request);
    const auto select = param(request, QStringLiteral("select"));
    const bool single = request.header("Accept").contains("vnd.pgrst.object+json");
    const bool reads = request.method == "GET" || request.method == "HEAD";
    if (!reads) {
        m_readCache.reset();
    }
    // HEAD answers as GET does, without the body (the server leaves it out).
    const bool representation = preferHas(request, QStringLiteral("return=representation")) || reads;

    // Reads always carry their range ("0-3/*" uncounted, "*/0" when empty);
    // a counted read that is only part of the total answers 206.
    auto answerRead = [&](QList<Json> result, qint64 offset, std::optional<qint64> total) {
        if (single && result.size() != 1) {
            return postgrestError(406, QStringLiteral("PGRST116"),
                                  QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                                  QStringLiteral("The result contains %1 rows").arg(result.size()));
        }
        const bool partial = total && !single && result.size() < *total;
        HttpResponse response;
        if (single) {
            response = json(project(result.front(), select), 200);
        } else {
            Json array = Json::array();
            for (const auto& row : result) {
                array.push_back(project(row, select));
            }
            response = json(array, partial ? 206 : 200);
        }
        const auto totalText = total ? QString::number(*total) : QStringLiteral("*");
        const auto range = result.isEmpty() ? QStringLiteral("*/%1").arg(totalText)
                                            : QStringLiteral("%1-%2/%3").arg(offset).arg(offset + result.size() - 1).arg(totalText);
        return response.withHeader("Content-Range", range.toUtf8());
    };

    auto answerRows = [&](QList<Json> result, int status, std::optional<qint64> total) {
        if (single && result.size() != 1) {
            return postgrestError(406, QStringLiteral("PGRST116"),
                                  QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                                  QStringLiteral("The result contains %1 rows").arg(result.size()));
        }
        HttpResponse response;
        if (!representation) {
            response = HttpResponse::withStatus(status == 200 ? 204 : status);
        } else if (single) {
            response = json(project(result.front(), select), status);
        } else {
            Json array = Json::array();
            for (const auto& row : result) {
                array.push_back(project(row, select));
            }
            response = json(array, status);
        }
        if (total) {
            const auto range = result.isEmpty() ? QStringLiteral("*/%1").arg(*total)
                                                : QStringLiteral("0-%1/%2").arg(result.size() - 1).arg(*total);
            response = response.withHeader("Content-Range", range.toUtf8());
        }
        return response;
    };
    // The fake's planned and estimated counts are exact.
    const bool wantsCount = preferHas(request, QStringLiteral("count=exact")) ||
                            preferHas(request, QStringLiteral("count=planned")) ||
                            preferHas(request, QStringLiteral("count=estimated"));

    if (request.method == "GET" || request.method == "HEAD") {
        // The filters and sort terms are read once, and the rows are matched
        // and ordered by reference: only the rows of the answer are copied.
        const QString shape = readShape(query);
        const bool cached = m_readCache && m_readCache->table == table && m_readCache->shape == shape &&
                            m_readCache->rows == rows.constData() && m_readCache->rowCount == rows.size();
        QList<const Json*> result;
        if (cached) {
            result = m_readCache->matches;
        } else {
            const auto filters = rowFilters(query);
            for (const auto& row : std::as_const(rows)) {
                if (matchesFilters(row, filters)) {
                    result.append(&row);
                }
            }
        }
        const auto order = param(request, QStringLiteral("order"));
        if (!cached && !order.isEmpty()) {
            struct SortTerm {
                std::string column;
                bool descending = false;
                bool nullsLast = false;
            };
            std::vector<SortTerm> terms;
            for (const auto& term : order.split(u',')) {
                const auto parts = term.split(u'.');
                const bool descending = parts.contains(QStringLiteral("desc"));
                // PostgreSQL puts nulls last ascending and first descending
                // unless the term says otherwise.
                const bool nullsLast = parts.contains(QStringLiteral("nullslast")) ||
                                       (!descending && !parts.contains(QStringLiteral("nullsfirst")));
                terms.push_back({s(parts.value(0)), descending, nullsLast});
            }
            // Each row's cell of each term (null when missing or null), looked up once.
            const std::size_t width = terms.size();
            std::vector<const Json*> cells(static_cast<std::size_t>(result.size()) * width, nullptr);
            for (qsizetype index = 0; index < result.size(); ++index) {
                for (std::size_t t = 0; t < width; ++t) {
                    const auto it = result[index]->find(terms[t].column);
                    if (it != result[index]->end() && !it->is_null()) {
                        cells[static_cast<std::size_t>(index) * width + t] = &*it;
                    }
                }
            }
            std::vector<std::size_t> sorted(static_cast<std::size_t>(result.size()));
            std::iota(sorted.begin(), sorted.end(), std::size_t{0});
            const auto before = [&](std::size_t a, std::size_t b) {
                for (std::size_t t = 0; t < width; ++t) {
                    const Json* left = cells[a * width + t];
                    const Json* right = cells[b * width + t];
                    if ((left == nullptr) != (right == nullptr)) {
                        return (left == nullptr) != terms[t].nullsLast;
                    }
                    if (left == nullptr) {
                        continue;
                    }
                    int compare = 0;
                    if (left->is_number() && right->is_number()) {
                        const double l = left->get<double>();
                        const double r = right->get<double>();
                        compare = l < r ? -1 : (l > r ? 1 : 0);
                    } else {
                        compare = QString::compare(cellText(*left), cellText(*right));
                    }
                    if (compare != 0) {
                        return terms[t].descending ? compare > 0 : compare < 0;
                    }
                }
                return false;
            };
            // Rows kept in the order asked for (as a table filled in key
            // order is) need no sort; a stable sort would leave them as they are.
            if (!std::is_sorted(sorted.begin(), sorted.end(), before)) {
                std::stable_sort(sorted.begin(), sorted.end(), before);
                QList<const Json*> ordered;
                ordered.reserve(result.size());
                for (const std::size_t index : sorted) {
                    ordered.append(result[static_cast<qsizetype>(index)]);
                }
                result = std::move(ordered);
            }
        }
        if (!cached) {
            m_readCache = std::make_unique<ReadCache>(ReadCache{table, shape, rows.constData(), rows.size(), result});
        }
        const qint64 total = result.size();
        const int offset = param(request, QStringLiteral("offset")).toInt();
        const auto limitText = param(request, QStringLiteral("limit"));
        QList<Json> page;
        for (const Json* row : result.mid(offset, limitText.isEmpty() ? -1 : limitText.toInt())) {
            page.append(*row);
        }
        return answerRead(std::move(page), offset, wantsCount ? std::optional<qint64>(total) : std::nullopt);
    }

    const auto parsedBody = parse(request.body);
    if (request.method == "POST") {
        if (!parsedBody || (!parsedBody->is_object() && !parsedBody->is_array())) {
            return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
        }
        QList<Json> incoming;
        if (parsedBody->is_array()) {
            for (const auto& item : *parsedBody) {
                if (!item.is_object()) {
                    return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
                }
                incoming.append(item);
            }
        } else {
            incoming.append(*parsedBody);
        }
        // PostgREST writes the columns `columns` names, a row without one of
        // them writing null there. Without it, the columns are the keys of
        // the first row, and a row with other keys is refused.
        if (hasParam(request, QStringLiteral("columns"))) {
            QStringList columns;
            for (auto column : param(request, QStringLiteral("columns")).split(u',', Qt::SkipEmptyParts)) {
                column = column.trimmed();
                if (column.size() >= 2 && column.startsWith(u'"') && column.endsWith(u'"')) {
                    column = column.mid(1, column.size() - 2);
                }
                columns << column;
            }
            for (auto& item : incoming) {
                Json row = Json::object();
                for (const auto& column : columns) {
                    const auto key = s(column);
                    row[key] = item.contains(key) ? item[key] : Json();
                }
                item = std::move(row);
            }
        } else if (!incoming.isEmpty()) {
            QStringList firstKeys;
            for (const auto& [key, value] : incoming.front().items()) {
                firstKeys << q(key);
            }
            firstKeys.sort();
            for (const auto& item : incoming) {
                QStringList keys;
                for (const auto& [key, value] : item.items()) {
                    keys << q(key);
                }
                keys.sort();
                if (keys != firstKeys) {
                    return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("All object keys must match"));
                }
            }
        }
        const bool merge = preferHas(request, QStringLiteral("resolution=merge-duplicates"));
        const bool ignore = preferHas(request, QStringLiteral("resolution=ignore-duplicates"));
        auto conflictColumns = param(request, QStringLiteral("on_conflict")).split(u',', Qt::SkipEmptyParts);
        if (conflictColumns.isEmpty()) {
            conflictColumns << QStringLiteral("id");
        }
        QList<Json> written;
        for (const auto& item : incoming) {
            auto existing = std::find_if(rows.begin(), rows.end(), [&](const Json& row) {
                for (const auto& column : conflictColumns) {
                    const auto key = s(column);
                    if (!row.contains(key) || !item.contains(key)) {
                        return false;
                    }
                    // uuid keys match as values, as the database compares them.
                    const bool same = item[key].is_string() ? compareCell(row[key], q(item[key].get<std::string>())) == 0
                                                            : row[key] == item[key];
                    if (!same) {
                        return false;
                    }
                }
                return true;
            });
            if (existing != rows.end()) {
                if (ignore) {
                    continue;
                }
                if (!merge) {
                    return postgrestError(409, QStringLiteral("23505"),
                                          QStringLiteral("duplicate key value violates unique constraint \"%1_pkey\"").arg(table));
                }
                const Json old = *existing;
                for (const auto& [key, value] : item.items()) {
                    (*existing)[key] = value;
                }
                written.append(*existing);
                publishChange(table, QStringLiteral("UPDATE"), *existing, old);
            } else {
                rows.append(item);
                written.append(item);
                publishChange(table, QStringLiteral("INSERT"), item);
            }
        }
        return answerRows(written, 201, wantsCount ? std::optional<qint64>(written.size()) : std::nullopt);
    }
    if (request.method == "PATCH") {
        if (!parsedBody || !parsedBody->is_object()) {
            return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
        }
        QList<Json> written;
        for (auto& row : rows) {
            if (matchesFilters(row, query)) {
                const Json old = row;
                for (const auto& [key, value] : parsedBody->items()) {
                    row[key] = value;
                }
                written.append(row);
                publishChange(table, QStringLiteral("UPDATE"), row, old);
            }
        }
        return answerRows(written, 200, wantsCount ? std::optional<qint64>(written.size()) : std::nullopt);
    }
    if (request.method == "DELETE") {
        QList<Json> removed;
        for (auto it = rows.begin(); it != rows.end();) {
            if (matchesFilters(*it, query)) {
                removed.append(*it);
                publishChange(table, QStringLiteral("DELETE"), Json::object(), *it);
                it = rows.erase(it);
            } else {
                ++it;
            }
        }
        return answerRows(removed, 200, wantsCount ? std::optional<qint64>(removed.size()) : std::nullopt);
    }
    return postgrestError(405, QStringLiteral("PGRST117"), QStringLiteral("Unsupported HTTP method"));
}

void FakeBackend::createBucket(const QString& bucket) {
    m_buckets.insert(bucket, {});
}

std::optional<FakeBackend::StoredObject> FakeBackend::object(const QString& bucket, const QString& path) const {
    const auto objects = m_buckets.value(bucket);
    const auto it = objects.constFind(path);
    return it == objects.constEnd() ? std::nullopt : std::optional<StoredObject>(*it);
}

QStringList FakeBackend::objectPaths(const QString& bucket) const {
    return m_buckets.value(bucket).keys();
}

void FakeBackend::putObject(const QString& bucket, const QString& path, const QByteArray& data,
                            const QByteArray& contentType) {
    m_buckets[bucket].insert(path, {data, contentType, "max-age=3600"});
}

HttpResponse FakeBackend::handleStorage(const RecordedRequest& request, const QString& path) {
    // Public objects need no bearer.
    const QString publicPrefix = QStringLiteral("/object/public/");
    auto splitBucket = [](const QString& rest) {
        const auto slash = rest.indexOf(u'/');
        return slash < 0 ? qMakePair(rest, QString()) : qMakePair(rest.left(slash), rest.mid(slash + 1));
    };
    if (path.startsWith(publicPrefix) && request.method == "GET") {
        const auto [bucket, objectPath] = splitBucket(path.mid(publicPrefix.size()));
        if (const auto stored = object(bucket, objectPath)) {
            return HttpResponse::withStatus(200).withBody(stored->data, stored->contentType);
        }
        return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
    }
    // A signed address is its own permission.
    const QString signPrefix = QStringLiteral("/object/sign/");
    if (path.startsWith(signPrefix) && request.method == "GET") {
        const auto [bucket, objectPath] = splitBucket(path.mid(signPrefix.size()));
        const auto token = param(request, QStringLiteral("token"));
        const auto signedFor = m_signedTokens.constFind(token);
        if (token.isEmpty() || signedFor == m_signedTokens.constEnd() || *signedFor != bucket + u'/' + objectPath) {
            return storageError(400, QStringLiteral("400"), QStringLiteral("InvalidSignature"), QStringLiteral("The signature is invalid"));
        }
        if (const auto stored = object(bucket, objectPath)) {
            return HttpResponse::withStatus(200).withBody(stored->data, stored->contentType);
        }
        return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
    }
    bool anonymous = false;
    bool expired = false;
    const auto userId = bearerUser(request, anonymous, expired);
    if (!userId && !anonymous) {
        return storageError(400, QStringLiteral("403"), QStringLiteral("Unauthorized"),
                            expired ? QStringLiteral("\"exp\" claim timestamp check failed") : QStringLiteral("invalid signature"));
    }
    const auto body = parse(request.body).value_or(Json::object());
    if (path.startsWith(QStringLiteral("/object/list/")) && request.method == "POST") {
        const auto bucket = path.mid(13);
        if (!m_buckets.contains(bucket)) {
            return storageError(400, QStringLiteral("404"), QStringLiteral("Bucket not found"), QStringLiteral("Bucket not found"));
        }
        auto prefix = text(body, "prefix");
        while (prefix.endsWith(u'/')) {
            prefix.chop(1);
        }
        Json list = Json::array();
        QSet<QString> folders;
        for (const auto& key : m_buckets[bucket].keys()) {
            QString rest;
            if (prefix.isEmpty()) {
                rest = key;
            } else if (key.startsWith(prefix + u'/')) {
                rest = key.mid(prefix.size() + 1);
            } else {
                continue;
            }
            const auto slash = rest.indexOf(u'/');
            if (slash >= 0) {
                folders.insert(rest.left(slash));
                continue;
            }
            list.push_back(Json{{"name", s(rest)},
                                {"id", s(QUuid::createUuid().toString(QUuid::WithoutBraces))},
                                {"updated_at", "2024-01-02T03:04:05.000Z"},
                                {"created_at", "2024-01-02T03:04:05.000Z"},
                                {"metadata", {{"mimetype", m_buckets[bucket][key].contentType.toStdString()}}}});
        }
        for (const auto& folder : folders) {
            list.push_back(Json{{"name", s(folder)}, {"id", nullptr}, {"metadata", nullptr}});
        }
        return json(list);
    }
    if (path.startsWith(QStringLiteral("/object/sign/")) && request.method == "POST") {
        const auto [bucket, objectPath] = splitBucket(path.mid(13));
        if (!object(bucket, objectPath)) {
            return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
        }
        const auto token = QStringLiteral("signed-%1").arg(++m_counter);
        m_signedTokens.insert(token, bucket + u'/' + objectPath);
        const auto signedUrl = QStringLiteral("/object/sign/%1/%2?token=%3").arg(bucket, objectPath, token);
        return json(Json{{"signedURL", s(signedUrl)}});
    }
    if (path.startsWith(QStringLiteral("/object/")) && request.method == "DELETE") {
        const auto bucket = path.mid(8);
        Json removed = Json::array();
        if (body.contains("prefixes") && body["prefixes"].is_array()) {
            for (const auto& item : body["prefixes"]) {
                const auto objectPath = q(item.get<std::string>());
                if (m_buckets[bucket].remove(objectPath) > 0) {
                    const auto slash = objectPath.lastIndexOf(u'/');
                    removed.push_back(Json{{"name", s(objectPath.mid(slash + 1))}, {"bucket_id", s(bucket)}});
                }
            }
        }
        return json(removed);
    }
    const QString authenticatedPrefix = QStringLiteral("/object/authenticated/");
    if (request.method == "GET") {
        const auto rest = path.startsWith(authenticatedPrefix) ? path.mid(authenticatedPrefix.size()) : path.mid(8);
        const auto [bucket, objectPath] = splitBucket(rest);
        if (const auto stored = object(bucket, objectPath)) {
            return HttpResponse::withStatus(200).withBody(stored->data, stored->contentType);
        }
        return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
    }
    if (path.startsWith(QStringLiteral("/object/")) && (request.method == "POST" || request.method == "PUT")) {
        const auto [bucket, objectPath] = splitBucket(path.mid(8));
        if (!m_buckets.contains(bucket)) {
            return storageError(400, QStringLiteral("404"), QStringLiteral("Bucket not found"), QStringLiteral("Bucket not found"));
        }
        const bool upsert = request.header("x-upsert") == "true" || request.method == "PUT";
        if (m_buckets[bucket].contains(objectPath) && !upsert) {
            return storageError(400, QStringLiteral("409"), QStringLiteral("Duplicate"), QStringLiteral("The resource already exists"));
        }
        m_buckets[bucket].insert(objectPath, {request.body, request.header("Content-Type"), request.header("Cache-Control")});
        return json(Json{{"Key", s(bucket + u'/' + objectPath)}, {"Id", s(QUuid::createUuid().toString(QUuid::WithoutBraces))}});
    }
    return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Not found"));
}

void FakeBackend::setFunction(const QString& name, FunctionHandler handler) {
    m_functions.insert(name, std::move(handler));
}

HttpResponse FakeBackend::handleFunction(const RecordedRequest& request, const QString& name) {
    bool anonymous = false;
    bool expired = false;
    const auto userId = bearerUser(request, anonymous, expired);
    if (!userId && !anonymous) {
        return json(Json{{"code", 401}, {"message", "Invalid JWT"}}, 401);
    }
    m_functionCalls.append({name, request});
    const auto it = m_functions.constFind(name);
    if (it == m_functions.constEnd()) {
        return json(Json{{"error", "Function not found"}}, 404);
    }
    return (*it)(request);
}

void FakeBackend::upsertRow(const QString& table, const Coding::Json& row, const QStringList& keyColumns) {
    m_readCache.reset();
    auto& rows = m_tables[table];
    const auto existing = std::find_if(rows.begin(), rows.end(), [&](const Json& stored) {
        return std::all_of(keyColumns.begin(), keyColumns.end(), [&](const QString& column) {
            const auto key = s(column);
            return stored.contains(key) && row.contains(key) && stored[key] == row[key];
        });
    });
    if (existing != rows.end() && !keyColumns.isEmpty()) {
        const Json old = *existing;
        *existing = row;
        publishChange(table, QStringLiteral("UPDATE"), row, old);
        return;
    }
    rows.append(row);
    publishChange(table, QStringLiteral("INSERT"), row);
}

void FakeBackend::publishChange(const QString& table, const QString& type, const Coding::Json& record,
                                const Coding::Json& oldRecord) {
    for (const auto& channel : std::as_const(m_channels)) {
        Json ids = Json::array();
        for (const auto& subscription : channel.subscriptions) {
            const bool eventMatches = subscription.event == QStringLiteral("*") || subscription.event == type;
            const auto& subject = type == QStringLiteral("DELETE") ? oldRecord : record;
            if (subscription.table == table && eventMatches && realtimeFilterMatches(subscription.filter, subject)) {
                ids.push_back(subscription.id);
            }
        }
        if (ids.empty()) {
            continue;
        }
        Json data = {{"schema", "public"},
                     {"table", s(table)},
                     {"commit_timestamp", s(timeText(nowSeconds()))},
                     {"type", s(type)},
                     {"record", record},
                     {"old_record", oldRecord},
                     {"columns", Json::array()},
                     {"errors", nullptr}};
        sendFrame(channel.connection, {}, {}, channel.topic, QStringLiteral("postgres_changes"),
                  Json{{"ids", ids}, {"data", data}});
    }
}

int FakeBackend::joinedChannelCount() const {
    int count = 0;
    for (const auto& channel : m_channels) {
        if (m_socket.isOpen(channel.connection)) {
            ++count;
        }
    }
    return count;
}

bool FakeBackend::speaksArrays(int connection) const {
    const auto connections = m_socket.connections();
    if (connection < 0 || connection >= connections.size()) {
        return false;
    }
    return connections[connection].query.queryItemValue(QStringLiteral("vsn")).startsWith(u'2');
}

// Protocol 1.0.0 frames are objects {topic, event, payload, ref}; 2.0.0 frames
// (supabase-js's default) are arrays [join_ref, ref, topic, event, payload].
// Each connection is answered in the protocol its address asked for ("vsn").
void FakeBackend::sendFrame(int connection, const QString& joinRef, const QString& ref, const QString& topic,
                            const QString& event, const Coding::Json& payload) {
    auto orNull = [](const QString& value) { return value.isEmpty() ? Json() : Json(s(value)); };
    Json frame;
    if (speaksArrays(connection)) {
        frame = Json::array({orNull(joinRef), orNull(ref), s(topic), s(event), payload});
    } else {
        frame = Json{{"topic", s(topic)}, {"event", s(event)}, {"payload", payload}, {"ref", orNull(ref)}};
    }
    m_socket.send(connection, WebSocketMessage::text(QString::fromUtf8(bytes(frame))));
}

void FakeBackend::handleSocketMessage(const WebSocketMessage& message) {
    const auto parsed = parse(message.payload);
    if (!parsed) {
        return;
    }
    const auto& msg = *parsed;
    QString joinRef;
    QString ref;
    QString topic;
    QString event;
    Json payload = Json::object();
    auto textAt = [](const Json& value) { return value.is_string() ? q(value.get<std::string>()) : QString(); };
    if (msg.is_array() && msg.size() == 5) {
        joinRef = textAt(msg[0]);
        ref = textAt(msg[1]);
        topic = textAt(msg[2]);
        event = textAt(msg[3]);
        payload = msg[4];
    } else if (msg.is_object()) {
        joinRef = text(msg, "join_ref");
        ref = text(msg, "ref");
        topic = text(msg, "topic");
        event = text(msg, "event");
        if (msg.contains("payload")) {
            payload = msg["payload"];
        }
    } else {
        return;
    }
    auto reply = [&](const Json& response, const QString& status = QStringLiteral("ok")) {
        sendFrame(message.connection, joinRef, ref, topic, QStringLiteral("phx_reply"),
                  Json{{"status", s(status)}, {"response", response}});
    };
    if (topic == QStringLiteral("phoenix") && event == QStringLiteral("heartbeat")) {
        ++m_heartbeats;
        if (answerHeartbeats) {
            reply(Json::object());
        }
        return;
    }
    if (event == QStringLiteral("phx_join")) {
        Channel channel{message.connection, topic, joinRef, {}};
        if (payload.contains("access_token")) {
            const auto token = text(payload, "access_token");
            m_realtimeTokens << token;
            if (!token.isEmpty() && token != m_anonKey && !isAccessTokenValid(token)) {
                reply(Json{{"reason", "Invalid token"}}, QStringLiteral("error"));
                return;
            }
        }
        Json changes = Json::array();
        const auto config = payload.contains("config") ? payload["config"] : Json::object();
        if (config.contains("postgres_changes") && config["postgres_changes"].is_array()) {
            for (const auto& item : config["postgres_changes"]) {
                Subscription subscription{++m_subscriptionId, text(item, "event"), text(item, "schema"),
                                          text(item, "table"), text(item, "filter")};
                channel.subscriptions.append(subscription);
                Json entry = item;
                entry["id"] = subscription.id;
                changes.push_back(entry);
            }
        }
        m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                        [&](const Channel& c) { return c.connection == message.connection && c.topic == topic; }),
                         m_channels.end());
        m_channels.append(channel);
        reply(Json{{"postgres_changes", changes}});
        if (!channel.subscriptions.isEmpty()) {
            // The server confirms the database subscription once it is in place.
            sendFrame(message.connection, joinRef, {}, topic, QStringLiteral("system"),
                      Json{{"channel", s(topic.mid(topic.indexOf(u':') + 1))},
                           {"extension", "postgres_changes"},
                           {"message", "Subscribed to PostgreSQL"},
                           {"status", "ok"}});
        }
        return;
    }
    if (event == QStringLiteral("phx_leave")) {
        m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                        [&](const Channel& c) { return c.connection == message.connection && c.topic == topic; }),
                         m_channels.end());
        reply(Json::object());
        return;
    }
    if (event == QStringLiteral("access_token")) {
        m_realtimeTokens << text(payload, "access_token");
    }
}

} // namespace Testing

#include "moc_FakeBackend.cpp"
