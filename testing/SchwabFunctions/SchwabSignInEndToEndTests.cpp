// The app's own Schwab connection service against the back end's real
// functions: a signed-in Corvak user connects Schwab in the browser through
// the https callback registered with the broker, which hands the sign-in on
// to corvak://schwab/callback; the app checks its state, the exchange
// function keeps the refresh token, and a later start of the app renews its
// access token from the back end alone, then disconnects. The browser is the
// test's: it follows the broker's and the callback's redirects as a browser
// does and gives the corvak: address to the app's URL router.
#include "SchwabFunctionFixture.h"

#include "Corvak/Routing/UrlRouter.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Schwab/WebAuthenticationSession.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/WaitUntil.h"

#include <QUrlQuery>

namespace SchwabFunctionsTesting {
namespace {

using namespace std::chrono_literals;
using SchwabKit::SchwabConnectionState;

class SchwabSignInEndToEndTest : public SchwabFunctionTest {
protected:
    void SetUp() override {
        SchwabFunctionTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        callback = gateway->functionUrl(QStringLiteral("schwab-auth-callback"));
        schwab.registerClient(clientId, clientSecret, callback.toString());

        // One address for the whole back end, as the app has it: its auth
        // passes through the gateway to the fake, its functions are the real ones.
        Backend::ClientOptions options;
        options.url = gateway->url();
        options.anonKey = backend.anonKey();
        options.schema = QStringLiteral("public");
        options.auth.sessionStore = std::make_shared<OAuth::MemorySecretStore>();
        options.auth.storageService = QStringLiteral("com.corvak.tests.schwab-functions");
        options.auth.autoRefreshToken = false;
        options.requestTimeout = 30000ms;
        auto made = Backend::BackendClient::make(options);
        ASSERT_TRUE(made.has_value());
        client = std::move(*made);
        ASSERT_TRUE(Concurrency::waitFor(client->auth().waitUntilLoaded(), 10s));

        ada = signUp(QStringLiteral("ada@example.com"));
        backend.addUser(QStringLiteral("ada.app@example.com"), QStringLiteral("correct horse"));
        const auto appUser = backend.userByEmail(QStringLiteral("ada.app@example.com"));
        ASSERT_TRUE(appUser.has_value());
        appCaller.id = appUser->id;
        ASSERT_TRUE(database("insert into auth.users (id) values ('" + appCaller.idText() + "')").ok);
        auto signedIn = Concurrency::waitFor(
            client->auth().signInWithPassword(QStringLiteral("ada.app@example.com"), QStringLiteral("correct horse")),
            10s);
        ASSERT_TRUE(signedIn && signedIn->has_value());
        appCaller.token = (*signedIn)->accessToken;
        callers << appCaller;
    }

    std::unique_ptr<Corvak::SchwabAuthService> makeService() {
        Corvak::SchwabAuthService::Options options;
        options.apiOrigin = schwab.apiOrigin();
        options.clock = &Clock::SystemClock::shared();
        return std::make_unique<Corvak::SchwabAuthService>(Corvak::SchwabOAuthConfig{clientId, callback}, options);
    }

    // The browser: the broker's sign-in page redirects to the registered
    // callback, whose page redirects to the app's address; `rewrite` lets the
    // test change that last address on the way, as another page could.
    void browse(const QUrl& authorize, Corvak::UrlRouter& router,
                const std::function<QUrl(QUrl)>& rewrite = [](QUrl url) { return url; }) {
        const auto atBroker = request("GET", authorize);
        ASSERT_EQ(atBroker.status, 302) << atBroker.body.toStdString();
        const QUrl registered = QUrl::fromEncoded(atBroker.location);
        ASSERT_EQ(registered.adjusted(QUrl::RemoveQuery), callback);
        const auto atCallback = request("GET", registered);
        ASSERT_EQ(atCallback.status, 303) << atCallback.body.toStdString();
        router.handleOpenURL(rewrite(QUrl::fromEncoded(atCallback.location)));
    }

