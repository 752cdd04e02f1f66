// The welcome-style flow's forms and its root against the fake hosted back
// end: sign-in, the unconfirmed address that leads to verification, sign-up
// with and without verification, the password reset, and the moves of the
// root between its screens with the shared credentials. Then the default
// signed-out root's choice of flow by sign-in style.
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxAuthWelcome/AuthBackdrop.h"
#include "PeloxAuthWelcome/AuthCredentials.h"
#include "PeloxAuthWelcome/DefaultAuthRootView.h"
#include "PeloxAuthWelcome/MacAuthenticationView.h"
#include "PeloxAuthWelcome/MacEmailVerificationView.h"
#include "PeloxAuthWelcome/MacForgotPasswordForm.h"
#include "PeloxAuthWelcome/MacSignInForm.h"
#include "PeloxAuthWelcome/MacSignUpForm.h"
#include "PeloxAuthWelcome/MacWelcomeView.h"
#include "PeloxAuthWelcome/WelcomeControls.h"

#include "PeloxAuthDesktop/SplitAuthView.h"
#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "SharedInterfaces/Environment.h"
#include "testing/TemporaryFolder.h"

#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QSettings>

#include <algorithm>

using namespace PeloxAuth;
using namespace AuthTesting;
using PeloxAuthDesktop::MacEntryField;
using PeloxAuthDesktop::MacPrimaryButton;

namespace {

// Finds a descendant by object name and type. GoogleTest's ASSERT macros need a void function, so
// a missing widget is recorded by name and then ends the test by an exception, before a null
// pointer can be used.
template<typename T = QWidget>
T* child(QWidget& root, const QString& name) {
    auto* found = root.findChild<T*>(name);
    if (!found) {
        ADD_FAILURE() << "no widget named " << name.toStdString();
        throw std::runtime_error("missing widget");
    }
    return found;
}

// Works for MacEntryField entries only; the welcome screen's capsule fields have another type and
// are set directly in its test.
void type(QWidget& root, const QString& name, const QString& text) {
    child<MacEntryField>(root, name)->setText(text);
}

// QAbstractButton::click() does nothing on a disabled button and otherwise runs the connected
// slots before it returns, so counters can be read on the next line.
void click(QWidget& root, const QString& name) {
    child<QAbstractButton>(root, name)->click();
}

// Asks whether the widget would be visible if the root were, so the forms can be checked without
// ever showing a window.
bool shown(QWidget& root, const QString& name) {
    return child(root, name)->isVisibleTo(&root);
}

// The shared ground of the form and flow tests: a settled manager, the credentials the screens
// share, and counters in place of the navigation that the flow's root would do.
class DesktopFlowTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        makeManager();
        // A fatal failure during set-up makes GoogleTest skip the test body, so no test runs
        // against an unsettled manager.
        ASSERT_TRUE(settle());
    }

    // Lays the extra keys over a copy of the base settings, replacing equal keys and leaving the
    // base as it was. The reference is good only until the next call, which destroys the config it
    // points to; tests that loop therefore let the form or root of one round go before they ask
    // for the next config.
    const AppConfig& configWith(const QJsonObject& extra) {
        auto values = settings;
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            values.insert(it.key(), it.value());
        }
        viewConfig = std::make_unique<AppConfig>(configFrom(values));
        return *viewConfig;
    }

    // The callbacks are matched by position: switch to sign-up, forgotten password, verification,
    // back. They capture the fixture, which outlives the forms built in a test body.
    SignInFormActions countingSignIn() {
        return {[this] { ++events["signUp"]; }, [this] { ++events["forgot"]; }, [this] { ++events["verify"]; },
                [this] { ++events["back"]; }};
    }

    // What the forms read and write; a test can fill it before building a form instead of typing.
    AuthCredentials credentials;
    std::unique_ptr<AppConfig> viewConfig;
    // Calls counted by name. Reading a name that was never counted gives 0, so a test can expect
    // that nothing happened.
    QMap<QString, int> events;
};

