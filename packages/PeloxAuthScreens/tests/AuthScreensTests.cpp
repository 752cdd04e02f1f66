// The sign-in screens and the gate against the fake hosted back end. The
// screens are driven through their widgets (found by object name); what they
// send is read back from the fake.
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/ReachabilityMonitor.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxAuthChrome/OfflineStatusBanner.h"
#include "PeloxAuthScreens/AuthGateView.h"
#include "PeloxAuthScreens/EmailVerificationView.h"
#include "PeloxAuthScreens/ForgotPasswordView.h"
#include "PeloxAuthScreens/SetNewPasswordView.h"
#include "PeloxAuthScreens/SignInView.h"
#include "PeloxAuthScreens/SignUpView.h"
#include "PeloxComponents/Kit/Buttons/SocialSignInButton.h"
#include "PeloxComponents/Kit/Feedback/MessageView.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"
#include "testing/TemporaryFolder.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace PeloxAuth;
using namespace AuthTesting;

namespace {

// Finds a descendant by object name and type, so a widget of another class under the same name
// also counts as missing. ADD_FAILURE records the problem without stopping, and ASSERT cannot be
// used in a function that returns a value. The throw therefore ends the test before a caller can
// use a null pointer.
template<typename T = QWidget>
T* child(QWidget& root, const char* name) {
    auto* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        ADD_FAILURE() << "no widget named " << name;
        throw std::runtime_error("missing widget");
    }
    return found;
}

// setText replaces the whole text and emits textChanged but not textEdited. A test that needs a
// user's edit has to use QLineEdit::insert or key events instead.
void type(QWidget& root, const char* name, const QString& text) {
    child<QLineEdit>(root, name)->setText(text);
}

// QAbstractButton::click does nothing on a disabled button. A form that is not ready therefore
// shows up later, as a wait that runs out or an expectation that fails, and not here.
void click(QWidget& root, const char* name) {
    child<QPushButton>(root, name)->click();
}

// Gives each test a manager that has settled before any screen is built on it. The base SetUp has
// to run first, and a failed ASSERT in SetUp keeps the test body from running.
class AuthScreensTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        makeManager();
        ASSERT_TRUE(settle());
    }

    // Counts the password sign-ins that reached the fake back end since the test began. Token
    // requests with another grant_type add 0, because the comparison yields a bool that is summed
    // as 0 or 1.
    int passwordGrants() {
        int count = 0;
        for (const auto& request : fake.http().requestsTo(QStringLiteral("/auth/v1/token"))) {
            count += request.queryValue(QStringLiteral("grant_type")) == QStringLiteral("password");
        }
        return count;
    }
};

