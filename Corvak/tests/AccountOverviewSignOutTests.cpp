// Account Overview in the Settings window of a signed-in user, against the
// fake back end: its Sign Out signs the user out once, and from then on the
// page says so, however the window rebuilds its pages as the user's rights
// change with the sign-out.
#include "Corvak/Account/BackendSession.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/PagePermissions.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/tests/BackendAppOptions.h"

#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Permissions/PermissionService.h"
#include "SettingsKit/ProfilePages/ProfileSettingsPage.h"

#include "platform/Clock/ManualClock.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Corvak;

namespace {

// Drives a full CorvakApp and MainWindow through sign-in, then signs out by one of three routes
// and judges the result from the widgets of the Settings window. shownOverview takes a snapshot of
// the visible profile page; the test polls it before the sign-out, to know that the page is ready,
// and after it, to see the signed-out reason. A timer takes the same snapshot between those polls,
// so that a wrong state lasting a moment is caught too. The fixture's back end, secret store and
// clock are shared by the three passes, while each pass builds its own app and windows.
const Clock::Instant overviewTestStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

// What the Account Overview page on screen shows of the sign-out.
struct OverviewShown {
    // Stays false for a null window or when no profile page is visible. The other fields then keep
    // their defaults, so a false signOutEnabled means a disabled button only together with a true
    // found.
    bool found = false;
    QString name;
    bool signOutEnabled = false;
    // Empty when the label is absent and also when it is hidden, so text left in a hidden label
    // does not count as shown.
    QString reason;
};

// Looks everything up afresh by object name on each call and keeps no widget pointers, because a
// rebuilt page would leave them dangling. Callers pass a QPointer, which turns into null once the
// window is destroyed.
OverviewShown shownOverview(SettingsWindow* window) {
    OverviewShown shown;
    if (window == nullptr) {
        return shown;
    }
    // The search also returns pages that are not on screen, and these are skipped. Were two pages
    // visible, the values of the later one would overwrite those of the earlier.
    for (auto* page : window->findChildren<SettingsKit::ProfileSettingsPage*>()) {
        if (!page->isVisible()) {
            continue;
        }
        shown.found = true;
        if (auto* name = page->findChild<SettingsKit::SettingsText*>(QStringLiteral("profileSettingsName"))) {
            shown.name = name->text();
        }
        if (auto* button = page->findChild<QPushButton*>(QStringLiteral("signOut"))) {
            shown.signOutEnabled = button->isEnabled();
        }
        if (auto* reason = page->findChild<SettingsKit::SettingsText*>(QStringLiteral("signOutReason"));
            reason && !reason->isHidden()) {
            shown.reason = reason->text();
        }
    }
    return shown;
}

class AccountOverviewSignOutTest : public ::testing::Test {
protected:
    AccountOverviewSignOutTest() {
        // The profile row below reuses this id, which ties the profile to the account. Its first
        // and last name give the "Ada King" that the test waits for.
        userID = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        fake.createTable(QStringLiteral("profiles"),
                         {Coding::Json{{"id", userID.toString(QUuid::WithoutBraces).toStdString()},
                                       {"email", "ada@example.com"},
                                       {"first_name", "Ada"},
                                       {"last_name", "King"}}});
    }

    CorvakApp::Options options() {
        return CorvakTests::backendAppOptions(fake, store, clock, robinhoodFolder.filePath(QStringLiteral("archive")),
                                              {{"SUPABASE_HOST", "127.0.0.1"}});
    }