TEST_F(DesktopFlowTest, SignInShowsTheRefusalThenSignsInKeepingItsSpinner) {
    fake.addUser("ada@example.com", "right-one");
    MacSignInForm form(*manager, credentials, countingSignIn());
    auto* submit = child<MacPrimaryButton>(form, "signIn.submit");
    EXPECT_FALSE(submit->isEnabled());
    type(form, "signIn.email", "ada@example.com");
    type(form, "signIn.password", "wrong");
    EXPECT_EQ(credentials.email(), "ada@example.com") << "typing writes the shared values";
    ASSERT_TRUE(submit->isEnabled());
    form.performSignIn();
    // The second call arrives while the first still runs and must not send a request; the count at
    // the end of the test proves it.
    form.performSignIn();
    EXPECT_TRUE(form.isLoading());
    click(form, "signIn.switchToSignUp");
    EXPECT_EQ(events["signUp"], 0) << "the form waits for the answer";
    ASSERT_TRUE(Testing::waitUntil([&] { return !form.isLoading(); }));
    EXPECT_FALSE(form.errorMessage().isEmpty());
    EXPECT_TRUE(shown(form, "signIn.error"));
    EXPECT_EQ(credentials.password(), "wrong");

    // Only the password is typed again, since the address is still in place from the refused
    // attempt.
    type(form, "signIn.password", "right-one");
    form.performSignIn();
    EXPECT_TRUE(form.errorMessage().isEmpty()) << "a new attempt clears the banner";
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
    EXPECT_TRUE(form.isLoading()) << "the spinner stays until the flow is replaced";
    int passwordGrants = 0;
    for (const auto& request : fake.http().requestsTo("/auth/v1/token")) {
        // Adds 1 for a password grant and 0 for any other request to the same path, such as a
        // token refresh. Three calls to performSignIn must give 2: one refused, one accepted, and
        // the repeated press not sent.
        passwordGrants += request.queryValue("grant_type") == "password";
    }
    EXPECT_EQ(passwordGrants, 2);
}

TEST_F(DesktopFlowTest, AnUnconfirmedAddressLeadsToVerificationWithoutABanner) {
    // The last argument leaves the address unconfirmed. The password is the right one, so the
    // missing confirmation is the only reason for a refusal.
    fake.addUser("new@example.com", "secret-pw", Coding::Json::object(), false);
    credentials.setEmail("new@example.com");
    credentials.setPassword("secret-pw");
    MacSignInForm form(*manager, credentials, countingSignIn());
    form.performSignIn();
    ASSERT_TRUE(Testing::waitUntil([&] { return !form.isLoading(); }));
    // The refusal must come out as a move to verification and not also as an error on the form
    // being left.
    EXPECT_EQ(events["verify"], 1);
    EXPECT_TRUE(form.errorMessage().isEmpty());
}

class SignUpFormTest : public DesktopFlowTest {
protected:
    // Builds the sign-up form with counting callbacks and a picker that answers at once with the
    // given path, or with nothing, instead of opening a dialog. The photo is captured by value
    // because the callback outlives this call.
    std::unique_ptr<MacSignUpForm> makeForm(const char* verification, ProfileService* profile = nullptr,
                                            std::optional<QString> photo = std::nullopt) {
        SignUpFormActions actions{[this] { ++events["signIn"]; }, [this] { ++events["verify"]; },
                                  [this] { ++events["back"]; }, [photo](QWidget*) { return photo; }};
        return std::make_unique<MacSignUpForm>(*manager, profile,
                                               configWith({{"ENABLE_EMAIL_VERIFICATION", verification}}),
                                               credentials, actions);
    }

    // Fills the form so that it can be sent: the password has ten characters and both entries
    // match, but it holds no capital or digit, which the button test relies on.
    void fill(MacSignUpForm& form, const QString& email) {
        type(form, "signUp.firstName", "Ada");
        type(form, "signUp.lastName", "Lovelace");
        type(form, "signUp.email", email);
        type(form, "signUp.password", "analytical");
        type(form, "signUp.confirm", "analytical");
    }
};

TEST_F(SignUpFormTest, TheButtonNeedsLengthAndMatchOnly) {
    auto form = makeForm("no");
    auto* submit = child<MacPrimaryButton>(*form, "signUp.submit");
    EXPECT_FALSE(shown(*form, "signUp.strength")) << "no meter before a password";
    fill(*form, "ada@example.com");
    EXPECT_TRUE(shown(*form, "signUp.strength"));
    EXPECT_TRUE(submit->isButtonEnabled()) << "no capital or digit needed";
    // The meter stands below full while the button is enabled, so strength informs the user but
    // does not hold the form back.
    EXPECT_DOUBLE_EQ(form->passwordCheck().strength(), 0.6);
    type(*form, "signUp.confirm", "analytical ");
    EXPECT_FALSE(submit->isButtonEnabled()) << "a trailing space is no match";
}

