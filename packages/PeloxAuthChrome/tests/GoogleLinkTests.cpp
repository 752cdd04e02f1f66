// The Google account link model over the Google sign-in the back-end sign-in
// uses, against a fake Google (token endpoint, revocation endpoint and a
// scripted browser): state equality, scope tests, linking with the social
// sign-in's scopes, restoring from the shared keychain item, signing out,
// revoking, and token hand-out. Then the connect button's wiring.
#include "PeloxAuthChrome/ConnectGoogleAccountButton.h"
#include "PeloxAuthChrome/GoogleAccountConnection.h"
#include "PeloxAuthChrome/GoogleAuthViewModel.h"

#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/tests/GoogleFixture.h"
#include "platform/Backend/JsonText.h"

#include <QTest>
#include <QUrlQuery>

namespace {

using namespace AuthTesting;
using PeloxAuthChrome::GoogleAuthError;
using PeloxAuthChrome::GoogleAuthViewModel;
using State = GoogleAuthViewModel::State;
using Testing::FakeOAuthProvider;
using Testing::HttpResponse;

// Builds a user without any sign-in. Leaving `scopes` out means that none were reported, which is
// a different value from an empty list.
OAuth::GoogleUser userWith(QString id, QString accessToken = QStringLiteral("token"),
                           std::optional<QStringList> scopes = std::nullopt) {
    OAuth::GoogleUser user;
    user.userId = std::move(id);
    user.email = QStringLiteral("someone@example.com");
    user.accessToken = std::move(accessToken);
    user.refreshToken = QStringLiteral("refresh");
    user.grantedScopes = std::move(scopes);
    return user;
}

// Tokens do not count, so a refresh leaves the state equal; an absent id equals another absent id
// but no present one. Each pair is compared both ways round to show that the order does not
// matter.
TEST(GoogleAuthState, SignedInStatesCompareByTheGoogleUserId) {
    const struct {
        const char* name;
        State left;
        State right;
        bool equal;
    } cases[] = {
        {"both signed out", State::signedOut(), State::signedOut(), true},
        {"signed in against signed out", State::signedIn(userWith("1")), State::signedOut(), false},
        {"same account, other tokens", State::signedIn(userWith("1", "a")), State::signedIn(userWith("1", "b")), true},
        {"two accounts", State::signedIn(userWith("1")), State::signedIn(userWith("2")), false},
        {"two absent ids", State::signedIn(userWith("")), State::signedIn(userWith("")), true},
        {"absent against present id", State::signedIn(userWith("")), State::signedIn(userWith("1")), false},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.left == item.right, item.equal) << item.name;
        EXPECT_EQ(item.right == item.left, item.equal) << item.name << " (swapped)";
    }
}

TEST(GoogleAuthError, DescribesEachCase) {
    const struct {
        GoogleAuthError error;
        const char* text;
    } cases[] = {
        {GoogleAuthError::refreshFailed(QStringLiteral("expired")), "Failed to refresh Google token: expired"},
        {GoogleAuthError::notSignedIn(), "Not signed in to Google. Please sign in first."},
        {GoogleAuthError::noAccessToken(), "No Google access token available"},
        {GoogleAuthError::google(OAuth::OAuthError::make(OAuth::OAuthError::Kind::invalidGrant,
                                                          QStringLiteral("Sign in to Google again."))),
         "Sign in to Google again."},
    };
    // The first text adds the reason to a fixed prefix, while the wrapped OAuth error passes its
    // own message through unchanged.
    for (const auto& item : cases) {
        EXPECT_EQ(item.error.description(), QString::fromUtf8(item.text));
    }
}

TEST(GoogleAuthRevocation, LiesBesideTheTokenEndpoint) {
    EXPECT_EQ(GoogleAuthViewModel::revocationEndpointFor(QUrl(QStringLiteral("https://oauth2.example.com/token"))),
              QUrl(QStringLiteral("https://oauth2.example.com/revoke")));
    // Scheme, host and port are kept, but the whole path is replaced and the query dropped:
    // "/o/token?x=1" becomes "/revoke", not "/o/revoke".
    EXPECT_EQ(GoogleAuthViewModel::revocationEndpointFor(QUrl(QStringLiteral("http://127.0.0.1:4100/o/token?x=1"))),
              QUrl(QStringLiteral("http://127.0.0.1:4100/revoke")));
}

