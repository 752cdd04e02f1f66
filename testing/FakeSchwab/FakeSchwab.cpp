#include "testing/FakeSchwab/FakeSchwab.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/Sleep.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QPointer>
#include <QUrlQuery>

namespace Testing {

namespace {

using Json = Coding::Json;

constexpr auto oneYear = std::chrono::hours(24 * 366);

QByteArray bytes(const Json& json) {
    return QByteArray::fromStdString(json.dump());
}

std::optional<Clock::Instant> instant(const QString& text) {
    return Coding::parseIso8601(text.toStdString(), Coding::FractionalSeconds::allowed);
}

std::optional<Clock::Instant> rowTime(const Json& row, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const auto found = row.find(key);
        if (found != row.end() && found->is_string()) {
            return Coding::parseIso8601(found->get<std::string>(), Coding::FractionalSeconds::allowed);
        }
    }
    return std::nullopt;
}

// A "data" frame of one service, in the broker's shape.
QString dataFrame(const QString& service, Json content) {
    const Json data{{"data", Json::array({Json{{"service", service.toStdString()},
                                               {"timestamp", 1718900000000},
                                               {"command", "SUBS"},
                                               {"content", std::move(content)}}})}};
    return QString::fromStdString(data.dump());
}

HttpResponse badRequest(const QString& message) {
    return HttpResponse::json(bytes(Json{{"message", message.toStdString()}, {"errors", Json::array({message.toStdString()})}}), 400);
}

} // namespace

FakeSchwab::FunctionAnswer FakeSchwab::FunctionAnswer::session(const QString& token, Clock::Instant expiresAt,
                                                               std::optional<Clock::Instant> refreshExpiresAt) {
    Json body{{"connected", true},
              {"accessToken", token.toStdString()},
              {"expiresAt", *Coding::formatIso8601(expiresAt, true)}};
    if (refreshExpiresAt) {
        body["refreshExpiresAt"] = *Coding::formatIso8601(*refreshExpiresAt, false);
    }
    return {200, bytes(body), false, {}};
}

FakeSchwab::FunctionAnswer FakeSchwab::FunctionAnswer::error(int status, QByteArray body) {
    return {status, std::move(body), false, {}};
}

FakeSchwab::FunctionAnswer FakeSchwab::FunctionAnswer::relay() {
    return {502, "{}", true, {}};
}

FakeSchwab::FakeSchwab(QObject* parent) : QObject(parent) {
    m_http.routeWhere([](const RecordedRequest&) { return true; }).respondWith([this](const RecordedRequest& request) {
        auto wait = latency;
        for (auto it = pathLatency.cbegin(); it != pathLatency.cend(); ++it) {
            if (request.path.startsWith(it.key())) {
                wait += it.value();
            }
        }
        return handle(request).delayedBy(wait);
    });
    m_streamer.onMessage([](const WebSocketMessage& message) { return message.isText(); },
                         [this](const WebSocketMessage& message, LoopbackWebSocketServer&) {
                             handleStreamerMessage(message);
                         });
    connect(&m_streamer, &LoopbackWebSocketServer::disconnected, this,
            [this](int connection) {
                m_levelOne.erase(connection);
                m_loggedIn.remove(connection);
            });
}

FakeSchwab::~FakeSchwab() {
    // The streamer closes its connections as it goes, after the sessions they
    // would be looked up in are gone.
    disconnect(&m_streamer, nullptr, this, nullptr);
}

QString FakeSchwab::apiOrigin() const {
    return m_http.baseUrl().toString();
}

QString FakeSchwab::streamerUrl() const {
    return m_streamer.url(QStringLiteral("/ws")).toString();
}

void FakeSchwab::failNext(const QString& pathPrefix, int status, int count, QByteArray body,
                          std::optional<int> retryAfterSeconds, std::function<bool(const RecordedRequest&)> when) {
    m_failures.append({pathPrefix, status, count, std::move(body), retryAfterSeconds, std::move(when)});
}