// Walks one screen through a refused and then an accepted sign-in. The same view is used for both,
// so anything left over from the failure would show in the second half.
TEST_F(AuthScreensTest, SignInShowsTheBackEndFailureThenSucceedsAndLeavesItsLoadingState) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right-one"));
    SignInView view(*manager, {});
    auto* button = child<QPushButton>(view, "auth.signIn");
    EXPECT_FALSE(button->isEnabled());
    type(view, "auth.email", QStringLiteral("ada@example.com"));
    EXPECT_FALSE(button->isEnabled()) << "the password is still empty";
    type(view, "auth.password", QStringLiteral("wrong"));
    ASSERT_TRUE(button->isEnabled());

    button->click();
    // Called directly because the button is already disabled and would swallow a second click. The
    // count of one password grant below proves that this call sent nothing.
    view.signIn(); // a second press while the first runs starts nothing
    // Checked before the test waits for anything, so the loading state has to be set within the
    // click itself.
    EXPECT_TRUE(view.isLoading());
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isLoading(); }));
    EXPECT_EQ(passwordGrants(), 1);
    EXPECT_FALSE(view.errorMessage().isEmpty());
    // The view is not shown in this test, so isVisible would be false for its children.
    // isVisibleTo asks whether the child would appear if the view did.
    EXPECT_TRUE(child<PeloxComponents::Kit::MessageView>(view, "auth.error")->isVisibleTo(&view));
    EXPECT_EQ(child<PeloxComponents::Kit::MessageView>(view, "auth.error")->type(), PeloxComponents::Kit::MessageType::error);
    EXPECT_EQ(child<PeloxComponents::Kit::MessageView>(view, "auth.error")->message(), view.errorMessage());
    EXPECT_EQ(child<QLineEdit>(view, "auth.password")->text(), QStringLiteral("wrong")) << "fields keep their text";
    EXPECT_FALSE(view.errorMessage().contains(QStringLiteral("wrong"))) << "the password never reaches a message";
    // The message is not a QPushButton, so the click helper cannot find it and a mouse event is
    // sent to it.
    QTest::mouseClick(child<PeloxComponents::Kit::MessageView>(view, "auth.error"), Qt::LeftButton);
    EXPECT_TRUE(view.errorMessage().isEmpty()) << "a click dismisses the message";

    type(view, "auth.password", QStringLiteral("right-one"));
    click(view, "auth.signIn");
    // Checked right after the click, so the old message must go when the attempt starts and not
    // when its answer arrives.
    EXPECT_TRUE(view.errorMessage().isEmpty()) << "a new sign-in clears the last failure";
    ASSERT_TRUE(Testing::waitUntil([&] { return view.showsSuccess(); }));
    EXPECT_FALSE(view.isLoading());
    EXPECT_TRUE(child(view, "auth.success")->isVisibleTo(&view));
    EXPECT_EQ(child<PeloxComponents::Kit::MessageView>(view, "auth.success")->message(), QStringLiteral("Welcome back!"));
    EXPECT_FALSE(child(view, "auth.signIn")->isVisibleTo(&view));
    // The manager's session is waited for on its own, so the test does not depend on it being set
    // before the success row appears.
    EXPECT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
}

// The same refusal has two outcomes. With a verification action the screen calls it once and shows
// no error; without one the back end's text is shown, so the user still learns the reason.
TEST_F(AuthScreensTest, AnUnconfirmedAddressGoesToVerificationWhenTheCallerOffersIt) {
    // The last argument leaves the account unconfirmed, so the right password is refused all the
    // same.
    fake.addUser(QStringLiteral("new@example.com"), QStringLiteral("secret-pw"), Coding::Json::object(), false);
    int verificationCalls = 0;
    // The actions are filled by position: forgot password, switch to sign-up, then verification.
    // The first two stay empty here.
    SignInView routed(*manager, {{}, {}, [&] { ++verificationCalls; }});
    type(routed, "auth.email", QStringLiteral("new@example.com"));
    type(routed, "auth.password", QStringLiteral("secret-pw"));
    click(routed, "auth.signIn");
    ASSERT_TRUE(Testing::waitUntil([&] { return !routed.isLoading(); }));
    EXPECT_EQ(verificationCalls, 1);
    EXPECT_TRUE(routed.errorMessage().isEmpty());

    SignInView unrouted(*manager, {});
    type(unrouted, "auth.email", QStringLiteral("new@example.com"));
    type(unrouted, "auth.password", QStringLiteral("secret-pw"));
    click(unrouted, "auth.signIn");
    ASSERT_TRUE(Testing::waitUntil([&] { return !unrouted.isLoading(); }));
    EXPECT_TRUE(unrouted.errorMessage().contains(QStringLiteral("Email not confirmed"), Qt::CaseInsensitive));
}