// The model and the social sign-in are built on the same `google` object, so a user set there
// shows up in the model without a sign-in through it.
class GoogleLinkTest : public GoogleAccountTest {
protected:
    void SetUp() override {
        GoogleAccountTest::SetUp();
        social = std::make_unique<PeloxAuth::SocialAuthService>(*client, nullptr, *google, *tokens, *linking, *config,
                                                                clock, OAuth::BrowserOpener{}, [] { return true; });
        // The route's address is kept so that a test can change its answer between requests.
        revoke = &provider.http().route("POST", QStringLiteral("/revoke"));
        model = makeModel();
    }

    // The revocation address is derived from the fake's token endpoint, which makes it land on the
    // "/revoke" route. `windowOpen` is read through the lambda when the model asks, so a test can
    // change it after the model is built.
    std::unique_ptr<GoogleAuthViewModel> makeModel() {
        return std::make_unique<GoogleAuthViewModel>(
            *google, social->googleAccessScopes(), network,
            GoogleAuthViewModel::revocationEndpointFor(provider.tokenEndpoint()), [this] { return windowOpen; });
    }

    // Waits twice because the account can appear before the work has finished, and a following
    // operation should start from an idle model.
    void signInNow() {
        model->signIn();
        ASSERT_TRUE(Testing::waitUntil([&] { return model->isSignedIn(); }));
        ASSERT_TRUE(Testing::waitUntil([&] { return !model->isBusy(); }));
    }

    std::unique_ptr<PeloxAuth::SocialAuthService> social;
    Testing::LoopbackHttpServer::Route* revoke = nullptr;
    std::unique_ptr<GoogleAuthViewModel> model;
};

// The service name is looked for inside each scope and with its case: "calendar.events" counts as
// calendar access, "GMAIL.readonly" does not count as Gmail.
TEST_F(GoogleLinkTest, ScopeTestsLookForTheServiceInEachGrantedScope) {
    const QString host = QStringLiteral("https://www.googleapis.com");
    const struct {
        const char* name;
        std::optional<QStringList> granted;
        bool gmail, calendar, contacts;
    } cases[] = {
        {"calendar events only", QStringList{host + "/auth/calendar.events"}, false, true, false},
        {"gmail read-only", QStringList{host + "/auth/gmail.readonly"}, true, false, false},
        {"contacts", QStringList{host + "/auth/contacts.readonly"}, false, false, true},
        {"upper case does not count", QStringList{host + "/auth/GMAIL.readonly"}, false, false, false},
        {"none reported", std::nullopt, false, false, false},
        {"identity only", QStringList{"openid", "email"}, false, false, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Every case uses the id "7", so the states compare equal from one case to the next; the
        // answers therefore have to follow the current user's scopes, not a change of state.
        google->setCurrentUser(userWith("7", "t", item.granted));
        ASSERT_TRUE(model->isSignedIn());
        EXPECT_EQ(model->hasGmailAccess(), item.gmail);
        EXPECT_EQ(model->hasCalendarAccess(), item.calendar);
        EXPECT_EQ(model->hasContactsAccess(), item.contacts);
        // Scopes that were not reported come out as an empty list, so callers need no separate
        // case for them.
        EXPECT_EQ(model->grantedScopes(), item.granted.value_or(QStringList()));
    }
    google->setCurrentUser(std::nullopt);
    EXPECT_FALSE(model->isSignedIn());
    EXPECT_TRUE(model->grantedScopes().isEmpty());
    EXPECT_FALSE(model->accessToken().has_value());
    EXPECT_FALSE(model->userEmail().has_value());
}

TEST_F(GoogleLinkTest, SigningInAsksForTheSocialSignInsScopesAndIsKeptInTheSharedItem) {
    // Counts notices over the whole sign-in; the total of 1 below means that intermediate steps
    // send none.
    int changes = 0;
    QObject::connect(model.get(), &GoogleAuthViewModel::stateChanged, [&] { ++changes; });
    EXPECT_FALSE(model->isSignedIn());
    signInNow();

    ASSERT_EQ(provider.openedUrls().size(), 1);
    // The scopes travel as one space-separated query value, so it is decoded in full before it is
    // split.
    const QStringList asked =
        QUrlQuery(provider.openedUrls().first()).queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded).split(u' ');
    for (const QString& path : GoogleAuthViewModel::scopePaths()) {
        EXPECT_TRUE(asked.contains(scopeHost + path)) << path.toStdString();
    }
    EXPECT_EQ(model->scopes(), social->googleAccessScopes());
    EXPECT_EQ(model->currentUser()->userId, provider.accountSubject);
    EXPECT_EQ(model->userEmail(), provider.accountEmail);
    EXPECT_TRUE(model->hasGmailAccess());
    EXPECT_TRUE(model->accessToken().has_value());
    EXPECT_EQ(changes, 1);

    // The next start: a new Google sign-in over the same keychain restores it.
    model.reset();
    // The model is gone by now because it was built on the object replaced here.
    makeGoogle();
    model = makeModel();
    google->setCurrentUser(std::nullopt); // as a process that has not restored yet
    // Makes sure that the sign-in seen below comes from the restore and was not simply still
    // there.
    ASSERT_FALSE(model->isSignedIn());
    model->restorePreviousSignIn();
    ASSERT_TRUE(Testing::waitUntil([&] { return model->isSignedIn(); }));
    EXPECT_EQ(model->currentUser()->userId, provider.accountSubject);
}

