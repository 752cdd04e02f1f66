// The application with its back-end services against the fake back end: the
// sign-in gate in front of the window, password sign-in to the main content,
// the profile and administrator answer of the signed-in user, the Account menu
// and the Settings account pane, sign-out back to the gate, and an account
// the back end has deactivated, which is told so and never gets the window.
#include "Corvak/Account/AccountSettingsPane.h"
#include "Corvak/Account/BackendSession.h"
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/DeactivatedAccountView.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/tests/BackendAppOptions.h"
#include "PeloxAuthChrome/OfflineStatusBanner.h"
#include "PeloxAuthChrome/OfflineUnauthenticatedView.h"
#include "PeloxAuth/ReachabilityMonitor.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/SetNewPasswordView.h"
#include "PeloxAuthScreens/SignInView.h"
#include "platform/Concurrency/WaitFor.h"

#include "platform/Clock/ManualClock.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractButton>
#include <QPushButton>
#include <QChildEvent>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>

using namespace Corvak;

namespace {

const Clock::Instant testStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

// Counts the window roots a gate gets to show, however briefly: a window root
// is polished, and its parent told, before it first appears.
class WindowRootWatch : public QObject {
public:
    explicit WindowRootWatch(QWidget& gate) { gate.installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished &&
            qobject_cast<WindowRoot*>(static_cast<QChildEvent*>(event)->child())) {
            ++shown;
        }
        return false;
    }
};

class AccountGateTest : public ::testing::Test {
protected:
    AccountGateTest() {
        userID = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        fake.createTable(QStringLiteral("profiles"),
                         {Coding::Json{{"id", userID.toString(QUuid::WithoutBraces).toStdString()},
                                       {"email", "ada@example.com"},
                                       {"first_name", "Ada"},
                                       {"last_name", "King"},
                                       {"is_super_admin", true}}});
        fake.createBucket(QStringLiteral("avatars"));
    }

    CorvakApp::Options options(QJsonObject extra = {}) {
        if (!extra.contains(QStringLiteral("SUPABASE_HOST"))) {
            extra.insert(QStringLiteral("SUPABASE_HOST"), QStringLiteral("127.0.0.1"));
        }
        return CorvakTests::backendAppOptions(fake, store, clock, robinhoodFolder.filePath(QStringLiteral("archive")), extra);
    }

    Testing::TemporarySettings settings;
    Testing::TemporaryFolder robinhoodFolder;
    Clock::ManualClock clock{testStart};
    Testing::FakeBackend fake{clock};
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
    QUuid userID;
};

