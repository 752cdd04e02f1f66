/*
 * Drives the auth client against a fake back end and checks four things: the requests it sends,
 * the errors it gives, the session it holds in memory and in the store, and the events it
 * announces. Tests move time with clock.advance, so expiry and renewal need no real waiting. A
 * stream reports initialSession first and then what changes, so where a test opens it decides
 * which events it sees. The store is written in the background after a sign-in or sign-out, which
 * is why checks of it wait for a condition first.
 */
#include "BackendFixture.h"

#include "platform/Backend/JsonText.h"
#include "platform/Concurrency/AsyncMutex.h"
#include "platform/OAuth/Pkce.h"

#include <QNetworkReply>

#include <QCoro/QCoroNetworkReply>

namespace {

using namespace BackendTesting;
using Backend::AuthChangeEvent;
using Backend::BackendError;

// Gives empty text both for a body that is not JSON and for a missing key, so comparing with a
// non-empty text fails in either case.
QString bodyText(const Testing::RecordedRequest& request, const char* key) {
    const auto json = Backend::Json::parse(request.body);
    return json ? Backend::Json::text(*json, key).value_or(QString()) : QString();
}

// Drains what a stream holds right now.
QList<AuthChangeEvent> eventsOf(Backend::AuthStateStream& stream) {
    QList<AuthChangeEvent> events;
    // The count is checked before each next(), so the helper never depends on an event still to
    // come. Reading uses the events up: a second call returns only newer ones.
    while (stream.bufferedCount() > 0) {
        auto change = run(stream.next());
        events << change->event;
    }
    return events;
}

// Plays the browser: follows the authorize address to the redirect it answers with.
QUrl followAuthorize(const QUrl& authorize) {
    QNetworkAccessManager network;
    QNetworkRequest request(authorize);
    // The redirect leads to the app's own "corvak" scheme, which the network manager cannot fetch,
    // so it must not be followed; the test needs only the Location header.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Declared after the manager, so the reply is deleted first. In the other order the manager
    // would delete its child reply and this pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    EXPECT_TRUE(Testing::waitUntil([&] { return reply->isFinished(); }));
    return QUrl(QString::fromUtf8(reply->rawHeader("Location")));
}

// Another holder of the same session (a second copy of the app) using its
// refresh token first: the refresh grant sent outside our client.
int refreshElsewhere(const QUrl& backend, const QString& anonKey, const QString& refreshToken) {
    // A separate manager and a hand-built request keep this grant outside the client under test,
    // which goes on holding the token that is spent here.
    QNetworkAccessManager network;
    QUrl url = backend;
    url.setPath(QStringLiteral("/auth/v1/token"));
    url.setQuery(QStringLiteral("grant_type=refresh_token"));
    QNetworkRequest request(url);
    request.setRawHeader("apikey", anonKey.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const Coding::Json body{{"refresh_token", refreshToken.toStdString()}};
    std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArray::fromStdString(body.dump())));
    EXPECT_TRUE(Testing::waitUntil([&] { return reply->isFinished(); }, 30s));
    // Without an HTTP answer the attribute is empty and the result is 0, so the caller's
    // comparison with 200 also catches a lost connection.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Adds nothing to the common fixture; it gives these tests their own suite name.
class AuthClientTest : public BackendTest {};

TEST_F(AuthClientTest, AReusedRefreshTokenEndsTheSessionOnceWithoutARefreshLoop) {
    // With a lifetime of 100 s, the 90 s step below leaves 10 s: not yet expired, but due for
    // renewal.
    fake.accessTokenLifetimeSeconds = 100;
    fake.createTable(QStringLiteral("trades"), {Coding::Json{{"id", 1}}});
    signIn();
    const auto held = *client->auth().currentSession();
    // Spends the refresh token at the server while the client still believes in it, which sets up
    // the reuse.
    ASSERT_EQ(refreshElsewhere(fake.url(), fake.anonKey(), held.refreshToken), 200);
    // Counted after the outside refresh, so the differences below show only what this client asks
    // for.
    const int grants = fake.refreshGrantCount();
    auto stream = client->auth().authStateChanges();
    client->auth().startAutoRefresh();

    // Due for renewal: the ticker and two callers all wait on one grant,
    // which the server refuses as the token was used already.
    clock.advance(90s);
    // Both calls are made before either is run to its end, so they overlap and have to share one
    // grant. Running them one after the other would not test that.
    auto first = client->auth().session();
    auto second = client->auth().session();
    const auto a = run(std::move(first));
    const auto b = run(std::move(second));
    for (const auto* result : {&a, &b}) {
        ASSERT_FALSE(result->has_value());
        EXPECT_EQ(result->error().code, QStringLiteral("refresh_token_already_used"));
        // The refusal must count as final. A transient verdict would mean keeping the session and
        // trying the spent token again.
        EXPECT_FALSE(result->error().isTransient());
    }
    EXPECT_EQ(fake.refreshGrantCount() - grants, 1);
    EXPECT_FALSE(client->auth().currentSession().has_value());
    // The session is gone from memory at once, but its removal from the store follows in the
    // background.
    ASSERT_TRUE(Testing::waitUntil([&] { return !storedSession().has_value(); }, 30s));

    // Time goes on: the ticker finds no session and asks for nothing; a read
    // goes out with the anonymous key, and the session ended only once.
    clock.advance(10min);
    const auto read = run(client->from(QStringLiteral("trades")).select().execute());
    ASSERT_TRUE(read.has_value()) << read.error().description().toStdString();
    // With the session ended the client falls back on the anonymous key instead of sending the
    // dead access token.
    EXPECT_EQ(fake.http().requests().last().header("Authorization"), "Bearer " + fake.anonKey().toUtf8());
    const auto again = run(client->auth().session());
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().kind, BackendError::Kind::sessionMissing);
    EXPECT_EQ(fake.refreshGrantCount() - grants, 1);
    // Three parties waited on the failed refresh, yet just one signedOut may appear.
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::signedOut}));
    client->auth().stopAutoRefresh();
}

