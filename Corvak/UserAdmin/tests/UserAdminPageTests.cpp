// The Settings window's Users page over the demonstration's users on a fake
// back end: who sees it, what it loads, Page Management and the roles offered
// by role, and the permissions editor of the selected user with the reload
// after it.
#include "Corvak/UserAdmin/UserAdminWidgets.h"
#include "Corvak/UserAdmin/UserManagementPage.h"

#include "PeloxAdminKit/Users/UserRoleList.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/UserManagement/UserManagementPanels.h"
#include "SettingsKit/UserManagement/UserManagementService.h"
#include "SettingsKit/UserManagement/UserManagementView.h"
#include "SharedInterfaces/PermissionEvaluating.h"

#include "FakeProfileProvider.h"
#include "platform/Backend/tests/BackendFixture.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/FakeBackend/AdminConsoleFixture.h"
#include "testing/FakeBackend/AdminUsersFixture.h"
#include "testing/FakeBackend/DemoUser.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>

namespace {

using namespace std::chrono_literals;

// The signed-in super administrator: the demo user.
const QUuid userAdminOwner = Testing::DemoUser::id;
// The user whose role the tests below change. The seeded profile starts as an advertiser, and the
// expectations on pickers and on the stored role rely on that.
const QUuid userAdminRiya(QStringLiteral("5e7a1c03-0000-4000-8000-000000000003"));

// Answers every permission but one.
class UserAdminDenying final : public SharedInterfaces::PermissionEvaluating {
public:
    explicit UserAdminDenying(QString denied) : m_denied(std::move(denied)) {}
    // Compares the whole key, so refusing one permission leaves the others granted. That lets a
    // test show which single permission hides a page.
    bool hasPermission(const QString& key) const override { return key != m_denied; }

private:
    QString m_denied;
};

// The demo company is one set of people for every admin screen: the user
// roles list, user management and the console's dashboard all read the
// same profile table, whose ids tell their owners apart in the eight
// characters a list shows.
TEST(DemoAdminCompanyTest, HoldsSixteenUsersWhoseShownIdsDiffer) {
    Clock::ManualClock clock{BackendTesting::testStart};
    // A clock fixed at the fixture's start time drives both the back end and the seeding, so the
    // rows do not depend on the day of the run.
    Testing::FakeBackend company{clock};
    company.createTable(QStringLiteral("profiles"));
    Testing::seedDemoAdminCompany(company, clock.now());
    const auto profiles = company.rows(QStringLiteral("profiles"));
    EXPECT_EQ(profiles.size(), 16);
    QSet<QString> shown;
    for (const auto& row : profiles) {
        // Ids that shorten to the same text collapse into one entry, so the set ends up smaller
        // than the table and the size comparison below fails.
        shown.insert(PeloxAdminKit::shortId(QUuid(QString::fromStdString(row["id"].get<std::string>()))));
    }
    EXPECT_EQ(shown.size(), profiles.size());
}

// Gives each test a fake back end with the demonstration's users and a signed-in owner. The base
// fixture is set up first and torn down last, so the steps here run while it is in place.
class UserAdminPageTest : public BackendTesting::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        fake.createTable(QStringLiteral("profiles"));
        Testing::serveDemoAdminUsers(fake);
        // The company's owner, a super administrator, reads and writes the users.
        signInAs(userAdminOwner, QString::fromLatin1(Testing::DemoUser::email));
    }
    void TearDown() override {
        // The configuration is shared by the whole process and outlives a test, whereas the
        // profile provider is a local of the test body. Clearing it and unregistering the page
        // lets the next test start with neither.
        SettingsKit::SettingsConfiguration::shared().setProfileProvider(nullptr);
        SettingsKit::SettingsConfiguration::shared().unregisterCustomPage(QString::fromLatin1(Corvak::userManagementPageID));
        BackendTest::TearDown();
    }

    // Asks for the list anew at each call, so a test can change the profile or the evaluator and
    // see the effect at once.
    static bool usersPageListed(const SharedInterfaces::PermissionEvaluating* evaluator) {
        const auto pages = SettingsKit::SettingsConfiguration::shared().visibleCustomPages(evaluator);
        return std::any_of(pages.begin(), pages.end(), [](const auto& page) {
            return page.id == QLatin1String(Corvak::userManagementPageID);
        });
    }

    std::optional<QString> storedRole(const QUuid& id) {
        // The profiles store their ids in upper case, while QUuid writes lower case; without
        // toUpper no row would match.
        const auto text = id.toString(QUuid::WithoutBraces).toUpper().toStdString();
        for (const auto& row : fake.rows(QStringLiteral("profiles"))) {
            if (row["id"] == text) {
                return QString::fromStdString(row["system_role"].get<std::string>());
            }
        }
        // An unknown id gives no value, which compares unequal to any role text, so a caller
        // waiting for a role keeps waiting until its timeout.
        return std::nullopt;
    }

    // The texts of a picker's items, in order.
    static QStringList itemTexts(const QComboBox& box) {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i) {
            texts << box.itemText(i);
        }
        return texts;
    }

    std::function<std::optional<QUuid>()> actor = [] { return std::optional(userAdminOwner); };
};