TEST_F(AccountGateTest, ThePasswordSignInOpensTheMainContentAndSignOutReturnsToTheGate) {
    CorvakApp app(options());
    ASSERT_EQ(app.backendMode(), CorvakApp::BackendMode::ready) << app.backendError().toStdString();
    MainWindow window(app);
    window.show();
    ASSERT_EQ(window.content().state(), MainWindowContent::State::gated);
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_NE(gate, nullptr);
    // The sign-in screen is built when loading ends, and afresh after every sign-out.
    const auto visibleSignIn = [&]() -> PeloxAuth::SignInView* {
        for (auto* view : gate->findChildren<PeloxAuth::SignInView*>()) {
            if (view->isVisible()) {
                return view;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(Testing::waitUntil([&] { return visibleSignIn() != nullptr; })) << "loading ends without a stored session";
    auto* signInView = visibleSignIn();
    EXPECT_EQ(gate->windowRoot(), nullptr);
    auto* email = signInView->findChild<QLineEdit*>(QStringLiteral("auth.email"));
    auto* password = signInView->findChild<QLineEdit*>(QStringLiteral("auth.password"));
    auto* signIn = signInView->findChild<QPushButton*>(QStringLiteral("auth.signIn"));

    email->setText(QStringLiteral("ada@example.com"));
    password->setText(QStringLiteral("wrong"));
    signIn->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !signInView->errorMessage().isEmpty(); }));
    EXPECT_EQ(gate->windowRoot(), nullptr);

    password->setText(QStringLiteral("right"));
    signIn->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() && gate->windowRoot()->isVisible(); }));
    EXPECT_TRUE(app.appState().isAuthenticated());
    const auto provider = app.backend()->profileProvider;
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->displayName() == QStringLiteral("Ada King"); }))
        << "the window's task loads the profile row";
    EXPECT_EQ(SharedInterfaces::profileDataProvider(gate->windowRoot()), provider);
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->access().value() == AdminAccess::granted; }));
    ASSERT_NE(app.robinhood(), nullptr);
    auto& robinhood = app.robinhood()->service();
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.userID() == userID; })) << "Robinhood follows the signed-in user";

    auto* account = window.menuBar()->findChild<QMenu*>(QStringLiteral("accountMenu"));
    ASSERT_NE(account, nullptr);
    ASSERT_FALSE(account->actions().isEmpty());
    EXPECT_EQ(account->actions().first()->text(), QStringLiteral("ada@example.com"));
    account->actions().last()->trigger(); // "Sign Out"

    ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() == nullptr && visibleSignIn() != nullptr; }));
    EXPECT_FALSE(app.appState().isAuthenticated());
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->displayName() == QStringLiteral("Guest"); }));
    EXPECT_EQ(gate->access().value(), AdminAccess::denied);
    ASSERT_TRUE(Testing::waitUntil([&] { return !robinhood.userID().has_value(); })) << "sign-out resets Robinhood";
    EXPECT_EQ(robinhood.state(), RobinhoodConnectionState::checking());
}

// The demonstration's user has a password made for the run and shown nowhere:
// after a sign-out the gate offers the way back in, and only in the
// demonstration.
TEST_F(AccountGateTest, TheDemonstrationsGateSignsTheDemoUserInAgainAfterASignOut) {
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "the demonstration" : "an ordinary run");
        auto given = options();
        given.demo = demo;
        CorvakApp* running = nullptr;
        given.signInDemoUser = [&running] {
            running->backend()->session->signIn(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        };
        CorvakApp app(std::move(given));
        running = &app;
        ASSERT_EQ(app.backendMode(), CorvakApp::BackendMode::ready) << app.backendError().toStdString();
        MainWindow window(app);
        window.show();
        auto* gate = window.content().findChild<SignInGateView*>();
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(Testing::waitUntil([&] { return !app.backend()->session->isLoading(); }));
        auto* again = gate->findChild<QPushButton*>(QStringLiteral("signInAsDemoUser"));
        if (!demo) {
            EXPECT_EQ(again, nullptr);
            continue;
        }
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(Testing::waitUntil([&] { return again->isVisible(); }));
        again->click();
        ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() && gate->windowRoot()->isVisible(); }));
        app.backend()->session->signOut();
        ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() == nullptr && again->isVisible(); }));
        again->click();
        ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() && gate->windowRoot()->isVisible(); }))
            << "signed in again after the sign-out";
    }
}

