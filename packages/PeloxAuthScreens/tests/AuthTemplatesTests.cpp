// The four screen templates wired to the session owner of a fake hosted back
// end (what they send is read back from the fake) or to callbacks a test
// holds open, driven through their widgets.
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxAuthScreens/PeloxAuthTemplates.h"
#include "testing/TemporaryFolder.h"

#include <QCoro/QCoroSignal>
#include <QLineEdit>
#include <QSettings>

using namespace PeloxAuth;
using namespace AuthTesting;

namespace {

// Holds a callback open until the test releases it.
class Latch : public QObject {
    Q_OBJECT
public:
    // The signal is not remembered. A release resumes only a coroutine that is already waiting on
    // it, so a test must start the request first and release afterwards; the other way round the
    // request would wait forever.
    void release() { emit released(); }
signals:
    void released();
};

// Looks the widget up by name and type through the whole tree, so a right name on a widget of
// another type counts as missing. It throws after recording the failure because callers use the
// pointer at once, and gtest's ASSERT macros cannot be used in a function that returns a value.
template<typename T = QWidget>
T* child(QWidget& root, const QString& name) {
    auto* found = root.findChild<T*>(name);
    if (!found) {
        ADD_FAILURE() << "no widget named " << name.toStdString();
        throw std::runtime_error("missing widget");
    }
    return found;
}

// Replaces the field's whole text in one step through the inner line edit, without key events.
// Typing twice into the same field therefore leaves the second text, not both joined.
void type(QWidget& root, const QString& name, const QString& text) {
    child<PeloxTemplateTextField>(root, name)->input()->setText(text);
}

// Gives an empty string for a banner that is missing or hidden as well as for one without text. It
// asks isVisibleTo(&root) because the tests never show the view: isVisible() would be false for
// every child, while this tells whether the banner would appear if the root were shown.
QString bannerText(QWidget& root, const char* name) {
    auto* banner = root.findChild<PeloxTemplateBanner*>(QString::fromLatin1(name));
    return banner && banner->isVisibleTo(&root) ? banner->message() : QString();
}

PeloxTemplatePrimaryButton* primary(QWidget& root) {
    return child<PeloxTemplatePrimaryButton>(root, QStringLiteral("template.primaryButton"));
}

// Fixture that puts a session owner in front of the fake back end and hands out callbacks that
// forward to it. The tests can then check both ends: what the widgets display and what the fake
// received or stored.
class TemplatesTest : public AuthTest {
protected:
    // The base class is set up before the manager is made. The fatal check at the end matters:
    // when it fails in SetUp, gtest skips the test body, so no test runs on a manager that never
    // settled.
    void SetUp() override {
        AuthTest::SetUp();
        makeManager();
        ASSERT_TRUE(settle());
    }

    // Counts the sign-in attempts that reached the fake. The token endpoint can serve other grants
    // too, so the grant type is compared and each match adds one.
    int passwordGrants() {
        int count = 0;
        for (const auto& request : fake.http().requestsTo(QStringLiteral("/auth/v1/token"))) {
            count += request.queryValue(QStringLiteral("grant_type")) == QStringLiteral("password");
        }
        return count;
    }

    // The template's callbacks, wired to the session owner as an application would.
    PeloxEmailAuthTemplate::SignIn signIn() {
        // The parameters are taken by value so that they live in the coroutine's own frame across
        // the wait. The captured this does not: it stays in the lambda object, so whoever holds
        // the function must keep it until the call has finished.
        return [this](QString email, QString password) -> PeloxTemplateResult {
            auto pending = manager->signIn(email, password);
            auto result = co_await std::move(pending);
            // The template wants to know only whether the call worked. The error is passed on
            // unchanged, as the banner text comes from it, and the value of a successful sign-in
            // is dropped in favour of an empty outcome.
            if (!result) {
                co_return tl::make_unexpected(result.error());
            }
            co_return Outcome<void>();
        };
    }