// A row exists when the caller supplies its action or turns its switch on. Without them the widget
// is not created at all, which is why the tests look for null and not for a hidden widget.
TEST_F(AuthScreensTest, SignInRowsFollowTheCallerActionsAndSocialSwitches) {
    bool forgot = false;
    bool signUp = false;
    // The service is built on the first press of a social button; none is pressed here.
    const SignInView::SocialAuthFactory unused = [] { return std::unique_ptr<SocialAuthService>(); };
    // The middle switch is the Google one, as the three lookups below show.
    SignInView view(*manager, {[&] { forgot = true; }, [&] { signUp = true; }, {}}, {false, true, false}, unused);
    click(view, "auth.forgotPassword");
    click(view, "auth.switchToSignUp");
    EXPECT_TRUE(forgot);
    EXPECT_TRUE(signUp);
    // findChild is used directly because the child helper would report a missing button as a
    // failure, and here some have to be missing.
    EXPECT_NE(view.findChild<QAbstractButton*>(QStringLiteral("auth.social.google")), nullptr);
    EXPECT_EQ(view.findChild<QAbstractButton*>(QStringLiteral("auth.social.apple")), nullptr);
    EXPECT_EQ(view.findChild<QAbstractButton*>(QStringLiteral("auth.social.github")), nullptr);

    SignInView bare(*manager, {});
    EXPECT_EQ(bare.findChild<QPushButton*>(QStringLiteral("auth.forgotPassword")), nullptr);
    EXPECT_EQ(bare.findChild<QPushButton*>(QStringLiteral("auth.switchToSignUp")), nullptr);
    EXPECT_EQ(bare.findChild<QAbstractButton*>(QStringLiteral("auth.social.google")), nullptr);
}

// Runs the same two clicks with a browser that takes the address and with none. The opener is
// asked in both passes, and a refusal leads to a dialog holding the address.
TEST_F(AuthScreensTest, TheFooterLinksOpenTheAppsLegalPagesOrOfferTheAddressToCopy) {
    settings.insert(QStringLiteral("PrivacyPolicyURL"), QStringLiteral("http://127.0.0.1:8/legal/privacy.html"));
    settings.insert(QStringLiteral("TermsOfServiceURL"), QStringLiteral("http://127.0.0.1:8/legal/terms.html"));
    // The config is built from the settings, so the new addresses need a new config and then a new
    // manager. The old manager is dropped first, so that it does not outlive the config it was
    // made with.
    manager.reset();
    config = std::make_unique<AppConfig>(configFrom(settings));
    makeManager();
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "a browser takes the page" : "no browser");
        QList<QUrl> opened;
        // Replaces the desktop's opener while this object is in scope. The lambda's result tells
        // the caller whether the address was taken, so false stands for a machine without a
        // browser.
        Desktop::OpenerOverride opener([&](const QUrl& url) {
            opened.append(url);
            return browser;
        });
        SignInView view(*manager, {});
        click(view, "auth.privacy");
        click(view, "auth.terms");
        EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:8/legal/privacy.html")),
                                       QUrl(QStringLiteral("http://127.0.0.1:8/legal/terms.html"))}));
        const auto dialogs = view.findChildren<Desktop::AddressFallbackDialog*>();
        // An ASSERT, because the next lines index the list: a missing dialog must end the test
        // before dialogs[0] is read.
        ASSERT_EQ(dialogs.size(), browser ? 0 : 2);
        if (!browser) {
            EXPECT_EQ(dialogs[0]->text(), QStringLiteral("http://127.0.0.1:8/legal/privacy.html"));
        }
        // Deleting a child QObject also removes it from its parent, so the view does not delete
        // the dialogs a second time when it goes out of scope.
        qDeleteAll(dialogs);
    }
}

TEST_F(AuthScreensTest, TheScreenOwnsItsSocialButtonsViewModels) {
    int builds = 0;
    // Counts its calls and returns no service. A total of 1 after the press shows that neither
    // building nor showing the screen called the factory.
    const SignInView::SocialAuthFactory noService = [&] {
        ++builds;
        return std::unique_ptr<SocialAuthService>();
    };
    SignInView view(*manager, {}, {true, true, true}, noService);
    view.show();
    auto* google = view.findChild<PeloxComponents::Kit::SocialSignInButton*>(QStringLiteral("auth.social.google"));
    ASSERT_NE(google, nullptr);
    // Owned by the screen, not by the button: rebuilding a button keeps its state.
    EXPECT_EQ(google->viewModel()->parent(), &view);
    EXPECT_EQ(google->accessibleName(), QStringLiteral("Sign in with Google"));
    // Without a service the sign-in cannot start: the button is idle again at once.
    QTest::mouseClick(google, Qt::LeftButton);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(google->viewModel()->isLoading());
    EXPECT_TRUE(google->isEnabled());
}

