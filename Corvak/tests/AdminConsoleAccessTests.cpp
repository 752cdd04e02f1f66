// The admin console's two ways in, against the fake back end: a super
// administrator sees the application menu's "Admin Console…" and the
// Settings page "Admin", and the console opens on the dashboard; a plain
// user sees neither; signing out hides both again. The developer page's
// user screens (User Roles, Page Management) follow the same answer, and a
// window open for one, as the console's own, closes when its super
// administrator leaves.
#include "Corvak/Account/BackendSession.h"
#include "Corvak/Admin/AdminConsoleAccess.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Navigation/AdminAccessModel.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/tests/BackendAppOptions.h"

#include "PeloxAdminKit/Console/AdminPanelView.h"
#include "PeloxAdminKit/Console/PeloxAdminDashboard.h"
#include "PeloxAdminKit/Users/AdminUserManagementView.h"
#include "PeloxAdminKit/Users/UserRoleDetailSheet.h"
#include "PeloxAdminKit/Users/UserRolesManagementView.h"
#include "SettingsKit/Pages/DeveloperSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/UserManagement/UserManagementView.h"

#include "platform/Clock/ManualClock.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/AdminConsoleFixture.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAction>
#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Corvak;

namespace {

// Signs users in through the app's session and waits for the access check, whose answer arrives
// later, before it looks at what depends on it: the menu entry, the Settings page, the developer
// page's rows and the console. The access object, the settings configuration and the list of
// developer surfaces are reached through static calls, not through the app, so the helpers that
// read them are static as well. The first two tests compare a super administrator with a plain
// user. The third opens several windows, ends the access in three ways and records writes to the
// profiles from then on.
class AdminConsoleAccessTest : public ::testing::Test {
protected:
    // The two accounts share a password, and the last argument of their profile rows tells them
    // apart: true for root, false for bo. The tests rely on that flag to have root granted and bo
    // denied.
    AdminConsoleAccessTest() {
        admin = fake.addUser(QStringLiteral("root@example.com"), QStringLiteral("right"));
        plain = fake.addUser(QStringLiteral("bo@example.com"), QStringLiteral("right"));
        fake.createTable(QStringLiteral("profiles"),
                         {Testing::adminProfileRow(admin, QStringLiteral("root@example.com"), QStringLiteral("root"),
                                                   QStringLiteral("Rae"), QStringLiteral("Root"), clock.now(), true),
                          Testing::adminProfileRow(plain, QStringLiteral("bo@example.com"), QStringLiteral("bo"),
                                                   QStringLiteral("Bo"), QStringLiteral("Lind"), clock.now(), false)});
        Testing::seedAdminConsole(fake, clock.now());
        fake.createBucket(QStringLiteral("avatars"));
    }

    CorvakApp::Options options() {
        return CorvakTests::backendAppOptions(fake, store, clock, folder.filePath(QStringLiteral("archive")));
    }

    // Asks for the visible pages, so a page that is installed but hidden gives false.
    static bool settingsPageShows() {
        for (const auto& page : SettingsKit::SettingsConfiguration::shared().visibleCustomPages()) {
            if (page.id == QString::fromLatin1(adminPageID)) {
                return true;
            }
        }
        return false;
    }

    // The developer page's rows for the administrator's user screens, as F12 shows them to anyone.
    static QStringList adminRowsOfTheDeveloperPage() {
        // Built anew on each call, so the rows reflect the access at that moment. It does not show
        // whether a page already open would update itself.
        SettingsKit::DeveloperSettingsPage page;
        QStringList rows;
        for (const auto* id : {"corvak.userRoles", "corvak.pageManagement"}) {
            // A row's object name is the prefix plus the surface's id, for example
            // "developerSurface-corvak.userRoles".
            const auto name = QStringLiteral("developerSurface-") + QString::fromLatin1(id);
            if (page.findChild<SettingsKit::SettingsActionRow*>(name)) {
                rows << QString::fromLatin1(id);
            }
        }
        // The order comes from the loop above and not from the page, so a comparison depends only
        // on which rows exist.
        return rows;
    }