    Testing::TemporarySettings settings;
    Testing::TemporaryFolder robinhoodFolder;
    // Must stay declared before the fake back end, which is constructed from it: members are built
    // in this order and destroyed in reverse.
    Clock::ManualClock clock{overviewTestStart};
    Testing::FakeBackend fake{clock};
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
    QUuid userID;
};

// The ways a user signs out while Account Overview is open: its own Sign
// Out, the Sign-In page's, and the Account menu's (the session's).
enum class SignOutFrom { overview, signInPage, accountMenu };

TEST_F(AccountOverviewSignOutTest, OneSignOutSaysSignedOutAtOnceAndForGood) {
    for (const auto from : {SignOutFrom::overview, SignOutFrom::signInPage, SignOutFrom::accountMenu}) {
        SCOPED_TRACE(from == SignOutFrom::overview     ? "Account Overview's Sign Out"
                     : from == SignOutFrom::signInPage ? "the Sign-In page's Sign Out"
                                                       : "the Account menu's Sign Out");
        // Declared before the main window, so the window built over it is destroyed first.
        CorvakApp app(options());
        ASSERT_EQ(app.backendMode(), CorvakApp::BackendMode::ready) << app.backendError().toStdString();
        MainWindow window(app);
        window.show();
        auto* gate = window.content().findChild<SignInGateView*>();
        ASSERT_NE(gate, nullptr);
        // Signing in waits until the session has finished loading, so that the two do not overlap.
        ASSERT_TRUE(Testing::waitUntil([&] { return !app.backend()->session->isLoading(); }));
        app.backend()->session->signIn(QStringLiteral("ada@example.com"), QStringLiteral("right"));
        ASSERT_TRUE(Testing::waitUntil([&] { return gate->windowRoot() != nullptr; }));
        const auto provider = app.backend()->profileProvider;
        ASSERT_TRUE(Testing::waitUntil([&] { return provider->displayName() == QStringLiteral("Ada King"); }));

        QPointer<SettingsWindow> settingsWindow = SettingsWindow::open(&window);
        // This button is fetched while its own page is open and clicked later, after the window
        // has moved on to Account Overview. The click works only as long as that page outlives the
        // switch.
        QPushButton* signInPageSignOut = nullptr;
        if (from == SignOutFrom::signInPage) {
            settingsWindow->showPage(SettingsKit::SettingsPageRequest{QStringLiteral("Sign-In"), QUuid::createUuid()});
            ASSERT_TRUE(Testing::waitUntil([&] {
                signInPageSignOut = settingsWindow->findChild<QPushButton*>(QStringLiteral("accountSignOut"));
                return signInPageSignOut && signInPageSignOut->isVisible() && signInPageSignOut->isEnabled();
            }));
        }
        settingsWindow->showPage(SettingsKit::SettingsPageRequest{QStringLiteral("Account Overview"), QUuid::createUuid()});
        // Proves that Sign Out was on offer before the sign-out. Without this, the later check for
        // a disabled button could pass on a page that never enabled it.
        ASSERT_TRUE(Testing::waitUntil([&] {
            const auto shown = shownOverview(settingsWindow);
            return shown.found && shown.signOutEnabled && shown.name == QStringLiteral("Ada King");
        }));

        // From the sign-out on, every turn of the event loop looks at the
        // page: it never offers Sign Out to no one.
        bool offeredToNoOne = false;
        QString offeredName;
        QTimer watch;
        // A zero interval makes the timer fire whenever the event loop has handled its pending
        // events, so the watch runs inside the waits below.
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const auto shown = shownOverview(settingsWindow);
            if (shown.found && shown.signOutEnabled && !app.backend()->session->isAuthenticated()) {
                offeredToNoOne = true;
                offeredName = shown.name;
            }
        });
        watch.start();
        switch (from) {
        case SignOutFrom::overview:
            settingsWindow->findChild<SettingsKit::ProfileSettingsPage*>()->findChild<QPushButton*>(QStringLiteral("signOut"))->click();
            break;
        case SignOutFrom::signInPage: signInPageSignOut->click(); break;
        case SignOutFrom::accountMenu: app.backend()->session->signOut(); break;
        }

        ASSERT_TRUE(Testing::waitUntil([&] {
            return !app.backend()->session->isAuthenticated() && gate->windowRoot() == nullptr;
        })) << "one Sign Out signs the user out";
        // The limit of 1000 milliseconds is what tests "at once". As an expectation and not an
        // assertion, a miss still lets the checks after it run.
        EXPECT_TRUE(Testing::waitUntil([&] {
            return shownOverview(settingsWindow).reason == SettingsKit::signedOutReason();
        }, std::chrono::milliseconds(1000))) << "the page says the user signed out, at once and without a second Sign Out";
        // The user's rights settle after the sign-out; the page still says so once they have.
        ASSERT_TRUE(Testing::waitUntil([&] { return !app.pagePermissions()->service().currentUserId().has_value(); }));
        // A new snapshot, since the change of rights may have replaced the page. The check of
        // found matters: an empty snapshot would also report Sign Out as not enabled.
        const auto shown = shownOverview(settingsWindow);
        EXPECT_TRUE(shown.found);
        EXPECT_EQ(shown.reason, SettingsKit::signedOutReason());
        EXPECT_FALSE(shown.signOutEnabled);
        watch.stop();
        EXPECT_FALSE(offeredToNoOne) << "Sign Out was offered while no one was signed in, under \""
                                     << offeredName.toStdString() << "\"";
        settingsWindow->close();
        // Delivers pending deferred deletions now, so that whatever close() scheduled for deletion
        // is gone while the app and main window still exist, and before the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