TEST_F(AuthClientTest, PasswordSignInSendsTheGrantAndKeepsTheSessionInTheStore) {
    const auto id = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("s3cret pass"));
    // Opened before the sign-in, so the stream starts with an initialSession and then reports
    // signedIn; opened later it would miss that second event.
    auto stream = client->auth().authStateChanges();

    auto session = run(client->auth().signInWithPassword(QStringLiteral("ada@example.com"), QStringLiteral("s3cret pass")));

    ASSERT_TRUE(session.has_value()) << session.error().description().toStdString();
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, QStringLiteral("/auth/v1/token"));
    EXPECT_EQ(request.queryValue(QStringLiteral("grant_type")), QStringLiteral("password"));
    EXPECT_EQ(request.header("apikey"), fake.anonKey().toUtf8());
    // Nobody is signed in yet, so the anonymous key serves both as the API key and as the bearer.
    EXPECT_EQ(request.header("Authorization"), "Bearer " + fake.anonKey().toUtf8());
    EXPECT_EQ(bodyText(request, "email"), QStringLiteral("ada@example.com"));
    EXPECT_EQ(bodyText(request, "password"), QStringLiteral("s3cret pass"));
    EXPECT_EQ(session->user.id, id);
    // An exact comparison works because the clock stands still unless the test moves it; the fake
    // grants 3600 s here.
    EXPECT_EQ(session->expiresAt, Clock::toEpochSeconds(clock.now()) + 3600);
    EXPECT_EQ(client->auth().currentSession(), *session);
    // The sign-in returns without waiting for the store, so the test waits for the write before it
    // compares the stored token.
    ASSERT_TRUE(Testing::waitUntil([&] { return storedSession().has_value(); }));
    EXPECT_EQ(storedSession()->refreshToken, session->refreshToken);
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::signedIn}));
}

TEST_F(AuthClientTest, RefusedCredentialsGiveTheServersSentenceAndNoSession) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right"));
    // The last argument adds the user as unconfirmed, so the right password is refused for another
    // reason than a wrong one.
    fake.addUser(QStringLiteral("new@example.com"), QStringLiteral("right"), Coding::Json::object(), false);

    auto wrong = run(client->auth().signInWithPassword(QStringLiteral("ada@example.com"), QStringLiteral("wrong-password-123")));
    auto unconfirmed = run(client->auth().signInWithPassword(QStringLiteral("new@example.com"), QStringLiteral("right")));

    ASSERT_FALSE(wrong.has_value());
    EXPECT_EQ(wrong.error().kind, BackendError::Kind::auth);
    EXPECT_EQ(wrong.error().httpStatus, 400);
    EXPECT_EQ(wrong.error().code, QStringLiteral("invalid_credentials"));
    EXPECT_EQ(wrong.error().description(), QStringLiteral("Invalid login credentials"));
    // The password that was typed must not come back in the text shown to the user.
    EXPECT_FALSE(wrong.error().description().contains(QStringLiteral("wrong-password-123")));
    ASSERT_FALSE(unconfirmed.has_value());
    EXPECT_EQ(unconfirmed.error().code, QStringLiteral("email_not_confirmed"));
    EXPECT_FALSE(client->auth().currentSession().has_value());
}

// A session store whose writes wait at a gate the test holds (a keychain that
// answers slowly); reads and removals answer at once.
class GatedSecretStore final : public OAuth::SecretStore {
public:
    QCoro::Task<OAuth::SecretResult<std::optional<QByteArray>>> read(QString service, QString account) override {
        // Passes the inner store's task straight on, so reading never touches the gate.
        return inner.read(std::move(service), std::move(account));
    }
    QCoro::Task<OAuth::SecretResult<void>> write(QString service, QString account, QByteArray value) override {
        // Counted before the wait, so a test can see that a write has begun although it is still
        // held up.
        ++writesStarted;
        auto locking = gate.lock();
        // The lock lives in this local until the coroutine ends, so the inner write completes
        // before the next one gets its turn.
        const auto turn = co_await locking;
        auto writing = inner.write(std::move(service), std::move(account), std::move(value));
        auto written = co_await writing;
        co_return written;
    }
    QCoro::Task<OAuth::SecretResult<void>> remove(QString service, QString account) override {
        return inner.remove(std::move(service), std::move(account));
    }