TEST_F(GoogleLinkTest, ASignInThatCannotStartOrIsDeclinedChangesNothing) {
    windowOpen = false;
    model->signIn();
    // A sign-in started by mistake would open the browser only later, so the loop gets a turn
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(provider.openedUrls().isEmpty()) << "no window, no sign-in";
    EXPECT_FALSE(model->isBusy());

    windowOpen = true;
    // A declined sign-in must neither create an account nor drop the one already there, so both
    // starting points are tried.
    for (const bool signedInBefore : {false, true}) {
        SCOPED_TRACE(signedInBefore ? "signed in before" : "signed out before");
        google->setCurrentUser(signedInBefore ? std::optional(userWith("earlier")) : std::nullopt);
        const State before = model->state();
        provider.browserAction = FakeOAuthProvider::BrowserAction::deny;
        // The fake keeps earlier addresses: the first round goes from 0 to 1, the second from 1 to
        // 2, hence the comparison with a count taken here.
        const auto opened = provider.openedUrls().size();
        model->signIn();
        ASSERT_TRUE(Testing::waitUntil([&] { return !model->isBusy(); }));
        EXPECT_EQ(provider.openedUrls().size(), opened + 1);
        // States compare by user id, so for the signed-in round this means that "earlier" is still
        // the account.
        EXPECT_TRUE(model->state() == before);
    }
}

TEST_F(GoogleLinkTest, SigningOutForgetsTheAccountEvenWhenSignedOut) {
    // Signing out with no account has to be harmless, since a caller may not know whether there is
    // one.
    model->signOut();
    EXPECT_FALSE(model->isSignedIn());

    signInNow();
    model->signOut();
    EXPECT_FALSE(model->isSignedIn()) << "at once";
    // The state changes at once, but clearing the stored sign-in takes longer; the keychain check
    // below is meaningful only after this wait.
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isBusy(); }));
    EXPECT_FALSE(google->currentUser().has_value());
    // Asks the Google sign-in directly, past the model. A result holding false means that nothing
    // was stored, whereas an error would mean that the attempt to restore failed.
    auto restored = run(google->restorePreviousSignIn());
    ASSERT_TRUE(restored.has_value());
    EXPECT_FALSE(*restored) << "nothing is left in the keychain";
}