    // Same adaptation as signIn(), with the request the template has already built from its form.
    // Nothing is trimmed or altered on the way, so the names found in the fake later are the
    // template's own work.
    PeloxEmailAuthTemplate::SignUp signUp() {
        return [this](PeloxSignUpRequest request) -> PeloxTemplateResult {
            auto pending = manager->signUp(request);
            auto result = co_await std::move(pending);
            if (!result) {
                co_return tl::make_unexpected(result.error());
            }
            co_return Outcome<void>();
        };
    }

    PeloxEmailAuthTemplate::ForgotPassword reset() {
        return [this](QString email) -> PeloxTemplateResult {
            auto pending = manager->sendPasswordReset(email);
            // No conversion is needed here, because the manager's result already has the form the
            // template expects.
            co_return co_await std::move(pending);
        };
    }

    // Both sign-up fields are required ones, so a sign-up test has to fill in two names before the
    // button works. Google and GitHub are enabled, but they show up only in a view that also gets
    // a provider callback.
    static PeloxEmailAuthConfiguration configuration() {
        PeloxEmailAuthConfiguration value;
        value.appName = QStringLiteral("Corvak");
        value.headline = QStringLiteral("Welcome back");
        value.subheadline = QStringLiteral("Sign in to continue");
        value.signUpFields = {PeloxAuthField::firstName(), PeloxAuthField::lastName()};
        value.enabledProviders = {PeloxAuthProviderOptions::google | PeloxAuthProviderOptions::github};
        value.footerNote = QString();
        return value;
    }
};

// Drives one view through a refused attempt and then a successful one, which shows that a failure
// leaves the form usable.
TEST_F(TemplatesTest, EmailSignInShowsTheBackEndFailureThenSignsIn) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right-one"));
    PeloxEmailAuthTemplate view(configuration(), signIn(), signUp(), reset());
    EXPECT_FALSE(primary(view)->isTemplateEnabled());
    type(view, QStringLiteral("template.email"), QStringLiteral("ada@example.com"));
    type(view, QStringLiteral("template.password"), QStringLiteral("wrong"));
    ASSERT_TRUE(primary(view)->isTemplateEnabled());
    primary(view)->click();
    view.submit(); // a second press while the first runs starts nothing
    // Read straight after the click with no waiting in between, so the working state has to be set
    // during the click itself. That is also what makes the second submit above come too late.
    EXPECT_TRUE(view.isWorking());
    EXPECT_TRUE(primary(view)->isLoading());
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    // One password grant at the fake proves that the second submit was dropped and not merely
    // queued for later.
    EXPECT_EQ(passwordGrants(), 1);
    ASSERT_TRUE(view.errorMessage().has_value());
    EXPECT_EQ(bannerText(view, "template.errorBanner"), *view.errorMessage());
    // The refused password stays in its field, so the user can correct it instead of typing it
    // again.
    EXPECT_EQ(child<PeloxTemplateTextField>(view, QStringLiteral("template.password"))->text(), QStringLiteral("wrong"));

    type(view, QStringLiteral("template.password"), QStringLiteral("right-one"));
    primary(view)->click();
    // Checked before any waiting, so the old error has to vanish when the new attempt starts and
    // not when it succeeds.
    EXPECT_FALSE(view.errorMessage().has_value()) << "a new submit clears the banner";
    EXPECT_TRUE(bannerText(view, "template.errorBanner").isEmpty());
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    // The session state is waited for by itself, so the test does not require it to have changed
    // by the moment the view stops working.
    EXPECT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
}