    // Reads the list of surfaces itself, where the helper above looks at the widgets built from
    // it. The ids come back in the list's own order, which does not matter to the tests, as they
    // only compare the result with an empty list.
    static QStringList adminSurfacesListed() {
        QStringList listed;
        for (const auto& surface : SettingsKit::developerSurfaces()) {
            if (surface.id == QStringLiteral("corvak.userRoles") || surface.id == QStringLiteral("corvak.pageManagement")) {
                listed << surface.id;
            }
        }
        return listed;
    }

    Testing::TemporarySettings settings;
    Testing::TemporaryFolder folder;
    // Has to come before the fake back end, which is constructed from it.
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake{clock};
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
    QUuid admin;
    QUuid plain;
};

TEST_F(AdminConsoleAccessTest, ASuperAdministratorReachesTheConsoleFromTheMenuAndSettings) {
    CorvakApp app(options());
    ASSERT_EQ(app.backendMode(), CorvakApp::BackendMode::ready);
    // Installed before anyone signs in, so the check below that the page does not show proves that
    // its visibility follows the access and not the installation.
    AdminConsoleAccess::installSettingsPage();
    MainWindow window(app);
    window.show();
    auto* gate = window.content().findChild<SignInGateView*>();
    ASSERT_NE(gate, nullptr);
    // The same action is kept for the whole test. It has to exist before sign-in and change only
    // its visibility, or this pointer would go stale.
    auto* entry = window.openAdminConsoleAction();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_FALSE(settingsPageShows());
    EXPECT_EQ(adminSurfacesListed(), QStringList());

    app.backend()->session->signIn(QStringLiteral("root@example.com"), QStringLiteral("right"));
    // The only wait for the access. The checks that follow run at once, so the menu entry, the
    // Settings page and the developer rows must already agree when the gate reports the grant.
    ASSERT_TRUE(Testing::waitUntil([&] { return gate->access().value() == AdminAccess::granted; }));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(settingsPageShows());
    EXPECT_EQ(adminRowsOfTheDeveloperPage(), (QStringList{"corvak.userRoles", "corvak.pageManagement"}));
    entry->trigger();
    ASSERT_TRUE(Testing::waitUntil([&] { return AdminConsoleAccess::shared().openWindow() != nullptr; }));
    auto* console = AdminConsoleAccess::shared().openWindow();
    EXPECT_NE(console->findChild<PeloxAdminKit::PeloxAdminDashboard*>(), nullptr);
    // The users section is the user management screen over Corvak's roles, on the back end's profiles.
    // Beside it, the user roles screen, which the section opens on.
    auto* tabs = console->findChild<QTabWidget*>(QStringLiteral("userScreens"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_NE(console->findChild<PeloxAdminKit::UserRolesManagementView*>(), nullptr);
    auto* users = console->findChild<SettingsKit::UserManagementView*>();
    ASSERT_NE(users, nullptr);
    // Finds the tab by asking which page contains the screen, so neither the order of the tabs nor
    // the depth of the nesting matters.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(users)) {
            tabs->setCurrentIndex(tab);
        }
    }
    // Counted from the table and not written as a number, so the check holds however many rows the
    // seeding leaves there.
    const auto profiles = fake.rows(QStringLiteral("profiles")).size();
    ASSERT_TRUE(Testing::waitUntil([&] { return users->filteredUsers().size() == size_t(profiles); }));

    // The admin panel's users section is the searchable user list over the panel's loaded users.
    auto* dashboard = console->findChild<PeloxAdminKit::PeloxAdminDashboard*>();
    // Each step depends on the one before: the section is selected before the panel is looked up,
    // and the panel opens its users section before its current screen is read.
    dashboard->selectSection(PeloxAdminKit::DashboardSection::system);
    auto* panel = console->findChild<PeloxAdminKit::AdminPanelView*>();
    ASSERT_NE(panel, nullptr);
    panel->openSection(PeloxAdminKit::AdminSection::users);
    // The cast gives null for any other kind of screen. This is a different class from the
    // SettingsKit view of the same name used above.
    auto* userList = qobject_cast<PeloxAdminKit::UserManagementView*>(panel->currentScreen());
    ASSERT_NE(userList, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return userList->shownUsers().size() == size_t(profiles); }));

    app.backend()->session->signOut();
    // Waits for the menu entry alone. The Settings page, the console and the developer surfaces
    // must have followed by the time it is hidden.
    ASSERT_TRUE(Testing::waitUntil([&] { return !entry->isVisible(); }));
    EXPECT_FALSE(settingsPageShows());
    EXPECT_EQ(AdminConsoleAccess::shared().openWindow(), nullptr);
    EXPECT_EQ(adminSurfacesListed(), QStringList());
    EXPECT_EQ(adminRowsOfTheDeveloperPage(), QStringList());
}

