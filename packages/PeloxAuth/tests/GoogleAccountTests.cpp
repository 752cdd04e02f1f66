// The Google account services against a fake Google (token endpoint and a
// scripted browser) and the fake back end: the token manager and its keychain
// items, the account-linking service, the refresh monitor and the direct
// refresh, and the social sign-in roads.
#include "GoogleFixture.h"

#include "PeloxAuth/GoogleTokenManager.h"
#include "PeloxAuth/KeychainTokenStorage.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/TokenRefreshService.h"
#include "PeloxAuth/UserLinkingService.h"
#include "platform/Backend/JsonText.h"

#include <QUrlQuery>

namespace {

using namespace AuthTesting;
using Json = Coding::Json;
using PeloxAuth::GoogleTokenError;
using PeloxAuth::KeychainTokenStorage;
using Testing::FakeOAuthProvider;

// The back end's owner-only table of linked Google accounts.
const QString credentialsTable = QStringLiteral("google_credentials");

TEST_F(GoogleAccountTest, StartUpRestoresOnlyAnUnexpiredKeychainTokenAndTheSignInOverridesIt) {
    struct Case {
        const char* name;
        QString expiry;
        bool restored;
    };
    // The middle case is the boundary: an expiry equal to the current time already counts as
    // expired. Text that cannot be read as a time is treated as expired too, not as a token
    // without a limit.
    const Case cases[] = {
        {"an hour left", Backend::Json::formatTime(clock.now() + 1h), true},
        {"expiring now", Backend::Json::formatTime(clock.now()), false},
        {"not a date", QStringLiteral("tomorrow"), false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // The items are written before makeGoogle() sets the services up again, so that the
        // restore finds them.
        putItem(KeychainTokenStorage::accessTokenItem, QStringLiteral("kept-token"));
        putItem(KeychainTokenStorage::accessTokenExpiryItem, item.expiry);
        putItem(KeychainTokenStorage::userEmailItem, QStringLiteral("kept@gmail.com"));
        makeGoogle();
        EXPECT_EQ(tokens->accessToken().has_value(), item.restored);
        // The address follows the token: although its item is present in all three cases, it is
        // not shown when the token is rejected.
        EXPECT_EQ(tokens->email().has_value(), item.restored);
    }

    ASSERT_TRUE(run(google->signIn(std::nullopt, {})).has_value());
    const auto user = *google->currentUser();
    // Only the token manager is replaced here. The signed-in Google user stays in place, so the
    // new manager meets both a live sign-in and keychain items, and the live one must win.
    tokens = std::make_unique<PeloxAuth::GoogleTokenManager>(*google, keychain, *config, clock);
    // The restore runs asynchronously, and reading the token earlier could see the state before
    // it.
    ASSERT_TRUE(Testing::waitUntil([&] { return tokens->isRestored(); }));
    EXPECT_EQ(tokens->accessToken(), user.accessToken);
    EXPECT_EQ(tokens->email(), provider.accountEmail);
    // The keychain must hold the sign-in's values as well, otherwise the next start would bring
    // back "kept-token".
    EXPECT_EQ(this->item(KeychainTokenStorage::accessTokenItem), user.accessToken);
    EXPECT_EQ(this->item(KeychainTokenStorage::refreshTokenItem), user.refreshToken);
    EXPECT_EQ(this->item(KeychainTokenStorage::userIdItem), provider.accountSubject);
}

TEST_F(GoogleAccountTest, StoringAndClearingTokensFollowTheKeychainItems) {
    // A leftover address from before shows the difference between the two stores: storing a bare
    // access token drops the address in memory but leaves its keychain item alone.
    putItem(KeychainTokenStorage::userEmailItem, QStringLiteral("earlier@gmail.com"));
    run(tokens->storeAccessToken(QStringLiteral("t-1"), std::nullopt));
    EXPECT_EQ(tokens->accessToken(), QStringLiteral("t-1"));
    EXPECT_FALSE(tokens->email().has_value());
    EXPECT_EQ(item(KeychainTokenStorage::userEmailItem), QStringLiteral("earlier@gmail.com"));
    // No expiry was passed, so one hour from now is assumed and written.
    EXPECT_EQ(item(KeychainTokenStorage::accessTokenExpiryItem), Backend::Json::formatTime(clock.now() + 1h));

    run(tokens->storeTokens(QStringLiteral("t-2"), QStringLiteral("r-2"), clock.now() + 10min,
                            QStringLiteral("ada@gmail.com"), QStringLiteral("g-1"),
                            QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(item(KeychainTokenStorage::scopesItem), QStringLiteral("a,b"));
    // Scopes are kept as one comma-separated text. Empty parts are dropped on loading, so ",a,,b,"
    // gives a and b rather than five entries.
    putItem(KeychainTokenStorage::scopesItem, QStringLiteral(",a,,b,"));
    EXPECT_EQ(run(tokens->keychainStorage().loadScopes()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // The client secret sits in the same keychain as the tokens but belongs to the application's
    // setup, so clearing the account must leave it.
    ASSERT_TRUE(run(google->setClientSecret(QStringLiteral("desktop-secret"))).has_value());
    run(tokens->clearTokens());
    EXPECT_FALSE(tokens->accessToken().has_value());
    EXPECT_FALSE(run(tokens->hasStoredTokens()));
    EXPECT_EQ(keychain->itemCount(), 1) << "only the client secret stays";

    struct Case {
        const char* account;
        bool stored;
    };
    // The account names are spelled out instead of taken from the constants, so renaming a stored
    // item, which would orphan tokens already saved, fails here.
    for (const auto& check : {Case{"GoogleRefreshToken", true}, Case{"GoogleAccessToken", true}, Case{"GoogleUserEmail", false}}) {
        // Clearing first leaves one candidate item per case. Either token alone counts as stored,
        // even with an expiry an hour in the past, while an address alone does not.
        run(tokens->clearTokens());
        putItem(QString::fromLatin1(check.account), QStringLiteral("x"));
        putItem(KeychainTokenStorage::accessTokenExpiryItem, Backend::Json::formatTime(clock.now() - 1h));
        EXPECT_EQ(run(tokens->hasStoredTokens()), check.stored) << check.account;
    }
}

TEST_F(GoogleAccountTest, GmailAccessNeedsReadOrModifyScopes) {
    struct Case {
        const char* name;
        std::optional<QStringList> scopes;
        bool granted;
    };
    // A missing scope list counts as nothing granted. The metadata scope does not give access to
    // message contents, so it is not enough, while either of the other two suffices by itself.
    const Case cases[] = {
        {"no scope list", std::nullopt, false},
        {"metadata only", QStringList{scopeHost + QStringLiteral("/auth/gmail.metadata")}, false},
        {"read-only", QStringList{gmailReadOnly}, true},
        {"modify", QStringList{scopeHost + QStringLiteral("/auth/gmail.modify")}, true},
    };
    for (const auto& item : cases) {
        OAuth::GoogleUser user;
        user.userId = QStringLiteral("g-1");
        user.accessToken = QStringLiteral("t");
        user.grantedScopes = item.scopes;
        // Setting the user directly is enough, because the answer comes from the current Google
        // user's scopes and needs no sign-in or request.
        google->setCurrentUser(user);
        EXPECT_EQ(tokens->hasGmailScopes(), item.granted) << item.name;
    }
    google->setCurrentUser(std::nullopt);
    EXPECT_FALSE(tokens->hasGmailScopes());
}

TEST_F(GoogleAccountTest, AGmailTokenAsksForTheScopesItLacks) {
    // The provider is limited to two scopes for the first sign-in, leaving the user without Gmail
    // access. The limit is then lifted so that the second consent can grant what is asked.
    provider.grantedScopes = QStringList{QStringLiteral("openid"), QStringLiteral("email")};
    ASSERT_TRUE(run(google->signIn(std::nullopt, {})).has_value());
    provider.grantedScopes.reset();

    // Asking for more scopes needs a window to show the consent page. Without one the call fails
    // with a message instead of returning a token that cannot read mail.
    windowOpen = false;
    auto noWindow = run(tokens->getGmailAccessToken());
    ASSERT_FALSE(noWindow.has_value());
    EXPECT_EQ(noWindow.error().description(), QStringLiteral("Failed to refresh Google token: No window available"));

    windowOpen = true;
    auto token = run(tokens->getGmailAccessToken());
    ASSERT_TRUE(token.has_value()) << token.error().description().toStdString();
    EXPECT_TRUE(tokens->hasGmailScopes());
    // The returned token must be the one from the new consent, which has also become the current
    // user's.
    EXPECT_EQ(*token, google->currentUser()->accessToken);
    // The scope parameter is percent-encoded in the address, hence the full decoding before the
    // search.
    const QUrlQuery asked(provider.openedUrls().last());
    EXPECT_TRUE(asked.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded).contains(gmailReadOnly));
}

TEST_F(GoogleAccountTest, AValidTokenIsRefreshedOrRestoredAndFailuresSaySo) {
    auto nobody = run(tokens->getValidAccessToken());
    ASSERT_FALSE(nobody.has_value());
    EXPECT_EQ(nobody.error().description(), QStringLiteral("Not signed in to Google. Please sign in first."));

    ASSERT_TRUE(run(google->signIn(std::nullopt, {})).has_value());
    makeGoogle(); // a restart: the sign-in is restored from its stored account
    auto restored = run(tokens->getValidAccessToken());
    ASSERT_TRUE(restored.has_value()) << restored.error().description().toStdString();
    // The provider itself is asked, so a stale token that merely looks right would fail.
    EXPECT_TRUE(provider.isAccessTokenValid(*restored));

    // Both steps are needed. Moving two hours on takes the one-hour token past its expiry and
    // forces a refresh, and the revocation makes that refresh fail. With the revocation alone, the
    // unexpired token could still be returned.
    provider.revokeRefreshTokens();
    clock.advance(2h);
    auto failed = run(tokens->getValidAccessToken());
    ASSERT_FALSE(failed.has_value());
    ASSERT_NE(failed.error().as<GoogleTokenError>(), nullptr);
    EXPECT_EQ(failed.error().as<GoogleTokenError>()->kind, GoogleTokenError::Kind::refreshFailed);
    // Only the prefix is compared, since the rest of the message carries the underlying cause.
    EXPECT_TRUE(failed.error().description().startsWith(QStringLiteral("Failed to refresh Google token: ")));
}

TEST_F(GoogleAccountTest, LinkingKeepsTheAccountInItsOwnTableAndNeverOnTheProfileRow) {
    const auto id = signIn(QStringLiteral("ada@example.com"));
    // QUuid writes braces by default, while the rows hold the bare form. With braces the seeded
    // rows would not match the user.
    const auto idText = id.toString(QUuid::WithoutBraces).toStdString();
    const Json profile{{"id", idText}, {"first_name", "Ada"}};
    fake.createTable(QStringLiteral("profiles"), {profile});
    // The row already holds a refresh token and the model below has none, which sets up the case
    // where storing must not wipe it.
    fake.createTable(credentialsTable, {Json{{"user_id", idText}, {"google_refresh_token", "earlier"}}});
    PeloxAuth::GoogleTokenModel model;
    model.accessToken = QStringLiteral("g-access");
    model.userId = QStringLiteral("g-1");
    model.grantedScopes = QStringList{gmailReadOnly};
    model.expiry = clock.now() + 1h;

    ASSERT_TRUE(run(linking->storeGoogleCredentials(id, model)).has_value());
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.path.endsWith(QStringLiteral("/google_credentials"))) << request.path.toStdString();
    // The conflict column together with merge-duplicates turns the POST into an upsert: a user
    // keeps a single row, and columns missing from the body keep their values.
    EXPECT_EQ(request.queryValue(QStringLiteral("on_conflict")), QStringLiteral("user_id"));
    EXPECT_TRUE(request.header("Prefer").contains("resolution=merge-duplicates"));
    const auto body = *Backend::Json::parse(request.body);
    // The key has to be left out altogether, because sending null would overwrite the stored
    // refresh token. Google often returns a refresh token only on the first consent, so losing it
    // would force the user to consent again.
    EXPECT_FALSE(body.contains("google_refresh_token")) << "an absent refresh token keeps the column";
    EXPECT_EQ(body["google_token_expiry"], Backend::Json::formatTime(clock.now() + 1h).toStdString());
    EXPECT_EQ(body["updated_at"], Backend::Json::formatTime(clock.now()).toStdString());
    ASSERT_EQ(fake.rows(credentialsTable).size(), 1);

    auto fetched = run(linking->fetchGoogleCredentials(id));
    ASSERT_TRUE(fetched.has_value()) << fetched.error().description().toStdString();
    // Two layers are checked: the outer result says whether the read worked, the inner optional
    // whether an account is linked.
    ASSERT_TRUE(fetched->has_value());
    EXPECT_EQ((*fetched)->accessToken, QStringLiteral("g-access"));
    // The merged row gives back the new access token next to the old refresh token.
    EXPECT_EQ((*fetched)->refreshToken, QStringLiteral("earlier"));
    EXPECT_EQ((*fetched)->grantedScopes, model.grantedScopes);
    EXPECT_EQ((*fetched)->expiry, model.expiry);

    ASSERT_TRUE(run(linking->updateGoogleAccessToken(id, QStringLiteral("g-new"), clock.now() + 2h)).has_value());
    EXPECT_EQ(Backend::Json::text(fake.rows(credentialsTable).first(), "google_access_token"), QStringLiteral("g-new"));
    // The whole row is compared, so any token column added to the profile by one of the calls
    // above would show.
    EXPECT_EQ(fake.rows(QStringLiteral("profiles")), QList<Json>{profile})
        << "an administrator reads every profile row: it holds no token";

    ASSERT_TRUE(run(linking->unlinkGoogleAccount(id)).has_value());
    EXPECT_TRUE(fake.rows(credentialsTable).isEmpty());
    EXPECT_FALSE(*run(linking->hasGoogleCredentials(id))) << "no row: not linked";

    fake.createTable(credentialsTable, {Json{{"user_id", idText},
                                             {"google_access_token", "t"},
                                             {"google_token_expiry", "2026-01-01T10:00:00.500Z"}}});
    // The row has an access token, yet the whole account reads as not linked when its expiry
    // carries fractional seconds. Writers of this column must therefore use whole seconds, as
    // formatTime() does for the times stored here.
    EXPECT_FALSE(run(linking->fetchGoogleCredentials(id))->has_value()) << "a fractional expiry reads as none";
}

TEST_F(GoogleAccountTest, AnotherUsersLinkedAccountIsNeitherReadNorOverwrittenNorRelinkedNorRemoved) {
    const auto ada = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw"));
    const auto adaText = ada.toString(QUuid::WithoutBraces).toStdString();
    const Json adaRow{{"user_id", adaText}, {"google_access_token", "ada-access"}, {"google_refresh_token", "ada-refresh"},
                      {"google_token_expiry", "2026-01-01T10:00:00Z"}};
    // Ada's row exists before anyone tries to reach it, so a refusal cannot be confused with there
    // being nothing to find.
    fake.createTable(credentialsTable, {adaRow});
    PeloxAuth::GoogleTokenModel stolen;
    stolen.accessToken = QStringLiteral("stolen");
    stolen.refreshToken = QStringLiteral("stolen-refresh");
    stolen.expiry = clock.now() + 1h;
    // Each operation on Ada's account, and whether it failed without giving Ada's tokens away.
    const auto refusedAll = [&](const char* as) {
        SCOPED_TRACE(as);
        auto read = run(linking->fetchGoogleCredentials(ada));
        // The first check names the worse outcome, tokens handed out. The second is stricter: an
        // empty answer also fails it, since "not linked" would be a false statement about Ada's
        // account.
        EXPECT_FALSE(read.has_value() && read->has_value()) << "Ada's tokens were read";
        EXPECT_FALSE(read.has_value()) << "a read of another user's account must fail, not find none";
        auto linked = run(linking->hasGoogleCredentials(ada));
        EXPECT_FALSE(linked.has_value());
        EXPECT_FALSE(run(linking->storeGoogleCredentials(ada, stolen)).has_value()) << "relinked";
        EXPECT_FALSE(run(linking->updateGoogleAccessToken(ada, QStringLiteral("stolen"), clock.now() + 1h)).has_value())
            << "overwritten";
        EXPECT_FALSE(run(linking->unlinkGoogleAccount(ada)).has_value()) << "removed";
        // Compared after all five operations, so a call that reports an error but still changes
        // the row is caught as well.
        EXPECT_EQ(fake.rows(credentialsTable), QList<Json>{adaRow});
    };

    refusedAll("with the anonymous key alone");
    // The last request comes from the unlink attempt. Without a session the anonymous key takes
    // the place of a user token, so the back end sees no user identity.
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.header("Authorization"), "Bearer " + fake.anonKey().toUtf8());

    const auto bob = signIn(QStringLiteral("bob@example.com"));
    refusedAll("signed in as Bob");
    // The calls are repeated to look at their errors, which the lambda only checks for presence.
    // The upsert is turned down by the back end, and 42501 is PostgreSQL's code for insufficient
    // privilege.
    const auto relink = run(linking->storeGoogleCredentials(ada, stolen));
    ASSERT_FALSE(relink.has_value());
    ASSERT_NE(relink.error().backend(), nullptr);
    EXPECT_EQ(relink.error().backend()->code, QStringLiteral("42501")) << "the back end refuses the row";
    const auto overwrite = run(linking->updateGoogleAccessToken(ada, QStringLiteral("stolen"), clock.now() + 1h));
    ASSERT_FALSE(overwrite.has_value());
    // The update fails as the service's own UserLinkingError, whereas the relink above carries a
    // back-end error. Code that tells failures apart has to look at both.
    ASSERT_NE(overwrite.error().as<PeloxAuth::UserLinkingError>(), nullptr);
    EXPECT_EQ(overwrite.error().as<PeloxAuth::UserLinkingError>()->kind, PeloxAuth::UserLinkingError::Kind::updateFailed);

    // Bob's own account, not linked: nothing to update, nothing left to remove.
    const auto own = run(linking->updateGoogleAccessToken(bob, QStringLiteral("t"), clock.now() + 1h));
    ASSERT_FALSE(own.has_value());
    EXPECT_EQ(own.error().description(), QStringLiteral("Failed to update profile: no Google account is linked"));
    // Removing is idempotent: with no row it still succeeds, while an update without a row is an
    // error because the new token would be lost.
    EXPECT_TRUE(run(linking->unlinkGoogleAccount(bob)).has_value());
    EXPECT_FALSE(*run(linking->hasGoogleCredentials(bob)));
}

TEST_F(GoogleAccountTest, LinkingWithoutGoogleColumnsSendsNothingAndWithoutAClientRefuses) {
    const auto id = QUuid::createUuid();
    // This service is never given a client, so the call has to end in an error before any request.
    PeloxAuth::UserLinkingService unconfigured(*config, &clock);
    auto refused = run(unconfigured.fetchGoogleCredentials(id));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().description(),
              QStringLiteral("Supabase is not configured. Call UserLinkingService.shared.configure(client:) first."));

    settings.insert(QStringLiteral("PROFILE_HAS_GOOGLE_OAUTH_FIELDS"), false);
    // Kept in a named variable declared before the service, so it outlives the service built on
    // it. The fixture's own configuration was made earlier and does not see the changed setting.
    const auto withoutColumns = configFrom(settings);
    PeloxAuth::UserLinkingService off(withoutColumns, &clock);
    const auto before = fake.http().requestCount();
    PeloxAuth::GoogleTokenModel model;
    model.accessToken = QStringLiteral("t");
    // This service has no client either, yet it succeeds, so the switch is looked at before the
    // client. Swapping the two checks would turn a disabled feature into an error.
    EXPECT_TRUE(run(off.storeGoogleCredentials(id, model)).has_value());
    EXPECT_TRUE(run(off.unlinkGoogleAccount(id)).has_value());
    EXPECT_FALSE(*run(off.hasGoogleCredentials(id)));
    // The count proves that success came from skipping the work and not from a request that
    // happened to be accepted.
    EXPECT_EQ(fake.http().requestCount(), before);
}

TEST_F(GoogleAccountTest, TheMonitorRefreshesInsideTheBufferAndWritesTheCredentialsRow) {
    const auto id = signIn(QStringLiteral("ada@example.com"));
    // The row must exist already, since updating the access token fails for an account that is not
    // linked.
    fake.createTable(credentialsTable, {Json{{"user_id", id.toString(QUuid::WithoutBraces).toStdString()}}});
    ASSERT_TRUE(run(google->signIn(std::nullopt, {})).has_value());
    PeloxAuth::TokenRefreshService service(*google, *tokens, *linking, clock);
    int asked = 0;
    // The captures live in the closure and not in the coroutine, so the closure must outlive each
    // task it returns. Here it is handed to the service, and the id is captured by value.
    service.setCurrentUserIDProvider([&asked, id]() -> QCoro::Task<std::optional<QUuid>> {
        ++asked;
        co_return id;
    });

    service.startMonitoring();
    // A second start must not add a second round of checks. The counts of exactly one further down
    // would expose it.
    service.startMonitoring();
    EXPECT_EQ(provider.refreshGrantCount(), 0) << "an hour left: the first check refreshes nothing";

    // The token lasts 3600 s and the clock moves in steps that land on multiples of 30 s: 3450 s
    // leaves 150 s, 3480 s leaves 120 s and 3510 s leaves 90 s. The first two are still outside
    // the buffer and the third is inside.
    clock.advance(3600s - 150s); // 150 s left
    EXPECT_EQ(provider.refreshGrantCount(), 0);
    clock.advance(30s); // 120 s left: not yet
    EXPECT_EQ(provider.refreshGrantCount(), 0);
    // Splitting the last 30 s into 1 and 29 shows that the check keeps to its own schedule and is
    // not run by each movement of the clock.
    clock.advance(1s);  // not a check
    clock.advance(29s); // 90 s left at this check
    // The user id is asked for once, for the refresh that happened, and not during the earlier
    // checks that found nothing to do.
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.refreshGrantCount() == 1 && asked == 1; }));
    // The grant count rises as soon as the provider answers, which is before the row is written,
    // so the row needs its own wait.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return Backend::Json::text(fake.rows(credentialsTable).first(), "google_access_token") ==
               google->currentUser()->accessToken;
    }));
    EXPECT_EQ(tokens->accessToken(), google->currentUser()->accessToken);
    EXPECT_EQ(item(KeychainTokenStorage::accessTokenItem), google->currentUser()->accessToken);

    service.stopMonitoring();
    clock.advance(2h);
    // Work queued by the clock's jump gets a chance to run here. Without it, a refresh started
    // after stopping could go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(provider.refreshGrantCount(), 1) << "stopped";
    EXPECT_FALSE(service.isMonitoring());
}

