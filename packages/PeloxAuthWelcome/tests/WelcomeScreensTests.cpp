// The welcome-style flow's screens against the fake hosted back end: the
// screens are driven through their widgets (found by object name) and what
// they sent is read back from the fake.
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxAuthWelcome/EntranceMotion.h"
#include "PeloxAuthWelcome/MacEmailVerificationView.h"
#include "PeloxAuthWelcome/MacWelcomeView.h"
#include "PeloxAuthWelcome/WelcomeControls.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "SharedInterfaces/Environment.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>

using namespace PeloxAuth;
using namespace AuthTesting;

namespace {

// The result is never null, so callers use it without a check. A function that returns a value
// cannot use ASSERT macros, which is why it records the failure and then throws to end the test. A
// widget of the right name but another type counts as missing too.
template<typename T = QWidget>
T* child(QWidget& root, const QString& name) {
    auto* found = root.findChild<T*>(name);
    if (!found) {
        ADD_FAILURE() << "no widget named " << name.toStdString();
        throw std::runtime_error("missing widget");
    }
    return found;
}

// Replaces the whole text of the field at once, without key events. It works on hidden fields as
// well, which the test of kept text relies on.
void type(QWidget& root, const QString& name, const QString& text) {
    child<WelcomeCapsuleField>(root, name)->setText(text);
}

// QAbstractButton::click() does nothing on a disabled button, so a test can press a locked control
// and then check that nothing changed.
void click(QWidget& root, const QString& name) {
    child<QAbstractButton>(root, name)->click();
}

// Most tests never show their view, and isVisible() would be false for everything in it.
// isVisibleTo() asks whether the widget would appear if the root were shown.
bool shown(QWidget& root, const QString& name) {
    return child(root, name)->isVisibleTo(&root);
}

class WelcomeTest : public AuthTest {
protected:
    // The base fixture comes first because the manager is built on it. A failed ASSERT in SetUp
    // keeps the test body from running.
    void SetUp() override {
        AuthTest::SetUp();
        makeManager();
        ASSERT_TRUE(settle());
    }

    // The welcome screen over a configuration of `extra` keys.
    std::unique_ptr<MacWelcomeView> makeWelcome(const QJsonObject& extra, bool offersSocial = true) {
        // Works on a copy so one view's keys don't leak into the next. Inserting a key that is
        // already there replaces its value, so `extra` wins over the fixture's settings.
        auto values = settings;
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            values.insert(it.key(), it.value());
        }
        // The fixture owns the configuration, so it outlives a view held by the test body. Each
        // call destroys the one before, so finish with one view before making the next.
        viewConfig = std::make_unique<AppConfig>(configFrom(values));
        WelcomeActions actions;
        // The actions just record their calls in the fixture. Tests read the counters and lists to
        // see what the screen asked for, and how often.
        actions.onSignInWithApple = [this] { ++appleCalls; };
        actions.onSignInWithGoogle = [this] { ++googleCalls; };
        actions.onEmailVerificationNeeded = [this](const QString& email) { verifications << email; };
        actions.onForgotPassword = [this](const QString& email) { resets << email; };
        actions.openUrl = [this](const QUrl& url) { opened << url; };
        auto view = std::make_unique<MacWelcomeView>(*manager, *viewConfig, offersSocial, actions);
        // With motion reduced the entrance is over as soon as the view is shown, so tests need not
        // wait out its delay. It has to be set before show().
        SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(view.get(), true);
        return view;
    }

    // Fills a form that is ready to send, the password being ten characters long, but doesn't
    // submit it. The names are checked later in the user's metadata.
    void fillSignUp(MacWelcomeView& view, const QString& email) {
        type(view, "welcome.firstName", "Ada");
        type(view, "welcome.lastName", "Lovelace");
        type(view, "welcome.emailField", email);
        type(view, "welcome.password", "analytical");
    }

    std::unique_ptr<AppConfig> viewConfig;
    int appleCalls = 0;
    int googleCalls = 0;
    QStringList verifications;
    QStringList resets;
    QList<QUrl> opened;
};

const QJsonObject bothProviders{{"SUPABASE_AUTH_APPLE_ENABLED", "yes"}, {"SUPABASE_AUTH_GOOGLE_ENABLED", "yes"}};