// Adds a valid form and a real photo file to the settled manager of the parent fixture.
class SignUpTest : public AuthScreensTest {
protected:
    // Fills all five fields. "Analytical1" has eleven characters, a capital and a digit and is
    // repeated exactly, so the button becomes enabled and each test can press it at once.
    void fill(SignUpView& view, const QString& email) {
        type(view, "auth.firstName", QStringLiteral("Ada"));
        type(view, "auth.lastName", QStringLiteral("Lovelace"));
        type(view, "auth.email", email);
        type(view, "auth.password", QStringLiteral("Analytical1"));
        type(view, "auth.confirmPassword", QStringLiteral("Analytical1"));
    }

    // Writes a real image, since a test decodes the picked data again. EXPECT is used because a
    // function that returns a value cannot contain ASSERT.
    QString writePng() {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const auto path = folder.path() + QStringLiteral("/photo.png");
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A fixture member outlives the locals of the test body, so the photo and the settings file
    // stay in place while the screen and the profile service use them.
    Testing::TemporaryFolder folder;
};

// Sign-up without a session: the account exists but is unconfirmed, so the screen shows success
// and asks the caller for the verification step.
TEST_F(SignUpTest, AnAccountAwaitingConfirmationCarriesTheNamesAndAsksForVerification) {
    // Has to be set before the form is sent. The next test leaves it alone and gets a signed-in
    // account, which skips verification.
    fake.autoConfirmSignUps = false;
    int verificationCalls = 0;
    // No profile service is passed, so this path must work without one.
    SignUpView view(*manager, nullptr, {{}, [&] { ++verificationCalls; }, {}});
    // The rules stay hidden while the password is empty and appear once the form is filled.
    EXPECT_FALSE(child(view, "auth.passwordRules")->isVisibleTo(&view));
    fill(view, QStringLiteral("ada@example.com"));
    EXPECT_TRUE(child(view, "auth.passwordRules")->isVisibleTo(&view));
    ASSERT_TRUE(child<QPushButton>(view, "auth.createAccount")->isEnabled());

    click(view, "auth.createAccount");
    ASSERT_TRUE(Testing::waitUntil([&] { return view.showsSuccess(); }));
    EXPECT_FALSE(view.isLoading());
    EXPECT_EQ(verificationCalls, 1);
    const auto user = fake.userByEmail(QStringLiteral("ada@example.com"));
    ASSERT_TRUE(user.has_value());
    EXPECT_FALSE(user->confirmed);
    // The default turns a missing key into an empty string, so a name that was not sent fails as a
    // plain mismatch.
    EXPECT_EQ(user->userMetadata.value("first_name", std::string()), "Ada");
    EXPECT_EQ(user->userMetadata.value("last_name", std::string()), "Lovelace");
}

// Follows a photo from the picker to the storage request. The account is signed in straight away,
// which lets the upload run without a verification step.
TEST_F(SignUpTest, ASignedInAccountUploadsThePickedPhoto) {
    // The table and the bucket are created before sign-up, so they are there when the profile and
    // photo requests arrive.
    fake.createTable(QStringLiteral("profiles"));
    fake.createBucket(QStringLiteral("avatars"));
    // An INI file in the temporary folder keeps the service's values out of the real settings of
    // whoever runs the test.
    QSettings settingsFile(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    // Declared before the view, which gets its address. Locals are destroyed in reverse order, so
    // the service outlives the screen.
    ProfileService profile(*client, *config, config->profileTableName, config->profileSchema.selectFields(), clock,
                           &settingsFile);
    const auto photo = writePng();
    int verificationCalls = 0;
    // The third action stands in for a file dialog and returns the photo's path at once, so the
    // avatar click needs no user.
    SignUpView view(*manager, &profile,
                    {{}, [&] { ++verificationCalls; }, [&](QWidget*) { return std::optional<QString>(photo); }});
    click(view, "auth.avatar");
    ASSERT_TRUE(view.avatarData().has_value());
    EXPECT_FALSE(QImage::fromData(*view.avatarData()).isNull());
    fill(view, QStringLiteral("grace@example.com"));
    click(view, "auth.createAccount");
    ASSERT_TRUE(Testing::waitUntil([&] { return view.showsSuccess(); }));
    EXPECT_EQ(verificationCalls, 0) << "a signed-in account needs no verification step";
    const auto user = fake.userByEmail(QStringLiteral("grace@example.com"));
    ASSERT_TRUE(user.has_value());
    // The upload path starts with the user's id in lower case and without braces. Only this prefix
    // is compared, so the rest of the file name may vary.
    const auto prefix = user->id.toString(QUuid::WithoutBraces).toLower() + QStringLiteral("/avatar_");
    // The success row does not prove that the upload has been sent, so the request log is polled
    // until the path turns up.
    ASSERT_TRUE(Testing::waitUntil([&] {
        for (const auto& request : fake.http().requests()) {
            if (request.path.contains(QStringLiteral("/storage/v1/object/avatars/") + prefix)) {
                return true;
            }
        }
        return false;
    }));
}

// The address is already registered, so the back end refuses the sign-up. Closing the message must
// clear the error alone and leave the typed text for another try.
TEST_F(SignUpTest, AFailedSignUpShowsTheBackEndTextAndKeepsTheForm) {
    fake.addUser(QStringLiteral("taken@example.com"), QStringLiteral("whatever1"));
    SignUpView view(*manager, nullptr, {});
    fill(view, QStringLiteral("taken@example.com"));
    click(view, "auth.createAccount");
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isLoading(); }));
    EXPECT_FALSE(view.showsSuccess());
    EXPECT_FALSE(view.errorMessage().isEmpty());
    // On this screen the error is a QLabel with its own close button, unlike the MessageView on
    // the sign-in screen, which closes when clicked.
    EXPECT_TRUE(child<QLabel>(view, "auth.error")->isVisibleTo(&view));
    click(view, "auth.errorClose");
    EXPECT_TRUE(view.errorMessage().isEmpty());
    EXPECT_EQ(child<QLineEdit>(view, "auth.email")->text(), QStringLiteral("taken@example.com"));
}