QList<RecordedRequest> FakeSchwab::requestsTo(const QString& pathPrefix) const {
    QList<RecordedRequest> matching;
    for (const auto& request : m_http.requests()) {
        if (request.path.startsWith(pathPrefix)) {
            matching.append(request);
        }
    }
    return matching;
}

HttpResponse FakeSchwab::handle(const RecordedRequest& request) {
    for (auto& failure : m_failures) {
        if (failure.remaining > 0 && request.path.startsWith(failure.pathPrefix) &&
            (!failure.when || failure.when(request))) {
            --failure.remaining;
            // The broker's error bodies are JSON; anything else goes out as text.
            const bool isJson = !Json::parse(failure.body.toStdString(), nullptr, false).is_discarded();
            auto answer = isJson ? HttpResponse::json(failure.body, failure.status)
                                 : HttpResponse::text(failure.body, failure.status);
            if (failure.retryAfter) {
                answer = answer.withHeader("Retry-After", QByteArray::number(*failure.retryAfter));
            }
            return answer;
        }
    }
    if (request.path.startsWith(QStringLiteral("/trader/v1/"))) {
        return handleTrader(request, request.path.mid(10));
    }
    if (request.path.startsWith(QStringLiteral("/marketdata/v1/"))) {
        return handleMarketData(request, request.path.mid(14));
    }
    if (request.path == QStringLiteral("/v1/oauth/authorize")) {
        return handleAuthorize(request);
    }
    if (request.path == QStringLiteral("/v1/oauth/token")) {
        return handleToken(request);
    }
    return HttpResponse::withStatus(404);
}

HttpResponse FakeSchwab::handleTrader(const RecordedRequest& request, const QString& path) {
    const auto parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (path == QStringLiteral("/accounts/accountNumbers")) {
        return HttpResponse::json(bytes(accountNumbers));
    }
    if (path == QStringLiteral("/userPreference")) {
        if (userPreference) {
            return HttpResponse::json(bytes(*userPreference));
        }
        // The live broker answers with the one preferences object, not the
        // array of its published document.
        const Json preference{
            {"accounts", Json::array({Json{{"accountNumber", "12345678"}, {"primaryAccount", true}}})},
            {"streamerInfo", Json::array({Json{{"streamerSocketUrl", streamerUrl().toStdString()},
                                               {"schwabClientCustomerId", "customer-1"},
                                               {"schwabClientCorrelId", "correl-1"},
                                               {"schwabClientChannel", "N9"},
                                               {"schwabClientFunctionId", "APIAPP"}}})},
            {"offers", Json::array()}};
        return HttpResponse::json(bytes(preference));
    }
    if (parts.size() == 1 && parts[0] == QStringLiteral("accounts")) {
        return HttpResponse::json(bytes(accounts));
    }
    if (parts.size() == 2 && parts[0] == QStringLiteral("accounts")) {
        if (accounts.empty()) {
            return HttpResponse::json(R"({"message":"Account not found"})", 404);
        }
        // The account whose number the hash stands for; the first one when
        // the hash is not among the account numbers.
        const std::string hash = parts[1].toStdString();
        for (const auto& pair : accountNumbers) {
            if (pair.value("hashValue", std::string()) != hash) {
                continue;
            }
            const auto number = pair.value("accountNumber", std::string());
            for (const auto& account : accounts) {
                if (account.contains("securitiesAccount") &&
                    account["securitiesAccount"].value("accountNumber", std::string()) == number) {
                    return HttpResponse::json(bytes(account));
                }
            }
        }
        return HttpResponse::json(bytes(accounts.front()));
    }
    if (parts.size() == 3 && parts[0] == QStringLiteral("accounts") && parts[2] == QStringLiteral("orders")) {
        return ordersAnswer(request, parts[1]);
    }
    if (parts.size() == 3 && parts[0] == QStringLiteral("accounts") && parts[2] == QStringLiteral("transactions")) {
        return transactionsAnswer(request, parts[1]);
    }
    return HttpResponse::withStatus(404);
}