// The local sign-out must not depend on the network: success, a 400 and a dropped connection all
// have to end signed out.
TEST_F(GoogleLinkTest, DisconnectingRevokesTheGrantAndSignsOutWhateverGoogleAnswers) {
    const struct {
        const char* name;
        HttpResponse answer;
    } cases[] = {
        {"revoked", HttpResponse::json("{}")},
        {"refused", HttpResponse::json(R"({"error":"invalid_token"})", 400)},
        {"no answer", HttpResponse::droppedConnection()},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        revoke->respond(item.answer);
        signInNow();
        // Taken before disconnecting, because afterwards there is no current user to read it from.
        const QString refreshToken = google->currentUser()->refreshToken;
        // Requests add up over the three cases, so each is measured against its own starting
        // count.
        const auto before = provider.http().requestsTo(QStringLiteral("/revoke")).size();
        model->disconnect();
        // Both conditions are needed: being signed out says nothing about whether the revocation
        // request has ended.
        ASSERT_TRUE(Testing::waitUntil([&] { return !model->isSignedIn() && !model->isBusy(); }));
        EXPECT_FALSE(google->currentUser().has_value());
        const auto requests = provider.http().requestsTo(QStringLiteral("/revoke"));
        // Qt may send it again once over a connection the server dropped.
        ASSERT_GT(requests.size(), before);
        // The token is sent as a form body, which has the syntax of a URL query and can be read as
        // one. Checking the refresh token shows which of the two tokens is revoked.
        EXPECT_EQ(QUrlQuery(QString::fromUtf8(requests.last().body)).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded),
                  refreshToken);
    }
}

TEST_F(GoogleLinkTest, HandsOutAValidAccessTokenOnlyWhileSignedIn) {
    // With no account the call fails with an error of its own, and Google is not needed to find
    // that out.
    const auto signedOut = run(model->validAccessToken());
    ASSERT_FALSE(signedOut.has_value());
    EXPECT_EQ(signedOut.error(), GoogleAuthError::notSignedIn());
    EXPECT_EQ(signedOut.error().description(), QStringLiteral("Not signed in to Google. Please sign in first."));
    EXPECT_FALSE(run(model->refreshTokensIfNeeded()).has_value());

    signInNow();
    const auto fresh = run(model->validAccessToken());
    ASSERT_TRUE(fresh.has_value()) << fresh.error().description().toStdString();
    EXPECT_TRUE(provider.isAccessTokenValid(*fresh));
    EXPECT_EQ(provider.refreshGrantCount(), 0) << "a fresh token is not refreshed";

    // Near expiry the token is refreshed; the account (and so the state) stays.
    int changes = 0;
    QObject::connect(model.get(), &GoogleAuthViewModel::stateChanged, [&] { ++changes; });
    // Moves the test clock instead of waiting. The token handed out above is then close enough to
    // expiry to be replaced.
    clock.advance(std::chrono::minutes(58));
    const auto renewed = run(model->validAccessToken());
    ASSERT_TRUE(renewed.has_value());
    EXPECT_NE(*renewed, *fresh);
    EXPECT_EQ(provider.refreshGrantCount(), 1);
    // The new token belongs to the same user id, so the state is equal to the old one and
    // listeners are not told.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(model->accessToken(), *renewed);

    // Google refuses the refresh token: its error passes on.
    provider.revokeRefreshTokens();
    // The renewed token has to age as well; while fresh it would be handed out without asking
    // Google, and the refusal would not show.
    clock.advance(std::chrono::minutes(58));
    const auto refused = run(model->validAccessToken());
    ASSERT_FALSE(refused.has_value());
    // The OAuth error is wrapped, not replaced: the outer kind says that it came from Google, and
    // `cause` keeps the exact reason.
    EXPECT_EQ(refused.error().kind, GoogleAuthError::Kind::google);
    ASSERT_TRUE(refused.error().cause.has_value());
    EXPECT_EQ(refused.error().cause->kind, OAuth::OAuthError::Kind::invalidGrant);
    EXPECT_FALSE(model->isSignedIn()) << "a dead grant signs the account out";
}

TEST_F(GoogleLinkTest, NoCallbackAddressBelongsToTheDesktopSignIn) {
    // False tells the caller that the address was not taken, so it can be offered to another
    // handler.
    EXPECT_FALSE(model->handle(QUrl(QStringLiteral("corvak://auth-callback?code=1"))));
}

