// The split sign-in view against the fake hosted back end: the view's
// controls are driven by object name, the state holder's values and what the
// fake received are read back. Pure rules (strength colours, the switches of
// panel, legal addresses, the side panel's mesh) are checked by tables.
#include "PeloxAuthDesktop/DefaultSplitAuthLeftPanel.h"
#include "PeloxAuthDesktop/MacSplitAuthView.h"
#include "PeloxAuthDesktop/SplitAuthView.h"
#include "PeloxAuthDesktop/ThemedAuthComponents.h"

#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"
#include "testing/TemporaryFolder.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QToolButton>

namespace {

using namespace PeloxAuthDesktop;
using namespace AuthTesting;
using PeloxAuth::PasswordRules::StrengthBand;
using PeloxComponents::ColorRole;

// Looks through the whole tree below the root for a widget with this object name that is also a T;
// a widget of another type counts as missing. The result is not null, so callers use it without a
// check.
template<typename T = QWidget>
T* child(QWidget& root, const char* name) {
    auto* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        // ASSERT_* can only be used in functions returning void, so the failure is recorded by
        // hand and the throw ends the test before a null pointer is used.
        ADD_FAILURE() << "no widget named " << name;
        throw std::runtime_error("missing widget");
    }
    return found;
}

// Sets the whole text in one step, replacing what was there, without key events. Looking up the
// base class lets one helper serve both the plain and the password fields.
void type(QWidget& root, const char* name, const QString& text) {
    child<MacEntryField>(root, name)->setText(text);
}

// Uses QAbstractButton::click(), which does nothing on a disabled button, so a blocked control
// stays blocked here as it would for a user. It does not check that the button is on the current
// panel.
void click(QWidget& root, const char* name) {
    child<QAbstractButton>(root, name)->click();
}

// Asks whether the widget would be visible if the root were. Views from makeView() are never put
// on screen in these tests, so plain isVisible() would be false for every control.
bool shown(QWidget& root, const char* name) {
    return child(root, name)->isVisibleTo(&root);
}

// Fixture that builds the view over the fake back end and replaces its ways out (browser, social
// sign-in, file picker) with recorders or canned answers. A test changes settings and the fake
// first and calls makeView() afterwards, because the view is built from the settings of that
// moment.
class SplitAuthTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        // Only the privacy address is preset here; a test that needs a terms address adds its own
        // before making the view.
        settings.insert(QStringLiteral("PrivacyPolicyURL"), QStringLiteral("https://example.com/privacy"));
    }

    // The view over a session owner made from the settings as they are now;
    // with `desktopOpener` it hands addresses to the desktop as the app does.
    std::unique_ptr<SplitAuthView> makeView(PeloxAuth::ProfileService* profile = nullptr, bool desktopOpener = false) {
        // Comes first because the options and the view below use the config and the manager. The
        // check is an EXPECT because this function returns a value, which ASSERT does not allow.
        makeManager();
        EXPECT_TRUE(settle());
        SplitAuthOptions options;
        options.config = config.get();
        // With the flag set, openUrl stays unassigned and nothing reaches `opened`; a test then
        // has to catch addresses at the desktop opener instead.
        if (!desktopOpener) {
            options.services.openUrl = [this](const QUrl& url) { opened << url; };
        }
        // Counts the attempt and hands back a null service, so a press on a social button can be
        // observed without running a real provider flow.
        options.services.makeSocialAuth = [this] {
            ++socialBridges;
            return std::unique_ptr<PeloxAuth::SocialAuthService>();
        };
        // Reads photoPath when the picker is asked, not when the view is made, so a test can
        // choose another file between two presses. Left unset, it stands for a picker that
        // returned no file.
        options.pickPhotoFile = [this](QWidget*) { return photoPath; };
        // The options hold lambdas that capture the fixture, and the view takes the manager by
        // reference, so the view has to be destroyed before either. Keeping the returned pointer
        // local to the test body ensures that.
        return std::make_unique<SplitAuthView>(*manager, profile, PanelOrder::formRight, QStringLiteral("AuthBackground"),
                                               options);
    }

    // Counts sign-in attempts by password. The token address also serves other grants, such as
    // session refreshes, so requests are filtered by grant_type; each match adds true, that is 1.
    int passwordGrants() {
        int count = 0;
        for (const auto& request : fake.http().requestsTo(QStringLiteral("/auth/v1/token"))) {
            count += request.queryValue(QStringLiteral("grant_type")) == QStringLiteral("password");
        }
        return count;
    }

    // Fills the sign-up form so that its button unlocks: "Analytical1" has eleven characters with
    // a capital and a digit, and both entries match. Only the address varies between tests. The
    // submit is left to the caller.
    void fillSignUp(SplitAuthView& view, const QString& email) {
        type(view, "split.signUp.firstName", QStringLiteral("Ada"));
        type(view, "split.signUp.lastName", QStringLiteral("Lovelace"));
        type(view, "split.signUp.email", email);
        type(view, "split.signUp.password", QStringLiteral("Analytical1"));
        type(view, "split.signUp.confirmPassword", QStringLiteral("Analytical1"));
    }

    // Addresses the view asked to open, in order; filled only when makeView() runs without the
    // desktop opener.
    QList<QUrl> opened;
    // Grows over the whole test, also across several views, so compare it with a value read just
    // before the press.
    int socialBridges = 0;
    std::optional<QString> photoPath;
};