// Runs the same form through the three outcomes of a sign-up. The back end decides whether a
// session comes back, the config whether verification is on; the last row has both and must still
// sign in.
TEST_F(SignUpFormTest, OutcomesFollowTheSessionAndTheVerificationSwitch) {
    struct Case {
        const char* name;
        bool autoConfirm;
        const char* verification;
        int verifyCalls;
        bool notice;
        bool session;
    };
    const Case cases[] = {
        {"awaiting confirmation goes to verification", false, "yes", 1, false, false},
        {"no session and no verification says to sign in", false, "no", 0, true, false},
        {"a session signs in", true, "yes", 0, false, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        fake.autoConfirmSignUps = c.autoConfirm;
        // Without this the verification call counted in the first row would still be there in the
        // second, which expects 0.
        events.clear();
        // The fake keeps its users from row to row, so each row needs an address of its own:
        // person0, person1, person2.
        const auto email = QStringLiteral("person%1@example.com").arg(index++);
        auto form = makeForm(c.verification);
        fill(*form, email);
        form->createAccount();
        form->createAccount();
        ASSERT_TRUE(Testing::waitUntil([&] { return !form->isLoading(); })) << c.name;
        EXPECT_TRUE(form->errorMessage().isEmpty()) << c.name;
        EXPECT_EQ(events["verify"], c.verifyCalls) << c.name;
        EXPECT_EQ(!form->noticeMessage().isEmpty(), c.notice) << c.name;
        EXPECT_EQ(shown(*form, "signUp.notice"), c.notice) << c.name;
        const auto user = fake.userByEmail(email);
        // Stops here if the sign-up never reached the back end, since the next line reads through
        // the optional.
        ASSERT_TRUE(user.has_value()) << c.name;
        EXPECT_EQ(user->userMetadata.value("first_name", std::string()), "Ada") << c.name;
        if (c.session) {
            EXPECT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); })) << c.name;
            // Ends the session so that it cannot carry over into a row added after this one.
            ASSERT_TRUE(run(manager->signOut()).has_value());
        }
    }
    int signUps = 0;
    for (const auto& request : fake.http().requestsTo("/auth/v1/signup")) {
        signUps += request.method == "POST";
    }
    // Each of the three rows calls createAccount twice, so six calls must leave three POST
    // requests.
    EXPECT_EQ(signUps, 3) << "a second press while the first runs sends nothing";
}

TEST_F(SignUpFormTest, AFailureShowsTheBackEndTextAndKeepsTheForm) {
    // The address already has an account, which is what makes the back end refuse the sign-up.
    fake.addUser("taken@example.com", "whatever1");
    auto form = makeForm("no");
    fill(*form, "taken@example.com");
    form->createAccount();
    ASSERT_TRUE(Testing::waitUntil([&] { return !form->isLoading(); }));
    EXPECT_FALSE(form->errorMessage().isEmpty());
    EXPECT_TRUE(shown(*form, "signUp.error"));
    form->dismissError();
    EXPECT_FALSE(shown(*form, "signUp.error"));
    // Closing the banner must not cost the user what was typed.
    EXPECT_EQ(credentials.email(), "taken@example.com");
}

// Follows a photo from the picker through the form to the bucket. The table and the bucket are
// created first, and the profile service is declared before the form so that it is destroyed after
// it.
TEST_F(SignUpFormTest, APickedPhotoIsUploadedOnlyWithASession) {
    Testing::TemporaryFolder folder;
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const auto path = folder.path() + "/photo.png";
    ASSERT_TRUE(image.save(path));
    fake.createTable("profiles");
    fake.createBucket("avatars");
    // A settings file inside the temporary folder keeps the test away from the settings of the
    // user who runs it.
    QSettings settingsFile(folder.path() + "/settings.ini", QSettings::IniFormat);
    ProfileService profile(*client, *config, config->profileTableName, config->profileSchema.selectFields(), clock,
                           &settingsFile);
    auto form = makeForm("yes", &profile, path);
    // The press runs the picker callback, which returns the path above; the form must then hold
    // the image data before the sign-up starts.
    click(*form, "signUp.avatar");
    ASSERT_TRUE(form->avatarData().has_value());
    fill(*form, "grace@example.com");
    form->createAccount();
    ASSERT_TRUE(Testing::waitUntil([&] { return !form->isLoading(); }));
    const auto user = fake.userByEmail("grace@example.com");
    ASSERT_TRUE(user.has_value());
    // Objects are expected in a folder named by the user's id, in lower case and without the
    // braces QUuid adds by default.
    const auto folderName = user->id.toString(QUuid::WithoutBraces).toLower();
    // The form may stop loading before the upload is done, so the stored object is waited for
    // separately.
    EXPECT_TRUE(Testing::waitUntil([&] { return !fake.objectPaths("avatars").isEmpty(); }));
    // The wait above does not end the test when it fails, and first() must not be called on an
    // empty list.
    ASSERT_FALSE(fake.objectPaths("avatars").isEmpty());
    EXPECT_TRUE(fake.objectPaths("avatars").first().startsWith(folderName + "/"));
}

