// The welcome screen's provider buttons through the flow's root, against the
// fake back end and a fake Google: "Continue with Google" runs the Google
// sign-in into the back end and never opens the e-mail form; a refused sign-in
// shows its sentence while a declined one shows nothing; every Apple press
// starts its own sign-in in the browser.
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/tests/GoogleFixture.h"
#include "PeloxAuthWelcome/MacAuthenticationView.h"
#include "PeloxAuthWelcome/MacWelcomeView.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "SharedInterfaces/Environment.h"

#include <QAbstractButton>
#include <QUrlQuery>

using namespace PeloxAuth;
using namespace AuthTesting;
using Testing::FakeOAuthProvider;

namespace {

// Drives the real flow widget over the base fixture's client, stores and fake Google; buttons are
// pressed by object name, and the members at the end record which addresses and services came of
// it.
class WelcomeSocialTest : public GoogleAccountTest {
protected:
    void SetUp() override {
        // Has to run first, since the client, settings and clock used below come from the base.
        GoogleAccountTest::SetUp();
        manager = std::make_unique<SupabaseAuthManager>(*client, *config, clock);
        ASSERT_TRUE(settle());
        // The view gets its own configuration with both providers enabled; the manager and the
        // sign-in services keep the base one.
        auto values = settings;
        values.insert("SUPABASE_AUTH_APPLE_ENABLED", "yes");
        values.insert("SUPABASE_AUTH_GOOGLE_ENABLED", "yes");
        viewConfig = std::make_unique<AppConfig>(configFrom(values));
        AuthenticationServices services;
        services.config = viewConfig.get();
        services.makeSocialAuth = [this] {
            ++servicesMade;
            return std::make_unique<SocialAuthService>(
                *client, manager.get(), *google, *tokens, *linking, *config, clock,
                [this](const QUrl& url) {
                    // Records the address and reports success, so no browser starts and a test can
                    // inspect what would have opened.
                    opened << url;
                    return true;
                },
                [] { return true; });
        };
        flow = std::make_unique<MacAuthenticationView>(*manager, nullptr, services);
        SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(flow.get(), true);
    }

    // Looked up anew on each call, so no pointer is kept across a change of screen. The welcome
    // screen must be current, because the result is dereferenced directly.
    MacWelcomeView& welcome() { return *flow->currentScreen()->findChild<MacWelcomeView*>("welcomeView"); }
    void click(const char* name) { flow->currentScreen()->findChild<QAbstractButton*>(name)->click(); }

    // Declared before the flow and so destroyed after it, as the services carry only a raw pointer
    // to it.
    std::unique_ptr<AppConfig> viewConfig;
    std::unique_ptr<MacAuthenticationView> flow;
    QList<QUrl> opened;
    int servicesMade = 0;
};

TEST_F(WelcomeSocialTest, ContinueWithGoogleSignsInThroughGoogleAndStaysOnTheWelcomeScreen) {
    // The back end must know the token before the press; without this the sign-in is refused, as
    // in the second half of the next test.
    fake.acceptIdToken("google", provider.idToken(provider.clientId, std::nullopt, nowSeconds() + 3600),
                       provider.accountEmail);
    click("welcome.google");
    EXPECT_EQ(flow->authMode(), AuthMode::welcome) << "no e-mail form";
    EXPECT_EQ(welcome().panel(), WelcomePanel::providerChoice);
    EXPECT_TRUE(welcome().isSocialBusy());
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
    EXPECT_EQ(manager->currentUserEmail(), provider.accountEmail);
    EXPECT_FALSE(provider.openedUrls().isEmpty());
    // The busy state may end later than the authentication, so it gets its own wait.
    ASSERT_TRUE(Testing::waitUntil([&] { return !welcome().isSocialBusy(); }));
    EXPECT_TRUE(welcome().errorMessage().isEmpty());
}

TEST_F(WelcomeSocialTest, ADeclinedGoogleSignInSaysNothingAndARefusedOneSaysWhy) {
    provider.browserAction = FakeOAuthProvider::BrowserAction::deny;
    click("welcome.google");
    // The message is also empty while the sign-in is still running, so the checks below mean
    // something only once the count is zero.
    ASSERT_TRUE(Testing::waitUntil([&] { return flow->socialSignInsRunning() == 0; }));
    EXPECT_TRUE(welcome().errorMessage().isEmpty());
    EXPECT_FALSE(welcome().isSocialBusy());

    provider.browserAction = FakeOAuthProvider::BrowserAction::approve;
    click("welcome.google"); // the back end does not know this identity token
    ASSERT_TRUE(Testing::waitUntil([&] { return flow->socialSignInsRunning() == 0; }));
    EXPECT_FALSE(welcome().errorMessage().isEmpty());
    EXPECT_FALSE(manager->isAuthenticated());
    EXPECT_EQ(servicesMade, 2) << "a fresh service for every sign-in";
}

TEST_F(WelcomeSocialTest, EveryApplePressStartsItsOwnSignIn) {
    // There is no wait between the presses: the second must start its own sign-in even if the
    // first is still running.
    click("welcome.apple");
    click("welcome.apple");
    ASSERT_TRUE(Testing::waitUntil([&] { return opened.size() == 2; }));
    for (const auto& url : opened) {
        EXPECT_EQ(url.path(), "/auth/v1/authorize");
        EXPECT_EQ(QUrlQuery(url).queryItemValue("provider"), "apple");
    }
    EXPECT_EQ(servicesMade, 2);
    EXPECT_EQ(flow->authMode(), AuthMode::welcome);
}

} // namespace