HttpResponse FakeSchwab::ordersAnswer(const RecordedRequest& request, const QString& hash) {
    const auto from = instant(request.queryValue(QStringLiteral("fromEnteredTime")));
    const auto to = instant(request.queryValue(QStringLiteral("toEnteredTime")));
    if (!from || !to || *to < *from) {
        return badRequest(QStringLiteral("Invalid fromEnteredTime or toEnteredTime"));
    }
    if (*to - *from > oneYear) {
        return badRequest(QStringLiteral("Orders can only be fetched for up to one year"));
    }
    bool ok = false;
    auto limit = request.queryValue(QStringLiteral("maxResults")).toInt(&ok);
    if (!ok) {
        limit = 3000;
    }
    Json answer = Json::array();
    for (const auto& row : orders.value(hash)) {
        const auto time = rowTime(row, {"enteredTime"});
        if (time && *time >= *from && *time <= *to) {
            if (static_cast<int>(answer.size()) >= limit) {
                break;
            }
            answer.push_back(row);
        }
    }
    return HttpResponse::json(bytes(answer));
}

HttpResponse FakeSchwab::transactionsAnswer(const RecordedRequest& request, const QString& hash) {
    const auto from = instant(request.queryValue(QStringLiteral("startDate")));
    const auto to = instant(request.queryValue(QStringLiteral("endDate")));
    if (!from || !to || *to < *from) {
        return badRequest(QStringLiteral("Invalid startDate or endDate"));
    }
    if (*to - *from > oneYear) {
        return badRequest(QStringLiteral("Transactions can only be fetched for up to one year"));
    }
    const auto type = request.queryValue(QStringLiteral("types")).toStdString();
    Json answer = Json::array();
    for (const auto& row : transactions.value(hash)) {
        if (!type.empty() && row.value("type", std::string()) != type) {
            continue;
        }
        const auto time = rowTime(row, {"time", "tradeDate"});
        if (time && *time >= *from && *time <= *to) {
            if (static_cast<int>(answer.size()) >= transactionRowLimit) {
                break;
            }
            answer.push_back(row);
        }
    }
    return HttpResponse::json(bytes(answer));
}

HttpResponse FakeSchwab::handleMarketData(const RecordedRequest& request, const QString& path) {
    if (path == QStringLiteral("/chains") && chains) {
        // The broker names every chain answer with its correlation id, which
        // the typed client requires of a successful one; a test's own id stays.
        auto answer = chains(request);
        if (!hasHeader(answer.headers, "Schwab-Client-CorrelId")) {
            answer = answer.withHeader("Schwab-Client-CorrelId",
                                       QByteArray("fake-correl-") + QByteArray::number(++m_correlationCounter));
        }
        return answer;
    }
    if (path == QStringLiteral("/pricehistory") && priceHistory) {
        return priceHistory(request);
    }
    if (path.startsWith(QStringLiteral("/markets")) && marketHours) {
        return marketHours(request);
    }
    if (path.endsWith(QStringLiteral("/quotes")) && quotes) {
        return quotes(request);
    }
    return HttpResponse::json(R"({"errors":[{"status":404,"title":"Not Found"}]})", 404);
}

void FakeSchwab::installFunctions(FakeBackend& backend) {
    const auto answer = [](std::deque<FunctionAnswer>& answers, int& calls) {
        ++calls;
        if (answers.empty()) {
            return HttpResponse::json(R"({"error":"not_configured","message":"No answer scripted."})", 500);
        }
        const auto next = answers.front();
        if (answers.size() > 1) {
            answers.pop_front();
        }
        auto response = HttpResponse::json(next.body, next.status).delayedBy(next.delay);
        return next.relayFailure ? response.withHeader("x-relay-error", "true") : response;
    };
    backend.setFunction(QStringLiteral("schwab-auth-session"),
                        [this, answer](const RecordedRequest&) { return answer(sessionAnswers, sessionCalls); });
    backend.setFunction(QStringLiteral("schwab-auth-exchange"), [this, answer](const RecordedRequest& request) {
        exchangeBodies.append(Json::parse(request.body.toStdString(), nullptr, false));
        return answer(exchangeAnswers, exchangeCalls);
    });
    backend.setFunction(QStringLiteral("schwab-auth-disconnect"), [this](const RecordedRequest&) {
        ++disconnectCalls;
        auto response = HttpResponse::json(disconnectAnswer.body, disconnectAnswer.status);
        return disconnectAnswer.relayFailure ? response.withHeader("x-relay-error", "true") : response;
    });
}