TEST_F(AccountGateTest, ADeactivatedAccountIsToldSoAndSignedOutWithoutEverGettingTheWindow) {
    // What a super administrator's "Deactivate" leaves in the profile row.
    auto row = fake.rows(QStringLiteral("profiles")).first();
    const auto setActive = [&](bool active) {
        row["is_active"] = active;
        fake.upsertRow(QStringLiteral("profiles"), row, {QStringLiteral("id")});
    };
    setActive(false);
    auto app = std::make_unique<CorvakApp>(options());
    auto window = std::make_unique<MainWindow>(*app);
    window->show();
    auto* gate = window->content().findChild<SignInGateView*>();
    ASSERT_NE(gate, nullptr);
    auto watch = std::make_unique<WindowRootWatch>(*gate);
    const auto visible = [&]<typename T>(T*) -> T* {
        for (auto* view : gate->findChildren<T*>()) {
            if (view->isVisible()) {
                return view;
            }
        }
        return nullptr;
    };
    const auto signInView = [&] { return visible(static_cast<PeloxAuth::SignInView*>(nullptr)); };
    const auto deactivatedPage = [&] { return visible(static_cast<DeactivatedAccountView*>(nullptr)); };
    const auto signIn = [&] {
        ASSERT_TRUE(Testing::waitUntil([&] { return signInView() != nullptr; }));
        ASSERT_FALSE(signInView()->showsSuccess()) << "a fresh sign-in screen";
        signInView()->findChild<QLineEdit*>(QStringLiteral("auth.email"))->setText(QStringLiteral("ada@example.com"));
        signInView()->findChild<QLineEdit*>(QStringLiteral("auth.password"))->setText(QStringLiteral("right"));
        signInView()->findChild<QPushButton*>(QStringLiteral("auth.signIn"))->click();
    };
    const auto toldAndSignedOut = [&] {
        ASSERT_TRUE(Testing::waitUntil([&] { return deactivatedPage() && !app->backend()->session->isAuthenticated(); }))
            << "the deactivated page, and the session signed out";
        EXPECT_EQ(deactivatedPage()->findChild<QLabel*>(QStringLiteral("deactivatedAccountTitle"))->text(),
                  QStringLiteral("This account is deactivated"));
        EXPECT_TRUE(deactivatedPage()
                        ->findChild<QLabel*>(QStringLiteral("deactivatedAccountExplanation"))
                        ->text()
                        .startsWith(QStringLiteral("An administrator has deactivated this account")));
        EXPECT_EQ(watch->shown, 0) << "no window root, not even for a moment";
        EXPECT_EQ(gate->windowRoot(), nullptr);
        EXPECT_FALSE(app->appState().isAuthenticated());
        EXPECT_FALSE(app->robinhood()->service().userID().has_value()) << "nothing was handed the deactivated user";
    };

    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(toldAndSignedOut());
    EXPECT_EQ(signInView(), nullptr) << "the page stays after the sign-out";

    deactivatedPage()->findChild<QPushButton*>(QStringLiteral("deactivatedAccountBack"))->click();
    setActive(true);
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() && gate->windowRoot()->isVisible(); }))
        << "an account activated again opens the window at its next sign-in";
    EXPECT_EQ(deactivatedPage(), nullptr);

    // Deactivated while the session stays stored: the next start tells the user.
    setActive(false);
    watch.reset();
    window.reset();
    app.reset();
    app = std::make_unique<CorvakApp>(options());
    window = std::make_unique<MainWindow>(*app);
    window->show();
    gate = window->content().findChild<SignInGateView*>();
    ASSERT_NE(gate, nullptr);
    watch = std::make_unique<WindowRootWatch>(*gate);
    ASSERT_NO_FATAL_FAILURE(toldAndSignedOut());
}