TEST_F(TemplatesTest, SignUpModeShowsTheExtraFieldsAndSendsTheTrimmedNames) {
    PeloxEmailAuthTemplate view(configuration(), signIn(), signUp(), reset());
    // The sign-up fields exist from construction and are merely hidden in sign-in mode. The two
    // pointers therefore stay valid over the mode switches below; building the fields anew on each
    // switch would leave them dangling.
    auto* firstName = child<PeloxTemplateTextField>(view, QStringLiteral("template.field.first_name"));
    auto* confirm = child<PeloxTemplateTextField>(view, QStringLiteral("template.confirmPassword"));
    EXPECT_FALSE(firstName->isVisibleTo(&view));
    EXPECT_FALSE(confirm->isVisibleTo(&view));
    EXPECT_TRUE(child(view, QStringLiteral("template.forgotPassword"))->isVisibleTo(&view));
    child<QPushButton>(view, QStringLiteral("template.modeSwitch"))->click();
    EXPECT_EQ(view.mode(), PeloxAuthTemplateMode::signUp);
    EXPECT_TRUE(firstName->isVisibleTo(&view));
    EXPECT_TRUE(confirm->isVisibleTo(&view));
    EXPECT_FALSE(child(view, QStringLiteral("template.forgotPassword"))->isVisibleTo(&view));
    EXPECT_EQ(primary(view)->text(), QStringLiteral("Create Account"));

    type(view, QStringLiteral("template.field.first_name"), QStringLiteral("  Ada "));
    type(view, QStringLiteral("template.field.last_name"), QStringLiteral("Lovelace\n"));
    type(view, QStringLiteral("template.email"), QStringLiteral("ada@example.com"));
    type(view, QStringLiteral("template.password"), QStringLiteral("analytical"));
    // One letter short of the password, with everything else filled in, so the confirmation is the
    // one thing that can keep the button disabled.
    type(view, QStringLiteral("template.confirmPassword"), QStringLiteral("analytica"));
    EXPECT_FALSE(primary(view)->isTemplateEnabled()) << "confirmation differs";
    // Switching modes keeps what was typed.
    child<QPushButton>(view, QStringLiteral("template.modeSwitch"))->click();
    child<QPushButton>(view, QStringLiteral("template.modeSwitch"))->click();
    EXPECT_EQ(firstName->text(), QStringLiteral("  Ada "));
    // Only the confirmation is typed again after the two switches. That the button then works
    // shows that the address, the password and both names survived as well.
    type(view, QStringLiteral("template.confirmPassword"), QStringLiteral("analytical"));
    ASSERT_TRUE(primary(view)->isTemplateEnabled());
    primary(view)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    EXPECT_FALSE(view.errorMessage().has_value()) << view.errorMessage().value_or(QString()).toStdString();
    const auto user = fake.userByEmail(QStringLiteral("ada@example.com"));
    ASSERT_TRUE(user.has_value());
    // The lookup falls back to an empty string, so a name that was never sent shows up as a failed
    // comparison and not as an exception.
    EXPECT_EQ(user->userMetadata.value("first_name", std::string()), "Ada");
    EXPECT_EQ(user->userMetadata.value("last_name", std::string()), "Lovelace");
}

TEST_F(TemplatesTest, ForgotPasswordMailsTheLinkAndSaysSoWithoutNamingTheAccount) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw-pw-pw"));
    PeloxEmailAuthTemplate view(configuration(), signIn(), signUp(), reset());
    type(view, QStringLiteral("template.email"), QStringLiteral("ada@example.com"));
    // No password has been typed: the link uses the address field alone and does not depend on the
    // primary button being enabled.
    child<QPushButton>(view, QStringLiteral("template.forgotPassword"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    // Fatal on purpose, as last() must not be called on an empty list.
    ASSERT_FALSE(fake.mails().isEmpty());
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("recovery"));
    // The account does exist here and the sentence still says "if". Wording that changed with the
    // result would tell anyone which addresses are registered.
    EXPECT_EQ(bannerText(view, "template.successBanner"),
              QStringLiteral("If an account exists for this email, a reset link is on its way."));
    child<QPushButton>(view, QStringLiteral("template.modeSwitch"))->click();
    EXPECT_TRUE(bannerText(view, "template.successBanner").isEmpty()) << "the mode switch clears the messages";
}