QList<FakeSchwab::StreamerRequest> FakeSchwab::streamerRequests(const QString& command) const {
    QList<StreamerRequest> matching;
    for (const auto& request : m_streamerRequests) {
        if (request.command == command) {
            matching.append(request);
        }
    }
    return matching;
}

bool FakeSchwab::waitForStreamerRequests(const QString& command, int count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (streamerRequests(command).size() < count) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        m_streamer.waitForMessages(m_streamer.messages().size() + 1, std::chrono::milliseconds(20));
    }
    return true;
}

void FakeSchwab::handleStreamerMessage(const WebSocketMessage& message) {
    const auto json = Json::parse(message.payload.toStdString(), nullptr, false);
    if (json.is_discarded() || !json.contains("requests") || !json["requests"].is_array()) {
        return;
    }
    for (const auto& request : json["requests"]) {
        StreamerRequest recorded;
        recorded.connection = message.connection;
        recorded.requestid = QString::fromStdString(request.value("requestid", std::string()));
        recorded.service = QString::fromStdString(request.value("service", std::string()));
        recorded.command = QString::fromStdString(request.value("command", std::string()));
        recorded.parameters = request.value("parameters", Json::object());
        recorded.raw = request;
        m_streamerRequests.append(recorded);
        const bool command = recorded.command != QStringLiteral("LOGIN") && recorded.command != QStringLiteral("LOGOUT");
        if (quiet) {
            continue;
        }
        if (command && unansweredCommands > 0) {
            --unansweredCommands;
            continue;
        }

        int code = 0;
        QString msg = QStringLiteral("ok");
        if (recorded.command == QStringLiteral("LOGIN")) {
            if (!answerLogin) {
                continue;
            }
            if (!loginCodes.empty()) {
                code = loginCodes.front();
                loginCodes.pop_front();
            }
            msg = loginMessage;
        } else if (recorded.command != QStringLiteral("LOGOUT") && !subscriptionCodes.empty()) {
            code = subscriptionCodes.front();
            subscriptionCodes.pop_front();
        } else if (exceedsSymbolLimit(recorded)) {
            code = 19;
            msg = QStringLiteral("Symbol limit reached");
        }
        followSubscription(recorded, code);
        if (recorded.command == QStringLiteral("LOGIN") && code == 0) {
            m_loggedIn.insert(message.connection);
        } else if (recorded.command == QStringLiteral("LOGOUT")) {
            m_loggedIn.remove(message.connection);
        }
        const Json reply{{"response", Json::array({Json{{"service", recorded.service.toStdString()},
                                                        {"command", recorded.command.toStdString()},
                                                        {"requestid", recorded.requestid.toStdString()},
                                                        {"SchwabClientCorrelId", "correl-1"},
                                                        {"timestamp", 1718900000000},
                                                        {"content", Json{{"code", code}, {"msg", msg.toStdString()}}}}})}};
        m_streamer.send(message.connection, WebSocketMessage::text(QString::fromStdString(reply.dump())));
    }
}