TEST_F(AdminConsoleAccessTest, APlainUserSeesNeitherWayIn) {
    CorvakApp app(options());
    AdminConsoleAccess::installSettingsPage();
    MainWindow window(app);
    window.show();
    auto* gate = window.content().findChild<SignInGateView*>();
    app.backend()->session->signIn(QStringLiteral("bo@example.com"), QStringLiteral("right"));
    // Waits for an answer of either kind. Before it arrives the entry is hidden as well, so
    // checking earlier would pass without proving that a plain user is refused.
    ASSERT_TRUE(Testing::waitUntil([&] { return app.adminAccess().answer().has_value(); }));
    EXPECT_EQ(gate->access().value(), AdminAccess::denied);
    EXPECT_FALSE(window.openAdminConsoleAction()->isVisible());
    EXPECT_FALSE(settingsPageShows());
    EXPECT_EQ(AdminConsoleAccess::shared().openWindow(), nullptr);
    // Asks for the console directly, past the menu and the Settings page. The refusal is a widget
    // with its own object name and not null; it has no parent, so the pointer here owns it.
    std::unique_ptr<QWidget> denied(AdminConsoleAccess::shared().makeConsole(nullptr));
    EXPECT_EQ(denied->objectName(), QStringLiteral("adminConsoleDenied"));
    // F12 shows the developer page to anyone: it offers a plain user neither of the admin's user screens.
    EXPECT_EQ(adminSurfacesListed(), QStringList());
    EXPECT_EQ(adminRowsOfTheDeveloperPage(), QStringList());
}