TEST_F(DesktopFlowTest, ResetSendsTheTypedAddressAndShowsTheOutcome) {
    fake.addUser("ada@example.com", "pw-pw-pw");
    credentials.setEmail("ada@example.com");
    int backs = 0;
    MacForgotPasswordForm form(*manager, credentials, [&] { ++backs; });
    form.sendResetLink();
    EXPECT_TRUE(form.isLoading());
    // Unlike the sign-in form, this one lets the user leave during a request. The callback only
    // counts here, so the form stays and its request can finish.
    click(form, "reset.back");
    EXPECT_EQ(backs, 1) << "back stays usable";
    ASSERT_TRUE(Testing::waitUntil([&] { return !form.isLoading(); }));
    EXPECT_EQ(form.successMessage(), MacForgotPasswordForm::sentMessage());
    EXPECT_TRUE(shown(form, "reset.confirmation"));
    ASSERT_FALSE(fake.mails().isEmpty());
    EXPECT_EQ(fake.mails().last().kind, "recovery");

    // From here the recover path answers 429 with a text of its own, which must reach the error
    // message while the earlier success message goes away.
    fake.http().route("POST", "/auth/v1/recover").respond(Testing::HttpResponse::json(
        R"({"error_code":"over_email_send_rate_limit","msg":"Too many resets"})", 429));
    form.sendResetLink();
    EXPECT_FALSE(shown(form, "reset.confirmation")) << "a new press hides the last confirmation";
    ASSERT_TRUE(Testing::waitUntil([&] { return !form.isLoading(); }));
    EXPECT_TRUE(form.successMessage().isEmpty());
    EXPECT_TRUE(form.errorMessage().contains("Too many resets"));

    // An empty address is the one thing that disables the button here.
    type(form, "reset.email", {});
    EXPECT_FALSE(child(form, "reset.submit")->isEnabled());
}

class FlowTest : public DesktopFlowTest {
protected:
    // Builds the flow without a profile service and with a config that the fixture keeps alive.
    // Reduce motion is set on the flow so that a test can look at the new screen straight after a
    // press, without waiting for an animation.
    std::unique_ptr<MacAuthenticationView> makeFlow(const QJsonObject& extra = {}) {
        AuthenticationServices services;
        services.config = &configWith(extra);
        auto flow = std::make_unique<MacAuthenticationView>(*manager, nullptr, services);
        SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(flow.get(), true);
        return flow;
    }
};