// Success uses up the screen's single resend, while a failure gives it back once the alert is
// closed.
TEST_F(AuthScreensTest, ResendSendsTheConfirmationOnceAndAFailureShowsItsAlert) {
    fake.addUser(QStringLiteral("new@example.com"), QStringLiteral("pw-pw-pw"), Coding::Json::object(), false);
    EmailVerificationView view(*manager, QStringLiteral("new@example.com"), {});
    auto* resend = child<QPushButton>(view, "auth.resend");
    resend->click();
    EXPECT_FALSE(resend->isEnabled());
    EXPECT_FALSE(child(view, "auth.back")->isEnabled()) << "back waits for the request";
    ASSERT_TRUE(Testing::waitUntil([&] { return view.didResend(); }));
    // An ASSERT, because calling last on an empty list is not allowed.
    ASSERT_FALSE(fake.mails().isEmpty());
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("signup"));
    EXPECT_EQ(fake.mails().last().email, QStringLiteral("new@example.com"));
    EXPECT_FALSE(resend->isEnabled()) << "one resend per screen";
    EXPECT_TRUE(child(view, "auth.back")->isEnabled());

    // From here the fake answers resend requests with a 429, so the next attempt fails without any
    // change to the account.
    fake.http().route("POST", QStringLiteral("/auth/v1/resend"))
        .respond(Testing::HttpResponse::json(R"({"error_code":"over_email_send_rate_limit","msg":"Too many mails"})", 429));
    // A second view is needed, since the first has spent its resend and its button stays disabled.
    EmailVerificationView failing(*manager, QStringLiteral("new@example.com"), {});
    click(failing, "auth.resend");
    ASSERT_TRUE(Testing::waitUntil([&] { return !failing.isWorking(); }));
    EXPECT_FALSE(failing.didResend());
    EXPECT_FALSE(failing.errorMessage().isEmpty());
    click(failing, "auth.alertOK");
    EXPECT_TRUE(failing.errorMessage().isEmpty());
    EXPECT_TRUE(child(failing, "auth.resend")->isEnabled());
}