std::optional<std::string> FakeSchwab::textParameter(const StreamerRequest& request, const char* name) {
    if (!request.parameters.is_object()) {
        return std::nullopt;
    }
    const auto found = request.parameters.find(name);
    if (found == request.parameters.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool FakeSchwab::exceedsSymbolLimit(const StreamerRequest& request) const {
    const auto limit = symbolLimits.constFind(request.service);
    const bool adds = request.command == QStringLiteral("SUBS") || request.command == QStringLiteral("ADD");
    if (limit == symbolLimits.constEnd() || !adds) {
        return false;
    }
    std::set<std::string> keys;
    if (request.command == QStringLiteral("ADD")) {
        if (const auto held = m_levelOne.find(request.connection); held != m_levelOne.end()) {
            keys = held->second.subscriptions().keys(request.service.toStdString());
        }
    }
    for (auto& key : StreamerSubscriptions::splitKeys(textParameter(request, "keys").value_or(std::string()))) {
        keys.insert(std::move(key));
    }
    return static_cast<qsizetype>(keys.size()) > *limit;
}

void FakeSchwab::followSubscription(const StreamerRequest& request, int code) {
    const bool session = request.command == QStringLiteral("LOGIN") || request.command == QStringLiteral("LOGOUT");
    if (!session && code != 0) {
        return;
    }
    // "keys" and "fields" are texts; anything else names none.
    const auto keys = textParameter(request, "keys").value_or(std::string());
    const auto fields = textParameter(request, "fields");
    m_levelOne[request.connection].follow(request.command.toStdString(), request.service.toStdString(), keys,
                                          fields ? std::optional<std::string_view>(*fields) : std::nullopt);
}

void FakeSchwab::heartbeatEvery(const Clock::TimeSource& clock, Clock::Duration period) {
    m_heartbeats.start([self = QPointer(this), &clock, period](Concurrency::CancellationToken token) -> QCoro::Task<> {
        for (;;) {
            const bool slept = co_await Concurrency::sleep(clock, period, token);
            static_cast<void>(slept);
            if (token.isCancelled() || !self) {
                co_return;
            }
            if (self->quiet) {
                continue;
            }
            const auto beat = Json{{"notify", Json::array({Json{{"heartbeat", std::to_string(Clock::toEpochMilliseconds(
                                                                                clock.now()))}}})}}.dump();
            for (const int connection : std::as_const(self->m_loggedIn)) {
                if (self->m_streamer.isOpen(connection)) {
                    self->m_streamer.send(connection, WebSocketMessage::text(QString::fromStdString(beat)));
                }
            }
        }
    });
}

void FakeSchwab::sendHeartbeat(qint64 millis) {
    sendText(QString::fromStdString(Json{{"notify", Json::array({Json{{"heartbeat", std::to_string(millis)}}})}}.dump()));
}

void FakeSchwab::sendData(const QString& service, const QList<Json>& items) {
    Json content = Json::array();
    for (const auto& item : items) {
        content.push_back(item);
    }
    sendText(dataFrame(service, std::move(content)));
}

void FakeSchwab::streamLevelOne(const QString& service, const QList<Json>& items) {
    const auto name = service.toStdString();
    for (auto& [connection, conflator] : m_levelOne) {
        if (!m_streamer.isOpen(connection)) {
            continue;
        }
        if (quiet) {
            continue;
        }
        Json content = Json::array();
        for (const auto& item : items) {
            if (auto out = conflator.conflate(name, item)) {
                // Once the broker marked an item delayed, every item says
                // whether it is.
                m_markedDelayed = m_markedDelayed || delayedQuotes;
                if (m_markedDelayed) {
                    (*out)["delayed"] = delayedQuotes;
                }
                content.push_back(std::move(*out));
            }
        }
        if (!content.empty()) {
            m_streamer.send(connection, WebSocketMessage::text(dataFrame(service, std::move(content))));
        }
    }
}

QSet<QString> FakeSchwab::subscribedKeys(const QString& service) const {
    QSet<QString> keys;
    for (const auto& [connection, conflator] : m_levelOne) {
        if (!m_streamer.isOpen(connection)) {
            continue;
        }
        for (const auto& key : conflator.subscriptions().keys(service.toStdString())) {
            keys.insert(QString::fromStdString(key));
        }
    }
    return keys;
}

void FakeSchwab::sendText(const QString& text) {
    if (quiet) {
        return;
    }
    m_streamer.sendToAll(WebSocketMessage::text(text));
}

void FakeSchwab::dropStreamerConnections() {
    for (const auto& connection : m_streamer.connections()) {
        if (m_streamer.isOpen(connection.index)) {
            m_streamer.abort(connection.index);
        }
    }
}

} // namespace Testing

#include "moc_FakeSchwab.cpp"