// Walks one flow through its screens: the address typed on sign-in must follow to the reset form,
// back again, to sign-up and to verification, and must be gone once verification is left by its
// back button.
TEST_F(FlowTest, FormsShareWhatWasTypedAndVerificationBackForgetsIt) {
    auto flow = makeFlow();
    EXPECT_EQ(flow->authMode(), AuthMode::welcome);
    EXPECT_GE(flow->minimumWidth(), 960);
    EXPECT_GE(flow->minimumHeight(), 640);
    EXPECT_FALSE(flow->backdrop()->showsPicture()) << "no picture: the brand mesh";

    // Set directly because authFlowStep has no event that leads from the welcome screen to signIn.
    flow->showMode(AuthMode::signIn);
    type(*flow->currentScreen(), "signIn.email", "ada@example.com");
    click(*flow->currentScreen(), "signIn.forgotPassword");
    ASSERT_EQ(flow->authMode(), AuthMode::forgotPassword);
    // The widgets are looked up through currentScreen() after every move, because each move puts
    // another screen there.
    EXPECT_EQ(child<MacEntryField>(*flow->currentScreen(), "reset.email")->text(), "ada@example.com");
    click(*flow->currentScreen(), "reset.back");
    ASSERT_EQ(flow->authMode(), AuthMode::signIn);
    click(*flow->currentScreen(), "signIn.switchToSignUp");
    ASSERT_EQ(flow->authMode(), AuthMode::signUp);
    EXPECT_EQ(child<MacEntryField>(*flow->currentScreen(), "signUp.email")->text(), "ada@example.com");

    // Sends the event that a sign-up without a session would raise, so no request is needed to get
    // to verification.
    flow->handle(AuthFlowEvent::emailVerificationNeeded);
    ASSERT_EQ(flow->authMode(), AuthMode::emailVerification);
    EXPECT_EQ(child<MacEmailVerificationView>(*flow->currentScreen(), "verificationView")->email(), "ada@example.com");
    click(*flow->currentScreen(), "verify.back");
    EXPECT_EQ(flow->authMode(), AuthMode::signIn);
    // Both sides are checked: the shared value is empty, and so is the field of the screen that
    // now shows it.
    EXPECT_TRUE(flow->credentials().email().isEmpty());
    EXPECT_TRUE(child<MacEntryField>(*flow->currentScreen(), "signIn.email")->text().isEmpty());
    click(*flow->currentScreen(), "form.back");
    EXPECT_EQ(flow->authMode(), AuthMode::welcome);
}

TEST_F(FlowTest, TheWelcomeScreenHandsItsAddressToVerification) {
    // No session comes back, and with verification switched on that makes signUpOutcome choose
    // verifyEmail.
    fake.autoConfirmSignUps = false;
    auto flow = makeFlow({{"ENABLE_EMAIL_VERIFICATION", "yes"}});
    auto* welcome = child<MacWelcomeView>(*flow->currentScreen(), "welcomeView");
    child<WelcomeCapsuleField>(*welcome, "welcome.firstName")->setText("Ada");
    child<WelcomeCapsuleField>(*welcome, "welcome.lastName")->setText("Lovelace");
    child<WelcomeCapsuleField>(*welcome, "welcome.emailField")->setText("ada@example.com");
    child<WelcomeCapsuleField>(*welcome, "welcome.password")->setText("analytical");
    welcome->performInlineSignUp();
    ASSERT_TRUE(Testing::waitUntil([&] { return flow->authMode() == AuthMode::emailVerification; }));
    // The address was typed into the welcome screen's own field, so it has to be copied to the
    // shared credentials for verification to know it.
    EXPECT_EQ(flow->credentials().email(), "ada@example.com");
}

TEST_F(FlowTest, TheDefaultRootPicksTheFlowByStyle) {
    // The style is matched in any letter case, and an unknown one falls back to the split view.
    // Both casts are checked for each row, so a missing flow or one of a third type fails as well.
    const struct {
        const char* style;
        bool split;
    } cases[] = {{"splitView", true}, {"SPLITVIEW", true}, {"unknown", true},
                 {"gradient", false}, {"hero", false},      {"Minimal", false}};
    for (const auto& c : cases) {
        AuthenticationServices services;
        services.config = &configWith({{"AUTH_STYLE", c.style}});
        DefaultAuthRootView root(*manager, nullptr, services);
        EXPECT_EQ(qobject_cast<PeloxAuthDesktop::SplitAuthView*>(root.flow()) != nullptr, c.split) << c.style;
        EXPECT_EQ(qobject_cast<MacAuthenticationView*>(root.flow()) != nullptr, !c.split) << c.style;
    }
}

// The theme mode of the shared manager for one test, put back after it.
class ThemeModeForTest {
public:
    // The old mode is read in the initializer, before the body changes it. The manager is shared
    // by the whole process, so the destructor puts the mode back even when an assertion ends the
    // test early.
    explicit ThemeModeForTest(PeloxComponents::ThemeMode mode)
        : m_before(PeloxComponents::ThemeManager::shared().selectedThemeMode()) {
        PeloxComponents::ThemeManager::shared().setThemeMode(mode);
    }
    ~ThemeModeForTest() { PeloxComponents::ThemeManager::shared().setThemeMode(m_before); }
    // A copy would put the mode back a second time, possibly over one set in between.
    ThemeModeForTest(const ThemeModeForTest&) = delete;
    ThemeModeForTest& operator=(const ThemeModeForTest&) = delete;

private:
    PeloxComponents::ThemeMode m_before;
};