    // Open to the tests, which read its counters and values directly and thus see what really
    // reached the store.
    OAuth::MemorySecretStore inner;
    Concurrency::AsyncMutex gate;
    int writesStarted = 0;
};

TEST_F(AuthClientTest, SessionWritesTakeTurnsSoASlowWriteNeverOutlivesTheSignOut) {
    auto gated = std::make_shared<GatedSecretStore>();
    auto options = optionsFor(fake, clock, store);
    // Only the session store is swapped; the rest of the options are the same as for the other
    // tests.
    options.auth.sessionStore = gated;
    auto made = Backend::BackendClient::make(options);
    ASSERT_TRUE(made.has_value());
    auto slow = std::move(*made);
    // Waits until the first read of the store is over, so that loading cannot mix with the writes
    // and removals counted below.
    ASSERT_TRUE(Concurrency::waitFor(slow->auth().waitUntilLoaded()));

    // The test takes the gate before the sign-in, so the session's write is certain to get stuck.
    auto held = gated->gate.tryLock();
    ASSERT_TRUE(held.has_value());
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("correct horse"));
    ASSERT_TRUE(run(slow->auth().signInWithPassword(QStringLiteral("ada@example.com"), QStringLiteral("correct horse")))
                    .has_value());
    // The sign-in has already succeeded although its write is still waiting: callers are not held
    // up by a slow store.
    ASSERT_TRUE(Testing::waitUntil([&] { return gated->writesStarted == 1; }));
    // Taken as a baseline because removals may have happened before; only the one caused by the
    // sign-out matters.
    const int removalsBefore = gated->inner.removeCount;
    ASSERT_TRUE(run(slow->auth().signOut()).has_value());
    // The removal waits for the write still at the gate.
    EXPECT_EQ(gated->inner.removeCount, removalsBefore);

    held->unlock();
    // Releasing the gate lets the write finish, and only then may the removal run.
    ASSERT_TRUE(Testing::waitUntil([&] { return gated->inner.removeCount == removalsBefore + 1; }));
    EXPECT_EQ(gated->inner.writeCount, 1);
    // The empty store proves the order. Had the removal overtaken the write, the late write would
    // have put the session back after the sign-out.
    EXPECT_FALSE(gated->inner.value(QStringLiteral("com.corvak.tests"), QStringLiteral("supabase.auth.token")).has_value());
}

TEST_F(AuthClientTest, AStoredSessionStartsEveryStreamEvenWhenItHasExpired) {
    const auto id = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw"));
    fake.accessTokenLifetimeSeconds = 10;
    // The session must be in the store before makeClient, because the new client loads it when it
    // starts.
    store->setValue(QStringLiteral("com.corvak.tests"), QStringLiteral("supabase.auth.token"), fake.issueSession(id));
    clock.advance(60s);
    makeClient();

    auto stream = client->auth().authStateChanges();
    auto first = run(stream->next());

    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->event, AuthChangeEvent::initialSession);
    ASSERT_TRUE(first->session.has_value());
    EXPECT_EQ(first->session->user.id, id);
    // A lifetime of 10 s and a step of 60 s leave about -50 s. The expired session is still
    // reported, so the app knows who was signed in.
    EXPECT_LT(first->session->remainingSeconds(clock.now()), 0);
    EXPECT_EQ(fake.http().requestCount(), 0) << "reading the stored session needs no network";
}

TEST_F(AuthClientTest, ADamagedStoredSessionIsDroppedAndSignsNobodyIn) {
    // The text breaks off after the colon, so it is not valid JSON and no session can be read from
    // it.
    store->setValue(QStringLiteral("com.corvak.tests"), QStringLiteral("supabase.auth.token"), "{\"access_token\":");
    makeClient();

    auto stream = client->auth().authStateChanges();
    auto first = run(stream->next());

    EXPECT_EQ(first->event, AuthChangeEvent::initialSession);
    EXPECT_FALSE(first->session.has_value());
    // Checked without waiting: by the time the first event arrives, the unreadable entry must
    // already be gone, so that the next start does not meet it again.
    EXPECT_FALSE(store->value(QStringLiteral("com.corvak.tests"), QStringLiteral("supabase.auth.token")).has_value());
}

TEST_F(AuthClientTest, AnExpiringSessionIsRefreshedOnceForEveryoneWhoAsks) {
    fake.accessTokenLifetimeSeconds = 100;
    signIn();
    // Copied before the renewal, because the old tokens are compared below after the client has
    // replaced them.
    const auto old = *client->auth().currentSession();
    // Leaves 10 s of the 100 s, near enough to the end that asking for the session must renew it
    // first.
    clock.advance(90s);
    auto stream = client->auth().authStateChanges();

    auto first = client->auth().session();
    auto second = client->auth().session();
    auto a = run(std::move(first));
    auto b = run(std::move(second));

    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(b.has_value());
    // Signing in is a password grant and does not count here, so the total is exactly the one
    // shared refresh.
    EXPECT_EQ(fake.refreshGrantCount(), 1);
    // Equal tokens show that both callers got the result of the same grant, and the next line that
    // it is a new one.
    EXPECT_EQ(a->accessToken, b->accessToken);
    EXPECT_NE(a->accessToken, old.accessToken);
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.queryValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    // The refresh must be paid for with the token of the session being replaced.
    EXPECT_EQ(bodyText(request, "refresh_token"), old.refreshToken);
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::tokenRefreshed}));
}