TEST_F(GoogleAccountTest, ADirectRefreshFailsWithoutAnAccountAndTheTokenEndpointFailuresSaySo) {
    PeloxAuth::TokenRefreshService service(*google, *tokens, *linking, clock);
    auto nobody = run(service.refreshNow());
    ASSERT_FALSE(nobody.has_value());
    EXPECT_EQ(nobody.error().description(), QStringLiteral("Not signed in to Google"));

    ASSERT_TRUE(run(google->signIn(std::nullopt, {})).has_value());
    const auto refreshToken = google->currentUser()->refreshToken;
    // Set after the sign-in, so that only the direct refresh below has to present the secret.
    provider.requiredClientSecret = QStringLiteral("desktop-secret");
    // The refresher gets all it needs as arguments and leaves the Google sign-in and the token
    // manager out of it. The refresh token was copied beforehand for this.
    auto direct = run(PeloxAuth::GoogleTokenRefresher::refreshAccessToken(network, provider.tokenEndpoint(), refreshToken,
                                                                          provider.clientId, QStringLiteral("desktop-secret"),
                                                                          clock));
    ASSERT_TRUE(direct.has_value()) << direct.error().description().toStdString();
    // The expiry is worked out from the clock passed in, so the manual clock allows an exact
    // comparison.
    EXPECT_EQ(direct->expiry, clock.now() + 1h);
    const QUrlQuery form(QString::fromUtf8(provider.http().requests().last().body));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("client_secret")), QStringLiteral("desktop-secret"));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));

    struct Case {
        Testing::HttpResponse answer;
        QString message;
    };
    // An error status gives a fixed message that does not repeat the server's reason. The second
    // answer has a token and a lifetime but no token type, and it is rejected as a decoding
    // failure. Its empty message means the error kind is compared instead.
    const Case cases[] = {
        {Testing::HttpResponse::json(R"({"error":"invalid_grant"})", 400), QStringLiteral("Token refresh failed: HTTP error")},
        {Testing::HttpResponse::json(R"({"access_token":"a","expires_in":3600})"), QString()},
    };
    for (const auto& item : cases) {
        // Each case gets its own server, so one case's route cannot answer the other.
        Testing::LoopbackHttpServer endpoint;
        endpoint.route("POST", QStringLiteral("/token")).respond(item.answer);
        auto failed = run(PeloxAuth::GoogleTokenRefresher::refreshAccessToken(
            network, endpoint.url(QStringLiteral("/token")), QStringLiteral("r"), QStringLiteral("c"), std::nullopt, clock));
        ASSERT_FALSE(failed.has_value());
        if (!item.message.isEmpty()) {
            EXPECT_EQ(failed.error().description(), item.message);
        } else {
            ASSERT_NE(failed.error().as<OAuth::OAuthError>(), nullptr);
            EXPECT_EQ(failed.error().as<OAuth::OAuthError>()->kind, OAuth::OAuthError::Kind::decoding);
        }
    }
}

