// The admin panel's user list and user detail over the panel's view model on
// the fake back end: what the detail blocks say, and the wiring of search,
// chips, sort, rows and the detail's account actions.
#include "AdminUsersFixture.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Users/AdminUserActions.h"
#include "PeloxAdminKit/Users/AdminUserManagementView.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace AdminUsersTesting;
using namespace PeloxAdminKit;
using namespace std::chrono_literals;

// The first test checks the detail's text builders on plain AdminUser values; the others drive
// UserManagementView over an AdminPanelViewModel that reads the fake back end. The fixture loads
// the users before it builds the view, and the tests then click, type and trigger menu actions on
// child widgets found by object name. Selection and order are read from the view right after the
// input, while rows and dialogs are awaited with waitUntil. An account action in the detail writes
// to the back end and makes the panel load its users again, which the chip counts then follow.
TEST(AdminUserDetailLinesTest, InformationAndActivityFollowTheUser) {
    // A fixed time stands in for the present, so a sign-in at now - 3h reads exactly "3 hours ago"
    // whenever the test runs.
    const auto now = Clock::fromEpochMilliseconds(1'760'000'000'000);
    AdminUser known{QUuid(QStringLiteral("0c1d2e3f-aaaa-4bbb-8ccc-dddddddddddd")), QStringLiteral("kim@example.com"),
                    QStringLiteral("kim"), UserRole::admin, now - 72h, now - 3h, true, false};
    // The copy differs from the known user only in the missing sign-in and the inactive flag, so
    // each difference between the two cases comes from one of these.
    AdminUser unknown = known;
    unknown.lastSignIn.reset();
    unknown.isActive = false;
    struct Case {
        AdminUser user;
        QStringList labels;
        QString status;
        AdminColor statusColor;
        QString signedIn;
    };
    const Case cases[] = {
        {known, {"Email", "User ID", "Created", "Last Sign In", "Status"}, "Active", AdminColor::green, "3 hours ago"},
        {unknown, {"Email", "User ID", "Created", "Status"}, "Inactive", AdminColor::gray, "now"},
    };
    // Without a sign-in the "Last Sign In" line is dropped, not shown empty, which makes four
    // lines instead of five. The user ID stays second and the status last in both cases, hence the
    // checks through lines[1] and lines.back().
    for (const auto& entry : cases) {
        const auto lines = adminUserInformation(entry.user);
        QStringList labels;
        for (const auto& line : lines) {
            labels << line.label;
        }
        EXPECT_EQ(labels, entry.labels);
        EXPECT_EQ(lines[1].value, QStringLiteral("0C1D2E3F-AAAA-4BBB-8CCC-DDDDDDDDDDDD"));
        EXPECT_EQ(lines.back().value, entry.status);
        EXPECT_EQ(lines.back().color, entry.statusColor);
        EXPECT_FALSE(lines.back().primaryValue);
        // Recent activity shows only the recorded sign-in, else "No data".
        const auto activity = adminUserActivity(entry.user, now);
        ASSERT_EQ(activity.size(), 1u);
        EXPECT_EQ(activity[0].label, entry.user.lastSignIn ? QStringLiteral("Signed in") : QStringLiteral("No data"));
        EXPECT_EQ(activity[0].value, entry.user.lastSignIn ? entry.signedIn : QString());
    }
}

class AdminUserManagementViewTest : public AdminUsersTest {
protected:
    // The base SetUp comes first because it serves the three profiles and signs in as Root, which
    // loading the users relies on. A fatal failure here keeps GoogleTest from running the test
    // body, so the tests may use view without checking it.
    void SetUp() override {
        AdminUsersTest::SetUp();
        AdminPanelOptions options;
        options.refreshInterval = 0ms;
        options.console = [](const QString&) {};
        viewModel = std::make_unique<AdminPanelViewModel>(*client, std::move(options), clock);
        finish(viewModel->loadUsers());
        // The three are anna, boris and Root from the base fixture. The view is built after the
        // load, so its chips and rows can be read at once.
        ASSERT_EQ(viewModel->users().size(), 3u);
        view = std::make_unique<UserManagementView>(*viewModel, clock);
        view->resize(900, 600);
        view->show();
    }

