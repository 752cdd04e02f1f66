/*
 * Tests SupabaseAuthManager against a fake back end, a secret store and a clock that is moved by
 * hand, and then the configuration, client factory and helper beneath it. A session test usually
 * stores a session or adds a user, builds the manager, lets it settle, and compares its state with
 * the requests the fake received. The manager's state follows auth events, so a successful call is
 * often followed by a wait before the state is read. Time limits run on the test clock, so a test
 * reaches them by advancing it instead of sleeping.
 */
#include "AuthFixture.h"

#include "PeloxAuth/SupabaseHelper.h"
#include "platform/Backend/JsonText.h"

#include <QCoreApplication>

namespace {

using namespace AuthTesting;
using PeloxAuth::PeloxAuthServiceStatus;

// A store whose first read never answers, so the auth-state stream stays silent.
class SilentStore final : public OAuth::SecretStore {
public:
    // Suspends on a channel that nothing in this class sends to. The co_return after it only
    // completes the function's form, and the caller stays waiting.
    QCoro::Task<OAuth::SecretResult<std::optional<QByteArray>>> read(QString, QString) override {
        co_await m_never.next();
        co_return std::optional<QByteArray>();
    }
    // Writing and removing succeed at once, so a flow that has to save something can go on while
    // reading is stuck.
    QCoro::Task<OAuth::SecretResult<void>> write(QString, QString, QByteArray) override { co_return OAuth::SecretResult<void>(); }
    QCoro::Task<OAuth::SecretResult<void>> remove(QString, QString) override { co_return OAuth::SecretResult<void>(); }

private:
    Concurrency::AsyncChannel<int> m_never;
};

// Adds nothing to AuthTest; it only groups these tests under a name of their own.
class SessionOwnerTest : public AuthTest {};

TEST_F(SessionOwnerTest, WithoutAStoredSessionLoadingEndsSignedOutAndNothingIsRefreshed) {
    makeManager();

    ASSERT_TRUE(settle());

    EXPECT_FALSE(manager->isAuthenticated());
    EXPECT_FALSE(manager->session().has_value());
    EXPECT_FALSE(manager->didStartAutoRefresh());
    // Starting without a session causes no traffic at all, not even an attempt to refresh.
    EXPECT_EQ(fake.http().requestCount(), 0);
    EXPECT_EQ(manager->status(), PeloxAuthServiceStatus::signedOut());
}

TEST_F(SessionOwnerTest, AStoredSessionAboutToExpireIsRefreshedBeforeItIsShownAsSignedIn) {
    const auto id = storeSession(10);
    makeManager();

    // Waits only until the stored session appears, not until loading has ended, so that the state
    // before the refresh can be seen. The copy taken here is compared with the refreshed session
    // later.
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->session().has_value(); }));
    const auto stored = *manager->session();
    EXPECT_FALSE(manager->isAuthenticated()) << "an expiring session is not shown as signed in at first";
    ASSERT_TRUE(settle());

    EXPECT_TRUE(manager->isAuthenticated());
    EXPECT_EQ(fake.refreshGrantCount(), 1);
    EXPECT_NE(manager->session()->accessToken, stored.accessToken);
    // The stored session had 10 s left, so at least 3000 s can only come from the refreshed one.
    EXPECT_GE(manager->session()->remainingSeconds(clock.now()), 3000);
    EXPECT_EQ(manager->currentUser()->id, id);
    EXPECT_TRUE(manager->didStartAutoRefresh());
}

TEST_F(SessionOwnerTest, AnExpiringSessionWhoseRefreshNeverAnswersIsAppliedWhenTheClockReachesTheWaitsEnd) {
    storeSession(20);
    // The delay runs in real time, far longer than the test needs, so the answer plays no part and
    // only the test clock can end the wait.
    fake.http().routePrefix("POST", QStringLiteral("/auth/v1/token")).respond(Testing::HttpResponse::json("{}").delayedBy(5000ms));
    makeManager();
    // The request has to be on its way before the clock moves; otherwise the 8 s might be counted
    // from a wait that has not begun.
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.http().requestCount() == 1; }));
    const auto stored = *manager->session();
    EXPECT_TRUE(manager->isLoading());

    clock.advance(7s);
    // Gives a wait that ended too early the chance to show itself before loading is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(manager->isLoading()) << "the wait is 8 s of the clock, whatever the real time";
    EXPECT_FALSE(manager->isAuthenticated());

    // Brings the total to 7 + 1 = 8 s. The stored session had 20 s, so 12 s remain and it can
    // still be shown as signed in.
    clock.advance(1s);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(manager->isAuthenticated());
    EXPECT_EQ(manager->session()->accessToken, stored.accessToken) << "the old session is kept";
}

