// A fake of the broker Schwab on 127.0.0.1 for the connection, account,
// candle, chain and streaming services: it speaks the broker's wire formats,
// so the code under test runs unchanged against it.
//
// REST (one LoopbackHttpServer, the "API origin"):
// - trader "/trader/v1": accountNumbers, accounts, accounts/{hash} (the
//   account whose number the hash stands for in accountNumbers),
//   accounts/{hash}/orders (fromEnteredTime, toEnteredTime, maxResults) and
//   accounts/{hash}/transactions (startDate, endDate, types), userPreference.
//   Order and transaction answers hold the stored rows inside the range,
//   capped at the row limit (maxResults for orders, 3000 for transactions),
//   like the broker; a date that does not read, or a range longer than a
//   year, answers 400. Scripted failures (429 with Retry-After, 503, ...)
//   answer the next N requests to a path prefix.
// - market data "/marketdata/v1": chains, pricehistory, markets/equity and
//   quotes, each scripted by the test or served from a SyntheticMarket.
//   A chain answer carries a "Schwab-Client-CorrelId" header, as the
//   broker's do, unless the script gave one of its own.
// - a latency added to every REST answer, for the backfill benchmark, and
//   more for chosen paths (a slow account).
//
// OAuth (FakeSchwabOAuth.cpp), once a client is registered (registerClient),
// as the broker answers it:
// - "/v1/oauth/authorize" with response_type "code", the client id and the
//   registered redirect_uri answers 302 to that address with "code",
//   "session" and the request's "state", as a signed-in, consenting user's
//   browser sees it; a wrong client id or redirect address answers 400 with
//   an error page. Without a registered client it shows the sign-in page.
// - "/v1/oauth/token" (POST, form body, Basic client id:secret) answers the
//   "authorization_code" grant (the code once, with the redirect address it
//   was issued for) and the "refresh_token" grant with 30-minute access
//   tokens ("expires_in": 1800) and a seven-day refresh token, in the
//   broker's JSON; a refresh keeps the refresh token unless
//   rotateRefreshTokens is set. A used, expired or unknown code answers 400
//   "invalid_grant"; a refresh token past its seven days, replaced by a
//   rotation or unknown answers 400 "invalid_client" with "refresh token
//   invalid", as the broker words it; a wrong secret or client 401
//   "invalid_client". ageOAuthTokens() moves every issue time back, as days
//   passing would.
//
// Back end: installFunctions() puts "schwab-auth-exchange",
// "schwab-auth-session" and "schwab-auth-disconnect" on a FakeBackend with
// scriptable answers (200 with a session, 401 with or without the
// re-authentication flag, 404, 500, a relay failure) and counts the calls.
//
// Streamer (a LoopbackWebSocketServer): answers LOGIN with the next scripted
// code (0 unless told otherwise), acknowledges SUBS, ADD, UNSUBS and VIEW
// with code 0 (or a scripted code), refuses a SUBS or ADD that would take a
// connection past a service's symbol limit with code 19 as the broker does,
// and lets the test push heartbeats,
// level-one data, malformed frames and dropped connections. Every request a
// client sent is kept, parsed. Each connection keeps its subscriptions as the
// broker does (StreamerSubscriptions: SUBS replaces a service's list, ADD adds,
// UNSUBS removes, LOGIN and LOGOUT clear, a closed connection takes its lists
// with it; a SUBS, ADD or UNSUBS answered with another code than 0 changes
// nothing). streamLevelOne() sends level-one data the way the broker's
// streamer does: only the fields each connection asked for, conflated per
// connection (LevelOneConflator); sendData()
// sends exactly the items it is given to every connection.
//
// Lives on the thread that made it.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"
#include "platform/Concurrency/TaskOwner.h"
#include "testing/FakeSchwab/LevelOneConflator.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWebSocketServer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Clock {
class TimeSource;
}

namespace Testing {

class FakeBackend;
class SyntheticMarket;

class FakeSchwab : public QObject {
    Q_OBJECT
public:
    // One session answer of the back end's session or exchange function.
    struct FunctionAnswer {
        int status = 200;
        QByteArray body;
        bool relayFailure = false;
        std::chrono::milliseconds delay{0};