// Runs a rejected attempt and then an accepted one on the same form. The second retypes only the
// password, so it succeeds only if the address survived the failure.
TEST_F(SplitAuthTest, AFailedSignInKeepsWhatWasTypedThenASuccessKeepsTheSpinnerUntilTheGateTakesOver) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right-one"));
    auto view = makeView();
    auto& state = view->state();
    auto* submit = child<MacPrimaryButton>(*view, "split.signIn.submit");
    // Two separate flags are at work: the widget's enabled state blocks the press, while the
    // button's own flag, which would grey the fill, stays true.
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_TRUE(submit->isButtonEnabled()) << "blocked from outside, so the brand fill stays";
    // A lone space is enough to unlock the button once the password is filled too, so the check is
    // for empty text and the address is not trimmed first.
    type(*view, "split.signIn.email", QStringLiteral(" "));
    EXPECT_FALSE(submit->isEnabled()) << "the password is still empty";
    type(*view, "split.signIn.password", QStringLiteral("wrong"));
    EXPECT_TRUE(submit->isEnabled()) << "a single space counts as an address";
    type(*view, "split.signIn.email", QStringLiteral("ada@example.com"));

    // Two presses test the button, and the direct call to submitSignIn() goes around it, so the
    // state holder has to refuse a second request by itself. The count of password grants below
    // must still be 1.
    submit->click();
    submit->click();
    state.submitSignIn();
    EXPECT_TRUE(state.signInLoading());
    EXPECT_TRUE(submit->isLoading());
    EXPECT_EQ(child<MacEntryField>(*view, "split.signIn.password")->text(), QStringLiteral("wrong"))
        << "the form keeps what was typed while the request runs";
    ASSERT_TRUE(Testing::waitUntil([&] { return !state.signInLoading(); }));
    EXPECT_EQ(passwordGrants(), 1) << "quick presses send one request";
    // Asserted rather than expected, because the banner check below dereferences the optional.
    ASSERT_TRUE(state.signInError().has_value());
    EXPECT_TRUE(shown(*view, "split.signIn.error"));
    EXPECT_EQ(child<MacErrorBanner>(*view, "split.signIn.error")->message(), *state.signInError());
    EXPECT_EQ(child<MacEntryField>(*view, "split.signIn.email")->text(), QStringLiteral("ada@example.com"));
    EXPECT_EQ(child<MacEntryField>(*view, "split.signIn.password")->text(), QStringLiteral("wrong"));
    // The dismiss button has to clear the message in the state holder, not merely hide the banner;
    // both are checked.
    child<MacErrorBanner>(*view, "split.signIn.error")->dismissButton()->click();
    EXPECT_FALSE(state.signInError().has_value());
    EXPECT_FALSE(shown(*view, "split.signIn.error"));

    type(*view, "split.signIn.password", QStringLiteral("right-one"));
    submit->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
    // Lets events still queued after the session arrived run first, so a handler that switched the
    // spinner off late would be caught by the next check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.signInLoading()) << "the spinner turns until the screen is replaced";
    EXPECT_FALSE(state.signInError().has_value());
    EXPECT_EQ(state.mode(), AuthMode::signIn);
}

TEST_F(SplitAuthTest, AnUnconfirmedAddressOpensVerificationWithTheAddressAndNoBanner) {
    // The last argument registers the account as unconfirmed, so the correct password still does
    // not lead to a session.
    fake.addUser(QStringLiteral("new@example.com"), QStringLiteral("secret-pw"), Coding::Json::object(), false);
    auto view = makeView();
    // Records every switch from here on. Comparing the whole list later proves there was exactly
    // one, with no detour through another panel.
    QList<std::pair<AuthMode, ModeAnimation>> switches;
    QObject::connect(&view->state(), &SplitAuthState::modeChanged,
                     [&](AuthMode mode, ModeAnimation animation) { switches.append({mode, animation}); });
    type(*view, "split.signIn.email", QStringLiteral("new@example.com"));
    type(*view, "split.signIn.password", QStringLiteral("secret-pw"));
    click(*view, "split.signIn.submit");
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().signInLoading(); }));
    EXPECT_EQ(view->state().mode(), AuthMode::emailVerification);
    EXPECT_EQ(switches, (QList<std::pair<AuthMode, ModeAnimation>>{{AuthMode::emailVerification, ModeAnimation::medium}}));
    EXPECT_FALSE(view->state().signInError().has_value());
    EXPECT_EQ(view->currentPanel()->objectName(), QStringLiteral("split.verificationPanel"));
    EXPECT_EQ(child<QLabel>(*view, "split.verify.email")->text(), QStringLiteral("new@example.com"));
    EXPECT_EQ(view->state().password(), QStringLiteral("secret-pw")) << "the form is not cleared";
}