TEST_F(TemplatesTest, TwoFieldsOfOneKindShareTheirTextAndSocialButtonsReportTheirProvider) {
    auto config = configuration();
    // Two fields of the same kind with different ids. The form stores one text per kind, so both
    // widgets edit the same slot, and what is typed into display_name must also appear in
    // nickname.
    config.signUpFields = {PeloxAuthField::displayName(),
                           {QStringLiteral("nickname"), PeloxAuthField::Kind::displayName, QStringLiteral("Nickname"),
                            QStringLiteral("Nickname"), QStringLiteral("person.fill"), false}};
    config.initialMode = PeloxAuthTemplateMode::signUp;
    QList<PeloxAuthProviderKind> selected;
    PeloxEmailAuthTemplate view(
        config, signIn(), signUp(), {}, [&](PeloxAuthProviderKind provider) -> PeloxTemplateResult {
            // This callback never waits, so it is finished by the time click() returns. That lets
            // the test press two buttons in a row and read the list without running the event
            // loop.
            selected.append(provider);
            co_return Outcome<void>();
        });
    type(view, QStringLiteral("template.field.display_name"), QStringLiteral("The Countess"));
    EXPECT_EQ(child<PeloxTemplateTextField>(view, QStringLiteral("template.field.nickname"))->text(),
              QStringLiteral("The Countess"));
    // Two reasons hide the link in this view: it starts in sign-up mode, and it was given an empty
    // reset callback.
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("template.forgotPassword"))->isVisibleTo(&view), false);
    const auto buttons = child(view, QStringLiteral("template.social"))->findChildren<PeloxTemplateSecondaryButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Continue with Google"));
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("Continue with GitHub"));
    // Pressed in the reverse of their order on screen, so the recorded list shows that each button
    // reports its own provider and not its position.
    buttons[1]->click();
    buttons[0]->click();
    EXPECT_EQ(selected, (QList<PeloxAuthProviderKind>{PeloxAuthProviderKind::github, PeloxAuthProviderKind::google}));

    PeloxEmailAuthTemplate withoutAction(configuration(), signIn(), signUp());
    EXPECT_EQ(withoutAction.findChild<QWidget*>(QStringLiteral("template.social")), nullptr)
        << "providers without an action show no social section";
}

TEST_F(TemplatesTest, PasswordResetReplacesOneBannerByTheOtherAndIgnoresASecondSend) {
    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw-pw-pw"));
    // The latch and the counters are declared before the view because its callbacks hold
    // references to them. Locals are destroyed in reverse order, so the view goes first.
    Latch latch;
    int sends = 0;
    bool failNext = false;
    int cancels = 0;
    PeloxPasswordResetTemplate view(
        {QStringLiteral("Corvak"), QStringLiteral("Reset your password"), QStringLiteral("We'll mail you a link."),
         QStringLiteral("Send Link")},
        [&](QString email) -> PeloxTemplateResult {
            ++sends;
            // The request parks here after it has been counted. This gives the test a stretch of
            // time in which the view is surely busy, without depending on how fast the fake
            // answers.
            co_await qCoro(&latch, &Latch::released);
            if (failNext) {
                co_return tl::make_unexpected(Error(AuthError::networkError));
            }
            auto pending = manager->sendPasswordReset(email);
            co_return co_await std::move(pending);
        },
        [&] { ++cancels; });
    EXPECT_FALSE(primary(view)->isTemplateEnabled());
    type(view, QStringLiteral("template.email"), QStringLiteral("ada@example.com"));
    ASSERT_TRUE(primary(view)->isTemplateEnabled());
    primary(view)->click();
    // Calls the slot directly, so the refusal has to come from the template itself and not just
    // from a button that ignores clicks.
    view.send();
    EXPECT_EQ(sends, 1) << "one request at a time";
    EXPECT_TRUE(view.isWorking());
    child<QPushButton>(view, QStringLiteral("template.backToSignIn"))->click();
    EXPECT_EQ(cancels, 1) << "back stays available while a request runs";
    latch.release();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    EXPECT_EQ(view.message(), QStringLiteral("If this email exists, a reset link is on its way."));
    EXPECT_EQ(fake.mails().last().kind, QStringLiteral("recovery"));

    // The flag is read after the latch opens, so this second round runs on the same view and turns
    // into a failure. It starts with the success banner still up, which is what makes the change
    // from one banner to the other visible.
    failNext = true;
    primary(view)->click();
    EXPECT_FALSE(view.message().has_value()) << "a send clears both banners first";
    latch.release();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    EXPECT_EQ(view.errorMessage(), errorDescription(AuthError::networkError));
    EXPECT_TRUE(bannerText(view, "template.successBanner").isEmpty());
    EXPECT_EQ(bannerText(view, "template.errorBanner"), errorDescription(AuthError::networkError));

    // Without a cancel callback the back button is not created at all, where it could have been
    // left in place with nothing to do.
    PeloxPasswordResetTemplate noCancel({QStringLiteral("Corvak"), {}, {}, QStringLiteral("Send")},
                                        [](QString) -> PeloxTemplateResult { co_return Outcome<void>(); });
    EXPECT_EQ(noCancel.findChild<QWidget*>(QStringLiteral("template.backToSignIn")), nullptr);
}

