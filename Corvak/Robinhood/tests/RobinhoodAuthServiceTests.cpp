// The Robinhood connection against the fake broker on loopback, on a manual
// clock: sign-in with registration, PKCE and the code exchange; refresh;
// retries with back-off; the agent session with its version fallback and the
// paged catalogue; stale attempts; and the keychain write that fails.
#include "RobinhoodTestSupport.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"

#include "platform/Concurrency/AsyncChannel.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodAuthService;
using Corvak::RobinhoodConnectionState;
using Testing::HttpResponse;

class RobinhoodAuthServiceTest : public RobinhoodTest {};

TEST_F(RobinhoodAuthServiceTest, AuthorizeURLCarriesPkceStateAndTheResourceFullyEncoded) {
    auto service = makeService();
    const auto url = service->authorizeURL(QStringLiteral("rh-client-1"), QUrl(QStringLiteral("http://127.0.0.1:5555/callback")),
                                           QStringLiteral("st-1"), QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    const QString agent = QString::fromLatin1(QUrl::toPercentEncoding(robinhood.agentURL().toString()));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              robinhood.origin() + "/oauth?response_type=code&client_id=rh-client-1"
                                   "&redirect_uri=http%3A%2F%2F127.0.0.1%3A5555%2Fcallback&scope=internal&state=st-1"
                                   "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM&code_challenge_method=S256"
                                   "&resource=" + agent);
}

TEST_F(RobinhoodAuthServiceTest, SignsInOpensTheSessionAndKeepsOnlyTheRefreshToken) {
    robinhood.eventStreamReplies = true;
    auto service = makeService();
    signIn(*service, ada);

    EXPECT_EQ(robinhood.registeredRedirects(), QStringList{loopbackRedirect().toString()});
    EXPECT_EQ(robinhood.codeGrantCount(), 1);
    const auto saved = stored(ada);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->clientID, QStringLiteral("rh-client-1"));
    ASSERT_TRUE(saved->refreshToken.has_value());
    EXPECT_TRUE(saved->refreshToken->startsWith(QStringLiteral("rh-refresh-")));
    EXPECT_FALSE(secrets.value(QString::fromLatin1(Corvak::RobinhoodCredentialStore::serviceName),
                               Corvak::RobinhoodCredentialStore::accountName(ada))
                     ->contains("rh-access-"));
    EXPECT_EQ(service->state().accessExpiresAt, testStart + 3600s);

    // The catalogue keeps the peer's order, write tools included: the guards act at call time.
    EXPECT_EQ(toolNames(*service), (std::vector<std::string>{"get_accounts", "get_equity_positions", "place_equity_order",
                                                             "cancel_equity_order"}));
    EXPECT_FALSE(service->toolsError().has_value());
    // Every agent request after "initialize" carries the session and the bearer.
    const auto agentRequests = robinhood.http().requestsTo(QStringLiteral("/mcp/trading"));
    ASSERT_EQ(agentRequests.size(), 3);
    EXPECT_FALSE(agentRequests[0].hasHeader("Mcp-Session-Id"));
    EXPECT_FALSE(agentRequests[0].hasHeader("MCP-Protocol-Version"));
    for (const auto& request : agentRequests.mid(1)) {
        EXPECT_EQ(request.header("MCP-Protocol-Version"), "2025-06-18");
        EXPECT_TRUE(request.header("Mcp-Session-Id").startsWith("rh-session-"));
        EXPECT_TRUE(request.header("Authorization").startsWith("Bearer rh-access-"));
    }
}

TEST_F(RobinhoodAuthServiceTest, AppSchemeRegistrationIsReusedFromTheKeychain) {
    auto service = makeService();
    run(service->setUser(ada));
    const auto first = run(service->registeredClientID(ada, Corvak::RobinhoodEndpoints::appCallbackURL()));
    const auto second = run(service->registeredClientID(ada, Corvak::RobinhoodEndpoints::appCallbackURL()));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(second, first);
    EXPECT_EQ(robinhood.registrationCount(), 1);
}