TEST_F(SplitAuthTest, ASignUpAwaitingConfirmationSendsTheNamesAndOpensVerificationWhenSwitchedOn) {
    // Has to be inserted before makeView(), which reads the settings. Together with the fake not
    // confirming new accounts, it makes the sign-up end without a session but with a verification
    // step to go to.
    settings.insert(QStringLiteral("ENABLE_EMAIL_VERIFICATION"), true);
    fake.autoConfirmSignUps = false;
    auto view = makeView();
    click(*view, "split.switchToSignUp");
    EXPECT_EQ(view->state().mode(), AuthMode::signUp);
    auto* submit = child<MacPrimaryButton>(*view, "split.signUp.submit");
    // Unlike the sign-in button, which is blocked from outside and keeps its colour, this one uses
    // its own flag and turns grey while the form is incomplete.
    EXPECT_FALSE(submit->isButtonEnabled()) << "an empty form greys the button";
    fillSignUp(*view, QStringLiteral("ada@example.com"));
    ASSERT_TRUE(submit->isButtonEnabled());
    submit->click();
    EXPECT_TRUE(submit->isLoading());
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().signUpLoading(); }));
    EXPECT_EQ(view->state().mode(), AuthMode::emailVerification);
    EXPECT_EQ(child<QLabel>(*view, "split.verify.email")->text(), QStringLiteral("ada@example.com"));
    const auto user = fake.userByEmail(QStringLiteral("ada@example.com"));
    ASSERT_TRUE(user.has_value());
    EXPECT_FALSE(user->confirmed);
    // Compares the whole object, so an additional key sent along with the two names would fail as
    // well.
    EXPECT_EQ(user->userMetadata, (Coding::Json{{"first_name", "Ada"}, {"last_name", "Lovelace"}}));
}

// The back end behaves as in the previous test, but the verification setting is not inserted. With
// neither a session nor a panel to move to, the view stays on sign-up and shows a notice, which is
// kept apart from the error.
TEST_F(SplitAuthTest, ASignUpWithoutSessionOrVerificationStepTellsTheUserToSignIn) {
    fake.autoConfirmSignUps = false;
    auto view = makeView();
    click(*view, "split.switchToSignUp");
    fillSignUp(*view, QStringLiteral("ada@example.com"));
    click(*view, "split.signUp.submit");
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().signUpLoading(); }));
    EXPECT_EQ(view->state().mode(), AuthMode::signUp);
    EXPECT_EQ(view->state().signUpNotice(), QString::fromLatin1(SplitAuthState::signInToContinueMessage));
    EXPECT_TRUE(shown(*view, "split.signUp.notice"));
    EXPECT_FALSE(view->state().signUpError().has_value());

    click(*view, "split.switchToSignIn");
    EXPECT_FALSE(view->state().signUpNotice().has_value()) << "leaving clears the notice with the form";
}

