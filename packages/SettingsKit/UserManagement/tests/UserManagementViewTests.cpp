#include "SettingsKit/UserManagement/UserManagementView.h"

#include "UserManagementFixture.h"

#include <QLineEdit>
#include <QListView>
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
        view->show();
        EXPECT_TRUE(Testing::waitUntil([&] { return !service->isLoading() && service->users().size() == 2; }));
    }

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
            if (current->findChild<QWidget*>("userDetailPanel")) {
                return "userDetailPanel";
            }
        }
        return {};
    }

    std::unique_ptr<SettingsKit::UserManagementView> view;
};

TEST_F(UserManagementViewTest, SearchAndRoleFilterNarrowTheListWithoutTouchingTheSelection) {
    EXPECT_EQ(visibleListPage(), "usersList");
    EXPECT_EQ(view->findChild<QWidget*>("userCount")->property("text").toString(), "2 users");
    view->selectUser(service->users()[0]);
    view->findChild<QLineEdit*>("userSearch")->setText("ANN");
    ASSERT_EQ(view->filteredUsers().size(), 1u);
    EXPECT_EQ(view->filteredUsers()[0].username, "anna");
    EXPECT_EQ(view->findChild<QWidget*>("userCount")->property("text").toString(), "1 of 2");
    EXPECT_TRUE(view->findChild<QPushButton*>("clearFilters")->isVisible());
    EXPECT_EQ(view->selectedUser()->username, "boris") << "filters leave the selection alone";

    view->setRoleFilter(QString("admin"));
    EXPECT_EQ(visibleListPage(), "noMatches");
    view->findChild<QPushButton*>("clearFilters")->click();
    EXPECT_EQ(view->filteredUsers().size(), 2u);
    EXPECT_TRUE(view->findChild<QLineEdit*>("userSearch")->text().isEmpty());
    EXPECT_EQ(view->findChild<QWidget*>("pageManagement"), nullptr);
}

TEST_F(UserManagementViewTest, RoleChangeReloadsAndAFailedOneIsShown) {
    ASSERT_TRUE(BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await view->changeRole(annaId, "admin");
        co_return true;
    }()));
    EXPECT_FALSE(view->actionError());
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

    fake.clearFailure("profiles");
    BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await view->deleteSelectedUser();
        co_return true;
    }());
    EXPECT_FALSE(view->selectedUser());
    EXPECT_FALSE(view->actionError());
    EXPECT_EQ(visibleDetail(), "selectUserPlaceholder");
    EXPECT_EQ(service->users().size(), 1u);
}

TEST_F(UserManagementViewTest, AddUserClearsTheSelectionAndCancelShowsThePlaceholder) {
    view->selectUser(service->users()[0]);
    view->findChild<QPushButton*>("addUser")->click();
    EXPECT_TRUE(view->isCreatingNew());
    EXPECT_FALSE(view->selectedUser());
    EXPECT_EQ(visibleDetail(), "createUserPanel");
    view->findChild<QPushButton*>("createCancel")->click();
    EXPECT_EQ(visibleDetail(), "selectUserPlaceholder");
}

TEST_F(UserManagementViewTest, ASuccessfulRefreshClearsTheLoadError) {
    fake.failTable("profiles", 500, "XX000", "down");
    BackendTesting::run([&]() -> QCoro::Task<bool> {
        co_await service->reloadUsers();
        co_return true;
    }());
    EXPECT_EQ(visibleListPage(), "usersError");
    fake.clearFailure("profiles");
    view->findChild<QPushButton*>("refreshUsers")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !service->errorMessage(); }));
    EXPECT_EQ(visibleListPage(), "usersList");
}