// Two texts are kept apart: the host and the field keep what was typed, blanks included, while the
// request carries the trimmed address.
TEST_F(AuthScreensTest, ForgotPasswordSendsTheTrimmedAddressAndKeepsTheHostsText) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw-pw-pw"));
    // Declared before the view, because the connected lambda writes to it by reference for as long
    // as the view can emit.
    QString hostText;
    // The prefilled text has blanks only. It trims to nothing, so the button must start disabled
    // although the field is not empty.
    ForgotPasswordView view(*manager, QStringLiteral(" \t"), {});
    QObject::connect(&view, &ForgotPasswordView::emailEdited, [&](const QString& text) { hostText = text; });
    auto* send = child<QPushButton>(view, "auth.sendResetLink");
    EXPECT_FALSE(send->isEnabled()) << "blanks and tabs alone";
    auto* field = child<QLineEdit>(view, "auth.email");
    field->setText({});
    // insert counts as an edit and emits textEdited, which setText does not. The text begins with
    // two spaces and ends with a no-break space, so both ends need trimming.
    field->insert(QStringLiteral("  ada@example.com\u00a0"));
    EXPECT_EQ(hostText, QStringLiteral("  ada@example.com\u00a0"));
    ASSERT_TRUE(send->isEnabled());
    send->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.didSend(); }));
    ASSERT_FALSE(fake.mails().isEmpty());
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("recovery"));
    EXPECT_EQ(fake.mails().last().email, QStringLiteral("ada@example.com"));
    EXPECT_EQ(field->text(), QStringLiteral("  ada@example.com\u00a0"));
    // After a successful send both the field and the button stay locked, so the same screen cannot
    // send a second mail.
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(send->isEnabled());
}

// Runs the whole recovery: ask for the mail, open its link, wait for the recovery state, then set
// the password. The order matters, since the link comes from the mail and its session is what
// allows the update.
TEST_F(AuthScreensTest, RecoveryFlowSetsTheNewPasswordUnderTheRule) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("old-password"));
    ASSERT_TRUE(run(manager->sendPasswordReset(QStringLiteral("ada@example.com"))).has_value());
    // Hands the mailed link to the manager directly, in place of the system opening the app with
    // it.
    ASSERT_TRUE(run(manager->handleAuthCallback(fake.mails().last().link)));
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->isPasswordRecovery(); }));

    SetNewPasswordView view(*manager);
    auto* update = child<QPushButton>(view, "auth.updatePassword");
    const QString emoji = QStringLiteral("\U0001F511");
    // The key emoji is one surrogate pair, so seven of them make 14 code units. A check on
    // QString::size would pass the minimum of eight and enable the button wrongly.
    type(view, "auth.newPassword", emoji.repeated(7));
    type(view, "auth.confirmPassword", emoji.repeated(7));
    EXPECT_FALSE(update->isEnabled()) << "seven characters, fourteen code units";
    type(view, "auth.newPassword", QStringLiteral("caf\u00e9-au-lait"));
    type(view, "auth.confirmPassword", QStringLiteral("cafe\u0301-au-lait"));
    ASSERT_TRUE(update->isEnabled()) << "canonically equal confirmation";
    update->click();
    // Checked before any waiting, so the fields must lock within the click, while the request is
    // still running.
    EXPECT_FALSE(child(view, "auth.newPassword")->isEnabled());
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    EXPECT_EQ(view.successMessage(), QStringLiteral("Password updated successfully."));
    EXPECT_TRUE(update->isEnabled()) << "the same password may be sent again";
    // QString equality compares code units. This therefore also shows that the text of the first
    // field is stored with its composed accent, not the decomposed spelling of the confirmation.
    EXPECT_EQ(fake.user(fake.userByEmail(QStringLiteral("ada@example.com"))->id)->password,
              QStringLiteral("caf\u00e9-au-lait"));

    // Signing out takes away the session the update needs. The form is still filled and the button
    // enabled, so the next click starts a request that fails.
    ASSERT_TRUE(run(manager->signOut()).has_value());
    update->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    EXPECT_FALSE(view.errorMessage().isEmpty()) << "no session to update";
    EXPECT_EQ(view.successMessage(), QStringLiteral("Password updated successfully.")) << "the success row stays";
}