TEST_F(SplitAuthTest, ASignedInSignUpUploadsThePickedPhotoEvenAfterTheScreenIsGone) {
    // Declared first so that it is destroyed last: the settings file and the photo live inside it
    // and are used by objects declared below.
    Testing::TemporaryFolder folder;
    fake.createTable(QStringLiteral("profiles"));
    fake.createBucket(QStringLiteral("avatars"));
    // The profile service takes the client and the config by reference, so both have to exist
    // before it is built.
    makeClient();
    QSettings settingsFile(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    PeloxAuth::ProfileService profile(*client, *config, config->profileTableName, config->profileSchema.selectFields(),
                                      clock, &settingsFile);
    // A real, decodable picture, in contrast to the text file used in the next photo test.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    photoPath = folder.path() + QStringLiteral("/photo.png");
    ASSERT_TRUE(image.save(*photoPath));

    auto view = makeView(&profile);
    EXPECT_EQ(view->profile(), &profile);
    click(*view, "split.switchToSignUp");
    click(*view, "split.avatar");
    // The picker lambda answers at once, so the bytes are expected to be there as soon as the
    // click returns, without waiting.
    ASSERT_TRUE(view->state().avatarData().has_value());
    fillSignUp(*view, QStringLiteral("grace@example.com"));
    click(*view, "split.signUp.submit");
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().signUpLoading(); }));
    EXPECT_EQ(view->state().mode(), AuthMode::signUp);
    EXPECT_FALSE(view->state().signUpNotice().has_value()) << "a session needs no further step";
    // The gate replaces the screen as soon as the session arrives.
    view.reset();
    // The view is gone by now, while the profile service is a local of the test and lives on. The
    // upload therefore has to finish without anything owned by the view.
    const auto user = fake.userByEmail(QStringLiteral("grace@example.com"));
    ASSERT_TRUE(user.has_value());
    // Photos are stored under a folder named after the user id. The file name is not fixed by the
    // test, so only the prefix is compared; the slash makes sure the whole folder name matches.
    const auto folderName = user->id.toString(QUuid::WithoutBraces).toLower() + QLatin1Char('/');
    // The upload finishes some time after the sign-up call, so the bucket is polled while events
    // run instead of being read once.
    ASSERT_TRUE(Testing::waitUntil([&] {
        for (const auto& path : fake.objectPaths(QStringLiteral("avatars"))) {
            if (path.startsWith(folderName)) {
                return true;
            }
        }
        return false;
    }));
}

TEST_F(SplitAuthTest, APhotoThatIsNoPictureIsKeptButShowsThePlaceholder) {
    Testing::TemporaryFolder folder;
    photoPath = folder.path() + QStringLiteral("/notes.txt");
    QFile file(*photoPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes the buffered bytes to disk; the view reads the file by its path, so they have
    // to be there before the click.
    file.close();
    auto view = makeView();
    click(*view, "split.switchToSignUp");
    click(*view, "split.avatar");
    // The bytes are kept exactly as read, whether or not they decode as an image.
    ASSERT_TRUE(view->state().avatarData().has_value());
    EXPECT_EQ(*view->state().avatarData(), QByteArray("not a picture"));

    // This file is never created, so reading it fails. The earlier pick must survive, which the
    // unchanged bytes show.
    photoPath = folder.path() + QStringLiteral("/missing.png");
    click(*view, "split.avatar");
    EXPECT_EQ(*view->state().avatarData(), QByteArray("not a picture")) << "an unreadable file changes nothing";
}

TEST_F(SplitAuthTest, ResetMailsTheTypedAddressAndShowsFailuresInTheBanner) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw-pw-pw"));
    auto view = makeView();
    type(*view, "split.signIn.email", QStringLiteral("ada@example.com"));
    // No address is typed on the reset panel: it shows the one from the sign-in form because both
    // fields work on the same value.
    click(*view, "split.forgotPassword");
    EXPECT_EQ(view->state().mode(), AuthMode::forgotPassword);
    EXPECT_EQ(child<MacEntryField>(*view, "split.reset.email")->text(), QStringLiteral("ada@example.com"));

    // The second press arrives while the first request is still running and must be dropped; the
    // single mail below proves it.
    click(*view, "split.reset.submit");
    click(*view, "split.reset.submit");
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().resetLoading(); }));
    ASSERT_EQ(fake.mails().size(), 1) << "quick presses send one request";
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("recovery"));
    EXPECT_EQ(fake.mails().last().email, QStringLiteral("ada@example.com"));
    EXPECT_EQ(view->state().resetSuccess(), QString::fromLatin1(SplitAuthState::resetSentMessage));
    EXPECT_TRUE(shown(*view, "split.reset.success"));

    // From here on the fake answers this address with status 429 instead of sending a mail, which
    // gives the failure path a server message to show.
    fake.http()
        .route("POST", QStringLiteral("/auth/v1/recover"))
        .respond(Testing::HttpResponse::json(R"({"error_code":"over_email_send_rate_limit","msg":"Too many mails"})",
                                             429));
    click(*view, "split.reset.submit");
    // Checked before events run, so it covers the moment of the press and not the arrival of the
    // reply.
    EXPECT_FALSE(view->state().resetSuccess().has_value()) << "a new request removes the confirmation at once";
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().resetLoading(); }));
    ASSERT_TRUE(view->state().resetError().has_value());
    EXPECT_TRUE(shown(*view, "split.reset.error"));

    click(*view, "split.reset.back");
    EXPECT_EQ(view->state().mode(), AuthMode::signIn);
    EXPECT_EQ(view->state().email(), QStringLiteral("ada@example.com")) << "the back link keeps the address";
    EXPECT_TRUE(view->state().resetError().has_value()) << "and the reset panel's message";
}