class SocialSignInTest : public GoogleAccountTest {
protected:
    void SetUp() override {
        // The base must come first: the service is built from the client and the Google objects
        // that already have to exist here.
        GoogleAccountTest::SetUp();
        social = std::make_unique<PeloxAuth::SocialAuthService>(
            *client, nullptr, *google, *tokens, *linking, *config, clock,
            [this](const QUrl& url) {
                // Addresses are recorded and reported as opened, so no real browser starts. The
                // window state is read at each call, which lets a test change it after the service
                // is built.
                opened << url;
                return true;
            },
            [this] { return windowOpen; });
    }

    // The identity token the fake Google issues for a sign-in made now.
    QString expectedIdToken() const { return provider.idToken(provider.clientId, std::nullopt, nowSeconds() + 3600); }

    // Declared in the derived class, so it is destroyed before the base's objects that it was
    // built with.
    std::unique_ptr<PeloxAuth::SocialAuthService> social;
    QList<QUrl> opened;
};

TEST_F(SocialSignInTest, GoogleSignsInToTheBackEndWithItsIdentityTokenAfterRecordingTheAccessToken) {
    // The back end accepts this exact token, whose expiry is computed from the current time. The
    // clock must stand still until the sign-in has run, or the token issued then would differ.
    fake.acceptIdToken(QStringLiteral("google"), expectedIdToken(), provider.accountEmail);
    QList<bool> authenticating;
    // Each change is logged, so the list also catches a flag that flickers or is never lowered,
    // which a single check at the end would miss.
    QObject::connect(social.get(), &PeloxAuth::SocialAuthService::isAuthenticatingChanged,
                     [&] { authenticating << social->isAuthenticating(); });

    auto signedIn = run(social->signInWithGoogle());

    ASSERT_TRUE(signedIn.has_value()) << signedIn.error().description().toStdString();
    EXPECT_EQ(authenticating, (QList<bool>{true, false}));
    EXPECT_TRUE(client->auth().currentSession().has_value());
    EXPECT_EQ(client->auth().currentUser()->email, provider.accountEmail);
    // The last request to the back end is the identity-token grant. It carries the Google access
    // token too, and no nonce.
    const auto grant = *Backend::Json::parse(fake.http().requests().last().body);
    EXPECT_EQ(grant["provider"], "google");
    EXPECT_EQ(Backend::Json::text(grant, "access_token"), google->currentUser()->accessToken);
    EXPECT_FALSE(grant.contains("nonce"));
    EXPECT_EQ(tokens->accessToken(), google->currentUser()->accessToken);
    const QUrlQuery asked(provider.openedUrls().last());
    // The request asks for 3 + 7 = 10 scopes separated by spaces. Adding or removing one in the
    // sign-in has to be matched here.
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded).split(u' ').size(), 3 + 7);
}

