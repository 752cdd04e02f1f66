// The desktop OAuth client against a fake provider on loopback: the browser
// sign-in with PKCE through the loopback redirect, the refresh grant, the
// identity-token checks, and the Google sign-in built on them.
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/AuthorizationCodeClient.h"
#include "platform/OAuth/FormPost.h"
#include "platform/OAuth/GoogleSignIn.h"
#include "platform/OAuth/IdTokenClaims.h"
#include "platform/OAuth/LoopbackRedirectListener.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/OAuth/Pkce.h"
#include "testing/FakeOAuthProvider/FakeOAuthProvider.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QHostAddress>
#include <QTcpSocket>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Kind = OAuth::OAuthError::Kind;
using Testing::FakeOAuthProvider;

// A whole number of seconds, so rounding it down to seconds for the identity-token cases loses
// nothing.
const Clock::Instant testStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

// Drives a task to its end and hands out its result. The limit of 5 seconds is real time, apart
// from the ManualClock of the tests. A task that hangs is recorded as a failure and then throws,
// because there is no T to return.
template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 5000ms);
    if (!result) {
        ADD_FAILURE() << "the task did not finish in time";
        throw std::runtime_error("task timed out");
    }
    return std::move(*result);
}

// Plays the browser's return: a GET of the redirect address with another path
// and query; answers the HTTP status.
int getStatus(QNetworkAccessManager& browser, QUrl url, const QString& path, const QString& query) {
    // Only path and query are replaced; host and port still lead to the listener that gave the
    // address.
    url.setPath(path);
    url.setQuery(query);
    std::unique_ptr<QNetworkReply> reply(browser.get(QNetworkRequest(url)));
    // The listener answers from this same thread, so the wait has to let events run instead of
    // blocking.
    EXPECT_TRUE(Testing::waitUntil([&] { return reply->isFinished(); }));
    // Without an HTTP answer the attribute is unset and this gives 0, which matches neither 200
    // nor 404.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Wires a real client to the fake provider, whose browser() stands where the system browser would.
// Tests steer the provider through its public fields and move time by hand.
class OAuthClientTest : public ::testing::Test {
protected:
    OAuth::OAuthClientConfiguration configuration() const {
        OAuth::OAuthClientConfiguration config;
        config.authorizationEndpoint = provider.authorizationEndpoint();
        config.tokenEndpoint = provider.tokenEndpoint();
        config.clientId = provider.clientId;
        config.issuers = QStringList{provider.issuer};
        return config;
    }

    OAuth::AuthorizationRequest request() const {
        OAuth::AuthorizationRequest request;
        // The "+" in the last scope is deliberate: in a query it can be read as a space, so it
        // shows whether the scopes are encoded properly.
        request.scopes = QStringList{QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("https://x.example.com/auth/a+b")};
        request.loginHint = QStringLiteral("ada@gmail.com");
        return request;
    }

    // Parses the body of one request to /token as a form. A negative index picks the latest, so
    // with three requests -1 reads index 2. At least one request must have been made.
    QUrlQuery tokenForm(int index = -1) {
        const auto requests = provider.http().requestsTo(QStringLiteral("/token"));
        return QUrlQuery(QString::fromUtf8(requests.at(index < 0 ? requests.size() - 1 : index).body));
    }

    // The order of these members matters: the provider is built on the clock, and the client on
    // the provider, the network and the clock. Destruction runs the other way, so the client goes
    // first.
    Clock::ManualClock clock{testStart};
    FakeOAuthProvider provider{clock};
    QNetworkAccessManager network;
    OAuth::AuthorizationCodeClient client{configuration(), network, clock, provider.browser()};
};

// Follows one sign-in from both ends: first the tokens it returns, then the address the browser
// was sent to, then the form posted to the token endpoint.
TEST_F(OAuthClientTest, ABrowserSignInExchangesItsCodeWithTheVerifierOfItsChallenge) {
    // Makes the provider insist on the secret, so the exchange below also shows that it was sent.
    provider.requiredClientSecret = QStringLiteral("desktop-secret");

    auto tokens = run(client.authorize(request(), QStringLiteral("desktop-secret")));

    ASSERT_TRUE(tokens.has_value()) << tokens.error().description().toStdString();
    EXPECT_TRUE(provider.isAccessTokenValid(tokens->accessToken));
    EXPECT_TRUE(tokens->refreshToken.has_value());
    EXPECT_TRUE(tokens->idToken.has_value());
    // Exact equality holds because the manual clock stands still during the sign-in.
    EXPECT_EQ(tokens->expiry(clock.now()), clock.now() + 3600s);

    ASSERT_EQ(provider.openedUrls().size(), 1);
    const QUrlQuery authorize(provider.openedUrls().first());
    // Fully decoded, so the values compare as plain text whatever percent-encoding the address
    // used.
    const auto value = [&](const char* key) { return authorize.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded); };
    EXPECT_EQ(value("response_type"), QStringLiteral("code"));
    EXPECT_EQ(value("client_id"), provider.clientId);
    EXPECT_EQ(value("code_challenge_method"), QStringLiteral("S256"));
    EXPECT_EQ(value("scope"), QStringLiteral("openid email https://x.example.com/auth/a+b"));
    EXPECT_EQ(value("login_hint"), QStringLiteral("ada@gmail.com"));
    EXPECT_FALSE(value("nonce").isEmpty());
    EXPECT_FALSE(authorize.hasQueryItem(QStringLiteral("client_secret"))) << "the secret never goes to the browser";
    const QUrl redirect(value("redirect_uri"));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));

    const auto form = tokenForm();
    EXPECT_EQ(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));
    // Recomputes the challenge from the verifier in the token form and compares it with the one
    // the browser carried, which ties the two requests to the same pair.
    EXPECT_EQ(OAuth::Pkce::challengeFor(form.queryItemValue(QStringLiteral("code_verifier"))), value("code_challenge"));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("client_secret")), QStringLiteral("desktop-secret"));
}