TEST_F(SplitAuthTest, ASuccessfulResendOutlivesTheBackLinkAndAFailedOneShowsItsSentence) {
    fake.addUser(QStringLiteral("new@example.com"), QStringLiteral("secret-pw"), Coding::Json::object(), false);
    auto view = makeView();
    // Signs in with the unconfirmed account and waits for the verification panel. It types both
    // fields each time because the back link on that panel empties them, and it returns the result
    // so the caller can assert on it.
    const auto reachVerification = [&] {
        type(*view, "split.signIn.email", QStringLiteral("new@example.com"));
        type(*view, "split.signIn.password", QStringLiteral("secret-pw"));
        click(*view, "split.signIn.submit");
        return Testing::waitUntil([&] { return view->state().mode() == AuthMode::emailVerification; });
    };
    ASSERT_TRUE(reachVerification());
    // The same pointer is used until the end of the test, across a trip to the sign-in panel and
    // back, so the panel's widgets must be kept and not rebuilt on a switch.
    auto* resend = child<MacSecondaryButton>(*view, "split.verify.resend");
    resend->click();
    resend->click();
    EXPECT_TRUE(resend->isLoading());
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().isResending(); }));
    EXPECT_EQ(view->state().resendSuccess(), QString::fromLatin1(SplitAuthState::resendSentMessage));
    EXPECT_TRUE(shown(*view, "split.verify.success"));
    // Counts the requests received rather than the mails, so a second request would be noticed
    // even if it sent nothing.
    ASSERT_EQ(fake.http().requestsTo(QStringLiteral("/auth/v1/resend")).size(), 1) << "quick presses send one request";
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("signup"));
    EXPECT_EQ(fake.mails().last().email, QStringLiteral("new@example.com"));

    // This back link empties the form, unlike the one on the reset panel, which keeps the address.
    click(*view, "split.verify.back");
    EXPECT_EQ(view->state().mode(), AuthMode::signIn);
    EXPECT_TRUE(view->state().email().isEmpty());
    EXPECT_TRUE(child<MacEntryField>(*view, "split.signIn.password")->text().isEmpty());
    ASSERT_TRUE(reachVerification());
    EXPECT_TRUE(shown(*view, "split.verify.success")) << "the resend row stays for the next visit";

    // Replaces the normal reply only after the first resend has succeeded, so one test sees the
    // confirmation give way to an error.
    fake.http()
        .route("POST", QStringLiteral("/auth/v1/resend"))
        .respond(Testing::HttpResponse::json(R"({"error_code":"over_email_send_rate_limit","msg":"Too many mails"})",
                                             429));
    resend->click();
    EXPECT_FALSE(view->state().resendSuccess().has_value()) << "a new try removes the old confirmation";
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->state().isResending(); }));
    ASSERT_TRUE(view->state().resendError().has_value());
    EXPECT_TRUE(shown(*view, "split.verify.error"));
    EXPECT_FALSE(shown(*view, "split.verify.success"));
    EXPECT_FALSE(resend->isLoading()) << "ready for another try";
    child<MacErrorBanner>(*view, "split.verify.error")->dismissButton()->click();
    EXPECT_FALSE(view->state().resendError().has_value());
}