TEST_F(AuthClientTest, ARefusedRefreshEndsTheSessionAndSignsOut) {
    const auto id = signIn();
    // Ends the session on the server only; the client does not know until it tries to refresh.
    fake.revokeSessions(id);
    auto stream = client->auth().authStateChanges();

    auto refreshed = run(client->auth().refreshSession());

    ASSERT_FALSE(refreshed.has_value());
    // A definite refusal by the server ends the session. The tests below show that a lost
    // connection or a server error does not.
    EXPECT_EQ(refreshed.error().code, QStringLiteral("refresh_token_not_found"));
    EXPECT_FALSE(client->auth().currentSession().has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return !storedSession().has_value(); }));
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::signedOut}));
}

TEST_F(AuthClientTest, ARefreshWithoutAnAnswerKeepsTheSessionForTheNextTry) {
    signIn();
    const auto before = *client->auth().currentSession();
    // Set up after the sign-in, since that uses the same address and would otherwise fail as well.
    fake.http().routePrefix("POST", QStringLiteral("/auth/v1/token")).respond(Testing::HttpResponse::droppedConnection());

    auto refreshed = run(client->auth().refreshSession());

    ASSERT_FALSE(refreshed.has_value());
    EXPECT_EQ(refreshed.error().kind, BackendError::Kind::network);
    EXPECT_TRUE(refreshed.error().isTransient());
    // The whole session is compared, tokens included: without an answer the client cannot call the
    // refresh token spent, so it has to keep it for another try.
    EXPECT_EQ(client->auth().currentSession(), before);
}

TEST_F(AuthClientTest, AServerErrorOnRefreshIsTransientAndKeepsTheSession) {
    signIn();
    // The body carries no error code, so the verdict that this is transient has to come from the
    // status.
    fake.http().routePrefix("POST", QStringLiteral("/auth/v1/token")).respond(Testing::HttpResponse::json("{}", 503));

    auto refreshed = run(client->auth().refreshSession());

    ASSERT_FALSE(refreshed.has_value());
    EXPECT_EQ(refreshed.error().httpStatus, 503);
    EXPECT_TRUE(refreshed.error().isTransient());
    EXPECT_TRUE(client->auth().currentSession().has_value());
}

TEST_F(AuthClientTest, ARefreshAfterAServerErrorRenewsTheSessionOnce) {
    signIn();
    const auto before = *client->auth().currentSession();
    int outages = 1;
    // Fails the first token request and then steps aside: returning nullopt lets the fake answer
    // as usual. Unlike a fixed route, this allows the second refresh to succeed.
    fake.interceptor = [&](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (outages == 0 || !request.path.endsWith(QStringLiteral("/auth/v1/token"))) return std::nullopt;
        --outages;
        return Testing::HttpResponse::json(R"({"code":500,"error_code":"unexpected_failure","msg":"Database error"})", 500);
    };

    auto failed = run(client->auth().refreshSession());
    ASSERT_FALSE(failed.has_value());
    EXPECT_TRUE(failed.error().isTransient());
    // After the failure the session must be unchanged, because the second refresh depends on its
    // refresh token.
    EXPECT_EQ(client->auth().currentSession(), before);

    // Read after the failed try, so the difference of one stands for the successful refresh alone,
    // whether or not the fake counted the failure.
    const int grants = fake.refreshGrantCount();
    auto refreshed = run(client->auth().refreshSession());
    ASSERT_TRUE(refreshed.has_value()) << refreshed.error().description().toStdString();
    EXPECT_NE(refreshed->accessToken, before.accessToken);
    EXPECT_EQ(fake.refreshGrantCount() - grants, 1);
    EXPECT_EQ(client->auth().currentSession(), *refreshed);
}

TEST_F(AuthClientTest, AutomaticRefreshRenewsTheSessionBeforeItExpires) {
    fake.accessTokenLifetimeSeconds = 300;
    signIn();
    const auto first = accessToken();
    client->auth().startAutoRefresh();

    clock.advance(150s); // 150 s left: more than three 30-second ticks
    // The condition never holds, so this simply runs the event loop for 50 ms and gives the ticker
    // the chance to refresh too early. Without it the zero below would prove nothing.
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(fake.refreshGrantCount(), 0);

    clock.advance(90s); // 60 s left: within the margin
    // The renewal runs in the background, so the changed access token is the sign that it is done.
    ASSERT_TRUE(Testing::waitUntil([&] { return accessToken() != first; }));
    EXPECT_EQ(fake.refreshGrantCount(), 1);

    // Stopping takes effect at once, which the next line checks without waiting.
    client->auth().stopAutoRefresh();
    EXPECT_FALSE(client->auth().isAutoRefreshing());
}