TEST_F(AccountGateTest, AnAccountDeactivatedWhileSignedInIsToldSoWithinTheRecheckInterval) {
    struct Case {
        const char* name;
        // What the administrator leaves in the back end.
        std::function<void(Testing::FakeBackend&, Coding::Json row)> deactivate;
    };
    const Case cases[] = {
        {"deactivated",
         [](Testing::FakeBackend& backend, Coding::Json row) {
             row["is_active"] = false;
             backend.upsertRow(QStringLiteral("profiles"), row, {QStringLiteral("id")});
         }},
        {"deleted after deactivation",
         [](Testing::FakeBackend& backend, Coding::Json row) {
             backend.createTable(QStringLiteral("deactivated_accounts"), {Coding::Json{{"user_id", row["id"]}}});
             backend.createTable(QStringLiteral("profiles"), {});
         }},
    };
    const auto profile = fake.rows(QStringLiteral("profiles")).first();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.createTable(QStringLiteral("profiles"), {profile});
        fake.createTable(QStringLiteral("deactivated_accounts"), {});
        CorvakApp app(options());
        MainWindow window(app);
        window.show();
        auto* gate = window.content().findChild<SignInGateView*>();
        ASSERT_NE(gate, nullptr);
        PeloxAuth::SignInView* signInView = nullptr;
        ASSERT_TRUE(Testing::waitUntil([&] {
            for (auto* view : gate->findChildren<PeloxAuth::SignInView*>()) {
                if (view->isVisible()) signInView = view;
            }
            return signInView != nullptr;
        }));
        signInView->findChild<QLineEdit*>(QStringLiteral("auth.email"))->setText(QStringLiteral("ada@example.com"));
        signInView->findChild<QLineEdit*>(QStringLiteral("auth.password"))->setText(QStringLiteral("right"));
        signInView->findChild<QPushButton*>(QStringLiteral("auth.signIn"))->click();
        ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() && gate->windowRoot()->isVisible(); }));
        // The gate waits for its next check on the clock.
        const auto next = clock.now() + BackendServices::accountRecheckInterval;
        ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(next); }));

        c.deactivate(fake, profile);
        clock.advance(BackendServices::accountRecheckInterval);
        ASSERT_TRUE(Testing::waitUntil([&] {
            auto* page = gate->findChild<DeactivatedAccountView*>();
            return page && page->isVisible() && !app.backend()->session->isAuthenticated();
        })) << "the deactivated page, and the session signed out";
        EXPECT_EQ(gate->windowRoot(), nullptr);
    }
}

TEST_F(AccountGateTest, AFollowedResetLinkShowsTheSetNewPasswordScreenUntilThePasswordIsSet) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return !app.backend()->session->isLoading(); }));
    auto* session = dynamic_cast<BackendSession*>(app.backend()->session.get());
    ASSERT_NE(session, nullptr);

    auto sent = Concurrency::waitFor(session->authManager().sendPasswordReset(QStringLiteral("ada@example.com")),
                                     std::chrono::seconds(5));
    ASSERT_TRUE(sent && sent->has_value());
    auto followed = Concurrency::waitFor(session->handleAuthCallback(fake.mails().last().link), std::chrono::seconds(5));
    ASSERT_TRUE(followed && *followed);
    const auto recoveryScreen = [&] { return gate->findChild<PeloxAuth::SetNewPasswordView*>(); };
    ASSERT_TRUE(Testing::waitUntil([&] { return recoveryScreen() && recoveryScreen()->isVisible(); }));
    EXPECT_TRUE(gate->windowRoot() == nullptr || !gate->windowRoot()->isVisible())
        << "the recovery session does not open the window content";

    recoveryScreen()->findChild<QLineEdit*>(QStringLiteral("auth.newPassword"))->setText(QStringLiteral("a fresh one"));
    recoveryScreen()->findChild<QLineEdit*>(QStringLiteral("auth.confirmPassword"))->setText(QStringLiteral("a fresh one"));
    recoveryScreen()->findChild<QPushButton*>(QStringLiteral("auth.updatePassword"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() && gate->windowRoot()->isVisible(); }))
        << "the user update ends the recovery and the signed-in content follows";
    EXPECT_EQ(fake.user(userID)->password, QStringLiteral("a fresh one"));
}