TEST_F(SplitAuthTest, EverySwitchOfPanelRunsItsAnimationAndClearsOnlyWhereItShould) {
    auto view = makeView();
    auto& state = view->state();
    struct Case {
        const char* name;
        AuthMode from;
        std::function<void()> trigger;
        AuthMode to;
        ModeAnimation animation;
        bool clears;
    };
    const Case cases[] = {
        {"sign up", AuthMode::signIn, [&] { click(*view, "split.switchToSignUp"); }, AuthMode::signUp,
         ModeAnimation::spring, true},
        {"forgot password", AuthMode::signIn, [&] { click(*view, "split.forgotPassword"); }, AuthMode::forgotPassword,
         ModeAnimation::medium, false},
        {"sign in from sign-up", AuthMode::signUp, [&] { click(*view, "split.switchToSignIn"); }, AuthMode::signIn,
         ModeAnimation::spring, true},
        {"back from reset", AuthMode::forgotPassword, [&] { click(*view, "split.reset.back"); }, AuthMode::signIn,
         ModeAnimation::medium, false},
    };
    // The cases share one view, so each begins on the panel the previous one ended on: after "sign
    // up" the mode is signUp, and backFromReset() brings it to signIn for "forgot password".
    for (const auto& c : cases) {
        // Bring the view to the starting panel, then fill every field.
        if (c.from == AuthMode::signUp) {
            state.switchToSignUp();
        } else if (c.from == AuthMode::forgotPassword) {
            state.switchToForgotPassword();
        } else {
            state.backFromReset();
        }
        ASSERT_EQ(state.mode(), c.from) << c.name;
        // Filled only after the starting panel is reached, because some switches clear the form
        // and would wipe the values before the trigger runs.
        state.setEmail(QStringLiteral("a@b.c"));
        state.setPassword(QStringLiteral("pw"));
        state.setFirstName(QStringLiteral("A"));
        state.setShowPassword(true);
        std::optional<std::pair<AuthMode, ModeAnimation>> announced;
        // Connected after the setup switch so that only the trigger's own announcement is stored.
        // It must be disconnected before the iteration ends, since the lambda refers to a variable
        // that lives for one iteration only.
        auto connection = QObject::connect(&state, &SplitAuthState::modeChanged,
                                           [&](AuthMode mode, ModeAnimation animation) { announced = {mode, animation}; });
        c.trigger();
        QObject::disconnect(connection);
        ASSERT_TRUE(announced.has_value()) << c.name;
        EXPECT_EQ(announced->first, c.to) << c.name;
        EXPECT_EQ(announced->second, c.animation) << c.name;
        // Equality with the flag checks both directions: the form must be empty where clearing is
        // expected and still filled where it is not.
        EXPECT_EQ(state.email().isEmpty(), c.clears) << c.name;
        EXPECT_EQ(state.firstName().isEmpty(), c.clears) << c.name;
        EXPECT_TRUE(state.showPassword()) << c.name << ": the reveal flag survives";
        EXPECT_EQ(view->currentPanel(), child(*view, c.to == AuthMode::signIn         ? "split.signInPanel"
                                                     : c.to == AuthMode::signUp       ? "split.signUpPanel"
                                                     : c.to == AuthMode::forgotPassword ? "split.resetPanel"
                                                                                        : "split.verificationPanel"))
            << c.name;
        EXPECT_TRUE(view->currentPanel()->isVisibleTo(view.get())) << c.name;
    }
}

TEST_F(SplitAuthTest, PasswordRulesColourTheBarAndOnlyLengthAndMatchUnlockTheButton) {
    auto view = makeView();
    auto& state = view->state();
    click(*view, "split.switchToSignUp");
    // A single space is enough for each name, so the button's state in the cases below depends on
    // the two password entries alone.
    type(*view, "split.signUp.firstName", QStringLiteral(" "));
    type(*view, "split.signUp.lastName", QStringLiteral(" "));
    type(*view, "split.signUp.email", QStringLiteral("ada@example.com"));
    // The strength is held as whole tenths, so it can be compared exactly, without floating-point
    // tolerance.
    struct Case {
        QString password;
        QString confirmation;
        int tenths;
        StrengthColor colour;
        bool valid;
    };
    // The scores fit 4 for length and 2 each for a capital, a digit and a match: "abcdefg1"
    // repeated gives 4 + 2 + 2 = 8. Score and validity are separate: "Ab1" and "abcdefgh", both
    // repeated, reach 6, but only the longer one unlocks the button. The accented capitals and the
    // Arabic digit earn nothing beyond length.
    const Case cases[] = {
        {QStringLiteral("abcdefgh"), {}, 4, {ColorRole::warning, 1}, false},
        {QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"), 6, {ColorRole::warning, 1}, true},
        {QStringLiteral("Abcdefg1"), QStringLiteral("Abcdefg1"), 10, {ColorRole::success, 1}, true},
        {QStringLiteral("abcdefg1"), QStringLiteral("abcdefg1"), 8, {ColorRole::warning, 0.8}, true},
        {QStringLiteral("Ab1"), QStringLiteral("Ab1"), 6, {ColorRole::warning, 1}, false},
        {QStringLiteral("ab"), {}, 0, {ColorRole::error, 1}, false},
        {QStringLiteral("ÀÉÎÕÜÇÑÅ"), {}, 4, {ColorRole::warning, 1}, false},
        {QStringLiteral("abcdefg\u0661"), {}, 4, {ColorRole::warning, 1}, false},
    };
    // Both entries are overwritten before anything is checked, so a confirmation left from the
    // previous case cannot count as a match.
    for (const auto& c : cases) {
        type(*view, "split.signUp.password", c.password);
        type(*view, "split.signUp.confirmPassword", c.confirmation);
        const auto check = state.passwordCheck();
        EXPECT_EQ(check.strengthTenths(), c.tenths) << c.password.toStdString();
        EXPECT_EQ(strengthColor(check.band()), c.colour) << c.password.toStdString();
        EXPECT_EQ(child<MacPrimaryButton>(*view, "split.signUp.submit")->isButtonEnabled(), c.valid)
            << c.password.toStdString();
        EXPECT_TRUE(shown(*view, "split.passwordRules"));
    }
    type(*view, "split.signUp.password", {});
    EXPECT_FALSE(shown(*view, "split.passwordRules")) << "an empty password hides the rules";
}

// Fair and good share the warning role and differ only in the second value, 1 against 0.8, so
// comparing the role alone would not tell them apart.
TEST(StrengthColor, EachBandHasItsColour) {
    const std::pair<StrengthBand, StrengthColor> bands[] = {
        {StrengthBand::weak, {ColorRole::error, 1}},
        {StrengthBand::fair, {ColorRole::warning, 1}},
        {StrengthBand::good, {ColorRole::warning, 0.8}},
        {StrengthBand::strong, {ColorRole::success, 1}},
    };
    for (const auto& [band, colour] : bands) {
        EXPECT_EQ(strengthColor(band), colour) << static_cast<int>(band);
    }
}

TEST(LegalAddresses, OnlyWebAddressesWithAHostOpen) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/privacy", true},  {"http://example.com/terms", true},
        {"HTTPS://EXAMPLE.COM/", true},         {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},         {"corvak://open/account", false},
        {"https://", false},                    {"not a url", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases) {
        // Strict parsing keeps QUrl from repairing malformed input, so "not a url" reaches the
        // check as an invalid address.
        EXPECT_EQ(isOpenableLegalAddress(QUrl(QString::fromLatin1(address), QUrl::StrictMode)), opens) << address;
    }
}