    // Asks the view for its filtered list, not the row widgets, so the result does not depend on
    // when the rows are rebuilt.
    QStringList shownEmails() const {
        QStringList emails;
        for (const auto& user : view->shownUsers()) {
            emails << user.email;
        }
        return emails;
    }
    // Returns -1 for a chip that does not exist, which keeps it apart from a chip that counts 0,
    // such as the moderator chip.
    int chipCount(const QString& key) const {
        auto* chip = view->findChild<AdminUserFilterChip*>(QStringLiteral("adminUserChip:") + key);
        return chip ? chip->count() : -1;
    }
    // Returns null when no such row exists; the tests use that to wait for a row to disappear. The
    // id in the object name is in upper case, so a lower-case id would find nothing.
    QWidget* row(const QUuid& id) const {
        return view->findChild<QWidget*>(QStringLiteral("adminUserRow:") + upper(id));
    }

    // The view holds on to the view model it was given, so the order of these two members matters:
    // members are destroyed in reverse order, and the view goes first.
    std::unique_ptr<AdminPanelViewModel> viewModel;
    std::unique_ptr<UserManagementView> view;
};

TEST_F(AdminUserManagementViewTest, SearchChipsAndSortNarrowAndOrderTheRows) {
    EXPECT_EQ(chipCount(QStringLiteral("all")), 3);
    EXPECT_EQ(chipCount(QStringLiteral("super_admin")), 1);
    // Anna counts here together with Boris although her seed has the system role "admin": with
    // three users in all and one super administrator, the other two are plain users to this list.
    EXPECT_EQ(chipCount(QStringLiteral("user")), 2);
    EXPECT_EQ(chipCount(QStringLiteral("moderator")), 0);

    view->findChild<AdminUserFilterChip*>(QStringLiteral("adminUserChip:super_admin"))->click();
    EXPECT_EQ(view->selectedRole(), UserRole::superAdmin);
    EXPECT_EQ(shownEmails(), QStringList{"root@example.com"});
    // The filtered list was already right above; the row widgets are awaited separately, both for
    // the arrival of Root's row and for the removal of Anna's.
    ASSERT_TRUE(Testing::waitUntil([&] { return row(adminId) && !row(annaId); }));
    // Choosing the selected chip again keeps it.
    view->findChild<AdminUserFilterChip*>(QStringLiteral("adminUserChip:super_admin"))->click();
    EXPECT_EQ(view->selectedRole(), UserRole::superAdmin);
    EXPECT_TRUE(view->findChild<AdminUserFilterChip*>(QStringLiteral("adminUserChip:super_admin"))->isChecked());

    // A search overrides the chip and leaves the counts alone.
    QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("adminUserSearch")), QStringLiteral("ANNA"));
    EXPECT_EQ(shownEmails(), QStringList{"anna@example.com"});
    EXPECT_EQ(chipCount(QStringLiteral("all")), 3);
    ASSERT_TRUE(Testing::waitUntil([&] { return row(annaId) && !row(adminId); }));

    // The search has to be emptied as well as the chip reset, since a remaining text would go on
    // narrowing the list to Anna whatever the chip says.
    view->findChild<QLineEdit*>(QStringLiteral("adminUserSearch"))->clear();
    view->findChild<AdminUserFilterChip*>(QStringLiteral("adminUserChip:all"))->click();
    auto* menu = view->findChild<QMenu*>(QStringLiteral("adminUserSortMenu"));
    ASSERT_NE(menu, nullptr);
    // The actions are used by position below: index 1 sorts alphabetically and index 2 by role.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Alphabetical"));
    menu->actions()[1]->trigger();
    EXPECT_EQ(view->sortOrder(), AdminUserSortOrder::alphabetical);
    // "Root" (upper case) before "anna" and "boris".
    EXPECT_EQ(shownEmails().first(), QStringLiteral("root@example.com"));
    menu->actions()[2]->trigger();
    // Sorting by role compares the role keys, and "super_admin" comes before "user", so Root is
    // first and a plain user last.
    EXPECT_EQ(view->shownUsers().front().role, UserRole::superAdmin);
    EXPECT_EQ(view->shownUsers().back().role, UserRole::user);
}