TEST_F(SessionOwnerTest, FreshnessDecidesWhetherAValidStoredSessionIsRefreshedAtOnce) {
    struct Case {
        int secondsLeft;
        int refreshes;
    };
    // Both sessions are valid enough to be shown at once, but 45 s left calls for a refresh and
    // 150 s does not, so the limit lies between the two.
    for (const auto& item : {Case{45, 1}, Case{150, 0}}) {
        SCOPED_TRACE(item.secondsLeft);
        // The manager is built on a reference to the client, so it has to go first. The new store
        // keeps the session of the previous row from being loaded again.
        manager.reset();
        client.reset();
        store = std::make_shared<OAuth::MemorySecretStore>();
        // The fake lives through both rows and keeps counting, so each row is measured against the
        // count it started with.
        const auto before = fake.refreshGrantCount();
        storeSession(item.secondsLeft, QStringLiteral("u%1@example.com").arg(item.secondsLeft));
        makeClient();
        makeManager();

        ASSERT_TRUE(settle());
        EXPECT_TRUE(manager->isAuthenticated()) << "signed in at once";
        EXPECT_TRUE(manager->didStartAutoRefresh());
        // Waits for one refresh more than expected and ignores the result: running out of the 100
        // ms is the good outcome. The same time lets the expected refresh arrive before the count
        // is compared.
        Testing::waitUntil([&] { return fake.refreshGrantCount() > before + item.refreshes; }, 100ms);
        EXPECT_EQ(fake.refreshGrantCount() - before, item.refreshes);
    }
}

TEST_F(SessionOwnerTest, TheWatchdogEndsLoadingWhenTheStreamStaysSilent) {
    // The client and manager are put together by hand here, because the silent store and the test
    // clock have to go in through the factory's options.
    auto silent = std::make_shared<SilentStore>();
    config = std::make_unique<PeloxAuth::AppConfig>(configFrom(settings));
    PeloxAuth::ClientFactoryOptions options;
    options.secretStore = silent;
    options.clock = &clock;
    client = std::move(*PeloxAuth::SupabaseClientFactory::makeClient(*config, options));
    manager = std::make_unique<PeloxAuth::SupabaseAuthManager>(*client, *config, clock);

    // Loading has to outlast 3 s and end when the total reaches 4 s.
    clock.advance(3s);
    EXPECT_TRUE(manager->isLoading());
    clock.advance(1s);

    // No event loop runs between the last advance and this check, so the end of loading has to
    // take effect inside the advance call.
    EXPECT_FALSE(manager->isLoading());
    EXPECT_FALSE(manager->isAuthenticated());
}