TEST_F(SplitAuthTest, TheLegalLinksOpenTheirConfiguredPagesAndNothingElse) {
    // A well-formed address that is not a web page. Both links are pressed, and comparing the
    // whole list shows that this one was dropped and the privacy page opened once.
    settings.insert(QStringLiteral("TermsOfServiceURL"), QStringLiteral("file:///etc/passwd"));
    auto view = makeView();
    click(*view, "split.legal.privacy");
    click(*view, "split.legal.terms");
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/privacy"))});
}

TEST_F(SplitAuthTest, ALegalPageNoBrowserTakesIsOfferedToCopy) {
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "a browser takes the page" : "no browser");
        QList<QUrl> handed;
        // Stands in for the desktop for one iteration and is removed at its end. The return value
        // tells the caller whether a browser accepted the address; false leads to the copy dialog.
        Desktop::OpenerOverride opener([&](const QUrl& url) {
            handed.append(url);
            return browser;
        });
        // The second argument leaves openUrl unset, so the click goes through the overridden
        // desktop opener and `opened` stays empty.
        auto view = makeView(nullptr, true);
        click(*view, "split.legal.privacy");
        EXPECT_EQ(handed, QList<QUrl>{QUrl(QStringLiteral("https://example.com/privacy"))});
        const auto dialogs = view->findChildren<Desktop::AddressFallbackDialog*>();
        // Asserted because the next check reads the first element of the list.
        ASSERT_EQ(dialogs.size(), browser ? 0 : 1);
        if (!browser) {
            EXPECT_EQ(dialogs[0]->text(), QStringLiteral("https://example.com/privacy"));
        }
        // Deleting a child takes it out of its parent's list, so the view does not delete these
        // dialogs a second time when it goes.
        qDeleteAll(dialogs);
    }
}

TEST_F(SplitAuthTest, TheSocialSectionFollowsTheSwitchesAndGoogleNeverOpensTheEmailForm) {
    struct Case {
        bool social;
        bool apple;
        bool google;
    };
    // The first flag is a master switch: with {false, true, true} neither button may appear, and
    // with {true, false, false} the divider must be missing too, as there is nothing to divide.
    const Case cases[] = {{true, true, false}, {true, false, true}, {true, true, true}, {false, true, true},
                          {true, false, false}};
    for (const auto& c : cases) {
        settings.insert(QStringLiteral("ENABLE_SOCIAL_AUTH"), c.social);
        settings.insert(QStringLiteral("SUPABASE_AUTH_APPLE_ENABLED"), c.apple);
        settings.insert(QStringLiteral("SUPABASE_AUTH_GOOGLE_ENABLED"), c.google);
        // Dropped so that makeView() starts from the switches just set. The view of the previous
        // iteration is already destroyed by then, so it is not left with a reference to the old
        // manager.
        manager.reset();
        client.reset();
        auto view = makeView();
        const bool apple = c.social && c.apple;
        const bool google = c.social && c.google;
        // Uses findChild directly because a missing widget is a valid outcome here; the child()
        // helper would report a failure and throw.
        EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("split.social.apple")) != nullptr, apple);
        EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("split.social.google")) != nullptr, google);
        EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("split.orDivider")) != nullptr, apple || google);
        if (google) {
            // The counter keeps its value from earlier cases, so only the difference caused by
            // this press is checked.
            const int before = socialBridges;
            click(*view, "split.social.google");
            EXPECT_EQ(socialBridges, before + 1) << "the press starts a Google sign-in";
            EXPECT_EQ(view->state().mode(), AuthMode::signIn);
        }
    }
}