TEST_F(AuthClientTest, OAuthSignInWithPkceExchangesTheCodeWithTheVerifier) {
    fake.addUser(QStringLiteral("gh@example.com"), QString());
    // Decides which user the fake's provider signs in when the authorize address is followed.
    fake.oauthUserEmail = QStringLiteral("gh@example.com");
    auto stream = client->auth().authStateChanges();

    auto authorize = run(client->auth().getOAuthSignInURL(QStringLiteral("github")));
    ASSERT_TRUE(authorize.has_value());
    const QUrlQuery query(*authorize);
    EXPECT_EQ(authorize->path(), QStringLiteral("/auth/v1/authorize"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("provider")), QStringLiteral("github"));
    // Decoded fully because the redirect's colon and slashes may be percent-encoded in the query.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyDecoded), QStringLiteral("corvak://auth-callback"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("s256"));
    const auto challenge = query.queryItemValue(QStringLiteral("code_challenge"));
    // A SHA-256 hash has 32 bytes, that is 256 bits; in base64url at 6 bits a character and
    // without padding this makes 43 characters.
    EXPECT_EQ(challenge.size(), 43);

    const auto callback = followAuthorize(*authorize);
    EXPECT_EQ(callback.scheme(), QStringLiteral("corvak"));
    auto session = run(client->auth().sessionFromURL(callback));

    ASSERT_TRUE(session.has_value()) << session.error().description().toStdString();
    const auto exchange = fake.http().requests().last();
    EXPECT_EQ(exchange.queryValue(QStringLiteral("grant_type")), QStringLiteral("pkce"));
    EXPECT_EQ(bodyText(exchange, "auth_code"), QUrlQuery(callback).queryItemValue(QStringLiteral("code")));
    // Hashing the verifier that was sent must give the challenge from the authorize address. That
    // ties the exchange to this very sign-in.
    EXPECT_EQ(OAuth::Pkce::challengeFor(bodyText(exchange, "code_verifier")), challenge);
    EXPECT_EQ(session->user.email, QStringLiteral("gh@example.com"));
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::signedIn}));

    // The successful exchange used up the stored verifier, so the same callback now fails for want
    // of it.
    auto again = run(client->auth().sessionFromURL(callback));
    ASSERT_FALSE(again.has_value()) << "a code is exchanged once";
    EXPECT_EQ(again.error().code, QStringLiteral("pkce_verifier_missing"));
}

TEST_F(AuthClientTest, MagicLinkAndRecoveryMailsLeadBackToASession) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("old"));
    auto stream = client->auth().authStateChanges();

    ASSERT_TRUE(run(client->auth().signInWithOTP(QStringLiteral("ada@example.com"))).has_value());
    // Kept as a copy because opening the link below sends further requests, after which it would
    // no longer be the last.
    const auto otpRequest = fake.http().requests().last();
    EXPECT_EQ(otpRequest.path, QStringLiteral("/auth/v1/otp"));
    EXPECT_EQ(otpRequest.queryValue(QStringLiteral("redirect_to")), QStringLiteral("corvak://auth-callback"));
    // The challenge in the mail request makes this a PKCE sign-in, so the link leads back with a
    // code to exchange.
    EXPECT_FALSE(bodyText(otpRequest, "code_challenge").isEmpty());
    ASSERT_TRUE(run(client->auth().sessionFromURL(fake.mails().last().link)).has_value());

    ASSERT_TRUE(run(client->auth().resetPasswordForEmail(QStringLiteral("ada@example.com"),
                                                         QUrl(QStringLiteral("corvak://auth-callback?next=reset"))))
                    .has_value());
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("recovery"));
    // An address given by the caller replaces the default redirect, and its own query has to
    // survive the trip.
    EXPECT_EQ(fake.mails().last().redirectTo, QStringLiteral("corvak://auth-callback?next=reset"));
    ASSERT_TRUE(run(client->auth().sessionFromURL(fake.mails().last().link)).has_value());

    // Both links end in a session, but the recovery one is announced as passwordRecovery, so the
    // app can tell that a new password is wanted.
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::signedIn,
                                                         AuthChangeEvent::passwordRecovery}));
}

TEST_F(AuthClientTest, ImplicitFlowLinksCarryTheSessionInTheFragment) {
    auto options = optionsFor(fake, clock, store);
    // Under this flow no code is exchanged: the link itself brings the tokens.
    options.auth.flow = Backend::AuthFlow::implicit;
    client = std::move(*Backend::BackendClient::make(options));
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("old"));
    // Opened on the client made just above; a stream taken from the one it replaced would not
    // report these events.
    auto stream = client->auth().authStateChanges();

    ASSERT_TRUE(run(client->auth().resetPasswordForEmail(QStringLiteral("ada@example.com"))).has_value());
    auto session = run(client->auth().sessionFromURL(fake.mails().last().link));

    ASSERT_TRUE(session.has_value()) << session.error().description().toStdString();
    EXPECT_EQ(session->user.email, QStringLiteral("ada@example.com"));
    // The fragment holds tokens but no user record, so the client has to fetch the user to
    // complete the session.
    EXPECT_EQ(fake.http().requests().last().path, QStringLiteral("/auth/v1/user"));
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::passwordRecovery}));
}