// Adds a connection and a visible button to the link fixture. Each outcome is flattened to one
// string, the e-mail or "error: " and the description, so that one list shows both count and
// content.
class ConnectButtonTest : public GoogleLinkTest {
protected:
    void SetUp() override {
        GoogleLinkTest::SetUp();
        fake.createTable(QStringLiteral("google_credentials"));
        // The account is linked for the user signed in to the back end, the owner of its row.
        userId = signIn(QStringLiteral("ada@example.com"));
        // The sign-in comes first because the connection is made for that user's id.
        connection = std::make_unique<PeloxAuthChrome::GoogleAccountConnection>(userId, *social, *tokens, *linking,
                                                                                *google);
        button = std::make_unique<PeloxAuthChrome::ConnectGoogleAccountButton>(
            *connection, [this](const PeloxAuth::Outcome<QString>& outcome) {
                outcomes << (outcome ? *outcome : QStringLiteral("error: ") + outcome.error().description());
            });
        // QTest::mouseClick() presses the centre of the widget, so the button gets a real size; it
        // is shown because the spinner's visibility is tested.
        button->resize(360, 48);
        button->show();
    }

    QUuid userId;
    std::unique_ptr<PeloxAuthChrome::GoogleAccountConnection> connection;
    // Declared after `connection`, so the button is destroyed before the object it was given a
    // reference to.
    std::unique_ptr<PeloxAuthChrome::ConnectGoogleAccountButton> button;
    QStringList outcomes;
};

TEST_F(ConnectButtonTest, APressConnectsOnceAndReportsTheAccountsEmail) {
    // An unanswered browser holds the button in its connecting state while the checks below look
    // at it.
    provider.browserAction = FakeOAuthProvider::BrowserAction::ignore;
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_TRUE(button->isConnecting());
    EXPECT_EQ(button->title(), QStringLiteral("Connecting..."));
    EXPECT_FALSE(button->isEnabled());
    auto* spinner = button->findChild<QWidget*>(QStringLiteral("connectGoogleAccountButton.spinner"));
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isVisible());
    // The button is disabled by now, so this press must start nothing: one opened address and one
    // outcome are expected below.
    QTest::mouseClick(button.get(), Qt::LeftButton);
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.openedUrls().size() == 1; }));
    // Cancelling ends the attempt as an error, and that error still reaches the callback because
    // the button is alive.
    social->cancel();
    ASSERT_TRUE(Testing::waitUntil([&] { return !button->isConnecting(); }));
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(outcomes.first().startsWith(QStringLiteral("error: ")));
    EXPECT_FALSE(button->errorMessage().isEmpty());

    // The same button is used again, which shows that a failed attempt leaves it usable and that
    // success clears the old message.
    provider.browserAction = FakeOAuthProvider::BrowserAction::approve;
    button->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes.last(), provider.accountEmail);
    EXPECT_TRUE(button->errorMessage().isEmpty());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(button->title(), QStringLiteral("Connect Google Account"));
    // The cancelled attempt must not have left a row of its own, so exactly one is expected after
    // two attempts.
    ASSERT_EQ(fake.rows(QStringLiteral("google_credentials")).size(), 1);
    EXPECT_EQ(Backend::Json::text(fake.rows(QStringLiteral("google_credentials")).first(), "google_user_id"),
              provider.accountSubject);
}

TEST_F(ConnectButtonTest, AnAccountWithoutEmailIsReportedAsUnknown) {
    // Cleared before the press, since the fake hands the address out during the sign-in. Success
    // without an e-mail still has to be told apart from an error, so a fixed word is reported.
    provider.accountEmail.clear();
    button->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QStringList{QStringLiteral("Unknown")});
}

TEST_F(ConnectButtonTest, AButtonGoneBeforeTheEndReportsNothing) {
    provider.browserAction = FakeOAuthProvider::BrowserAction::ignore;
    button->click();
    // The attempt has to be under way before the button goes, or there would be no late result to
    // suppress.
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.openedUrls().size() == 1; }));
    // Destroyed in order of dependence, the button before its connection; the cancel afterwards
    // ends the attempt with neither of them left.
    button.reset();
    connection.reset();
    social->cancel();
    // A late callback would run in this turn of the loop and add to `outcomes`.
    QCoreApplication::processEvents();
    EXPECT_TRUE(outcomes.isEmpty());
}

} // namespace