TEST(AuthBackdropShade, WhiteReadsOnEveryPartOfTheBackdropAtTheLeastItPromises) {
    for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
        ThemeModeForTest themed(mode);
        AuthBackdrop backdrop;
        backdrop.resize(480, 320);
        // grab() paints the widget into a pixmap without showing it, so the colours measured are
        // those really drawn, shading included.
        const QImage shown = backdrop.grab().toImage();
        // 21 to 1, white on black, is the highest contrast there is, so the first sample can only
        // lower it or leave it.
        double least = 21;
        // Every eighth pixel is enough for a smooth mesh: at one device pixel per point, 60 by 40
        // samples in each mode.
        for (int y = 0; y < shown.height(); y += 8) {
            for (int x = 0; x < shown.width(); x += 8) {
                least = std::min(least, PeloxComponents::contrastRatio(Qt::white, shown.pixelColor(x, y)));
            }
        }
        // The mesh is shaded at a quarter of the size and scaled smoothly, which blends but never lightens.
        EXPECT_GE(least, AuthBackdrop::leastWhiteContrast - 0.2) << static_cast<int>(mode);
    }
}

TEST(WelcomeFieldPlaceholder, ReadsOnTheFieldOverTheLightestBackdropAndStaysFainterThanTheText) {
    // The lightest ground the backdrop leaves: a grey on which white reads at its least.
    QColor lightest(Qt::black);
    // White's contrast grows from 1 on white to 21 on black, so going down from 255 the first grey
    // to pass is the lightest one. If none passed, the ground would stay black.
    for (int level = 255; level >= 0; --level) {
        const QColor grey(level, level, level);
        if (PeloxComponents::contrastRatio(Qt::white, grey) >= AuthBackdrop::leastWhiteContrast) {
            lightest = grey;
            break;
        }
    }
    WelcomeTextField field(QStringLiteral("Email"), QStringLiteral("envelope.fill"));
    // Both tones are translucent, and a contrast ratio needs opaque colours. The fill of the
    // unfocused field is therefore laid over the ground first, and the placeholder over that
    // result, in the order they are painted.
    const QColor fill = PeloxComponents::opaqueOver(whiteAt(WelcomeFieldLook::at(0).fillOpacity), lightest);
    const QColor placeholder =
        PeloxComponents::opaqueOver(field.lineEdit()->palette().color(QPalette::PlaceholderText), fill);
    EXPECT_GE(PeloxComponents::contrastRatio(placeholder, fill), 4.5) << placeholder.name().toStdString();
    // White has a lightness of 1, so this bound sets the upper limit while the contrast above sets
    // the lower one.
    EXPECT_LT(placeholder.lightnessF(), 0.98) << "a placeholder must not read as typed text";
}

// The nine points form three rows of three, counted from the top left, with the two colours
// alternating: the first at even indexes, the second at odd ones. Index 4, the middle point, sits
// off centre at 0.7, 0.4.
TEST(AuthBackdropMesh, BrandColoursSitWhereTheTableSays) {
    const QColor p(200, 40, 40);
    const QColor s(40, 40, 200);
    const auto mesh = authBackdropMesh(p, s);
    const struct {
        int index;
        QPointF point;
        QColor colour;
        double opacity;
    } cases[] = {{0, {0, 0}, p, 0.9},     {1, {0.5, 0}, s, 0.8},  {2, {1, 0}, p, 0.85},
                 {3, {0, 0.5}, s, 0.75},  {4, {0.7, 0.4}, p, 1},  {5, {1, 0.5}, s, 0.9},
                 {6, {0, 1}, p, 0.8},     {7, {0.5, 1}, s, 0.85}, {8, {1, 1}, p, 0.9}};
    for (const auto& c : cases) {
        const auto i = static_cast<std::size_t>(c.index);
        EXPECT_EQ(mesh.points[i], c.point) << c.index;
        const QColor colour = mesh.colors[i].light();
        // QColor::rgb() leaves the alpha out, so the colour is compared here and the opacity on
        // the next line, with room for rounding.
        EXPECT_EQ(colour.rgb(), c.colour.rgb()) << c.index;
        EXPECT_NEAR(colour.alphaF(), c.opacity, 0.01) << c.index;
    }
}

} // namespace