TEST_F(UserAdminPageTest, TheUsersPageShowsForAdministratorsAndNeverForPlainUsers) {
    Corvak::installUserManagementPage(*client, actor);
    SharedInterfacesTests::FakeProfileProvider profile;
    auto& configuration = SettingsKit::SettingsConfiguration::shared();
    const SharedInterfaces::AlwaysAllowPermissionEvaluator everything;
    // No profile provider is set yet, so the page stays hidden although the evaluator grants
    // everything: the profile and the permission must both agree.
    EXPECT_FALSE(usersPageListed(&everything)) << "nobody signed in";
    const struct {
        bool admin, superAdmin, shown;
    } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    // The configuration keeps the pointer, so the loop can change the same profile in place
    // without setting it again.
    configuration.setProfileProvider(&profile);
    for (const auto& row : rows) {
        profile.admin = row.admin;
        profile.superAdmin = row.superAdmin;
        EXPECT_EQ(usersPageListed(&everything), row.shown) << row.admin << row.superAdmin;
    }
    // An administrator whose permissions lack user management does not see it either.
    profile.admin = true;
    // Both flags are still set here, superAdmin from the last row, so the refused permission alone
    // is what hides the page.
    const UserAdminDenying withoutUserManagement(QStringLiteral("admin.manage_users"));
    EXPECT_FALSE(usersPageListed(&withoutUserManagement));
    // The counterpart: refusing another permission leaves the page listed, which shows that
    // admin.manage_users is the one that counts.
    const UserAdminDenying withoutPages(QStringLiteral("admin.manage_global_pages"));
    EXPECT_TRUE(usersPageListed(&withoutPages));
}

TEST_F(UserAdminPageTest, ThePageListsTheBackEndsUsersAndOffersPageManagementToSuperAdministrators) {
    Corvak::UserManagementPage page(*client, actor, Corvak::CorvakRole::superAdmin);
    page.resize(1240, 780);
    page.show();
    // The users arrive some time after the page is shown, so the test polls, for at most five
    // seconds, until the eight expected ones are there. It stops on failure because the later
    // steps need the list.
    ASSERT_TRUE(Testing::waitUntil([&] { return page.view().filteredUsers().size() == 8; }, 5000ms));
    EXPECT_EQ(page.objectName(), QStringLiteral("corvakUserManagement"));
    EXPECT_TRUE(page.offersPageManagement());
    EXPECT_NE(page.findChild<QPushButton*>(QStringLiteral("pageManagement")), nullptr);
    // The role filter narrows by Corvak's stored role texts.
    page.view().setRoleFilter(QStringLiteral("moderator"));
    EXPECT_EQ(page.view().filteredUsers().size(), 2u);

    // Checked straight after construction, without showing the page or waiting for users: Page
    // Management follows from the viewer's role given to the constructor.
    Corvak::UserManagementPage adminPage(*client, actor, Corvak::CorvakRole::admin);
    EXPECT_FALSE(adminPage.offersPageManagement());
    EXPECT_EQ(adminPage.findChild<QPushButton*>(QStringLiteral("pageManagement")), nullptr);
}