TEST_F(OAuthClientTest, ReturnsWithAnotherStateOrPathGet404AndTheSignInWaitsForItsOwn) {
    // The fake browser records the address but does not return, so the test can send the returns
    // itself.
    provider.browserAction = FakeOAuthProvider::BrowserAction::ignore;
    // The task is kept, not awaited: it runs up to its wait for the browser and stays pending
    // while the test talks to the listener.
    auto waiting = client.authorize(request());
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.openedUrls().size() == 1; }));
    const QUrlQuery authorize(provider.openedUrls().first());
    const QUrl redirect(authorize.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    // Taken from the opened address, as the state is made afresh by the client and cannot be known
    // beforehand.
    const auto state = authorize.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    QNetworkAccessManager browser;

    struct Case {
        const char* path;
        QString query;
    };
    // A wrong state, no state at all, and the right state on the wrong path. The last shows that
    // the state alone is not enough.
    for (const auto& [path, query] : {Case{"/", QStringLiteral("code=c1&state=forged")},
                                      Case{"/", QStringLiteral("code=c1")},
                                      Case{"/other", QStringLiteral("code=c1&state=") + state}}) {
        EXPECT_EQ(getStatus(browser, redirect, QString::fromLatin1(path), query), 404) << path << " " << query.toStdString();
    }
    // The condition is never true, so this just lets events run for 50 ms. An accepted return is
    // delivered through the event loop, and without this pause the check below could pass too
    // early.
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_FALSE(waiting.isReady()) << "the sign-in still waits for its own return";

    // The user declines: the return carrying this sign-in's state ends it.
    EXPECT_EQ(getStatus(browser, redirect, QStringLiteral("/"), QStringLiteral("error=access_denied&state=") + state), 200);
    // A refusal is a return like others for the listener, which answered it with 200; the client
    // turns its error parameter into accessDenied.
    auto declined = run(std::move(waiting));
    ASSERT_FALSE(declined.has_value());
    EXPECT_EQ(declined.error().kind, Kind::accessDenied);
    EXPECT_EQ(provider.codeGrantCount(), 0) << "no code was exchanged";

    // The next sign-in of the same process runs on a listener of its own.
    provider.browserAction = FakeOAuthProvider::BrowserAction::approve;
    EXPECT_TRUE(run(client.authorize(request())).has_value());
}