TEST_F(AuthClientTest, CallbacksThatNoSignInHereAskedForAreRefusedUnread) {
    signIn();
    const auto before = *client->auth().currentSession();
    auto stream = client->auth().authStateChanges();
    const auto mallory = fake.addUser(QStringLiteral("mallory@example.com"), QStringLiteral("pw"));
    // A real session of another user, so the link is refused for not being asked for and not
    // because its tokens are bad.
    const auto stolen = *Backend::Json::parse(fake.issueSession(mallory));
    const auto tokens = QStringLiteral("corvak://auth-callback#access_token=%1&refresh_token=%2&expires_in=3600")
                            .arg(*Backend::Json::text(stolen, "access_token"), *Backend::Json::text(stolen, "refresh_token"));
    // Counted after all the setup, so any request from here on would come from handling the links.
    const auto requests = fake.http().requestCount();

    // Four kinds of link: tokens in the fragment, an error with a text, a code, and nothing at
    // all. They all fail with the same code, which shows that the missing verifier is noticed
    // before the content is looked at.
    for (const auto& link : {tokens, QStringLiteral("corvak://auth-callback#error=access_denied&error_description=Call+555-0100"),
                             QStringLiteral("corvak://auth-callback?code=x"), QStringLiteral("corvak://auth-callback")}) {
        auto result = run(client->auth().sessionFromURL(QUrl(link)));
        ASSERT_FALSE(result.has_value()) << link.toStdString();
        EXPECT_EQ(result.error().code, QStringLiteral("pkce_verifier_missing")) << link.toStdString();
        EXPECT_FALSE(result.error().description().contains(QStringLiteral("555"))) << "the link's text is not taken";
    }
    EXPECT_EQ(client->auth().currentSession(), before) << "still the same user and session";
    EXPECT_EQ(fake.http().requestCount(), requests) << "nothing of the links went to the server";
    // The single initial event shows that the refused links neither signed anyone in nor ended the
    // running session.
    EXPECT_EQ(eventsOf(*stream), QList<AuthChangeEvent>{AuthChangeEvent::initialSession});
}

TEST_F(AuthClientTest, FailedCallbacksLeaveThePendingSignInWaitingForItsOwnLink) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("old"));
    const auto mallory = fake.addUser(QStringLiteral("mallory@example.com"), QStringLiteral("pw"));
    const auto stolen = *Backend::Json::parse(fake.issueSession(mallory));
    // Starts a sign-in and leaves it open: its verifier is now stored and must survive the
    // failures that follow.
    ASSERT_TRUE(run(client->auth().signInWithOTP(QStringLiteral("ada@example.com"))).has_value());
    const auto link = fake.mails().last().link;

    struct Case {
        QString url;
        const char* code;
    };
    // Each link is paired with the code it must give. In the second, "error_code" wins over
    // "error"; the third has only "error", so that becomes the code. Tokens in the fragment count
    // as no session, since the pending sign-in expects a code. The forged code is the one the
    // server itself has to refuse.
    const Case cases[] = {
        {QStringLiteral("corvak://auth-callback#access_token=%1&refresh_token=%2&expires_in=3600")
             .arg(*Backend::Json::text(stolen, "access_token"), *Backend::Json::text(stolen, "refresh_token")),
         "no_session_in_url"},
        {QStringLiteral("corvak://auth-callback#error=access_denied&error_code=otp_expired&error_description="
                        "Email+link+is+invalid+or+has+expired"),
         "otp_expired"},
        {QStringLiteral("corvak://auth-callback?error=server_error"), "server_error"},
        {QStringLiteral("corvak://auth-callback"), "no_session_in_url"},
        {QStringLiteral("corvak://auth-callback?code=forged"), "flow_state_not_found"},
    };
    for (const auto& item : cases) {
        auto result = run(client->auth().sessionFromURL(QUrl(item.url)));
        ASSERT_FALSE(result.has_value()) << item.url.toStdString();
        EXPECT_EQ(result.error().kind, BackendError::Kind::auth) << item.url.toStdString();
        EXPECT_EQ(result.error().code, QString::fromLatin1(item.code)) << item.url.toStdString();
        EXPECT_FALSE(client->auth().currentSession().has_value());
    }
    // The plus signs of the link's query stand for spaces, so the server's sentence must come out
    // readable.
    EXPECT_EQ(run(client->auth().sessionFromURL(QUrl(cases[1].url))).error().description(),
              QStringLiteral("Email link is invalid or has expired"));
    // Fetching the user would be the first use of tokens from a link, so an empty list means the
    // foreign ones were left alone.
    EXPECT_TRUE(fake.http().requestsTo(QStringLiteral("/auth/v1/user")).isEmpty()) << "no token was tried";

    // A restart in between: the verifier waits in the store.
    makeClient();
    // After six failed callbacks and a new client the true link still works: a failure does not
    // use up the verifier, only a completed exchange does.
    auto session = run(client->auth().sessionFromURL(link));
    ASSERT_TRUE(session.has_value()) << session.error().description().toStdString();
    EXPECT_EQ(session->user.email, QStringLiteral("ada@example.com"));
}