TEST_F(SocialSignInTest, GoogleFailuresEndAuthenticatingAndSayWhy) {
    provider.browserAction = FakeOAuthProvider::BrowserAction::deny;
    auto declined = run(social->signInWithGoogle());
    ASSERT_FALSE(declined.has_value());
    EXPECT_TRUE(declined.error().is(PeloxAuth::AuthError::cancelled));
    EXPECT_FALSE(social->isAuthenticating());
    // The caller gets a cancelled error, but the service's own error stays empty: declining is the
    // user's choice and should not be presented as a failure.
    EXPECT_FALSE(social->error().has_value());
    EXPECT_FALSE(tokens->accessToken().has_value());

    windowOpen = false;
    const auto openedBefore = provider.openedUrls().size();
    auto noWindow = run(social->signInWithGoogle());
    ASSERT_FALSE(noWindow.has_value());
    EXPECT_TRUE(noWindow.error().is(PeloxAuth::AuthError::invalidConfiguration));
    // The window is checked before the address is opened, so the user never meets a page whose
    // answer has nowhere to go.
    EXPECT_EQ(provider.openedUrls().size(), openedBefore) << "nothing was shown";

    windowOpen = true;
    provider.browserAction = FakeOAuthProvider::BrowserAction::ignore;
    // The browser is told to ignore the page, so no answer arrives and cancel() is what ends the
    // sign-in. The task is kept in a variable because it must be under way while the test goes on.
    auto waiting = social->signInWithGoogle();
    // Waiting for the page ensures that cancel() hits a sign-in in progress and not one that has
    // yet to reach the browser.
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.openedUrls().size() == openedBefore + 1; }));
    social->cancel();
    auto cancelled = run(std::move(waiting));
    ASSERT_FALSE(cancelled.has_value());
    EXPECT_TRUE(cancelled.error().is(PeloxAuth::AuthError::cancelled));

    provider.browserAction = FakeOAuthProvider::BrowserAction::approve;
    // Google approves, but no acceptIdToken() call was made, so the failure comes from the second
    // half of the sign-in.
    auto refused = run(social->signInWithGoogle()); // the back end does not know this identity token
    ASSERT_FALSE(refused.has_value());
    ASSERT_NE(refused.error().backend(), nullptr);
    EXPECT_FALSE(social->isAuthenticating());
    // A refusal by the back end does not undo the Google half: its user and its token remain. Code
    // that handles this failure must not assume that Google is signed out.
    EXPECT_EQ(tokens->accessToken(), google->currentUser()->accessToken) << "recorded before the back-end call";
}