TEST_F(WelcomeTest, TheChoiceShowsTheSwitchedOnProvidersAndCallsTheirActions) {
    auto view = makeWelcome({{"SUPABASE_AUTH_GOOGLE_ENABLED", "yes"}});
    EXPECT_EQ(view->panel(), WelcomePanel::providerChoice);
    // Looks the button up directly because child() would fail the test when it is missing, and
    // here it must be missing: a provider that is switched off gets no button at all.
    EXPECT_EQ(view->findChild<QAbstractButton*>("welcome.apple"), nullptr);
    click(*view, "welcome.google");
    EXPECT_EQ(googleCalls, 1);
    EXPECT_EQ(view->panel(), WelcomePanel::providerChoice) << "Google never opens the e-mail form";

    auto both = makeWelcome(bothProviders);
    click(*both, "welcome.apple");
    // The second press must count too, so the button may not lock itself after the first.
    click(*both, "welcome.apple");
    EXPECT_EQ(appleCalls, 2);
}

TEST_F(WelcomeTest, WithoutAProviderTheSignUpFormComesFirstWithoutBack) {
    // Two ways to have no choice: no provider switched on, and a provider switched on while social
    // sign-in as a whole is off.
    for (const auto& extra : {QJsonObject{}, QJsonObject{{"ENABLE_SOCIAL_AUTH", "no"},
                                                         {"SUPABASE_AUTH_APPLE_ENABLED", "yes"}}}) {
        auto view = makeWelcome(extra);
        EXPECT_EQ(view->panel(), WelcomePanel::compactSignUp);
        // shown() fails on a missing widget, so these lines also require that the back button and
        // the provider panel exist and are merely hidden.
        EXPECT_FALSE(shown(*view, "welcome.back"));
        EXPECT_FALSE(shown(*view, "welcome.providerPanel"));
    }
    auto noService = makeWelcome(bothProviders, false);
    EXPECT_EQ(noService->panel(), WelcomePanel::compactSignUp) << "no service, no provider buttons";
}

TEST_F(WelcomeTest, OpeningAFormKeepsTextAndSwitchingBetweenFormsClearsIt) {
    auto view = makeWelcome(bothProviders);
    click(*view, "welcome.email");
    ASSERT_EQ(view->panel(), WelcomePanel::compactSignIn);
    EXPECT_FALSE(shown(*view, "welcome.firstName"));
    type(*view, "welcome.emailField", "ada@example.com");
    click(*view, "welcome.back");
    EXPECT_EQ(view->panel(), WelcomePanel::providerChoice);
    EXPECT_TRUE(view->email().isEmpty()) << "back clears";

    // The text goes in while the provider choice is up, so the next click shows whether opening a
    // form keeps what the fields already hold.
    type(*view, "welcome.emailField", "kept@example.com");
    click(*view, "welcome.createAccount");
    EXPECT_EQ(view->panel(), WelcomePanel::compactSignUp);
    EXPECT_EQ(view->email(), "kept@example.com");
    // One button serves both directions. From sign-up it leads to sign-in, and this switch clears
    // the text.
    click(*view, "welcome.switch");
    EXPECT_EQ(view->panel(), WelcomePanel::compactSignIn);
    EXPECT_TRUE(view->email().isEmpty());
}

TEST_F(WelcomeTest, CompactSignUpNeedsEightCharacters) {
    auto view = makeWelcome({});
    auto* submit = child<WelcomeCapsuleButton>(*view, "welcome.submit");
    fillSignUp(*view, "ada@example.com");
    type(*view, "welcome.password", "1234567");
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_FALSE(submit->isFormValid());
    type(*view, "welcome.password", "12345678");
    EXPECT_TRUE(submit->isEnabled());
}

TEST_F(WelcomeTest, ACompactSignInKeepsItsSpinnerUntilTheSessionArrives) {
    fake.addUser("ada@example.com", "right-one");
    auto view = makeWelcome(bothProviders);
    click(*view, "welcome.email");
    type(*view, "welcome.emailField", "ada@example.com");
    type(*view, "welcome.password", "right-one");
    click(*view, "welcome.submit");
    // Read straight after the click, with no waiting, so the loading state must be set before the
    // answer arrives.
    EXPECT_TRUE(view->isLoading());
    EXPECT_FALSE(child(*view, "welcome.back")->isEnabled()) << "the form waits for the answer";
    click(*view, "welcome.back");
    EXPECT_EQ(view->panel(), WelcomePanel::compactSignIn);
    EXPECT_EQ(view->email(), "ada@example.com") << "what was typed stays";
    // Waits for the session and not for loading to end, because a successful sign-in leaves the
    // spinner on and a wait for it to stop would run out.
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
    EXPECT_TRUE(view->isLoading()) << "the spinner stays until the flow is replaced";
}

