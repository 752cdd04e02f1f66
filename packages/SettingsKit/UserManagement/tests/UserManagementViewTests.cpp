/*
 * Runs the user administration screen over the fixture's service and loopback back end. Widgets
 * are found by object name and clicked or filled in, or the view's own coroutines are awaited; the
 * outcome is read from the visible pages, the service and the stored rows. The fixture loads no
 * users itself, so the view starts the load and the checks begin once three users have arrived.
 * The last test builds the screen from a host's own enumerations instead of a ready role
 * catalogue.
 */
#include "SettingsKit/UserManagement/UserManagementView.h"

#include "UserManagementFixture.h"

#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

using namespace UserManagementTesting;

namespace {

SettingsKit::RoleCatalogue roles() {
    return {{{"teacher", "Teacher", "person", Qt::darkGreen}, {"admin", "Administrator", "shield", Qt::darkRed}},
            "teacher"};
}

} // namespace

class UserManagementViewTest : public UserManagementTest {
protected:
    void SetUp() override {
        UserManagementTest::SetUp();
        view = std::make_unique<SettingsKit::UserManagementView>(
            *service, roles(), SettingsKit::UserAccessModel{{{"reports.view", "Reports", "Main"}}, {}},
            std::vector<SettingsKit::OrganizationOption>{}, false, std::nullopt);
        // Nothing here calls loadAll; the view sets the load going. isLoading is also false before
        // a load begins, so the wait asks for the three users as well.
        view->show();
        // Boris, Anna and Root, the super administrator who acts.
        EXPECT_TRUE(Testing::waitUntil([&] { return !service->isLoading() && service->users().size() == 3; }));
    }

    // All stacks are searched, and the list's stack is recognized by the name of its current page;
    // the prefix "users" covers usersList and usersError. With no such page the result is empty.
    QString visibleListPage() const {
        for (auto* stack : view->findChildren<QStackedWidget*>()) {
            const auto name = stack->currentWidget()->objectName();
            if (name.startsWith("users") || name == "noUsers" || name == "noMatches") {
                return name;
            }
        }
        return {};
    }
    QString visibleDetail() const {
        for (auto* stack : view->findChildren<QStackedWidget*>()) {
            auto* current = stack->currentWidget();
            if (current->objectName() == "selectUserPlaceholder" || current->objectName() == "createUserPanel") {
                return current->objectName();
            }
            // The detail panel is looked for anywhere below the current page, unlike the other
            // two, which are pages themselves. findChild also returns hidden widgets, so this
            // shows that the panel exists there, not that it is painted.
            if (current->findChild<QWidget*>("userDetailPanel")) {
                return "userDetailPanel";
            }
        }
        return {};
    }

    // Declared in the derived class, so it is destroyed before the service in the base class that
    // it was built over.
    std::unique_ptr<SettingsKit::UserManagementView> view;
};

TEST_F(UserManagementViewTest, SearchAndRoleFilterNarrowTheListWithoutTouchingTheSelection) {
    EXPECT_EQ(visibleListPage(), "usersList");
    EXPECT_EQ(view->findChild<QWidget*>("userCount")->property("text").toString(), "3 users");
    view->selectUser(service->users()[0]);
    view->findChild<QLineEdit*>("userSearch")->setText("ANN");
    ASSERT_EQ(view->filteredUsers().size(), 1u);
    EXPECT_EQ(view->filteredUsers()[0].username, "anna");
    EXPECT_EQ(view->findChild<QWidget*>("userCount")->property("text").toString(), "1 of 3");
    EXPECT_TRUE(view->findChild<QPushButton*>("clearFilters")->isVisible());
    EXPECT_EQ(view->selectedUser()->username, "boris") << "filters leave the selection alone";

    // The search text ANN is still set, and no user is an admin: anna and boris are teachers, root
    // a super_admin. One click then clears both filters.
    view->setRoleFilter(QString("admin"));
    EXPECT_EQ(visibleListPage(), "noMatches");
    view->findChild<QPushButton*>("clearFilters")->click();
    EXPECT_EQ(view->filteredUsers().size(), 3u);
    EXPECT_TRUE(view->findChild<QLineEdit*>("userSearch")->text().isEmpty());
    EXPECT_EQ(view->findChild<QWidget*>("pageManagement"), nullptr);
}