// Runs both ends without a return in one test: first the deadline on the manual clock, then the
// caller's token.
TEST_F(OAuthClientTest, ASignInEndsAtItsDeadlineOrWhenCancelled) {
    provider.browserAction = FakeOAuthProvider::BrowserAction::ignore;
    auto timedOut = client.authorize(request());
    // The clock may move only once the sign-in is under way; moved earlier, the deadline would be
    // counted from the later time.
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.openedUrls().size() == 1; }));
    // Reaches the deadline at once, with no real waiting.
    clock.advance(5min);
    auto late = run(std::move(timedOut));
    ASSERT_FALSE(late.has_value());
    EXPECT_EQ(late.error().kind, Kind::timeout);

    Concurrency::CancellationSource cancel;
    auto waiting = client.authorize(request(), std::nullopt, cancel.token());
    // The provider keeps the address of the first sign-in too, so the second one is under way when
    // there are two.
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.openedUrls().size() == 2; }));
    cancel.cancel();
    auto cancelled = run(std::move(waiting));
    ASSERT_FALSE(cancelled.has_value());
    EXPECT_EQ(cancelled.error().kind, Kind::cancelled);
}

// Refreshes with the same token three times: without a secret, with one, and after the provider
// has revoked it.
TEST_F(OAuthClientTest, RefreshSendsTheSecretOnlyWhenThereIsOneAndReportsADeadToken) {
    auto first = run(client.authorize(request()));
    ASSERT_TRUE(first.has_value());

    auto refreshed = run(client.refresh(*first->refreshToken));
    ASSERT_TRUE(refreshed.has_value()) << refreshed.error().description().toStdString();
    EXPECT_NE(refreshed->accessToken, first->accessToken);
    EXPECT_FALSE(tokenForm().hasQueryItem(QStringLiteral("client_secret")));
    // tokenForm() reads the latest request, here the refresh and not the code exchange before it.
    EXPECT_EQ(tokenForm().queryItemValue(QStringLiteral("refresh_token")), *first->refreshToken);

    // From here on the provider insists on a secret, so the next refresh passes only if it is
    // sent.
    provider.requiredClientSecret = QStringLiteral("s3cret");
    auto withSecret = run(client.refresh(*first->refreshToken, QStringLiteral("s3cret")));
    ASSERT_TRUE(withSecret.has_value());
    EXPECT_EQ(tokenForm().queryItemValue(QStringLiteral("client_secret")), QStringLiteral("s3cret"));

    provider.revokeRefreshTokens();
    auto dead = run(client.refresh(*first->refreshToken, QStringLiteral("s3cret")));
    ASSERT_FALSE(dead.has_value());
    EXPECT_EQ(dead.error().kind, Kind::invalidGrant);
    // The error text may reach a user or a log, so the refused token must not be in it.
    EXPECT_FALSE(dead.error().description().contains(*first->refreshToken));
}