        static FunctionAnswer session(const QString& token, Clock::Instant expiresAt,
                                      std::optional<Clock::Instant> refreshExpiresAt = std::nullopt);
        static FunctionAnswer error(int status, QByteArray body = {});
        static FunctionAnswer relay();
    };

    struct StreamerRequest {
        int connection = -1;
        QString requestid;
        QString service;
        QString command;
        Coding::Json parameters;
        Coding::Json raw;
    };

    explicit FakeSchwab(QObject* parent = nullptr);
    ~FakeSchwab() override;

    LoopbackHttpServer& http() { return m_http; }
    LoopbackWebSocketServer& streamer() { return m_streamer; }
    // "http://127.0.0.1:PORT", the origin both API clients and the authorize page use.
    QString apiOrigin() const;
    // "ws://127.0.0.1:PORT/ws".
    QString streamerUrl() const;

    // Every REST answer waits this long.
    std::chrono::milliseconds latency{0};
    // Answers to paths beginning with a prefix wait this much longer (one slow account).
    QHash<QString, std::chrono::milliseconds> pathLatency;

    // Trader data.
    Coding::Json accountNumbers = Coding::Json::array();
    Coding::Json accounts = Coding::Json::array();
    // Rows per account hash; orders carry "enteredTime", transactions "type"
    // and "time"/"tradeDate" (ISO 8601 texts).
    QHash<QString, QList<Coding::Json>> orders;
    QHash<QString, QList<Coding::Json>> transactions;
    int transactionRowLimit = 3000;
    // The user preference answer; the default, one object as the live broker
    // writes it, points at this fake's streamer.
    std::optional<Coding::Json> userPreference;
    // Answers the next `count` requests whose path begins with `pathPrefix`
    // with this status (and Retry-After when given) instead of the data.
    // A `when` narrows it to the requests it accepts (a window's dates, a type).
    void failNext(const QString& pathPrefix, int status, int count = 1, QByteArray body = {},
                  std::optional<int> retryAfterSeconds = std::nullopt,
                  std::function<bool(const RecordedRequest&)> when = {});
    // Requests to a path prefix, oldest first.
    QList<RecordedRequest> requestsTo(const QString& pathPrefix) const;

    // Market data, built per request.
    std::function<HttpResponse(const RecordedRequest&)> chains;
    std::function<HttpResponse(const RecordedRequest&)> priceHistory;
    std::function<HttpResponse(const RecordedRequest&)> marketHours;
    // "/quotes" and "/{symbol}/quotes".
    std::function<HttpResponse(const RecordedRequest&)> quotes;
    // Answers chains, price history, market hours and quotes from `market` at
    // the clock's time (SyntheticMarketRoutes.cpp); the clock outlives this fake.
    void serveSyntheticMarket(std::shared_ptr<SyntheticMarket> market, const Clock::TimeSource& clock);

    // OAuth.
    struct IssuedRefresh {
        Clock::Instant issuedAt;
        bool replaced = false;
    };
    void registerClient(const QString& clientId, const QString& clientSecret, const QString& redirectUri);
    bool rotateRefreshTokens = false;
    void ageOAuthTokens(std::chrono::seconds by);
    // Access tokens issued and not yet past their 30 minutes.
    bool isAccessTokenValid(const QString& token) const;
    // What the fake issued, for checks that none of it leaks.
    QStringList issuedCodes() const { return m_codes.keys(); }
    QStringList issuedRefreshTokens() const { return m_refreshTokens.keys(); }
    QStringList issuedAccessTokens() const { return m_accessTokens.keys(); }
    int tokenGrants(const QString& grantType) const;

    // Back-end functions.
    void installFunctions(FakeBackend& backend);
    std::deque<FunctionAnswer> sessionAnswers;   // the last one repeats
    std::deque<FunctionAnswer> exchangeAnswers;  // the last one repeats
    FunctionAnswer disconnectAnswer = FunctionAnswer::error(200, "{}");
    int sessionCalls = 0;
    int exchangeCalls = 0;
    int disconnectCalls = 0;
    QList<Coding::Json> exchangeBodies;