TEST_F(SplitAuthTest, TheWrapperPutsTheDefaultSidePanelLeftOfTheFormAndPassesItsServicesThrough) {
    // Does the manager setup by hand, since makeView() would build the split view itself rather
    // than the wrapper under test.
    makeManager();
    ASSERT_TRUE(settle());
    SplitAuthOptions options;
    options.config = config.get();
    MacSplitAuthView wrapper(*manager, nullptr, options);
    // The layout gives the columns their final place only once the window has a size, is shown and
    // its events have run; the positions read below depend on that.
    wrapper.resize(1240, 780);
    wrapper.show();
    QCoreApplication::processEvents();
    auto& split = wrapper.splitView();
    EXPECT_EQ(split.profile(), nullptr);
    EXPECT_EQ(split.panelOrder(), PanelOrder::formRight);
    EXPECT_EQ(split.state().mode(), AuthMode::signIn);
    // The cast gives null if the panel is of another class, so the assert below checks the type as
    // well as the presence.
    auto* panel = qobject_cast<DefaultSplitAuthLeftPanel*>(split.leftPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->backgroundImageName(), QStringLiteral("AuthBackground"));
    EXPECT_LT(panel->x(), split.formColumn()->x());
    // Two points of tolerance allow for rounding when the width is divided between the columns.
    EXPECT_NEAR(panel->width(), split.formColumn()->width(), 2) << "the columns share the width";
    EXPECT_GE(split.minimumWidth(), 960);
    EXPECT_GE(split.minimumHeight(), 640);

    // The same options with the opposite order, to show that the side follows the order argument
    // and is not fixed.
    SplitAuthView formLeft(*manager, nullptr, PanelOrder::formLeft, QStringLiteral("AuthBackground"), options);
    formLeft.resize(1240, 780);
    formLeft.show();
    QCoreApplication::processEvents();
    EXPECT_GT(formLeft.leftPanel()->x(), formLeft.formColumn()->x());
}

// Samples the mesh at its own points, where the colour has to be that point's colour without any
// blending, and then once between points.
TEST(DefaultSplitAuthLeftPanel, TheMeshPutsEachColourAtItsPointIncludingTheMovedCentre) {
    using PeloxComponents::ColorScheme;
    // Starts from grey everywhere and then makes the primary brand colour pure red and the
    // secondary pure blue, so the red and blue channels of a sample tell which of them it came
    // from.
    auto definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("mesh"), QColor(100, 100, 100));
    definition.colors.brandPrimary = PeloxComponents::ThemeColor(QColor(255, 0, 0));
    definition.colors.brandSecondary = PeloxComponents::ThemeColor(QColor(0, 0, 255));
    const auto theme = PeloxComponents::BasicTheme::make(definition);
    const auto mesh = DefaultSplitAuthLeftPanel::brandMesh(*theme);
    struct Case {
        QPointF at;
        QColor colour;
    };
    // Positions are fractions of the panel's width and height. The centre point sits at (0.7, 0.4)
    // in full red; the corners listed are red at 0.9, and the edge midpoints are blue, each with
    // its own alpha.
    const Case cases[] = {
        {{0.7, 0.4}, QColor::fromRgbF(1, 0, 0, 1)},   {{0, 0}, QColor::fromRgbF(1, 0, 0, 0.9F)},
        {{0.5, 0}, QColor::fromRgbF(0, 0, 1, 0.8F)},  {{1, 1}, QColor::fromRgbF(1, 0, 0, 0.9F)},
        {{0, 0.5}, QColor::fromRgbF(0, 0, 1, 0.75F)}, {{0.5, 1}, QColor::fromRgbF(0, 0, 1, 0.85F)},
    };
    for (const auto& c : cases) {
        const QColor colour = DefaultSplitAuthLeftPanel::meshColorAt(mesh, c.at, ColorScheme::light);
        EXPECT_NEAR(colour.redF(), c.colour.redF(), 0.02) << c.at.x() << "," << c.at.y();
        EXPECT_NEAR(colour.blueF(), c.colour.blueF(), 0.02) << c.at.x() << "," << c.at.y();
        EXPECT_NEAR(colour.alphaF(), c.colour.alphaF(), 0.02) << c.at.x() << "," << c.at.y();
    }
    // The regular grid's centre is not a vertex: it blends towards the neighbours.
    const QColor middle = DefaultSplitAuthLeftPanel::meshColorAt(mesh, {0.5, 0.5}, ColorScheme::light);
    // If the centre point were still at (0.5, 0.5), the sample would be pure red with no blue.
    // Some blue there shows that the point has moved and its neighbours blend in.
    EXPECT_GT(middle.blueF(), 0.05);
}

} // namespace