TEST_F(UserManagementViewTest, RoleChangeReloadsAndAFailedOneIsShown) {
    // The lambda is a coroutine that captures by reference, so its closure has to outlive the
    // task. It does, because run finishes the task within the full expression that holds the
    // closure.
    ASSERT_TRUE(BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await view->changeRole(annaId, "admin");
        co_return true;
    }()));
    EXPECT_FALSE(view->actionError());
    // No user was an admin before, so anna showing up under this filter proves that the list was
    // read again after the change.
    view->setRoleFilter(QString("admin"));
    ASSERT_EQ(view->filteredUsers().size(), 1u);
    EXPECT_EQ(view->filteredUsers()[0].username, "anna");

    fake.failTable("profiles", 403, "42501", "permission denied");
    BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await view->changeRole(borisId, "admin");
        co_return true;
    }());
    ASSERT_TRUE(view->actionError());
    EXPECT_TRUE(view->actionError()->startsWith("Couldn't change the role: "));
    EXPECT_TRUE(view->findChild<QWidget*>("userActionError")->isVisible());
}

TEST_F(UserManagementViewTest, FailedDeleteKeepsTheSelectionAndASuccessfulOneReturnsToThePlaceholder) {
    EXPECT_EQ(visibleDetail(), "selectUserPlaceholder");
    view->selectUser(service->users()[1]);
    EXPECT_EQ(visibleDetail(), "userDetailPanel");
    fake.failTable("profiles", 403, "42501", "permission denied");
    BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await view->deleteSelectedUser();
        co_return true;
    }());
    ASSERT_TRUE(view->selectedUser());
    EXPECT_TRUE(view->actionError()->startsWith("Couldn't delete the user: "));
    EXPECT_EQ(visibleDetail(), "userDetailPanel");

    // The failed attempt kept anna selected, so the second one needs no new selection; it leaves
    // two of the three users.
    fake.clearFailure("profiles");
    BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await view->deleteSelectedUser();
        co_return true;
    }());
    EXPECT_FALSE(view->selectedUser());
    EXPECT_FALSE(view->actionError());
    EXPECT_EQ(visibleDetail(), "selectUserPlaceholder");
    EXPECT_EQ(service->users().size(), 2u);
}

TEST_F(UserManagementViewTest, AddUserClearsTheSelectionAndCancelShowsThePlaceholder) {
    view->selectUser(service->users()[0]);
    view->findChild<QPushButton*>("addUser")->click();
    EXPECT_TRUE(view->isCreatingNew());
    EXPECT_FALSE(view->selectedUser());
    EXPECT_EQ(visibleDetail(), "createUserPanel");
    view->findChild<QPushButton*>("createCancel")->click();
    // Cancelling does not bring back the user who was selected before.
    EXPECT_EQ(visibleDetail(), "selectUserPlaceholder");
}

// "Create User" sends the username trimmed of spaces and tabs, the other
// fields as typed or not at all when left empty, and shows the back end's
// refusal in words, keeping what was typed for another try.
TEST_F(UserManagementViewTest, CreateUserSendsTheFormAndShowsARefusal) {
    const auto usersBefore = service->users().size();
    view->findChild<QPushButton*>("addUser")->click();
    auto* submit = view->findChild<QPushButton*>("createSubmit");
    auto* username = view->findChild<QLineEdit*>("createUsername");
    ASSERT_TRUE(submit && username);
    username->setText(QStringLiteral(" \t "));
    EXPECT_FALSE(submit->isEnabled()) << "a blank username creates nothing";

    username->setText(QStringLiteral("  carla\t"));
    view->findChild<QLineEdit*>("createLastName")->setText(QStringLiteral(" Ruiz "));
    ASSERT_TRUE(submit->isEnabled());
    submit->click();
    // The click returns before the request is answered, so the test waits until the reloaded list
    // has one user more.
    ASSERT_TRUE(Testing::waitUntil([&] { return service->users().size() == usersBefore + 1; }));
    Testing::RecordedRequest insert;
    // The same table also receives the GETs of the loads; the POST is the insert.
    for (const auto& request : requestsTo(QStringLiteral("profiles"))) {
        if (request.method == "POST") {
            insert = request;
        }
    }
    const auto body = bodyOf(insert);
    EXPECT_EQ(body["username"], "carla");
    EXPECT_EQ(body["last_name"], " Ruiz ") << "names are sent as typed";
    EXPECT_FALSE(body.contains("first_name")) << "an empty field is left out, not sent as \"\"";
    EXPECT_FALSE(body.contains("email"));
    EXPECT_EQ(body["system_role"], "teacher");

    // Added just now, while the stored usernames are still distinct, so that submitting anna
    // collides with the fixture's row.
    fake.addUniqueKey(QStringLiteral("profiles"), {QStringLiteral("username")});
    view->findChild<QPushButton*>("addUser")->click();
    username->setText(QStringLiteral("anna"));
    submit->click();
    auto* error = view->findChild<QWidget*>("createSaveError");
    ASSERT_NE(error, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return error->isVisible(); }));
    EXPECT_TRUE(error->property("text").toString().contains(QStringLiteral("duplicate key")))
        << error->property("text").toString().toStdString();
    EXPECT_EQ(username->text(), QStringLiteral("anna"));
    EXPECT_EQ(visibleDetail(), "createUserPanel");
    EXPECT_EQ(service->users().size(), usersBefore + 1);
}