TEST(IdTokenClaims, AreCheckedForAudienceIssuerExpiryAndNonce) {
    Clock::ManualClock clock{testStart};
    FakeOAuthProvider provider{clock};
    // Expiry times in identity tokens are whole seconds since the epoch, so the start time is
    // brought to the same unit.
    const auto now = std::chrono::floor<std::chrono::seconds>(testStart.time_since_epoch()).count();
    struct Case {
        const char* name;
        QString audience;
        std::optional<QString> nonce;
        qint64 expiresAt;
        QStringList issuers;
        bool valid;
    };
    const QString client = provider.clientId;
    // Each bad row spoils one claim of the valid one. The expired row uses now itself, which fixes
    // the boundary: a token is no longer valid in the second it expires.
    const Case cases[] = {
        {"valid", client, QStringLiteral("n-1"), now + 60, {provider.issuer}, true},
        {"another audience", QStringLiteral("other"), QStringLiteral("n-1"), now + 60, {}, false},
        {"expired", client, QStringLiteral("n-1"), now, {}, false},
        {"another nonce", client, QStringLiteral("n-2"), now + 60, {}, false},
        {"another issuer", client, QStringLiteral("n-1"), now + 60, {QStringLiteral("https://issuer.example.org")}, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Decoding succeeds for all rows, bad ones included; judging the claims is left to
        // validate().
        auto claims = OAuth::IdTokenClaims::decode(provider.idToken(item.audience, item.nonce, item.expiresAt));
        ASSERT_TRUE(claims.has_value());
        EXPECT_EQ(claims->email, provider.accountEmail);
        // The expected nonce is "n-1" in each round, so the row whose token carries "n-2" has to
        // fail.
        const auto verdict = claims->validate(client, item.issuers, QStringLiteral("n-1"), clock.now());
        EXPECT_EQ(verdict.has_value(), item.valid);
        if (!verdict) {
            EXPECT_EQ(verdict.error().kind, Kind::invalidIdToken);
        }
    }
    // Two parts separated by a dot, where a signed identity token has three.
    EXPECT_FALSE(OAuth::IdTokenClaims::decode(QStringLiteral("not.a-token")).has_value());
}

TEST(TokenResponse, NeedsAnAccessTokenAndItsTypeAndRefusesWrongKinds) {
    struct Case {
        const char* body;
        bool valid;
    };
    // A missing lifetime is fine, but one sent as text fails the whole answer, although the member
    // is optional. The last row is valid JSON that is not an object.
    for (const auto& item : {Case{R"({"access_token":"a","token_type":"Bearer","expires_in":3599})", true},
                             Case{R"({"access_token":"a","token_type":"Bearer"})", true},
                             Case{R"({"access_token":"a","expires_in":3599})", false},
                             Case{R"({"access_token":"a","token_type":"Bearer","expires_in":"3599"})", false},
                             Case{R"({"token_type":"Bearer"})", false}, Case{R"([1])", false}}) {
        auto parsed = OAuth::TokenResponse::fromJson(QByteArray(item.body));
        EXPECT_EQ(parsed.has_value(), item.valid) << item.body;
        if (parsed) {
            // Compares whole results, so a member lost or changed by toJson() would show. The
            // second row covers an absent lifetime.
            EXPECT_EQ(OAuth::TokenResponse::fromJson(parsed->toJson()), parsed) << "round trip";
        }
    }
}

TEST(LoopbackRedirectListener, TakesTheFirstReturnToItsPathOnlyAndKeepsAnEarlyOne) {
    Clock::ManualClock clock{testStart};
    OAuth::LoopbackRedirectListener listener(QStringLiteral("/callback"));
    ASSERT_TRUE(listener.listen());
    EXPECT_EQ(listener.redirectUri().host(), QStringLiteral("127.0.0.1"));
    QNetworkAccessManager browser;
    const auto redirect = listener.redirectUri();
    // Browsers ask for this icon unprompted; the 404 must not use up the one return.
    EXPECT_EQ(getStatus(browser, redirect, QStringLiteral("/favicon.ico"), {}), 404);
    // No expected state is set on this listener, so "s" is accepted as it is.
    EXPECT_EQ(getStatus(browser, redirect, QStringLiteral("/callback"), QStringLiteral("code=c1&state=s")), 200);
    EXPECT_EQ(getStatus(browser, redirect, QStringLiteral("/callback"), QStringLiteral("code=c2&state=s")), 404)
        << "one return only";

    // The wait starts after the return has come and still finds it in the channel. The clock is
    // not advanced, so the one minute cannot run out.
    auto returned = run(listener.waitForRedirect(clock, 1min));
    ASSERT_TRUE(returned.has_value());
    EXPECT_EQ(QUrlQuery(*returned).queryItemValue(QStringLiteral("code")), QStringLiteral("c1"));
}

// Two unfinished connections have to be dropped, and the listener has to go on serving a proper
// one.
TEST(LoopbackRedirectListener, DropsAConnectionThatSendsNoWholeRequestHeadInTime) {
    Clock::ManualClock clock{testStart};
    OAuth::LoopbackRedirectListener listener(QStringLiteral("/callback"));
    // Real time, since the head timeout runs on a QTimer and not on the manual clock; shortened
    // here to keep the test quick.
    listener.setRequestHeadTimeout(std::chrono::milliseconds(200));
    ASSERT_TRUE(listener.listen());

    // One client stops half way through its head; another never writes.
    QTcpSocket trickling;
    QTcpSocket silent;
    for (auto* socket : {&trickling, &silent}) {
        socket->connectToHost(QHostAddress::LocalHost, listener.redirectUri().port());
        ASSERT_TRUE(socket->waitForConnected(2000));
    }
    // Ends after one header line without the blank line that closes a head, so read() keeps
    // waiting although the request line is complete.
    trickling.write("GET /callback?code=c1&state=s HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    // The clients do not hang up themselves; they become unconnected when the listener aborts its
    // side.
    EXPECT_TRUE(Testing::waitUntil([&] {
        return trickling.state() == QAbstractSocket::UnconnectedState &&
               silent.state() == QAbstractSocket::UnconnectedState;
    }, std::chrono::seconds(5)));

    // The browser's own return is still taken.
    QNetworkAccessManager browser;
    // The unfinished c1 request did not count as the return, so c2 is the first and gets 200.
    EXPECT_EQ(getStatus(browser, listener.redirectUri(), QStringLiteral("/callback"), QStringLiteral("code=c2&state=s")),
              200);
    auto returned = run(listener.waitForRedirect(clock, 1min));
    ASSERT_TRUE(returned.has_value());
    EXPECT_EQ(QUrlQuery(*returned).queryItemValue(QStringLiteral("code")), QStringLiteral("c2"));
}

// Adds the account layer on top of the same client setup, with a memory store in place of the
// desktop's.
class GoogleSignInTest : public OAuthClientTest {
protected:
    // Each call gives a new object over the same store and provider, so a second call plays a
    // restart of the application.
    std::unique_ptr<OAuth::GoogleSignIn> make() {
        OAuth::GoogleSignInConfiguration config;
        config.client = configuration();
        config.store = store;
        return std::make_unique<OAuth::GoogleSignIn>(config, network, clock, provider.browser());
    }

    // Shared with the objects made above, so what one saves the next can read, and tests can look
    // inside.
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
};

TEST_F(GoogleSignInTest, ASignedInAccountIsRestoredAtTheNextStartWithAFreshToken) {
    provider.requiredClientSecret = QStringLiteral("kept-in-the-keychain");
    auto google = make();
    // Saved before the sign-in, which takes no secret as an argument.
    ASSERT_TRUE(run(google->setClientSecret(QStringLiteral("kept-in-the-keychain"))).has_value());

    auto user = run(google->signIn(std::nullopt, QStringList{QStringLiteral("https://x.example.com/auth/gmail.readonly")}));

    ASSERT_TRUE(user.has_value()) << user.error().description().toStdString();
    EXPECT_EQ(user->userId, provider.accountSubject);
    EXPECT_EQ(user->email, provider.accountEmail);
    EXPECT_TRUE(user->grantedScopes->contains(QStringLiteral("https://x.example.com/auth/gmail.readonly")));
    EXPECT_EQ(google->currentUser(), *user);
    // Looks into the store directly, past the sign-in object, to see what was really saved.
    const auto state = store->value(QStringLiteral("com.Pelox.GoogleSignIn"), QStringLiteral("AuthState"));
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->contains(user->accessToken.toUtf8())) << "the access token stays in memory";

    // This object has been told nothing; the account and the client secret can reach it only
    // through the store.
    auto restarted = make();
    auto restored = run(restarted->restorePreviousSignIn());
    ASSERT_TRUE(restored.has_value()) << restored.error().description().toStdString();
    EXPECT_TRUE(*restored);
    ASSERT_TRUE(restarted->currentUser().has_value());
    EXPECT_EQ(restarted->currentUser()->email, provider.accountEmail);
    // The saved state held no access token, so this one was fetched during the restore.
    EXPECT_TRUE(provider.isAccessTokenValid(restarted->currentUser()->accessToken));
    // The latest token request is the one made by the restore, and it carries the secret read back
    // from the store.
    EXPECT_EQ(tokenForm().queryItemValue(QStringLiteral("client_secret")), QStringLiteral("kept-in-the-keychain"));
}

// Walks one account through its life: a token with plenty of time left, one close to its end, a
// revoked grant, and then nobody signed in.
TEST_F(GoogleSignInTest, TokensAreRefreshedOnlyNearExpiryAndADeadGrantSignsOut) {
    auto google = make();
    ASSERT_TRUE(run(google->signIn(std::nullopt, {})).has_value());
    const auto first = google->currentUser()->accessToken;

    // No time has passed, so the full 3600 seconds remain and no request is made.
    ASSERT_TRUE(run(google->refreshTokensIfNeeded()).has_value());
    EXPECT_EQ(provider.refreshGrantCount(), 0) << "an hour left needs no refresh";

    // Leaves 4 of the 60 minutes, which already counts as near expiry although the token is still
    // valid.
    clock.advance(56min);
    ASSERT_TRUE(run(google->refreshTokensIfNeeded()).has_value());
    EXPECT_EQ(provider.refreshGrantCount(), 1);
    EXPECT_NE(google->currentUser()->accessToken, first);
    EXPECT_FALSE(google->currentUser()->refreshToken.isEmpty()) << "the refresh token is kept when none is sent back";

    provider.revokeRefreshTokens();
    // Well past the end of the refreshed token, so a refresh must be tried and meets the revoked
    // grant.
    clock.advance(2h);
    auto dead = run(google->refreshTokensIfNeeded());
    ASSERT_FALSE(dead.has_value());
    EXPECT_EQ(dead.error().kind, Kind::invalidGrant);
    EXPECT_FALSE(google->currentUser().has_value());
    // The saved state goes as well; otherwise the next start would try to restore a dead grant.
    EXPECT_FALSE(store->value(QStringLiteral("com.Pelox.GoogleSignIn"), QStringLiteral("AuthState")).has_value());

    // With the account gone, the same call now reports notSignedIn instead of invalidGrant.
    auto nobody = run(google->refreshTokensIfNeeded());
    ASSERT_FALSE(nobody.has_value());
    EXPECT_EQ(nobody.error().kind, Kind::notSignedIn);
}

TEST_F(GoogleSignInTest, AddingScopesKeepsTheAccountAndMergesTheGrants) {
    auto google = make();
    // The call itself succeeds and holds an empty optional: having nobody signed in is not an
    // error here.
    EXPECT_FALSE(run(google->addScopes(QStringList{QStringLiteral("extra")}))->has_value()) << "nobody signed in";
    ASSERT_TRUE(run(google->signIn(std::nullopt, {})).has_value());

    auto widened = run(google->addScopes(QStringList{QStringLiteral("https://x.example.com/auth/gmail.modify")}));

    // Two layers are checked: the outer one for an error, the inner one for whether there was a
    // user.
    ASSERT_TRUE(widened.has_value());
    ASSERT_TRUE(widened->has_value());
    EXPECT_TRUE((*widened)->grantedScopes->contains(QStringLiteral("https://x.example.com/auth/gmail.modify")));
    // This scope was not asked for in the second request, so finding it shows that earlier grants
    // are merged and not replaced.
    EXPECT_TRUE((*widened)->grantedScopes->contains(QStringLiteral("openid")));
    // The last address opened belongs to the widening, the first to the plain sign-in.
    const QUrlQuery authorize(provider.openedUrls().last());
    EXPECT_EQ(authorize.queryItemValue(QStringLiteral("include_granted_scopes")), QStringLiteral("true"));
    // The hint names the account already signed in, so the provider can offer the same one again.
    EXPECT_EQ(authorize.queryItemValue(QStringLiteral("login_hint"), QUrl::FullyDecoded), provider.accountEmail);
}

} // namespace