TEST_F(AuthClientTest, SignUpSendsMetadataAndAnswersASessionOrAPendingUser) {
    // A text and a number together show that the metadata is passed on with its JSON types
    // unchanged.
    Coding::Json data = {{"first_name", "Ada"}, {"count", 3}};
    auto immediate = run(client->auth().signUp(QStringLiteral("ada@example.com"), QStringLiteral("pw-1"), data));
    ASSERT_TRUE(immediate.has_value());
    // The fake confirms sign-ups at once by default, so the answer already holds a session.
    EXPECT_TRUE(immediate->session.has_value());
    EXPECT_EQ(immediate->user.userMetadata["first_name"], "Ada");
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.path, QStringLiteral("/auth/v1/signup"));
    EXPECT_EQ(Backend::Json::parse(request.body)->at("data"), data);

    // From here on an address must be confirmed first, so the sign-up gives a user without a
    // session.
    fake.autoConfirmSignUps = false;
    auto pending = run(client->auth().signUp(QStringLiteral("bob@example.com"), QStringLiteral("pw-2")));
    ASSERT_TRUE(pending.has_value());
    EXPECT_FALSE(pending->session.has_value());
    EXPECT_EQ(pending->user.email, QStringLiteral("bob@example.com"));
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("signup"));

    // Signing up again with an address still waiting for confirmation is an error and not a second
    // pending user.
    auto duplicate = run(client->auth().signUp(QStringLiteral("bob@example.com"), QStringLiteral("pw-2")));
    ASSERT_FALSE(duplicate.has_value());
    EXPECT_EQ(duplicate.error().httpStatus, 422);

    ASSERT_TRUE(run(client->auth().resend(QStringLiteral("bob@example.com"), Backend::ResendType::signup)).has_value());
    EXPECT_EQ(bodyText(fake.http().requests().last(), "type"), QStringLiteral("signup"));
    // The one-time code is taken from the last mail, which is the one sent again just above.
    auto verified = run(client->auth().verifyOTP(QStringLiteral("bob@example.com"), fake.mails().last().otp,
                                                 Backend::OtpType::signup));
    ASSERT_TRUE(verified.has_value());
    EXPECT_TRUE(verified->session.has_value());
}

TEST_F(AuthClientTest, AResentConfirmationMailSignsInThroughItsLinkLikeTheFirst) {
    fake.autoConfirmSignUps = false;
    ASSERT_TRUE(run(client->auth().signUp(QStringLiteral("bob@example.com"), QStringLiteral("pw-2"))).has_value());
    // Opened after the sign-up, which gave no session, so only the sign-in through the link
    // follows the initial event.
    auto stream = client->auth().authStateChanges();

    // The first mail is lost; the user asks for another one.
    ASSERT_TRUE(run(client->auth().resend(QStringLiteral("bob@example.com"), Backend::ResendType::signup)).has_value());

    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.path, QStringLiteral("/auth/v1/resend"));
    EXPECT_EQ(bodyText(request, "type"), QStringLiteral("signup"));
    EXPECT_EQ(bodyText(request, "code_challenge_method"), QStringLiteral("s256"));
    // The second mail needs a challenge of its own, with the usual 43 characters. Without it the
    // link could not bring a code for this client to exchange.
    EXPECT_EQ(bodyText(request, "code_challenge").size(), 43);
    EXPECT_EQ(request.queryValue(QStringLiteral("redirect_to")), QStringLiteral("corvak://auth-callback"));
    const auto mail = fake.mails().last();
    EXPECT_EQ(mail.kind, QStringLiteral("signup"));
    EXPECT_FALSE(mail.code.isEmpty()) << "the link carries a code, not the tokens";
    // Only the newer mail is used, as if the first had never arrived, and its link must both
    // confirm the address and sign in.
    auto session = run(client->auth().sessionFromURL(mail.link));
    ASSERT_TRUE(session.has_value()) << session.error().code.toStdString();
    EXPECT_EQ(session->user.email, QStringLiteral("bob@example.com"));
    EXPECT_TRUE(fake.userByEmail(QStringLiteral("bob@example.com"))->confirmed);
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::signedIn}));

    // An e-mail change resent the same way completes through its code too.
    ASSERT_TRUE(run(client->auth().resend(QStringLiteral("bob@example.com"), Backend::ResendType::emailChange)).has_value());
    // The name in the enum and the text on the wire differ: emailChange is sent as "email_change".
    EXPECT_EQ(bodyText(fake.http().requests().last(), "type"), QStringLiteral("email_change"));
    EXPECT_FALSE(fake.mails().last().code.isEmpty());
    EXPECT_TRUE(run(client->auth().sessionFromURL(fake.mails().last().link)).has_value());
}

TEST_F(AuthClientTest, IdentityTokenSignInSendsTheProviderTokens) {
    fake.acceptIdToken(QStringLiteral("google"), QStringLiteral("id-token-1"), QStringLiteral("g@example.com"));

    auto session = run(client->auth().signInWithIdToken(
        {QStringLiteral("google"), QStringLiteral("id-token-1"), QStringLiteral("google-access"), std::nullopt}));
    // The same token under another provider is refused, because the fake accepts it for "google"
    // only.
    auto refused = run(client->auth().signInWithIdToken({QStringLiteral("apple"), QStringLiteral("id-token-1")}));

    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(session->user.email, QStringLiteral("g@example.com"));
    // Two requests went out and the refused one came last, so the successful one is at the count
    // minus two.
    const auto request = fake.http().requests()[fake.http().requestCount() - 2];
    EXPECT_EQ(request.queryValue(QStringLiteral("grant_type")), QStringLiteral("id_token"));
    EXPECT_EQ(bodyText(request, "provider"), QStringLiteral("google"));
    EXPECT_EQ(bodyText(request, "access_token"), QStringLiteral("google-access"));
    // An unset nonce must be left out of the body entirely, not sent as null.
    EXPECT_FALSE(Backend::Json::parse(request.body)->contains("nonce"));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, QStringLiteral("bad_jwt"));
}