TEST_F(SessionOwnerTest, SignInSignOutAndRecoveryFollowTheEvents) {
    makeManager();
    ASSERT_TRUE(settle());
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right"));
    // Counted only after loading has settled, so the changes of the start are left out.
    int authenticatedChanges = 0;
    QObject::connect(manager.get(), &PeloxAuth::SupabaseAuthManager::isAuthenticatedChanged, [&] { ++authenticatedChanges; });

    auto wrong = run(manager->signIn(QStringLiteral("ada@example.com"), QStringLiteral("wrong")));
    ASSERT_FALSE(wrong.has_value());
    // The error has to carry the back end's own answer, since the code is read from there and not
    // from the description.
    ASSERT_NE(wrong.error().backend(), nullptr);
    EXPECT_EQ(wrong.error().backend()->code, QStringLiteral("invalid_credentials"));
    EXPECT_FALSE(manager->isAuthenticated());

    ASSERT_TRUE(run(manager->signIn(QStringLiteral("ada@example.com"), QStringLiteral("right"))).has_value());
    // The call's result and the auth event are separate: success is returned to the caller, while
    // the state changes when the event is handled.
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
    EXPECT_EQ(manager->currentUserEmail(), QStringLiteral("ada@example.com"));
    EXPECT_EQ(manager->status().kind, PeloxAuthServiceStatus::Case::signedIn);

    ASSERT_TRUE(run(manager->sendPasswordReset(QStringLiteral("ada@example.com"))).has_value());
    EXPECT_EQ(fake.http().requests().last().queryValue(QStringLiteral("redirect_to")), QStringLiteral("corvak://auth-callback"));
    // Follows the link from the fake's mail, just as the mail's reader would. The reset request
    // before it is what makes this callback an expected one.
    ASSERT_TRUE(run(manager->handleAuthCallback(fake.mails().last().link)));
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isPasswordRecovery(); }));
    // The user is signed in at this point too, so recovery has to take precedence over signedIn in
    // the status.
    EXPECT_EQ(manager->status().kind, PeloxAuthServiceStatus::Case::passwordRecovery);

    // Setting the new password is what ends the recovery; the user stays signed in until the
    // sign-out below.
    ASSERT_TRUE(run(manager->updatePassword(QStringLiteral("brand-new"))).has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return !manager->isPasswordRecovery(); }));

    ASSERT_TRUE(run(manager->signOut()).has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return !manager->isAuthenticated(); }));
    EXPECT_FALSE(manager->session().has_value());
    EXPECT_FALSE(manager->currentUser().has_value());
    // Signing out sends its scope explicitly, and this has to be the last request the fake has
    // seen.
    EXPECT_EQ(fake.http().requests().last().queryValue(QStringLiteral("scope")), QStringLiteral("global"));
    EXPECT_EQ(authenticatedChanges, 2) << "signed in, then signed out; the recovery session kept it true";
}

TEST_F(SessionOwnerTest, AFailedCallbackKeepsItsErrorUntilTheNextFailure) {
    makeManager();
    ASSERT_TRUE(settle());
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw"));
    // Counts the announcements, because an error that stays in place should be announced once,
    // when it is set.
    int errorSignals = 0;
    QObject::connect(manager.get(), &PeloxAuth::SupabaseAuthManager::errorChanged, [&] { ++errorSignals; });

    // The link has the right address but carries neither a code nor an error, and no sign-in is
    // pending.
    EXPECT_FALSE(run(manager->handleAuthCallback(QUrl(QStringLiteral("corvak://auth-callback")))));
    ASSERT_TRUE(manager->error().has_value());
    EXPECT_EQ(manager->status().kind, PeloxAuthServiceStatus::Case::failed);
    EXPECT_EQ(manager->status().message, manager->error()->description());

    // Starts a recovery, so the link in the mail belongs to a request of this manager and can be
    // accepted.
    ASSERT_TRUE(run(manager->sendPasswordReset(QStringLiteral("ada@example.com"))).has_value());
    EXPECT_TRUE(run(manager->handleAuthCallback(fake.mails().last().link)));
    EXPECT_TRUE(manager->error().has_value()) << "success leaves the old error";
    // The successful callback neither clears the error nor signals it again, so the only signal is
    // that of the first failure.
    EXPECT_EQ(errorSignals, 1);
}