TEST_F(RobinhoodAuthServiceTest, RefusesCallbacksThatDoNotMatchTheRequest) {
    struct Case {
        const char* name;
        std::function<QUrl(const QUrl& approved)> callback;
        const char* error;
    };
    const auto withItem = [](const QUrl& url, const QString& key, const QString& value) {
        QUrlQuery query(url);
        query.removeAllQueryItems(key);
        query.addQueryItem(key, value);
        QUrl changed = url;
        changed.setQuery(query);
        return changed;
    };
    const Case cases[] = {
        {"another state", [&](const QUrl& u) { return withItem(u, QStringLiteral("state"), QStringLiteral("forged")); },
         "The sign-in response didn't match this request. Please try again."},
        {"another issuer", [&](const QUrl& u) { return withItem(u, QStringLiteral("iss"), QStringLiteral("https://evil.example")); },
         "The sign-in response came from an unexpected server."},
        {"another address", [](const QUrl& u) { QUrl other = u; other.setPort(1); return other; },
         "Unexpected Robinhood callback address."},
        {"no code", [&](const QUrl& u) { QUrlQuery q(u); q.removeAllQueryItems(QStringLiteral("code")); QUrl o = u; o.setQuery(q); return o; },
         "Robinhood didn't return a sign-in code."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = makeService();
        run(service->setUser(ada));
        const auto authorize = run(service->beginSignIn(loopbackRedirect()));
        ASSERT_TRUE(authorize.has_value());
        const int grantsBefore = robinhood.codeGrantCount();
        run(service->handleRedirect(c.callback(robinhood.approve(*authorize))));
        EXPECT_EQ(service->signInError(), QString::fromUtf8(c.error));
        EXPECT_FALSE(service->state().isConnected());
        EXPECT_EQ(robinhood.codeGrantCount(), grantsBefore);
    }

    auto service = makeService();
    run(service->setUser(ada));
    const auto authorize = run(service->beginSignIn(loopbackRedirect()));
    run(service->handleRedirect(robinhood.deny(*authorize)));
    EXPECT_EQ(service->signInError(), QStringLiteral("The user declined."));
}

TEST_F(RobinhoodAuthServiceTest, RefreshesAtStartAndStoresTheRotatedToken) {
    {
        auto first = makeService();
        signIn(*first, ada);
    }
    const auto before = stored(ada)->refreshToken;
    auto service = makeService();
    run(service->setUser(ada));
    EXPECT_TRUE(service->state().isConnected());
    EXPECT_EQ(robinhood.refreshGrantCount(), 1);
    EXPECT_NE(stored(ada)->refreshToken, before);
    EXPECT_FALSE(service->tools().empty());

    // Without a rotated token in the answer, the saved one stays.
    robinhood.rotatesRefreshTokens = false;
    const auto current = stored(ada)->refreshToken;
    run(service->refreshConnection());
    EXPECT_EQ(stored(ada)->refreshToken, current);
    EXPECT_TRUE(service->state().isConnected());
}

TEST_F(RobinhoodAuthServiceTest, MapsRefreshRefusalsToStatesAndCredentials) {
    struct Case {
        const char* name;
        HttpResponse answer;
        RobinhoodConnectionState::Kind kind;
        bool keepsClient;
        bool keepsRefresh;
    };
    const Case cases[] = {
        {"invalid grant", HttpResponse::json(R"({"error":"invalid_grant"})", 400),
         RobinhoodConnectionState::Kind::reconnectRequired, true, false},
        {"invalid client", HttpResponse::json(R"({"error":"invalid_client"})", 400),
         RobinhoodConnectionState::Kind::reconnectRequired, false, false},
        {"server down", HttpResponse::withStatus(503), RobinhoodConnectionState::Kind::unavailable, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = makeService();
        signIn(*first, ada);
        first.reset();
        robinhood.tokenAnswers = {c.answer};
        auto service = makeService();
        run(service->setUser(ada));
        EXPECT_EQ(service->state().kind, c.kind);
        const auto saved = stored(ada);
        EXPECT_EQ(saved.has_value() && !saved->clientID.isEmpty(), c.keepsClient);
        EXPECT_EQ(saved.has_value() && saved->refreshToken.has_value(), c.keepsRefresh);
    }
}

TEST_F(RobinhoodAuthServiceTest, RetriesTemporaryFailuresWithDoublingWaitsOnTheClock) {
    {
        auto first = makeService();
        signIn(*first, ada);
    }
    robinhood.tokenAnswers = {HttpResponse::withStatus(503), HttpResponse::withStatus(429), HttpResponse::withStatus(502)};
    auto service = makeService();
    run(service->setUser(ada));
    EXPECT_EQ(service->state().kind, RobinhoodConnectionState::Kind::unavailable);
    EXPECT_EQ(service->state().reason, QStringLiteral("Robinhood's sign-in server is unavailable right now."));
    EXPECT_TRUE(service->hasPendingRetry());
    EXPECT_EQ(service->retryDelay(), 10s);

    const auto tokenRequests = [&] { return robinhood.http().requestsTo(QStringLiteral("/oauth2/token/")).size(); };
    const auto before = tokenRequests();
    clock.advance(4s);
    QCoreApplication::processEvents();
    EXPECT_EQ(tokenRequests(), before);
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return tokenRequests() == before + 1 && service->retryDelay() == 20s; }));
    clock.advance(10s);
    ASSERT_TRUE(Testing::waitUntil([&] { return tokenRequests() == before + 2 && service->retryDelay() == 40s; }));
    clock.advance(20s);
    ASSERT_TRUE(Testing::waitUntil([&] { return service->state().isConnected(); }));
    EXPECT_EQ(service->retryDelay(), 5s);
    EXPECT_FALSE(service->hasPendingRetry());
}