TEST_F(AuthClientTest, UpdatingTheUserSendsTheBearerAndAnnouncesTheChange) {
    signIn();
    auto stream = client->auth().authStateChanges();

    // Only the password is set, so the body may not mention the e-mail; the check further down
    // makes sure that an unset field is not sent as a change.
    auto user = run(client->auth().update({.password = QStringLiteral("new-password")}));
    // The lambda captures `this` and is a temporary. That holds because run finishes the coroutine
    // within the same full expression, while the lambda still exists.
    auto missing = run([this]() -> QCoro::Task<Backend::Result<Backend::User>> {
        co_await client->auth().signOut(Backend::SignOutScope::local);
        co_return co_await client->auth().update({.email = QStringLiteral("x@example.com")});
    }());

    ASSERT_TRUE(user.has_value());
    // The second update found no session and sent nothing, so the last request to this address is
    // still the password change.
    const auto request = fake.http().requestsTo(QStringLiteral("/auth/v1/user")).last();
    EXPECT_EQ(request.method, "PUT");
    // The fake's access tokens start with "access-", so this tells the user's own token from the
    // anonymous key.
    EXPECT_TRUE(request.header("Authorization").startsWith("Bearer access-"));
    EXPECT_EQ(bodyText(request, "password"), QStringLiteral("new-password"));
    EXPECT_FALSE(Backend::Json::parse(request.body)->contains("email"));
    EXPECT_EQ(fake.userByEmail(QStringLiteral("ada@example.com"))->password, QStringLiteral("new-password"));
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, BackendError::Kind::sessionMissing);
    EXPECT_EQ(eventsOf(*stream), (QList<AuthChangeEvent>{AuthChangeEvent::initialSession, AuthChangeEvent::userUpdated,
                                                         AuthChangeEvent::signedOut}));
}

TEST_F(AuthClientTest, GlobalSignOutEndsEverySessionOfTheUser) {
    const auto id = signIn();
    // Copied before the sign-out, after which the client has no session to take it from.
    const auto refreshToken = client->auth().currentSession()->refreshToken;

    ASSERT_TRUE(run(client->auth().signOut()).has_value());

    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.path, QStringLiteral("/auth/v1/logout"));
    // No scope was passed, so this also fixes the default: signing out means everywhere.
    EXPECT_EQ(request.queryValue(QStringLiteral("scope")), QStringLiteral("global"));
    EXPECT_FALSE(client->auth().currentSession().has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return !storedSession().has_value(); }));
    // The token is passed explicitly because the client holds none any more; the refusal has to
    // come from the server.
    auto reuse = run(client->auth().refreshSession(refreshToken));
    EXPECT_FALSE(reuse.has_value()) << "the server ended the refresh token of user " << id.toString().toStdString();
}

TEST_F(AuthClientTest, SignOutWithoutAnAnswerStillEndsTheSessionHereAndReportsTheFailure) {
    signIn();
    // The logout request gets no answer at all, so the client cannot learn whether the server
    // ended the session.
    fake.http().route("POST", QStringLiteral("/auth/v1/logout")).respond(Testing::HttpResponse::droppedConnection());

    auto result = run(client->auth().signOut());

    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, BackendError::Kind::network);
    // The failure is reported, but the user asked to be signed out and therefore is, at least
    // here.
    EXPECT_FALSE(client->auth().currentSession().has_value());
}

TEST_F(AuthClientTest, ErrorTextsNeverCarryTokensOrCodes) {
    signIn();
    const auto session = *client->auth().currentSession();
    // The body cannot be parsed, which tempts an error to quote it or the request; the checks
    // below rule out the tokens.
    fake.http().routePrefix("POST", QStringLiteral("/auth/v1/token")).respond(Testing::HttpResponse::json("not json", 500));
    // Each error is copied into the list's own array, so it outlives the temporary result it came
    // from. The first failure comes from the server, the second from the missing verifier.
    const auto failures = {
        run(client->auth().refreshSession()).error(),
        run(client->auth().sessionFromURL(QUrl(QStringLiteral("corvak://auth-callback?code=secret-code-123")))).error(),
    };
    for (const auto& error : failures) {
        // All four text fields are joined, so a token hidden in the details or the hint is found
        // just as one in the description.
        const auto text = error.description() + error.details + error.hint + error.code;
        EXPECT_FALSE(text.contains(session.accessToken));
        EXPECT_FALSE(text.contains(session.refreshToken));
        EXPECT_FALSE(text.contains(QStringLiteral("secret-code-123")));
    }
}

} // namespace