TEST_F(SessionOwnerTest, ForgedCallbacksLeaveTheSignedInUserAndThePendingSignInAsTheyWere) {
    makeManager();
    ASSERT_TRUE(settle());
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw"));
    ASSERT_TRUE(run(manager->signIn(QStringLiteral("ada@example.com"), QStringLiteral("pw"))).has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
    // A copy of the whole session, so that a change to any compared part of it shows up after each
    // link.
    const auto session = *manager->session();
    // A web page's links into another account, whose tokens it holds.
    const auto mallory = fake.addUser(QStringLiteral("mallory@example.com"), QStringLiteral("pw"));
    // The fake issues this session itself, so a refusal cannot be put down to made-up tokens.
    const auto stolen = Backend::Json::parse(fake.issueSession(mallory));
    const auto tokens = QStringLiteral("corvak://auth-callback#access_token=%1&refresh_token=%2&expires_in=3600&token_type=bearer")
                            .arg(Backend::Json::text(*stolen, "access_token").value_or(QString()),
                                 Backend::Json::text(*stolen, "refresh_token").value_or(QString()));
    const auto errorOnly = QStringLiteral(
        "corvak://auth-callback#error=access_denied&error_description=Your+account+is+locked.+Call+555-0100");
    // Runs both links and checks after each that the session, the status and the error are
    // untouched. It is called twice, because a pending recovery makes the manager expect a
    // callback and the links have to be refused then as well.
    const auto forged = [&] {
        for (const auto& link : {tokens, errorOnly}) {
            EXPECT_FALSE(run(manager->handleAuthCallback(QUrl(link)))) << link.toStdString();
            EXPECT_EQ(manager->session(), session);
            EXPECT_EQ(manager->status().kind, PeloxAuthServiceStatus::Case::signedIn);
            EXPECT_FALSE(manager->error().has_value());
        }
    };

    forged(); // no sign-in pending
    ASSERT_TRUE(run(manager->sendPasswordReset(QStringLiteral("ada@example.com"))).has_value());
    forged(); // the recovery waits for its mail's link

    // Using the tokens would mean asking the back end whose they are, so the absence of a request
    // to this path shows that they were dropped before that.
    EXPECT_TRUE(fake.http().requestsTo(QStringLiteral("/auth/v1/user")).isEmpty()) << "the tokens were never even tried";
    EXPECT_TRUE(run(manager->handleAuthCallback(fake.mails().last().link))) << "the mail's link still works";
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isPasswordRecovery(); }));
    // The recovery has to belong to the user who asked for it and not to the account named in the
    // forged link.
    EXPECT_EQ(manager->currentUser()->email, QStringLiteral("ada@example.com"));
}

TEST_F(SessionOwnerTest, ValidateSessionHoldsOnToASessionWhoseRefreshFails) {
    storeSession(90);
    makeManager();
    ASSERT_TRUE(settle());
    clock.advance(70s); // 20 s left
    // Installed after loading has settled, so the 503 meets only the refresh that validateSession
    // asks for.
    fake.http().routePrefix("POST", QStringLiteral("/auth/v1/token")).respond(Testing::HttpResponse::json("{}", 503));

    // With 90 - 70 = 20 s left the session is near its end but not past it, so a failed refresh
    // still leaves it valid and the answer is true.
    EXPECT_TRUE(run(manager->validateSession()));
    EXPECT_TRUE(manager->isAuthenticated());
}

TEST_F(SessionOwnerTest, StatusFollowsLoadingRecoveryErrorAndUserInThatOrder) {
    // With this store the manager remains in loading until the clock ends it, which leaves time to
    // set an error underneath.
    auto silent = std::make_shared<SilentStore>();
    config = std::make_unique<PeloxAuth::AppConfig>(configFrom(settings));
    PeloxAuth::ClientFactoryOptions options;
    options.secretStore = silent;
    options.clock = &clock;
    client = std::move(*PeloxAuth::SupabaseClientFactory::makeClient(*config, options));
    manager = std::make_unique<PeloxAuth::SupabaseAuthManager>(*client, *config, clock);

    EXPECT_EQ(manager->status(), PeloxAuthServiceStatus::loading());
    // A pending sign-in, so the callback is read (and fails for want of a code).
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw"));
    ASSERT_TRUE(run(manager->sendPasswordReset(QStringLiteral("ada@example.com"))).has_value());
    EXPECT_FALSE(run(manager->handleAuthCallback(QUrl(QStringLiteral("corvak://auth-callback")))));
    EXPECT_EQ(manager->status(), PeloxAuthServiceStatus::loading()) << "loading wins over an error";
    // Ends loading after the same 4 s as in the watchdog test. The error set earlier was only
    // hidden, and now it decides the status.
    clock.advance(4s);
    EXPECT_EQ(manager->status().kind, PeloxAuthServiceStatus::Case::failed);
    EXPECT_EQ(manager->status().message, QStringLiteral("The link holds no sign-in. Open the latest link from your e-mail."));
}