TEST_F(RobinhoodAuthServiceTest, TheWaitStopsGrowingAtTwoMinutes) {
    {
        auto first = makeService();
        signIn(*first, ada);
    }
    for (int i = 0; i < 8; ++i) robinhood.tokenAnswers << HttpResponse::withStatus(503);
    auto service = makeService();
    run(service->setUser(ada));
    Clock::Duration waited{0};
    while (robinhood.tokenAnswers.size() > 0) {
        const auto count = robinhood.tokenAnswers.size();
        clock.advance(120s);
        waited += 120s;
        ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.tokenAnswers.size() < count; }));
        ASSERT_TRUE(Testing::waitUntil([&] { return service->hasPendingRetry() || robinhood.tokenAnswers.isEmpty(); }));
    }
    EXPECT_EQ(service->retryDelay(), 120s);
}

TEST_F(RobinhoodAuthServiceTest, UsesTheProtocolVersionTheAgentAnswers) {
    // An agent that speaks only the older version answers with it; one "initialize".
    robinhood.protocolVersions = {QStringLiteral("2025-03-26")};
    auto service = makeService();
    signIn(*service, ada);
    EXPECT_EQ(robinhood.initializeVersions(), QStringList{QStringLiteral("2025-06-18")});
    EXPECT_EQ(service->protocolVersion(), QStringLiteral("2025-03-26"));
    EXPECT_FALSE(service->tools().empty());
    EXPECT_EQ(robinhood.protocolVersionHeaders().mid(1), (QStringList{QStringLiteral("2025-03-26"), QStringLiteral("2025-03-26")}));

    // One this client doesn't speak: connected, with the reason the catalogue is empty.
    robinhood.protocolVersions = {QStringLiteral("2030-01-01")};
    run(service->refreshConnection());
    EXPECT_TRUE(service->state().isConnected());
    EXPECT_TRUE(service->tools().empty());
    EXPECT_EQ(service->toolsError(),
              QStringLiteral("Robinhood's agent answered with protocol version 2030-01-01, which Corvak doesn't speak."));
}

TEST_F(RobinhoodAuthServiceTest, PagesTheCatalogueKeepingTheFirstOfEachNameAndStopsAfterTwentyPages) {
    robinhood.tools = {FakeRobinhood::tool(QStringLiteral("get_portfolio")), FakeRobinhood::tool(QStringLiteral("get_accounts")),
                       FakeRobinhood::tool(QStringLiteral("get_alerts")), FakeRobinhood::tool(QStringLiteral("get_accounts"), {QStringLiteral("x")})};
    robinhood.toolsPageSize = 1;
    auto service = makeService();
    signIn(*service, ada);
    EXPECT_EQ(robinhood.listRequestCount(), 4);
    EXPECT_EQ(toolNames(*service), (std::vector<std::string>{"get_portfolio", "get_accounts", "get_alerts"}));
    EXPECT_TRUE(service->tools()[1].inputSchema.isObject());
    EXPECT_EQ(RobinhoodKit::RobinhoodArgumentField::fields(service->tools()[1].inputSchema).size(), 0u);

    robinhood.tools.clear();
    for (int i = 0; i < 25; ++i) robinhood.tools << FakeRobinhood::tool(QStringLiteral("get_tool_%1").arg(i, 2, 10, QLatin1Char('0')));
    const int listsBefore = robinhood.listRequestCount();
    run(service->refreshConnection());
    EXPECT_EQ(robinhood.listRequestCount() - listsBefore, 20);
    EXPECT_EQ(service->tools().size(), 20u);
    EXPECT_FALSE(service->toolsError().has_value());
}