TEST_F(UserManagementViewTest, ASuccessfulRefreshClearsTheLoadError) {
    fake.failTable("profiles", 500, "XX000", "down");
    BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await service->reloadUsers();
        co_return true;
    }());
    // The service keeps its three rows after a failed reload, yet the error page takes the place
    // of the list.
    EXPECT_EQ(visibleListPage(), "usersError");
    fake.clearFailure("profiles");
    view->findChild<QPushButton*>("refreshUsers")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !service->errorMessage(); }));
    EXPECT_EQ(visibleListPage(), "usersList");
}

namespace {

// A host's own role type. The functions that describe it have to stay in the enumeration's
// namespace, where argument-dependent lookup finds them from inside the library's templates.
enum class SchoolRole { student, teacher, admin };
constexpr auto codingEnumeration(SchoolRole) {
    return Coding::stringEnumeration<SchoolRole>(
        "SchoolRole", {{SchoolRole::student, "student"}, {SchoolRole::teacher, "teacher"}, {SchoolRole::admin, "admin"}});
}
constexpr SchoolRole defaultRole(SchoolRole) { return SchoolRole::teacher; }
// Upper case makes the display name differ from the key, so the menu check can tell which of the
// two is shown.
QString displayName(SchoolRole role) { return SettingsKit::key(role).toUpper(); }
QString symbolName(SchoolRole) { return QStringLiteral("person"); }
QColor color(SchoolRole) { return Qt::darkBlue; }

enum class SchoolPage { reports, grades };
constexpr auto codingEnumeration(SchoolPage) {
    return Coding::stringEnumeration<SchoolPage>("SchoolPage",
                                                 {{SchoolPage::reports, "reports.view"}, {SchoolPage::grades, "grades.edit"}});
}
QString displayName(SchoolPage page) { return SettingsKit::key(page); }
QString section(SchoolPage) { return QStringLiteral("Main"); }

} // namespace

TEST_F(UserManagementTest, HostTypesBuildTheScreenAndTheRoleMenuDisablesTheShownRole) {
    const SettingsKit::RolePermissionMatrix<SchoolRole, SchoolPage> matrix(
        [](auto& builder) { builder.assign(SchoolRole::teacher, {SchoolPage::grades}); });
    const std::vector<SettingsKit::NoOrganization> organizations;
    std::unique_ptr<SettingsKit::UserManagementView> view(
        SettingsKit::makeUserManagementView(*service, matrix, organizations, true, std::nullopt));
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return service->users().size() == 3 && !service->isLoading(); }));
    EXPECT_NE(view->findChild<QWidget*>("pageManagement"), nullptr);
    // With an empty organization list the filter stays hidden. isVisibleTo answers for the widget
    // relative to the view, whatever the state of the window.
    EXPECT_FALSE(view->findChild<QWidget*>("organizationFilter")->isVisibleTo(view.get()));

    // Changes a copy of the row of boris; the back end still has teacher for him.
    auto unknown = service->users()[0];
    unknown.systemRole = QStringLiteral("visitor");
    std::unique_ptr<QMenu> menu(view->makeRoleMenu(unknown, nullptr));
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "STUDENT");
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled()) << "a role text that names no role shows the default role";

    // The third entry is admin, following the order of the enumeration. The write goes to the id
    // in the copied row, that of boris, whose profile is stored at index 1 behind anna's.
    actions[2]->trigger();
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.rows("profiles")[1]["system_role"] == "admin"; }));
}