TEST_F(AccountGateTest, TheSettingsAccountPaneUploadsAProfilePhoto) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_TRUE(Testing::waitUntil([&] { return !app.backend()->session->isLoading(); }));
    app.backend()->session->signIn(QStringLiteral("ada@example.com"), QStringLiteral("right"));
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() != nullptr; }));

    auto* settingsWindow =
        SettingsWindow::open(&window, SettingsKit::SettingsPageRequest{QStringLiteral("Sign-In"), QUuid::createUuid()});
    AccountSettingsPane* pane = nullptr;
    ASSERT_TRUE(Testing::waitUntil([&] { return (pane = settingsWindow->findChild<AccountSettingsPane*>()) != nullptr; }));
    ASSERT_TRUE(Testing::waitUntil([&] {
        return pane->findChild<QLabel*>(QStringLiteral("accountName"))->text() == QStringLiteral("Ada King");
    }));
    EXPECT_EQ(pane->findChild<QLabel*>(QStringLiteral("accountInitials"))->text(), QStringLiteral("AK"));

    Testing::TemporaryFolder folder;
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const auto photo = folder.path() + QStringLiteral("/photo.png");
    ASSERT_TRUE(image.save(photo));
    pane->uploadPhoto(photo);
    ASSERT_TRUE(Testing::waitUntil([&] { return pane->statusText() == QStringLiteral("Profile photo updated."); }))
        << pane->statusText().toStdString();
    EXPECT_EQ(fake.objectPaths(QStringLiteral("avatars")).size(), 1);
    EXPECT_TRUE(app.backend()->profileProvider->avatarURL().has_value());

    pane->uploadPhoto(folder.path() + QStringLiteral("/missing.png"));
    EXPECT_TRUE(pane->statusText().startsWith(QStringLiteral("The photo could not be read")));
    settingsWindow->close();
}

TEST_F(AccountGateTest, EitherTheBackEndsOriginOrItsHostTurnsSignInOn) {
    const auto origin = fake.url();
    const QJsonObject cases[] = {
        {{"SUPABASE_HOST", ""}},
        {{"SUPABASE_URL", ""},
         {"SUPABASE_PROTOCOL", origin.scheme()},
         {"SUPABASE_HOST", origin.host() + QStringLiteral(":") + QString::number(origin.port())}},
    };
    for (const auto& extra : cases) {
        CorvakApp app(options(extra));
        EXPECT_EQ(app.backendMode(), CorvakApp::BackendMode::ready) << app.backendError().toStdString();
        EXPECT_NE(app.backend(), nullptr);
    }
}