TEST_F(RobinhoodAuthServiceTest, AStaleAttemptsFailureLeavesTheNewerConnectionAlone) {
    // Grace signs in; Ada's saved refresh then fails slowly while Grace takes over.
    auto service = makeService();
    signIn(*service, grace);
    {
        auto other = makeService();
        signIn(*other, ada);
    }
    const auto adaBefore = stored(ada);
    robinhood.tokenAnswers = {HttpResponse::json(R"({"error":"invalid_grant"})", 400).delayedBy(300ms)};
    auto staleRun = service->setUser(ada);
    ASSERT_TRUE(robinhood.http().waitForRequests(robinhood.http().requestCount() + 1));
    run(service->setUser(grace));
    ASSERT_TRUE(service->state().isConnected());
    const auto tools = service->tools();
    ASSERT_FALSE(tools.empty());
    run(std::move(staleRun));
    // The stale attempt's refusal arrives after the newer connection is up.
    ASSERT_TRUE(Testing::waitUntil([&] { return nothingInFlight(); }));

    EXPECT_TRUE(service->state().isConnected());
    EXPECT_EQ(service->tools(), tools);
    EXPECT_FALSE(service->signInError().has_value());
    EXPECT_FALSE(service->toolsError().has_value());
    EXPECT_EQ(stored(ada), adaBefore);

    // A stale session opening whose catalogue fails writes no tools error either.
    robinhood.scriptAgentAnswer(QStringLiteral("initialize"), HttpResponse::withStatus(503).delayedBy(300ms));
    const auto versionsBefore = robinhood.initializeVersions().size();
    auto staleRefresh = service->refreshConnection();
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.initializeVersions().size() > versionsBefore; }));
    run(service->setUser(grace));
    run(std::move(staleRefresh));
    ASSERT_TRUE(Testing::waitUntil([&] { return nothingInFlight(); }));
    EXPECT_TRUE(service->state().isConnected());
    EXPECT_FALSE(service->tools().empty());
    EXPECT_FALSE(service->toolsError().has_value());
}

TEST_F(RobinhoodAuthServiceTest, AFailedKeychainWriteKeepsThePreviousRefreshToken) {
    robinhood.rotatesRefreshTokens = false;
    {
        auto first = makeService();
        signIn(*first, ada);
    }
    const auto before = stored(ada);
    ASSERT_TRUE(before && before->refreshToken);
    secrets.failWrites = true;
    auto service = makeService();
    run(service->setUser(ada));
    EXPECT_FALSE(service->state().isConnected());
    EXPECT_TRUE(service->signInError().has_value());
    EXPECT_EQ(stored(ada), before);

    secrets.failWrites = false;
    run(service->refreshConnection());
    EXPECT_TRUE(service->state().isConnected());
}

TEST_F(RobinhoodAuthServiceTest, DisconnectForgetsTheRefreshTokenButKeepsTheClient) {
    auto service = makeService();
    signIn(*service, ada);
    const auto session = service->sessionID();
    ASSERT_TRUE(session);
    run(service->disconnect());
    EXPECT_EQ(service->state().kind, RobinhoodConnectionState::Kind::notConnected);
    EXPECT_TRUE(service->tools().empty());
    // The agent's session ends with the connection.
    EXPECT_FALSE(service->sessionID());
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.endedSessions() == QStringList{*session}; }, 30s));
    const auto saved = stored(ada);
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->clientID.isEmpty());
    EXPECT_FALSE(saved->refreshToken.has_value());
}

} // namespace