// Takes a profile from the form through the patch and the service into the fake's table. The
// display name comes from the existing profile and has no field here, so it shows that seeded
// values are sent too.
TEST_F(TemplatesTest, ProfileSetupStoresThePatchThroughTheProfileService) {
    const auto id = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {Coding::Json{{"id", id.toString(QUuid::WithoutBraces).toStdString()},
                                                               {"email", "ada@example.com"}}});
    // The profile's owner finishes it: the back end lets no one else write the row.
    signInAs(id);
    // Gives the service a settings file of its own, so the test neither reads nor changes the
    // settings of the user running it. The folder is declared first and so outlives the settings
    // object that writes into it.
    Testing::TemporaryFolder folder;
    QSettings settingsFile(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    ProfileService profiles(*client, *config, config->profileTableName, config->profileSchema.selectFields(), clock,
                            &settingsFile);
    PeloxProfileSnapshot existing;
    existing.id = id;
    existing.displayName = QStringLiteral(" The Countess ");
    QList<PeloxProfilePatch> sent;
    PeloxProfileSetupTemplate view(
        {QStringLiteral("Corvak"), QStringLiteral("Finish your profile"), QStringLiteral("How others see you."),
         {PeloxAuthField::firstName(), PeloxAuthField::lastName()}, true},
        id, existing, [&](PeloxProfilePatch patch) -> PeloxTemplateResult {
            // Keeps a copy of the patch before it is sent, so the test can tell what the template
            // produced from what the service stored.
            sent.append(patch);
            auto pending = profiles.updateProfile(patch);
            auto stored = co_await std::move(pending);
            if (!stored) {
                co_return tl::make_unexpected(stored.error());
            }
            co_return Outcome<void>();
        });
    EXPECT_FALSE(primary(view)->isTemplateEnabled()) << "two required names are empty";
    type(view, QStringLiteral("template.field.first_name"), QStringLiteral(" Ada "));
    type(view, QStringLiteral("template.field.last_name"), QStringLiteral("   "));
    EXPECT_FALSE(primary(view)->isTemplateEnabled()) << "spaces only";
    type(view, QStringLiteral("template.field.last_name"), QStringLiteral("Lovelace"));
    type(view, QStringLiteral("template.avatarURL"), QStringLiteral("https://cdn.example.com/ada.png"));
    ASSERT_TRUE(primary(view)->isTemplateEnabled());
    primary(view)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    // Guards the index below and shows that one click led to exactly one save.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].firstName, QStringLiteral("Ada"));
    EXPECT_EQ(sent[0].displayName, QStringLiteral("The Countess")) << "seeded, not on screen, still sent";
    EXPECT_EQ(sent[0].onboardingCompleted, true);
    EXPECT_FALSE(view.errorMessage().has_value()) << view.errorMessage().value_or(QString()).toStdString();
    // Still one row, now with the new values: the save updated the profile created above and did
    // not add a second one.
    const auto rows = fake.rows(QStringLiteral("profiles"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("first_name", std::string()), "Ada");
    EXPECT_EQ(rows[0].value("avatar_url", std::string()), "https://cdn.example.com/ada.png");
}

// The callback fails without touching the back end, which leaves the view's own handling as the
// thing under test. Username is an optional field, so the form could be sent without it; it is
// typed to have an entry that must survive.
TEST_F(TemplatesTest, AFailedProfileSaveShowsItsSentenceAndKeepsTheEntries) {
    PeloxProfileSetupTemplate view({QStringLiteral("Corvak"), QStringLiteral("Profile"), {}, {PeloxAuthField::username()},
                                    false},
                                   QUuid::createUuid(), std::nullopt,
                                   [](PeloxProfilePatch) -> PeloxTemplateResult {
                                       co_return tl::make_unexpected(Error(AuthError::profileNotFound));
                                   });
    type(view, QStringLiteral("template.field.username"), QStringLiteral("ada"));
    primary(view)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isWorking(); }));
    EXPECT_EQ(bannerText(view, "template.errorBanner"), errorDescription(AuthError::profileNotFound));
    // The form keeps its text after a failed save, so the user can press the button again without
    // retyping.
    EXPECT_EQ(view.form().names.username, QStringLiteral("ada"));
    // The false at the end of the configuration leaves out the avatar field. The previous test
    // passes true there and types into that field.
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("template.avatarURL")), nullptr);
}