TEST_F(UserAdminPageTest, EditPermissionsOpensTheSelectedUsersEditorAndTheListReadsTheSavedRole) {
    Corvak::UserManagementPage page(*client, actor, Corvak::CorvakRole::superAdmin);
    page.resize(1240, 780);
    page.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return page.view().filteredUsers().size() == 8; }, 5000ms));
    auto* edit = page.findChild<QPushButton*>(QStringLiteral("userAdminEditPermissions"));
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled());
    // Without a selection there are two guards: the button is disabled, and calling the method
    // directly opens nothing and returns null.
    EXPECT_EQ(page.editSelectedUserPermissions(), nullptr);

    // Kept in a local so that the begin and end of the search belong to the same list and the
    // iterator stays usable after it.
    const auto users = page.view().filteredUsers();
    const auto riya = std::find_if(users.begin(), users.end(), [](const auto& user) { return user.id == userAdminRiya; });
    ASSERT_NE(riya, users.end());
    page.view().selectUser(*riya);
    EXPECT_TRUE(edit->isEnabled());

    // The click returns with the dialog open, so the dialog does not block the caller; the test
    // finds it among the page's children by object name.
    edit->click();
    auto* dialog = page.findChild<QDialog*>(QStringLiteral("userAdminPermissionsDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* picker = dialog->findChild<QComboBox*>(QStringLiteral("editorRolePicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(itemTexts(*picker), (QStringList{"super_admin", "admin", "moderator", "advertiser", "user"}));
    // The picker starts at the user's present role, so choosing moderator below is a real change.
    EXPECT_EQ(picker->currentText(), QStringLiteral("advertiser"));
    // Every page of Corvak's catalogue on the back end gets a row.
    EXPECT_TRUE(Testing::waitUntil(
        [&] { return dialog->findChild<QWidget*>(QStringLiteral("editorRow:section.optionsPicker")) != nullptr; }, 5000ms));

    picker->setCurrentText(QStringLiteral("moderator"));
    auto* save = dialog->findChild<QPushButton*>(QStringLiteral("editorSaveRole"));
    ASSERT_NE(save, nullptr);
    // Clicking a disabled button does nothing, so the test first waits until the editor enables
    // saving.
    ASSERT_TRUE(Testing::waitUntil([&] { return save->isEnabled(); }, 5000ms));
    save->click();
    // Looks into the back end's table rather than at the editor, which proves that the write
    // arrived.
    ASSERT_TRUE(Testing::waitUntil([&] { return storedRole(userAdminRiya) == QStringLiteral("moderator"); }, 5000ms));

    // Closing the dialog is what makes the page read its users again. The saved role must then
    // appear in the page's own service, which is separate from the one the editor wrote through.
    dialog->reject();
    EXPECT_TRUE(Testing::waitUntil(
        [&] {
            // Fetched inside the condition, so each poll looks at the service's current users.
            const auto& all = page.service().users();
            return std::any_of(all.begin(), all.end(), [](const auto& user) {
                return user.id == userAdminRiya && user.systemRole == QStringLiteral("moderator");
            });
        },
        5000ms));
}

// A plain administrator's page: the row menus, the detail and create
// pickers and the permissions editor offer the roles an administrator may
// give, never super administrator.
TEST_F(UserAdminPageTest, AnAdministratorsPageOffersOnlyTheRolesAnAdministratorMayGive) {
    Corvak::UserManagementPage page(*client, actor, Corvak::CorvakRole::admin);
    page.resize(1240, 780);
    page.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return page.view().filteredUsers().size() == 8; }, 5000ms));
    const QStringList mayGive{"admin", "moderator", "advertiser", "user"};
    // Collects the role keys of the enabled items only, since a combo box can hold items that
    // cannot be chosen. With a model of another type the cast gives null and the list stays empty,
    // which fails the comparison instead of passing unnoticed.
    const auto pickable = [](const QComboBox& box) {
        QStringList keys;
        const auto* model = qobject_cast<const QStandardItemModel*>(box.model());
        for (int i = 0; i < box.count(); ++i) {
            if (model && model->item(i)->isEnabled()) {
                keys << box.itemData(i).toString();
            }
        }
        return keys;
    };

    const auto users = page.view().filteredUsers();
    const auto riya = std::find_if(users.begin(), users.end(), [](const auto& user) { return user.id == userAdminRiya; });
    ASSERT_NE(riya, users.end());
    // Made without a parent, so the unique_ptr is its sole owner and deletes it at the end of the
    // test.
    std::unique_ptr<QMenu> menu(page.view().makeRoleMenu(*riya, nullptr));
    QStringList listed;
    QStringList offered;
    for (auto* action : menu->actions()) {
        listed << action->data().toString();
        if (action->isEnabled()) {
            offered << action->data().toString();
        }
    }
    EXPECT_EQ(listed, mayGive);
    // Advertiser is listed but not enabled, because it is the role the user already has. Super
    // administrator is missing from the menu altogether.
    EXPECT_EQ(offered, (QStringList{"admin", "moderator", "user"}));

    page.view().selectUser(*riya);
    auto* detail = page.findChild<QComboBox*>(QStringLiteral("detailRole"));
    ASSERT_NE(detail, nullptr);
    // Unlike the menu, the detail picker keeps the user's present role enabled, as it has to show
    // it as the current choice.
    EXPECT_EQ(pickable(*detail), mayGive);
    EXPECT_EQ(detail->currentData().toString(), QStringLiteral("advertiser"));
    // Nor does the panel take super administrator from code.
    auto* panel = page.findChild<SettingsKit::UMUserDetailPanel*>();
    ASSERT_NE(panel, nullptr);
    panel->setSelectedRole(QStringLiteral("super_admin"));
    // A refused role leaves the selection as it was; it is not replaced by the nearest role
    // allowed.
    EXPECT_EQ(panel->selectedRole(), QStringLiteral("advertiser"));
    // Shows that the setter does work for a role that may be given. Selecting is not saving: the
    // stored role is still advertiser further down.
    panel->setSelectedRole(QStringLiteral("moderator"));
    EXPECT_EQ(detail->currentData().toString(), QStringLiteral("moderator"));
    panel->setSelectedRole(QStringLiteral("advertiser"));
    EXPECT_EQ(panel->selectedRole(), QStringLiteral("advertiser"));

    auto* dialog = page.editSelectedUserPermissions();
    ASSERT_NE(dialog, nullptr);
    auto* editor = dialog->findChild<QComboBox*>(QStringLiteral("editorRolePicker"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(itemTexts(*editor), mayGive);
    dialog->reject();

    page.view().startCreating();
    auto* create = page.findChild<QComboBox*>(QStringLiteral("createRole"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(pickable(*create), mayGive);
    // A new user starts as a plain user unless another role is picked.
    EXPECT_EQ(create->currentData().toString(), QStringLiteral("user"));

    // A role change asked for in code goes out only for a role that may be given.
    ASSERT_TRUE(Concurrency::waitFor(page.view().changeRole(userAdminRiya, QStringLiteral("super_admin")), 5s));
    // The request finishes in time whether the role may be given or not, so the stored role is
    // what tells a refusal from a change.
    EXPECT_EQ(storedRole(userAdminRiya), QStringLiteral("advertiser"));
    ASSERT_TRUE(Concurrency::waitFor(page.view().changeRole(userAdminRiya, QStringLiteral("moderator")), 5s));
    EXPECT_EQ(storedRole(userAdminRiya), QStringLiteral("moderator"));
}

TEST_F(UserAdminPageTest, TheFactoryBuildsBothScreensForTheDashboardAndSaysWhenThereIsNoBackEnd) {
    QWidget host;
    // The host is the parent of the widgets built here, so they are destroyed with it.
    const auto widgets = Corvak::makeUserAdminWidgets({client.get(), actor, Corvak::CorvakRole::admin}, &host);
    ASSERT_NE(widgets.userManagement, nullptr);
    ASSERT_NE(widgets.userRoles, nullptr);
    EXPECT_EQ(widgets.userManagement->objectName(), QStringLiteral("corvakUserManagement"));
    EXPECT_EQ(widgets.userRoles->objectName(), QStringLiteral("corvakUserRoles"));

    // The Settings page opens the screen in a window of its own.
    auto* pane = Corvak::makeUserManagementSettingsPane({client.get(), actor, Corvak::CorvakRole::admin}, &host);
    auto* open = pane->findChild<QPushButton*>(QStringLiteral("userAdminOpen"));
    ASSERT_NE(open, nullptr);
    open->click();
    // The window is looked up among the pane's children: it is a top-level window on screen, yet
    // the pane owns it and destroys it with itself.
    auto* window = pane->findChild<Corvak::UserManagementPage*>(QStringLiteral("corvakUserManagement"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    window->close();

    // Empty arguments carry no client. Both results are then placeholder widgets rather than null,
    // so a dashboard can place them without a check.
    const auto missing = Corvak::makeUserAdminWidgets({}, &host);
    ASSERT_NE(missing.userManagement, nullptr);
    EXPECT_EQ(missing.userManagement->objectName(), QStringLiteral("userAdminNoClient"));
    EXPECT_EQ(missing.userRoles->objectName(), QStringLiteral("userAdminNoClient"));
}

} // namespace