    // Streamer.
    std::deque<int> loginCodes;        // 0 once they run out
    QString loginMessage = QStringLiteral("server ok");
    // Answers the next SUBS, ADD, UNSUBS or VIEW (any service), one each;
    // after them the broker's own answers.
    std::deque<int> subscriptionCodes;
    // The most keys one connection may hold on a service; a SUBS or ADD that
    // would leave more is refused with code 19 and changes nothing.
    QHash<QString, int> symbolLimits;
    bool answerLogin = true;
    // The broker stalls with its sockets open: while set, nothing reaches any
    // connection (no heartbeat, no item, no answer); requests are still kept,
    // but nothing they ask happens.
    bool quiet = false;
    // The next this many SUBS, ADD, UNSUBS or VIEW are kept but neither
    // answered nor acted on, as requests the broker lost.
    int unansweredCommands = 0;
    // Level-one items from streamLevelOne carry "delayed": true, as the
    // broker sends them to an account without real-time entitlements.
    bool delayedQuotes = false;
    QList<StreamerRequest> streamerRequests() const { return m_streamerRequests; }
    QList<StreamerRequest> streamerRequests(const QString& command) const;
    bool waitForStreamerRequests(const QString& command, int count,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(5));
    void sendHeartbeat(qint64 millis);
    // Sends a heartbeat to every logged-in connection each `period` on `clock`
    // (the clock's time in epoch milliseconds), as the broker's streamer does
    // whether or not a quote moves; none while quiet. The clock outlives this fake.
    void heartbeatEvery(const Clock::TimeSource& clock, Clock::Duration period = std::chrono::seconds(10));
    // One data block of a service with the given items (objects with "key"
    // and numbered fields), sent as it is to every connection.
    void sendData(const QString& service, const QList<Coding::Json>& items);
    // Level-one items of a service as the broker streams them (each with its
    // "delayed" flag once delayedQuotes was ever set): each open
    // connection gets one data block of the items for keys it is subscribed
    // to on that service, holding only the fields it asked for, each item
    // full the first time for its key and
    // afterwards only the key and its changed fields; items with nothing new
    // are left out, and a connection with nothing to send gets no block.
    void streamLevelOne(const QString& service, const QList<Coding::Json>& items);
    // The keys subscribed to a service, over every open connection.
    QSet<QString> subscribedKeys(const QString& service) const;
    void sendText(const QString& text);
    void dropStreamerConnections();

private:
    HttpResponse handle(const RecordedRequest& request);
    HttpResponse handleAuthorize(const RecordedRequest& request);
    HttpResponse handleToken(const RecordedRequest& request);
    HttpResponse handleTrader(const RecordedRequest& request, const QString& path);
    HttpResponse handleMarketData(const RecordedRequest& request, const QString& path);
    HttpResponse ordersAnswer(const RecordedRequest& request, const QString& hash);
    HttpResponse transactionsAnswer(const RecordedRequest& request, const QString& hash);
    void handleStreamerMessage(const WebSocketMessage& message);
    void followSubscription(const StreamerRequest& request, int code);
    bool exceedsSymbolLimit(const StreamerRequest& request) const;
    // A text parameter of a request; absent when missing or not a text.
    static std::optional<std::string> textParameter(const StreamerRequest& request, const char* name);

    struct Failure {
        QString pathPrefix;
        int status;
        int remaining;
        QByteArray body;
        std::optional<int> retryAfter;
        std::function<bool(const RecordedRequest&)> when;
    };

    struct IssuedCode {
        QString redirectUri;
        Clock::Instant issuedAt;
        bool used = false;
    };
    QString m_clientId;
    QString m_clientSecret;
    QString m_redirectUri;
    QHash<QString, IssuedCode> m_codes;
    QHash<QString, IssuedRefresh> m_refreshTokens;
    QHash<QString, Clock::Instant> m_accessTokens;
    QHash<QString, int> m_grants;
    int m_tokenCounter = 0;

    LoopbackHttpServer m_http;
    LoopbackWebSocketServer m_streamer;
    QList<Failure> m_failures;
    int m_correlationCounter = 0;
    QList<StreamerRequest> m_streamerRequests;
    // What each connection is subscribed to and was last sent, by connection index.
    std::map<int, LevelOneConflator> m_levelOne;
    bool m_markedDelayed = false;
    // Connections whose LOGIN was accepted.
    QSet<int> m_loggedIn;
    // Last member: ends first.
    Concurrency::TaskOwner m_heartbeats;
};

} // namespace Testing