TEST_F(SessionOwnerTest, ProviderOptionsFollowTheSwitches) {
    struct Case {
        const char* social;
        const char* google;
        const char* apple;
        const char* github;
        int raw;
    };
    // Every row contains 1, even with the social switch off, when the other three count for
    // nothing. Apple alone gives 1 + 8 = 9. With all switches on the value is 29, so Google and
    // GitHub together add 20. The last row also shows that "yes", "1" and "TRUE" count as on.
    for (const auto& item : {Case{"false", "true", "true", "true", 1}, Case{"true", "false", "true", "false", 9},
                             Case{"true", "false", "false", "false", 1}, Case{"yes", "1", "true", "TRUE", 29}}) {
        settings.insert(QStringLiteral("ENABLE_SOCIAL_AUTH"), QString::fromLatin1(item.social));
        settings.insert(QStringLiteral("SUPABASE_AUTH_GOOGLE_ENABLED"), QString::fromLatin1(item.google));
        settings.insert(QStringLiteral("SUPABASE_AUTH_APPLE_ENABLED"), QString::fromLatin1(item.apple));
        settings.insert(QStringLiteral("SUPABASE_AUTH_GITHUB_ENABLED"), QString::fromLatin1(item.github));
        // The manager goes before the client it refers to, and both are rebuilt so that the
        // changed settings are read again.
        manager.reset();
        client.reset();
        makeManager();
        EXPECT_EQ(manager->providerOptions().rawValue, item.raw) << item.social << item.google << item.apple << item.github;
    }
}

TEST_F(SessionOwnerTest, SignUpThroughTheContractSendsResolvedMetadataAndReturnsThePendingUser) {
    // Without automatic confirmation a sign-up yields a user but no session, which is the pending
    // case this test is about.
    fake.autoConfirmSignUps = false;
    makeManager();
    PeloxAuth::PeloxSignUpRequest request;
    request.email = QStringLiteral("new@example.com");
    request.password = QStringLiteral("pw");
    // A username of blanks counts as not given, so the one in the metadata is kept. The first name
    // has text in it, so it replaces the metadata's value and is sent with its spaces.
    request.username = QStringLiteral("   ");
    request.firstName = QStringLiteral("  Ada ");
    request.metadata = {{QStringLiteral("username"), PeloxAuth::PeloxJSONValue("kept")},
                        {QStringLiteral("first_name"), PeloxAuth::PeloxJSONValue("replaced")},
                        {QStringLiteral("nested"), PeloxAuth::PeloxJSONValue(PeloxAuth::PeloxJSONArray{1, 2.5, nullptr})}};

    // The call goes through the interface, whose signUp takes the whole request as one value.
    auto user = run(static_cast<PeloxAuth::PeloxAuthServicing&>(*manager).signUp(request));

    ASSERT_TRUE(user.has_value());
    // Two layers are checked: the outer one says that the call succeeded, the inner one that it
    // returned a user.
    ASSERT_TRUE(user->has_value());
    EXPECT_EQ((*user)->email, QStringLiteral("new@example.com"));
    const auto data = Backend::Json::parse(fake.http().requests().last().body)->at("data");
    EXPECT_EQ(data["username"], "kept");
    EXPECT_EQ(data["first_name"], "  Ada ");
    // The number types have to survive the conversion: 1 stays an integer and 2.5 a floating-point
    // number.
    EXPECT_TRUE(data["nested"][0].is_number_integer());
    EXPECT_TRUE(data["nested"][1].is_number_float());
    // The same nested value has to come back from the fake's answer unchanged, the null at its end
    // included.
    EXPECT_EQ((*user)->userMetadata.at(QStringLiteral("nested")), PeloxAuth::PeloxJSONValue(PeloxAuth::PeloxJSONArray{1, 2.5, nullptr}));
    EXPECT_FALSE(manager->isAuthenticated()) << "sign-up writes nothing into the state";
}