namespace {

// A browser that answers the authorize page as scripted: approve it (the
// fake's redirect), close it, or fail with a sentence.
enum class BrowserAnswer { approve, close, fail };

QCoro::Task<tl::expected<QUrl, QString>> answerPage(Testing::FakeRobinhood* robinhood, BrowserAnswer answer, QUrl page) {
    if (answer == BrowserAnswer::approve) co_return robinhood->approve(page);
    if (answer == BrowserAnswer::close) co_return QUrl();
    co_return tl::unexpected(QStringLiteral("The browser could not be opened."));
}

TEST_F(RobinhoodAuthServiceTest, TheBrowserSignInEndsWithItsFirstAnswer) {
    struct Case {
        BrowserAnswer answer;
        bool connects;
        const char* error; // empty: none
    };
    const Case cases[] = {
        {BrowserAnswer::approve, true, ""},
        {BrowserAnswer::close, false, ""},
        {BrowserAnswer::fail, false, "The browser could not be opened."},
    };
    for (const auto& c : cases) {
        auto service = makeService();
        run(service->setUser(QUuid::createUuid()));
        const int grants = robinhood.codeGrantCount();
        RobinhoodAuthService::SignInBrowser browser;
        browser.authenticate = [this, answer = c.answer](QUrl page) { return answerPage(&robinhood, answer, std::move(page)); };
        bool signingInMeanwhile = false;
        QObject::connect(service.get(), &RobinhoodAuthService::signingInChanged, service.get(),
                         [&] { signingInMeanwhile = signingInMeanwhile || service->isSigningIn(); });
        run(service->signIn(browser));
        EXPECT_TRUE(signingInMeanwhile);
        EXPECT_FALSE(service->isSigningIn());
        EXPECT_EQ(service->state().isConnected(), c.connects);
        EXPECT_EQ(robinhood.codeGrantCount() - grants, c.connects ? 1 : 0);
        EXPECT_EQ(service->signInError().value_or(QString()), QString::fromLatin1(c.error));
        if (!c.connects) {
            // Nothing waits any more: a late redirect finds the link expired.
            run(service->handleRedirect(QUrl(QStringLiteral("corvak://robinhood/callback?code=c&state=s"))));
            EXPECT_EQ(service->signInError().value_or(QString()),
                      QStringLiteral("That Robinhood sign-in link has expired. Use Connect in Robinhood to sign in."));
        }
    }

    // Without an app user nothing starts.
    auto service = makeService();
    run(service->signIn({}));
    EXPECT_EQ(service->signInError().value_or(QString()), QStringLiteral("Waiting for your Corvak sign-in."));
    EXPECT_FALSE(service->isSigningIn());
}

// What a browser (or anyone on this computer) gets from the loopback listener.
struct Fetched {
    int status = 0;
    QByteArray body;
};

Fetched fetch(const QUrl& url) {
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    if (!Testing::waitUntil([&] { return reply->isFinished(); })) return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The loopback listener has the sign-in's state before it listens: a return
// that comes while the registration is still on the wire, or with another
// state, is refused and does not spoil the sign-in. The return that counts
// gets the page that forwards the browser to the app, and that forward is
// then ignored quietly.
TEST_F(RobinhoodAuthServiceTest, TheLoopbackTakesOnlyThisSignInsReturn) {
    robinhood.registrationDelay = 300ms;
    auto service = makeService();
    run(service->setUser(ada));
    std::optional<QUrl> returned;
    // A browser that stays open until the listener's return closes it.
    auto closes = std::make_shared<Concurrency::AsyncChannel<int>>();
    RobinhoodAuthService::SignInBrowser browser;
    browser.authenticate = [&, closes](QUrl authorize) -> QCoro::Task<tl::expected<QUrl, QString>> {
        returned = robinhood.approve(authorize);
        co_await closes->next();
        co_return QUrl();
    };
    browser.close = [closes] { closes->push(1); };
    auto signingIn = service->signIn(browser);
    ASSERT_TRUE(Testing::waitUntil([&] { return !robinhood.http().requestsTo(QStringLiteral("/oauth/trading/register")).isEmpty(); }));
    const auto registration = Json::parse(robinhood.http().requestsTo(QStringLiteral("/oauth/trading/register")).first().body.toStdString());
    const QUrl listener(QString::fromStdString(registration["redirect_uris"][0].get<std::string>()));
    ASSERT_EQ(listener.host(), QStringLiteral("127.0.0.1"));
    for (const char* query : {"code=stolen&state=guessed", "code=stolen"}) {
        QUrl knock = listener;
        knock.setQuery(QString::fromLatin1(query));
        const auto refused = fetch(knock);
        EXPECT_EQ(refused.status, 404) << query;
        EXPECT_EQ(refused.body, "<!doctype html><html><body><p>Corvak couldn't read that sign-in response.</p></body></html>");
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return returned.has_value(); }));
    const std::optional<Fetched> page = fetch(*returned);
    run(std::move(signingIn));
    EXPECT_TRUE(service->state().isConnected()) << service->signInError().value_or(QString()).toStdString();
    EXPECT_EQ(robinhood.codeGrantCount(), 1);

    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->status, 200);
    const QUrlQuery query(*returned);
    const QString forward = QStringLiteral("corvak://robinhood/callback?code=%1&amp;state=%2&amp;iss=%3")
                                .arg(query.queryItemValue(QStringLiteral("code")), query.queryItemValue(QStringLiteral("state")),
                                     QString::fromLatin1(QUrl::toPercentEncoding(robinhood.agentURL().toString(), "/:")));
    EXPECT_EQ(QString::fromUtf8(page->body),
              QStringLiteral("<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Connected</title>\n"
                             "<meta http-equiv=\"refresh\" content=\"0;url=") + forward +
                  QStringLiteral("\">\n</head><body><p>Corvak is connected. You can close this window.</p></body></html>"));

    // The browser follows that page to the app with the same return: nothing happens.
    QUrl app(QStringLiteral("corvak://robinhood/callback"));
    app.setQuery(returned->query(QUrl::FullyEncoded), QUrl::StrictMode);
    run(service->handleRedirect(app));
    EXPECT_TRUE(service->state().isConnected());
    EXPECT_FALSE(service->signInError().has_value());
    EXPECT_EQ(robinhood.codeGrantCount(), 1);
}