TEST_F(TemplatesTest, PermissionEducationShowsOneCardPerPointAndItsButtons) {
    const QList<PeloxPermissionEducationItem> items{
        {QStringLiteral("alerts"), QStringLiteral("Alerts"), QStringLiteral("Reconnect reminders."),
         QStringLiteral("bell.fill")},
        {QStringLiteral("files"), QStringLiteral("Files"), QStringLiteral("Read run artifacts."),
         QStringLiteral("folder")}};
    // The row with neither title nor action is left to the rule's own table test; these three show
    // that the widget follows the rule.
    const struct {
        const char* name;
        std::optional<QString> secondaryTitle;
        bool withSecondaryAction;
        bool showsSecondary;
    } cases[] = {{"both", QStringLiteral("Open Settings"), true, true},
                 {"title only", QStringLiteral("Open Settings"), false, false},
                 {"action only", std::nullopt, true, false}};
    for (const auto& c : cases) {
        int continued = 0;
        int secondary = 0;
        // The view is built anew for each row, after the counters it refers to. A missing second
        // action is passed as an empty std::function, and the explicit type on the other branch is
        // what lets the conditional accept nullptr.
        PeloxPermissionEducationTemplate view(
            {QStringLiteral("Corvak"), QStringLiteral("Before we ask"), QStringLiteral("Why these permissions."), items,
             QStringLiteral("Continue"), c.secondaryTitle},
            [&] { ++continued; }, c.withSecondaryAction ? std::function<void()>([&] { ++secondary; }) : nullptr);
        EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("template.permission.alerts")), nullptr) << c.name;
        EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("template.permission.files")), nullptr) << c.name;
        // Pressed twice and counted twice: this action is a plain callback with nothing to wait
        // for, so the button has no busy state that would swallow the second press.
        primary(view)->click();
        primary(view)->click();
        EXPECT_EQ(continued, 2) << c.name;
        // Searches with findChild and not with child(), because the button is expected to be
        // absent in two of the three rows and child() would report that as a failure.
        auto* second = view.findChild<PeloxTemplateSecondaryButton*>(QStringLiteral("template.secondaryButton"));
        EXPECT_EQ(second != nullptr, c.showsSecondary) << c.name;
        if (second) {
            second->click();
            EXPECT_EQ(secondary, 1);
        }
    }
}

} // namespace

#include "AuthTemplatesTests.moc"