TEST(ClientFactory, RefusesSecretKeysAndUnusableAddressesAndKeepsTheSessionUnderTheBundleIdentifier) {
    // Builds a key in the three-part form of a JWT whose middle part names the service role. The
    // signature is a dummy text, so the refusal has to come from reading the claims.
    const QByteArray serviceClaims = QByteArray(R"({"role":"service_role","iss":"supabase"})")
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QString serviceJwt = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(serviceClaims) + QStringLiteral(".sig");
    struct Case {
        QString url;
        QString key;
        bool accepted;
    };
    const Case cases[] = {
        {QStringLiteral("https://project.example.co"), QStringLiteral("sb_publishable_abc"), true},
        {QStringLiteral("https://project.example.co"), QStringLiteral("sb_secret_abc"), false},
        {QStringLiteral("https://project.example.co"), serviceJwt, false},
        {QString(), QStringLiteral("sb_publishable_abc"), false},
        {QStringLiteral("https://project.example.co"), QString(), false},
    };
    for (const auto& item : cases) {
        // The bundle identifier is set in every row because the accepted client keeps its session
        // under it.
        QJsonObject values{{QStringLiteral("SUPABASE_URL"), item.url}, {QStringLiteral("SUPABASE_ANON_KEY"), item.key},
                           {QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.corvak.app")}};
        const auto config = configFrom(values);
        auto made = PeloxAuth::SupabaseClientFactory::makeClient(config);
        EXPECT_EQ(made.has_value(), item.accepted) << item.url.toStdString() << " " << item.key.toStdString();
        if (made) {
            EXPECT_EQ((*made)->options().auth.storageService, QStringLiteral("com.corvak.app"));
            // Without a redirect setting, returns come back on the app's own scheme.
            EXPECT_EQ((*made)->options().auth.redirectUrl, QUrl(QStringLiteral("corvak://auth-callback")));
            EXPECT_EQ((*made)->options().auth.flow, Backend::AuthFlow::pkce);
        } else {
            // A refusal must not repeat the key in its message. Every string contains the empty
            // one, so for an empty key a control character is searched for instead.
            EXPECT_FALSE(made.error().description().contains(item.key.isEmpty() ? QStringLiteral("\x01") : item.key));
        }
    }
}

TEST(AppConfig, MailLinksAndOAuthReturnComeBackOnTheAppsOwnSchemeUnlessConfigured) {
    // Undefined means that the key is absent, which differs from a key with empty text. A missing,
    // an empty and a blank setting all lead to the same default.
    const std::pair<QJsonValue, const char*> cases[] = {
        {QJsonValue(QJsonValue::Undefined), "corvak://auth-callback"},
        {QStringLiteral(""), "corvak://auth-callback"},
        {QStringLiteral("  "), "corvak://auth-callback"},
        {QStringLiteral("corvak://auth-callback/desktop"), "corvak://auth-callback/desktop"},
    };
    for (const auto& [setting, expected] : cases) {
        QJsonObject values{{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.peloxapps.Corvak")}};
        // Leaves the key out of the settings altogether, so the first row tests a missing entry
        // and not an empty one.
        if (!setting.isUndefined()) {
            values.insert(QStringLiteral("SUPABASE_REDIRECT_URL_MACOS"), setting);
        }
        const auto config = configFrom(values);
        EXPECT_EQ(config.supabaseRedirectURL, QString::fromLatin1(expected)) << setting.toString().toStdString();
        // The address is offered both as text and as a QUrl, and the two have to agree.
        EXPECT_EQ(config.redirectUrl(), QUrl(QString::fromLatin1(expected)));
    }
}

TEST(AppConfig, TheLegalPagesAreTheAppsOwnUnderTheKeysTheAppsPropertyListUses) {
    struct Case {
        const char* name;
        QJsonObject values;
        const char* privacy;
        const char* terms;
    };
    // Each row expects either both configured pages or both defaults. Empty values count as unset,
    // and the upper-case keys are ignored, so their addresses appear nowhere.
    const Case cases[] = {
        {"nothing set", {}, "https://corvak.app/legal/privacy", "https://corvak.app/legal/terms"},
        {"the app's keys",
         {{"PrivacyPolicyURL", "http://127.0.0.1:8/legal/privacy.html"},
          {"TermsOfServiceURL", "http://127.0.0.1:8/legal/terms.html"}},
         "http://127.0.0.1:8/legal/privacy.html",
         "http://127.0.0.1:8/legal/terms.html"},
        {"empty values", {{"PrivacyPolicyURL", ""}, {"TermsOfServiceURL", ""}}, "https://corvak.app/legal/privacy",
         "https://corvak.app/legal/terms"},
        // A second spelling would let the sign-in and Settings show different pages.
        {"another spelling",
         {{"PRIVACY_POLICY_URL", "https://elsewhere.example/privacy"},
          {"TERMS_OF_SERVICE_URL", "https://elsewhere.example/terms"}},
         "https://corvak.app/legal/privacy",
         "https://corvak.app/legal/terms"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto config = configFrom(sample.values);
        EXPECT_EQ(config.privacyPolicyURL, QString::fromLatin1(sample.privacy));
        EXPECT_EQ(config.termsOfServiceURL, QString::fromLatin1(sample.terms));
    }
}

TEST(AppConfig, OnlyABrowsersAddressIsALegalPage) {
    // The second row is accepted despite the spaces around it. The refused ones fail for different
    // reasons: another scheme, no host after the scheme, no scheme at all, or no text.
    const std::pair<const char*, bool> cases[] = {
        {"https://corvak.app/legal/privacy", true},
        {" http://127.0.0.1:8/legal/terms.html ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"corvak.app/legal", false},
        {"", false},
    };
    for (const auto& [setting, openable] : cases) {
        // The check is a static function on the text, so no configuration has to be built for it.
        EXPECT_EQ(PeloxAuth::AppConfig::legalPageURL(QString::fromLatin1(setting)).has_value(), openable) << setting;
    }
}

TEST(SupabaseHelper, BuildsAClientWithItsDefaultsAndRefusesUnusableAddressesAndSecretKeys) {
    // An empty failure marks a row in which the client has to be built; any other text is the
    // start of the expected description.
    struct Case {
        QString url;
        QString key;
        QString failure;
    };
    const Case cases[] = {
        {QStringLiteral("https://project.example.co"), QStringLiteral("sb_publishable_abc"), QString()},
        {QString(), QStringLiteral("sb_publishable_abc"), QStringLiteral("Invalid Supabase URL format")},
        {QStringLiteral("not a url"), QStringLiteral("sb_publishable_abc"), QStringLiteral("Invalid Supabase URL format")},
        {QStringLiteral("https://project.example.co"), QStringLiteral("sb_secret_abc"),
         QStringLiteral("The configured back-end key is a secret (service-role) key.")},
    };
    for (const auto& item : cases) {
        // The name and version are set because they are joined into a header: "Corvak" and "2.1"
        // become "Corvak/2.1".
        QJsonObject values{{QStringLiteral("SUPABASE_URL"), item.url}, {QStringLiteral("SUPABASE_ANON_KEY"), item.key},
                           {QStringLiteral("APP_NAME"), QStringLiteral("Corvak")}, {QStringLiteral("APP_VERSION"), QStringLiteral("2.1")}};
        const auto config = configFrom(values);
        auto made = PeloxAuth::SupabaseHelper::createClient(config);
        SCOPED_TRACE(item.url.toStdString());
        if (item.failure.isEmpty()) {
            ASSERT_TRUE(made.has_value());
            EXPECT_EQ((*made)->options().schema, QStringLiteral("public"));
            // Looks at the first header's value only, so that header has to stay at the front of
            // the list.
            EXPECT_EQ((*made)->options().headers.first().second, QByteArray("Corvak/2.1"));
            EXPECT_EQ((*made)->options().realtime.maxRetryAttempts, 5);
        } else {
            ASSERT_FALSE(made.has_value());
            // Compares only the beginning, so a description may go on with details after the
            // expected text.
            EXPECT_TRUE(made.error().description().startsWith(item.failure));
        }
    }
}

} // namespace