TEST(RobinhoodLoopbackPages, EscapeTheForwardForTheAttribute) {
    EXPECT_EQ(RobinhoodAuthService::loopbackConnectedPage(QUrl(QStringLiteral("http://127.0.0.1:5/callback"))),
              "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Connected</title>\n"
              "<meta http-equiv=\"refresh\" content=\"0;url=corvak://robinhood/callback\">\n</head><body><p>Corvak is connected. "
              "You can close this window.</p></body></html>");
    const auto page = RobinhoodAuthService::loopbackConnectedPage(
        QUrl(QStringLiteral("http://127.0.0.1:5/callback?code=a%22b&state=s%26t"), QUrl::StrictMode));
    EXPECT_TRUE(page.contains("url=corvak://robinhood/callback?code=a%22b&amp;state=s%26t\"")) << page.toStdString();
    EXPECT_EQ(RobinhoodAuthService::loopbackNotFoundPage().size(), 91);
}

// Cancel ends a sign-in that waits for the browser: no message, no spinner,
// and the listener no longer answers.
TEST_F(RobinhoodAuthServiceTest, CancelEndsASignInThatWaitsForTheBrowser) {
    auto service = makeService();
    run(service->setUser(ada));
    auto closes = std::make_shared<Concurrency::AsyncChannel<int>>();
    std::optional<QUrl> redirect;
    RobinhoodAuthService::SignInBrowser browser;
    browser.authenticate = [&, closes](QUrl authorize) -> QCoro::Task<tl::expected<QUrl, QString>> {
        redirect = robinhood.approve(authorize);
        co_await closes->next();
        co_return QUrl();
    };
    browser.close = [closes] { closes->push(1); };
    auto signingIn = service->signIn(browser);
    ASSERT_TRUE(Testing::waitUntil([&] { return redirect.has_value(); }));
    EXPECT_TRUE(service->isSigningIn());
    service->cancelSignIn();
    run(std::move(signingIn));
    EXPECT_FALSE(service->isSigningIn());
    EXPECT_FALSE(service->signInError().has_value());
    EXPECT_EQ(service->state().kind, RobinhoodConnectionState::Kind::notConnected);
    EXPECT_EQ(fetch(*redirect).status, 0);
    EXPECT_EQ(robinhood.codeGrantCount(), 0);
    // Nothing is running any more: cancelling again changes nothing.
    service->cancelSignIn();
    EXPECT_FALSE(service->isSigningIn());
}

} // namespace