TEST_F(WelcomeTest, ARefusedCompactSignInShowsTheBackEndText) {
    fake.addUser("ada@example.com", "right-one");
    auto view = makeWelcome(bothProviders);
    click(*view, "welcome.email");
    type(*view, "welcome.emailField", "ada@example.com");
    type(*view, "welcome.password", "wrong");
    click(*view, "welcome.submit");
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->isLoading(); }));
    EXPECT_FALSE(view->errorMessage().isEmpty());
    EXPECT_TRUE(shown(*view, "welcome.error"));
    // The password stays so that it can be corrected, and a plain refusal must not send the user
    // to verification.
    EXPECT_EQ(view->password(), "wrong");
    EXPECT_TRUE(verifications.isEmpty());
    click(*view, "welcome.switch");
    EXPECT_TRUE(view->errorMessage().isEmpty()) << "a clearing switch drops the message";
}

TEST_F(WelcomeTest, AnUnconfirmedAddressGoesToVerificationWithTheAddress) {
    // The last argument makes the user unconfirmed. The password typed below is the right one, so
    // the missing confirmation is what gets refused.
    fake.addUser("new@example.com", "secret-pw", Coding::Json::object(), false);
    auto view = makeWelcome(bothProviders);
    click(*view, "welcome.email");
    type(*view, "welcome.emailField", "new@example.com");
    type(*view, "welcome.password", "secret-pw");
    click(*view, "welcome.submit");
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->isLoading(); }));
    EXPECT_EQ(verifications, QStringList{"new@example.com"});
    EXPECT_TRUE(view->errorMessage().isEmpty());
}

TEST_F(WelcomeTest, ForgotPasswordHandsOnTheTypedAddress) {
    auto view = makeWelcome(bothProviders);
    click(*view, "welcome.email");
    type(*view, "welcome.emailField", " ada@example.com");
    click(*view, "welcome.forgotPassword");
    // The leading space is still there: the address is passed on as typed, without trimming.
    EXPECT_EQ(resets, QStringList{" ada@example.com"});
}

TEST_F(WelcomeTest, CompactSignUpOutcomesFollowTheSessionAndTheVerificationSwitch) {
    struct Case {
        const char* name;
        bool autoConfirm;
        const char* verification;
        bool expectVerification;
        bool expectSignInForm;
        bool expectSession;
    };
    const Case cases[] = {
        {"awaiting confirmation with verification", false, "yes", true, false, false},
        {"no session without verification tells to sign in", false, "no", false, true, false},
        {"a session signs in", true, "yes", false, false, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        fake.autoConfirmSignUps = c.autoConfirm;
        verifications.clear();
        // The fake keeps its users from row to row, so each row signs up a new address. The
        // recorded verifications are cleared for the same reason.
        const auto email = QStringLiteral("user%1@example.com").arg(index++);
        auto view = makeWelcome({{"ENABLE_EMAIL_VERIFICATION", c.verification}});
        fillSignUp(*view, email);
        click(*view, "welcome.submit");
        // Unlike a compact sign-in, a sign-up ends its loading state in all three rows, even the
        // one that gets a session.
        ASSERT_TRUE(Testing::waitUntil([&] { return !view->isLoading(); })) << c.name;
        EXPECT_TRUE(view->errorMessage().isEmpty()) << c.name;
        EXPECT_EQ(verifications == QStringList{email}, c.expectVerification) << c.name;
        // No provider is switched on, so each view starts on compact sign-up. Finding compact
        // sign-in here means the outcome moved it.
        EXPECT_EQ(view->panel() == WelcomePanel::compactSignIn, c.expectSignInForm) << c.name;
        EXPECT_EQ(!view->noticeMessage().isEmpty(), c.expectSignInForm) << c.name;
        if (c.expectSignInForm) {
            EXPECT_EQ(view->email(), email) << "the sign-in form keeps the address";
            // The switch button would clear the fields on its way from sign-up to sign-in. This
            // move keeps them, so the user can sign in with what was just typed.
            EXPECT_EQ(view->password(), "analytical");
        }
        if (c.expectSession) {
            EXPECT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); })) << c.name;
        }
        const auto user = fake.userByEmail(email);
        ASSERT_TRUE(user.has_value()) << c.name;
        // The empty default turns a missing name into a failed comparison. The names must arrive
        // in every row, with or without a session.
        EXPECT_EQ(user->userMetadata.value("first_name", std::string()), "Ada");
        EXPECT_EQ(user->userMetadata.value("last_name", std::string()), "Lovelace");
    }
}