// A path source whose answer the test sets by hand. It notifies nobody: a new status is seen when
// currentStatus is next read, so tests push changes through applyPathStatus.
class TestPath final : public PathSource {
public:
    PathStatus currentStatus() const override { return status; }
    PathStatus status = PathStatus::satisfied;
};

// Takes one gate through sign-in, offline notice, retry, sign-in again, signed-in content and the
// offline banner. The build count and the object names show which changes rebuild the content and
// which leave it in place.
TEST_F(AuthScreensTest, TheGateFollowsTheSessionOwnerAndTheNetwork) {
    auto path = std::make_unique<TestPath>();
    // The monitor takes ownership of the source below. This plain pointer stays valid as long as
    // the monitor lives and lets the test change the status afterwards.
    auto* source = path.get();
    ReachabilityMonitor reachability(std::move(path));
    int signInBuilds = 0;
    // The third argument turns the offline chrome on. The two functions build the signed-in and
    // the signed-out content under the parent the gate hands them.
    AuthGateView gate(
        *manager, reachability, true, QString::fromUtf8(AuthGateView::defaultOfflineBannerMessage),
        [](QWidget* parent) {
            auto* content = new QWidget(parent);
            content->setObjectName(QStringLiteral("content"));
            return content;
        },
        [&](QWidget* parent) {
            ++signInBuilds;
            return new SignInView(*manager, {}, {}, {}, parent);
        });
    EXPECT_EQ(gate.choice().content, AuthGateContent::signIn);
    EXPECT_EQ(gate.content()->objectName(), QStringLiteral("signInView"));
    EXPECT_EQ(gate.offlineBanner()->message(), QStringLiteral("Working offline — changes sync when you reconnect."));

    // Both steps are needed. The field decides what a later retry finds, and applyPathStatus
    // reports the loss now. With the field left satisfied, the retry below would find the network
    // again.
    source->status = PathStatus::unsatisfied;
    reachability.applyPathStatus(false);
    EXPECT_EQ(gate.content()->objectName(), QStringLiteral("offlineUnauthenticatedView"));
    // Kept for comparing addresses only. The retry replaces this widget, so the pointer must not
    // be used to reach it afterwards.
    auto* firstNotice = gate.content();
    click(*gate.content(), "checkConnectionButton");
    EXPECT_EQ(gate.offlineRetryCount(), 1);
    EXPECT_NE(gate.content(), firstNotice) << "a retry rebuilds the notice";
    EXPECT_EQ(gate.choice().content, AuthGateContent::offline) << "the network is still gone";
    reachability.applyPathStatus(true);
    EXPECT_EQ(gate.choice().content, AuthGateContent::signIn);
    // One build at the start and one on the return from the notice. The retry that stayed offline
    // built no sign-in view.
    EXPECT_EQ(signInBuilds, 2);

    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw-pw-pw"));
    // The content is fetched again for each step, because the sign-in view in place now is not the
    // one the gate started with.
    type(*gate.content(), "auth.email", QStringLiteral("ada@example.com"));
    type(*gate.content(), "auth.password", QStringLiteral("pw-pw-pw"));
    click(*gate.content(), "auth.signIn");
    ASSERT_TRUE(Testing::waitUntil([&] { return gate.choice().content == AuthGateContent::authenticated; }));
    EXPECT_EQ(gate.content()->objectName(), QStringLiteral("content"));
    EXPECT_FALSE(gate.offlineBanner()->isVisibleTo(&gate));
    reachability.applyPathStatus(false);
    EXPECT_TRUE(gate.choice().showsOfflineBanner);
    // The choice changes at once, but the banner's visibility is waited for, so it may follow
    // later.
    EXPECT_TRUE(Testing::waitUntil([&] { return gate.offlineBanner()->isVisibleTo(&gate); }));
    EXPECT_EQ(gate.content()->objectName(), QStringLiteral("content")) << "the content stays in place";
    // A top of 0 while the banner is up means that it takes no room from the content, which would
    // otherwise move down.
    EXPECT_EQ(gate.content()->geometry().top(), 0) << "the banner floats over the content";
    reachability.applyPathStatus(true);
    EXPECT_TRUE(Testing::waitUntil([&] { return !gate.offlineBanner()->isVisibleTo(&gate); }));
}