TEST_F(AdminConsoleAccessTest, EveryOpenAdminWindowClosesWhenItsSuperAdministratorLeaves) {
    // Pairs a way of losing access with the label that a failure prints.
    struct Case {
        const char* name;
        std::function<void(CorvakApp&)> leave;
    };
    // The first case ends the session and the second replaces its user without signing out first.
    // The third leaves root signed in and changes only the answer, so the windows have to react to
    // the access and not just to the session.
    const Case cases[] = {
        {"signing out", [](CorvakApp& app) { app.backend()->session->signOut(); }},
        {"a plain user signing in",
         [](CorvakApp& app) {
             app.backend()->session->signIn(QStringLiteral("bo@example.com"), QStringLiteral("right"));
         }},
        // A later check of the same user answers "no".
        {"the role taken away",
         [this](CorvakApp& app) { app.adminAccess().setAnswer(AdminAccessModel::Answer{admin, false}); }},
    };
    for (const auto& leaving : cases) {
        SCOPED_TRACE(leaving.name);
        CorvakApp app(options());
        // The main window runs the access check for the signed-in user.
        MainWindow main(app);
        main.show();
        auto& session = *app.backend()->session;
        session.signIn(QStringLiteral("root@example.com"), QStringLiteral("right"));
        ASSERT_TRUE(Testing::waitUntil([&] { return AdminConsoleAccess::shared().isGranted(); }));

        SettingsKit::DeveloperSettingsPage page;
        // Held by a QPointer, as are the sheet and the other windows, because it becomes null when
        // the widget is destroyed. The test can thus demand that the windows are really deleted
        // and not merely hidden.
        QPointer<QWidget> window = page.openSurface(QStringLiteral("corvak.userRoles"));
        ASSERT_NE(window, nullptr);
        auto* roles = window->findChild<PeloxAdminKit::UserRolesManagementView*>();
        ASSERT_NE(roles, nullptr);
        const auto profiles = size_t(fake.rows(QStringLiteral("profiles")).size());
        // Both conditions are needed before a user is picked: the full number of rows and no load
        // still running. On a timeout the message prints the counts and the screen's error.
        ASSERT_TRUE(Testing::waitUntil([&] { return roles->users().size() == profiles && !roles->isLoading(); }))
            << roles->users().size() << " of " << profiles << " " << roles->errorMessage().value_or(QString()).toStdString();
        // A copy taken out of the loop. It stays empty if the plain user is not listed, and the
        // test then stops before opening a sheet.
        std::optional<PeloxAdminKit::UserRoleItem> bo;
        for (const auto& user : roles->users()) {
            if (user.id == plain) {
                bo = user;
            }
        }
        ASSERT_TRUE(bo.has_value());
        // The sheet is for bo, so a role change made through it would be a write to another user's
        // profile.
        QPointer<PeloxAdminKit::UserRoleDetailSheet> sheet = roles->openSheet(*bo);
        ASSERT_NE(sheet, nullptr);
        QPointer<QWidget> pages = page.openSurface(QStringLiteral("corvak.pageManagement"));
        ASSERT_NE(pages, nullptr);
        QPointer<QWidget> console = AdminConsoleAccess::shared().openWindow();
        ASSERT_NE(console, nullptr);

        // From here on, every write to the profiles is one the departed
        // administrator's window would have made for the next session.
        std::vector<std::string> writes;
        // Set only now, so requests made while the windows were loading are not counted. It
        // records and returns no response of its own. It also refers to the local list of writes,
        // which is why it must be removed before the pass ends: the fake back end lives on into
        // the next one.
        fake.interceptor = [&writes](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
            // GET and HEAD only read and are left out; any other method under this path counts. A
            // PATCH, for example, is stored as "PATCH /rest/v1/profiles", so a failure names the
            // request.
            if (request.path.startsWith(QStringLiteral("/rest/v1/profiles")) && request.method != "GET" &&
                request.method != "HEAD") {
                writes.push_back(request.method.toStdString() + ' ' + request.path.toStdString());
            }
            return std::nullopt;
        };
        leaving.leave(app);
        ASSERT_TRUE(Testing::waitUntil([&] { return !AdminConsoleAccess::shared().isGranted(); }));
        // An expectation and not an assertion, so that with a window still open the test goes on
        // to try a write from the sheet.
        EXPECT_TRUE(Testing::waitUntil([&] { return !window && !sheet && !pages && !console; }))
            << "User Roles " << bool(window) << ", its sheet " << bool(sheet) << ", Page Management " << bool(pages)
            << ", console " << bool(console);
        // A switch left on the screen would write with whatever session the client now has.
        if (sheet) {
            sheet->requestRoleChange(PeloxAdminKit::UserRoleType::superAdmin, true);
            sheet->applyPendingRoleChange();
            // The result is ignored on purpose: this only gives a write time to arrive, and the
            // comparison below decides.
            Testing::waitUntil([&] { return !writes.empty(); });
        }
        EXPECT_EQ(writes, std::vector<std::string>());
        fake.interceptor = nullptr;
        // Deleting null does nothing, so this matters only for a window that stayed open, which
        // would otherwise leak into the next case. If deleting one destroys another, that pointer
        // is null by its turn.
        delete window;
        delete pages;
        delete console;
    }
}

} // namespace