TEST_F(WelcomeTest, LegalLinksOpenOnlyWebAddresses) {
    auto view = makeWelcome({{"PrivacyPolicyURL", "https://example.com/privacy"},
                             {"TermsOfServiceURL", "file:///etc/passwd"}});
    click(*view, "welcome.privacy");
    click(*view, "welcome.terms");
    // Comparing the whole list also proves that the press on the terms link opened nothing.
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.com/privacy")});
}

TEST_F(WelcomeTest, TheEntranceWaitsForItsDelayUnlessMotionIsReduced) {
    auto reduced = makeWelcome({});
    reduced->show();
    EXPECT_TRUE(reduced->entrance().hasFinished());

    viewConfig = std::make_unique<AppConfig>(configFrom(settings));
    // Built by hand because makeWelcome() would reduce its motion. The configuration is renewed
    // first, without extra keys.
    MacWelcomeView animated(*manager, *viewConfig, false, {});
    // Started before the view is shown, so the time measured is never shorter than the delay.
    QElapsedTimer sinceShown;
    sinceShown.start();
    animated.show();
    EXPECT_EQ(animated.entrance().progress(), 0.0);
    ASSERT_TRUE(Testing::waitUntil([&] { return animated.entrance().progress() > 0.0; }, std::chrono::seconds(10)));
    // A coarse timer may fire up to 5% early.
    EXPECT_GE(sinceShown.elapsed(), 1710) << "the welcome screen waits 1.8 seconds";
    EXPECT_TRUE(Testing::waitUntil([&] { return animated.entrance().hasFinished(); }, std::chrono::seconds(5)));
}

// Adds nothing to the fixture and just gives the verification tests a suite name of their own.
class VerificationTest : public WelcomeTest {};

TEST_F(VerificationTest, ResendShowsTheConfirmationAndAFailureShowsItsText) {
    fake.addUser("new@example.com", "pw-pw-pw", Coding::Json::object(), false);
    int backs = 0;
    MacEmailVerificationView view(*manager, "new@example.com", [&] { ++backs; });
    auto* resend = child<WelcomeCapsuleButton>(view, "verify.resend");
    resend->click();
    EXPECT_TRUE(view.isResending());
    EXPECT_FALSE(resend->isEnabled());
    // Calling resend() directly goes past the disabled button, so the method itself must refuse a
    // second run. The count of one request below proves that it does.
    view.resend(); // a second press while it runs sends nothing
    click(view, "verify.back");
    EXPECT_EQ(backs, 1) << "back works while a resend runs";
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isResending(); }));
    EXPECT_EQ(view.successMessage(), MacEmailVerificationView::sentMessage());
    EXPECT_TRUE(shown(view, "verify.confirmation"));
    EXPECT_EQ(fake.http().requestsTo("/auth/v1/resend").size(), 1);
    // This has to be an ASSERT, as last() must not be called on an empty list.
    ASSERT_FALSE(fake.mails().isEmpty());
    EXPECT_EQ(fake.mails().last().email, "new@example.com");

    // From here the fake answers a resend with status 429, so the same view goes from a success to
    // a failure and must swap one message for the other.
    fake.http()
        .route("POST", "/auth/v1/resend")
        .respond(Testing::HttpResponse::json(R"({"error_code":"over_email_send_rate_limit","msg":"Too many mails"})",
                                             429));
    resend->click();
    EXPECT_FALSE(shown(view, "verify.confirmation")) << "a new press hides the last confirmation";
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isResending(); }));
    EXPECT_TRUE(view.successMessage().isEmpty());
    EXPECT_TRUE(view.errorMessage().contains("Too many mails"));
    EXPECT_TRUE(shown(view, "verify.error"));
    // After a failure the button can be pressed again, so the user may retry.
    EXPECT_TRUE(resend->isEnabled());
}

} // namespace