TEST_F(AccountGateTest, AnUnusableBackEndConfigurationShowsItsSentence) {
    struct Case {
        QJsonObject list;
        QString start;
    };
    const Case cases[] = {
        {{{"SUPABASE_URL", "not a url"}}, QStringLiteral("The back-end address in the configuration does not parse")},
        {{{"SUPABASE_ANON_KEY", "sb_secret_abc"}}, QStringLiteral("The configured back-end key is a secret")},
        // Addresses that would carry tokens or secrets in clear text.
        {{{"SUPABASE_URL", "http://project.example.com"}}, QStringLiteral("SUPABASE_URL uses http to project.example.com")},
        {{{"GOOGLE_TOKEN_ENDPOINT", "http://oauth2.example.com/token"}},
         QStringLiteral("GOOGLE_TOKEN_ENDPOINT uses http to oauth2.example.com")},
        {{{"SCHWAB_CLIENT_ID", "client"},
          {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"},
          {"SCHWAB_API_ORIGIN", "http://api.example.com"}},
         QStringLiteral("SCHWAB_API_ORIGIN uses http to api.example.com")},
        {{{"SCHWAB_CLIENT_ID", "client"}, {"SCHWAB_CALLBACK_URL", "http://callback.example.com/schwab"}},
         QStringLiteral("SCHWAB_CALLBACK_URL uses http to callback.example.com")},
    };
    auto& log = DebugLogManager::shared();
    for (const auto& item : cases) {
        log.clearLogs();
        CorvakApp app(options(item.list));
        EXPECT_EQ(app.backendMode(), CorvakApp::BackendMode::broken);
        EXPECT_TRUE(app.backendError().startsWith(item.start)) << app.backendError().toStdString();
        ASSERT_TRUE(Testing::waitUntil([&] { return !log.logs().isEmpty(); })) << "the refusal is logged too";
        EXPECT_EQ(log.logs().last().message, app.backendError());
        EXPECT_EQ(log.logs().last().level, DebugLogEntry::LogLevel::error);
    }
}

TEST_F(AccountGateTest, WithoutNetworkTheGateShowsTheOfflineScreenOrTheBannerOverTheWindow) {
    CorvakApp app(options());
    MainWindow window(app);
    window.show();
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_NE(gate, nullptr);
    const auto visible = [&]<typename T>(T*) -> T* {
        for (auto* view : gate->findChildren<T*>()) {
            if (view->isVisible()) {
                return view;
            }
        }
        return nullptr;
    };
    const auto signIn = [&] { return visible(static_cast<PeloxAuth::SignInView*>(nullptr)); };
    const auto offlineScreen = [&] { return visible(static_cast<PeloxAuthChrome::OfflineUnauthenticatedView*>(nullptr)); };
    const auto banner = [&] { return visible(static_cast<PeloxAuthChrome::OfflineStatusBanner*>(nullptr)); };
    ASSERT_TRUE(Testing::waitUntil([&] { return signIn() != nullptr; }));

    // The process-wide monitor, put back online whatever happens below.
    auto& network = PeloxAuth::ReachabilityMonitor::shared();
    const auto restore = qScopeGuard([&] { network.applyPathStatus(true); });
    network.applyPathStatus(false);
    ASSERT_NE(offlineScreen(), nullptr) << "signed out without network: the offline screen, not the form";
    EXPECT_EQ(signIn(), nullptr);
    EXPECT_EQ(banner(), nullptr);
    network.applyPathStatus(true);
    ASSERT_TRUE(Testing::waitUntil([&] { return signIn() != nullptr; }));
    EXPECT_EQ(offlineScreen(), nullptr);

    signIn()->findChild<QLineEdit*>(QStringLiteral("auth.email"))->setText(QStringLiteral("ada@example.com"));
    signIn()->findChild<QLineEdit*>(QStringLiteral("auth.password"))->setText(QStringLiteral("right"));
    signIn()->findChild<QPushButton*>(QStringLiteral("auth.signIn"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() && gate->windowRoot()->isVisible(); }));
    network.applyPathStatus(false);
    ASSERT_NE(banner(), nullptr) << "signed in without network: the banner over the window";
    EXPECT_TRUE(gate->windowRoot()->isVisible()) << "the window stays";
    EXPECT_EQ(banner()->message(), QStringLiteral("Working offline — changes sync when you reconnect."));
    network.applyPathStatus(true);
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(AccountGateTest, TheSignInScreenOffersTheSocialSignInsTheConfigurationSwitchesOn) {
    const struct {
        const char* name;
        QJsonObject switches;
        QStringList shown;
    } cases[] = {
        {"none", {}, {}},
        {"Google", {{"SUPABASE_AUTH_GOOGLE_ENABLED", true}}, {"auth.social.google"}},
        {"all three",
         {{"SUPABASE_AUTH_APPLE_ENABLED", true},
          {"SUPABASE_AUTH_GOOGLE_ENABLED", true},
          {"SUPABASE_AUTH_GITHUB_ENABLED", true}},
         {"auth.social.apple", "auth.social.google", "auth.social.github"}},
    };
    for (const auto& c : cases) {
        CorvakApp app(options(c.switches));
        MainWindow window(app);
        window.show();
        auto* gate = window.content().findChild<SignInGateView*>();
        ASSERT_NE(gate, nullptr);
        PeloxAuth::SignInView* view = nullptr;
        ASSERT_TRUE(Testing::waitUntil([&] {
            view = gate->findChild<PeloxAuth::SignInView*>();
            return view != nullptr;
        }));
        QStringList shown;
        for (const auto* name : {"auth.social.apple", "auth.social.google", "auth.social.github"}) {
            if (view->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
                shown << QString::fromLatin1(name);
            }
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

} // namespace