TEST_F(AdminUserManagementViewTest, ARowOpensTheDetailWhoseActionsActAndReloadTheList) {
    auto* boris = row(borisId);
    ASSERT_NE(boris, nullptr);
    QTest::mouseClick(boris, Qt::LeftButton);
    ASSERT_TRUE(Testing::waitUntil([&] { return view->detail() && view->detail()->isVisible(); }));
    auto* detail = view->detail();
    EXPECT_EQ(detail->user().id, borisId);
    EXPECT_EQ(detail->findChild<QLabel*>(QStringLiteral("detailName"))->text(), QStringLiteral("boris"));
    EXPECT_EQ(detail->findChild<QLabel*>(QStringLiteral("detailSuperAdminBadge")), nullptr);
    auto* actions = detail->findChild<AdminUserActionsPanel*>(QStringLiteral("adminUserActions"));
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->user().id, borisId);

    // Counted before the action starts, so that the requests it causes can be told apart from
    // those of the initial load.
    const auto readsBefore = requestsTo(QStringLiteral("profiles")).size();
    actions->findChild<QAbstractButton*>(QStringLiteral("actionMakeSuperAdmin"))->click();
    QMessageBox* box = nullptr;
    // The confirmation is a child of the actions panel and appears after the click. Waiting until
    // it is visible, not just present, ensures that the confirm button is pressed on an open
    // dialog.
    ASSERT_TRUE(Testing::waitUntil([&] {
        box = actions->findChild<QMessageBox*>(QStringLiteral("actionConfirmation"));
        return box && box->isVisible();
    }));
    box->findChild<QAbstractButton*>(QStringLiteral("actionConfirm"))->click();
    // Both conditions are needed: a status alone could be seen while the action is still running,
    // and an idle panel alone could be one that has not begun.
    ASSERT_TRUE(Testing::waitUntil([&] { return actions->status().has_value() && !actions->isRunning(); }));
    EXPECT_FALSE(actions->lastFailed());
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["is_super_admin"], true);
    // The profile change reloads the panel's users, and the list follows.
    ASSERT_TRUE(Testing::waitUntil([&] { return chipCount(QStringLiteral("super_admin")) == 2; }));
    // The write itself is one request to profiles, so a single new request would prove nothing.
    // Two or more show that the users were read again.
    EXPECT_GT(requestsTo(QStringLiteral("profiles")).size(), readsBefore + 1);
    // The open detail keeps the copy it was opened with.
    EXPECT_FALSE(detail->user().isSuperAdmin);

    detail->findChild<QAbstractButton*>(QStringLiteral("detailDone"))->click();
    // Closing is awaited too: the view reports no detail once it has gone, and the pointer taken
    // above must not be used after that.
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->detail(); }));
}

TEST_F(AdminUserManagementViewTest, TheSuperAdministratorsDetailShowsTheBadgeAndTwoActions) {
    const auto& users = viewModel->users();
    // Looked up by id because the test should not depend on the order in which the view model
    // keeps its users.
    const auto root = std::find_if(users.begin(), users.end(), [](const AdminUser& user) { return user.id == adminId; });
    ASSERT_NE(root, users.end());
    auto* detail = view->openUser(*root);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->user().isSuperAdmin);
    EXPECT_NE(detail->findChild<QLabel*>(QStringLiteral("detailSuperAdminBadge")), nullptr);
    auto* actions = detail->actions();
    // The button exists but is hidden. isVisibleTo asks whether it would show if the panel were
    // shown, so the answer does not depend on the window being on screen yet.
    EXPECT_FALSE(actions->findChild<QAbstractButton*>(QStringLiteral("actionMakeSuperAdmin"))->isVisibleTo(actions));
    EXPECT_EQ(actions->findChild<QAbstractButton*>(QStringLiteral("actionToggleActive"))->text(),
              QStringLiteral("Deactivate User"));
    EXPECT_EQ(detail->findChild<QLabel*>(QStringLiteral("value:Email"))->text(), QStringLiteral("root@example.com"));
}

} // namespace