    QUrl callback;
    std::unique_ptr<Backend::BackendClient> client;
    Caller ada;
    Caller appCaller;
};

TEST_P(SchwabSignInEndToEndTest, TheAppConnectsThroughTheHttpsCallbackAndRenewsFromTheBackEnd) {
    auto auth = makeService();
    auth->updateSupabaseClient(client.get());
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->state() == SchwabConnectionState::notConnected(); }, 20s))
        << auth->state().debugText();

    Corvak::UrlRouter router;
    router.setSchwabSignInTarget(auth.get());
    std::optional<QUrl> opened;
    Corvak::BrowserAuthenticationSession browser(Clock::SystemClock::shared(), [&](const QUrl& url) {
        opened = url;
        return true;
    });
    auto signingIn = auth->signIn(browser);
    ASSERT_TRUE(Testing::waitUntil([&] { return opened.has_value(); }));
    // The authorize request names the registered https callback as its redirect address.
    EXPECT_EQ(QUrlQuery(*opened).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded),
              callback.toString());
    browse(*opened, router);
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }, 20s));
    EXPECT_FALSE(auth->signInError().has_value()) << auth->signInError()->toStdString();
    ASSERT_TRUE(auth->isConnected()) << auth->state().debugText();
    const auto reconnectBy = auth->state().reconnectByDate();
    ASSERT_TRUE(reconnectBy.has_value());
    EXPECT_NEAR(std::chrono::duration<double>(reconnectBy->time_since_epoch()).count(), nowSeconds() + 7 * 24 * 3600,
                60);
    // The exchange presented the same registered address.
    const auto exchanged = schwab.requestsTo(QStringLiteral("/v1/oauth/token"));
    ASSERT_EQ(exchanged.size(), 1);
    EXPECT_TRUE(exchanged[0].body.contains("redirect_uri=" + QUrl::toPercentEncoding(callback.toString())));
    const auto first = Concurrency::waitFor(auth->accessTokenResult(), 10s);
    ASSERT_TRUE(first && first->has_value());
    EXPECT_TRUE(schwab.isAccessTokenValid(**first));
    EXPECT_TRUE(row(appCaller).has_value());

    // The next start of the app knows no token: the back end renews it.
    auth.reset();
    auto later = makeService();
    later->updateSupabaseClient(client.get());
    ASSERT_TRUE(Testing::waitUntil([&] { return later->isConnected(); }, 20s)) << later->state().debugText();
    const auto renewed = Concurrency::waitFor(later->accessTokenResult(), 10s);
    ASSERT_TRUE(renewed && renewed->has_value());
    EXPECT_NE(**renewed, **first);
    EXPECT_TRUE(schwab.isAccessTokenValid(**renewed));
    EXPECT_EQ(schwab.tokenGrants(QStringLiteral("refresh_token")), 1);

    ASSERT_TRUE(Concurrency::waitFor(later->disconnect(), 20s));
    EXPECT_EQ(later->state(), SchwabConnectionState::notConnected());
    EXPECT_FALSE(later->signInError().has_value());
    EXPECT_FALSE(row(appCaller).has_value());
}

TEST_P(SchwabSignInEndToEndTest, ARefreshTokenTheBrokerEndedOffersToSignInAgain) {
    // Connected through the functions alone, with the fixture's registered address.
    schwab.registerClient(clientId, clientSecret, registeredCallback);
    ASSERT_EQ(exchange(appCaller, authorizationCode()).status, 200);
    // The broker ends the refresh token before the table's seven days are over.
    schwab.ageOAuthTokens(7 * 24h);

    auto auth = makeService();
    auth->updateSupabaseClient(client.get());
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return auth->state().kind() == SchwabConnectionState::Case::reconnectRequired; }, 20s))
        << auth->state().debugText();
    EXPECT_EQ(auth->state().reason(), "Schwab ended this connection. Sign in to Schwab again to reconnect.");
    EXPECT_FALSE(auth->isConnected());
    Corvak::BrowserAuthenticationSession browser(Clock::SystemClock::shared(), [](const QUrl&) { return true; });
    Corvak::SchwabConnectionBanner banner(auth.get(), QStringLiteral("Options"), &browser);
    EXPECT_EQ(banner.controlTitle(), QStringLiteral("Sign In Again"));
    EXPECT_FALSE(banner.retryButton()->isVisibleTo(&banner));
    // The back end forgot the dead token.
    const auto kept = row(appCaller);
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(kept->sealedToken.has_value());
    EXPECT_EQ(schwab.tokenGrants(QStringLiteral("refresh_token")), 1);
}

TEST_P(SchwabSignInEndToEndTest, ACallbackWithoutTheAppsOwnStateIsRefused) {
    auto auth = makeService();
    auth->updateSupabaseClient(client.get());
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->state() == SchwabConnectionState::notConnected(); }, 20s));

    Corvak::UrlRouter router;
    router.setSchwabSignInTarget(auth.get());
    std::optional<QUrl> opened;
    Corvak::BrowserAuthenticationSession browser(Clock::SystemClock::shared(), [&](const QUrl& url) {
        opened = url;
        return true;
    });
    auto signingIn = auth->signIn(browser);
    ASSERT_TRUE(Testing::waitUntil([&] { return opened.has_value(); }));
    // Another sign-in's state (a link someone else started) on the way back.
    browse(*opened, router, [](QUrl url) {
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("state"));
        query.addQueryItem(QStringLiteral("state"), QStringLiteral("00000000-0000-4000-8000-000000000000"));
        url.setQuery(query);
        return url;
    });
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->signInError().has_value(); }, 20s));
    EXPECT_EQ(auth->signInError(), QStringLiteral("Schwab sign-in didn't finish: The sign-in response didn't match this "
                                                  "request. Please try again."));
    EXPECT_EQ(auth->state(), SchwabConnectionState::notConnected());
    EXPECT_EQ(schwab.tokenGrants(QStringLiteral("authorization_code")), 0);
    EXPECT_FALSE(row(appCaller).has_value());
    auth->cancelSignIn();
    ASSERT_TRUE(Testing::waitUntil([&] { return !auth->isSigningIn(); }));
}

INSTANTIATE_TEST_SUITE_P(Runtimes, SchwabSignInEndToEndTest, ::testing::Values(Runtime::node, Runtime::deno),
                         runtimeLabel);

} // namespace
} // namespace SchwabFunctionsTesting