// Each case starts offline with its own monitor and gate. A path that still requires a connection
// counts as offline, just like an unsatisfied one.
TEST_F(AuthScreensTest, CheckConnectionAsksTheMonitorAgainAndMovesOnOnlyWhenItAnswersOnline) {
    // The path the monitor finds when the button is pressed decides.
    const struct {
        const char* name;
        PathStatus atRetry;
        AuthGateContent expected;
    } cases[] = {
        {"network back", PathStatus::satisfied, AuthGateContent::signIn},
        {"still gone", PathStatus::unsatisfied, AuthGateContent::offline},
        {"needs a connection", PathStatus::requiresConnection, AuthGateContent::offline},
    };
    for (const auto& c : cases) {
        auto path = std::make_unique<TestPath>();
        auto* source = path.get();
        ReachabilityMonitor reachability(std::move(path));
        // The source starts out satisfied, so the monitor is told about the loss before the gate
        // is built and the gate opens on the notice.
        reachability.applyPathStatus(false);
        AuthGateView gate(
            *manager, reachability, true, QStringLiteral("Offline"), [](QWidget* parent) { return new QWidget(parent); },
            [](QWidget* parent) { return new QWidget(parent); });
        ASSERT_EQ(gate.choice().content, AuthGateContent::offline) << c.name;
        // Set after the offline check above and pushed to nobody, so a change of content can come
        // only from the retry asking the source again.
        source->status = c.atRetry;
        click(*gate.content(), "checkConnectionButton");
        EXPECT_EQ(gate.choice().content, c.expected) << c.name;
        // The count rises with each press, including the one that finds the network and leaves the
        // notice.
        EXPECT_EQ(gate.offlineRetryCount(), 1) << c.name;
    }

    // Without offline chrome the gate never shows the notice.
    ReachabilityMonitor offline(std::make_unique<TestPath>());
    offline.applyPathStatus(false);
    // With the third argument false, a signed-out user without a network gets the sign-in content,
    // as in the "signed out offline without chrome" row of the rule table.
    AuthGateView plain(
        *manager, offline, false, QStringLiteral("Offline"), [](QWidget* parent) { return new QWidget(parent); },
        [](QWidget* parent) {
            auto* content = new QWidget(parent);
            content->setObjectName(QStringLiteral("signIn"));
            return content;
        });
    EXPECT_EQ(plain.content()->objectName(), QStringLiteral("signIn"));
}

} // namespace