TEST_F(SocialSignInTest, ConnectingGoogleStoresTheCredentialsInTheOwnersRow) {
    const auto id = signIn(QStringLiteral("ada@example.com"));
    // The table starts empty, so this covers the inserting side of the upsert, while the linking
    // test above covers the merging side.
    fake.createTable(credentialsTable);

    auto user = run(social->connectGoogleAccount(id));

    ASSERT_TRUE(user.has_value()) << user.error().description().toStdString();
    ASSERT_EQ(fake.rows(credentialsTable).size(), 1) << "the first link inserts the row";
    const auto row = fake.rows(credentialsTable).first();
    // The ids are compared as values, so a different spelling of the same UUID passes. A missing
    // column gives an empty text, which parses to the null UUID and fails.
    EXPECT_EQ(QUuid::fromString(Backend::Json::text(row, "user_id").value_or(QString())), id);
    EXPECT_EQ(Backend::Json::text(row, "google_user_id"), provider.accountSubject);
    EXPECT_EQ(Backend::Json::text(row, "google_refresh_token"), user->refreshToken);
    EXPECT_EQ(Backend::Json::text(row, "google_token_expiry"), Backend::Json::formatTime(clock.now() + 1h));
    // Connecting stores Google's tokens without exchanging the identity token for a back-end
    // session. Otherwise the user could end up signed in as whoever owns that Google address.
    ASSERT_TRUE(client->auth().currentUser().has_value());
    EXPECT_EQ(client->auth().currentUser()->id, id) << "the back-end sign-in stays the user's own on this road";
}

TEST_F(SocialSignInTest, OAuthProvidersOpenTheBackEndsAuthorizeAddressInTheBrowser) {
    // This call returns no value, so its outcome is read from the opened addresses and from
    // error().
    run(social->signInWithGitHub());
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery query(opened.first());
    EXPECT_EQ(opened.first().path(), QStringLiteral("/auth/v1/authorize"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("provider")), QStringLiteral("github"));
    // The value is the redirect address from the fixture's settings, percent-encoded inside the
    // query and therefore decoded before comparing.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyDecoded), QStringLiteral("corvak://auth-callback"));
    EXPECT_FALSE(social->error().has_value());

    run(social->signInWithApple());
    EXPECT_EQ(QUrlQuery(opened.last()).queryItemValue(QStringLiteral("provider")), QStringLiteral("apple"));

    // An empty provider name is refused before anything is opened. The count stays at 2, from
    // GitHub and Apple, and the authenticating flag is down again.
    run(social->signInWithOAuth(QString()));
    EXPECT_TRUE(social->error().has_value());
    EXPECT_FALSE(social->isAuthenticating());
    EXPECT_EQ(opened.size(), 2);
}

} // namespace
