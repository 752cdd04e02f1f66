// The user roles screen and its role sheet against the fake back end: loading,
// chips, search and the empty state, and the confirmed flag change with its
// reload, its profile refresh and its refusal. Widgets are found by name.
#include "AdminUsersFixture.h"

#include "PeloxAdminKit/Users/UserRolesManagementView.h"

#include "PeloxAuth/AppConfig.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;
using namespace PeloxAdminKit;

class UserRolesViewTest : public AdminUsersTest {
protected:
    // Carla is added to the rows of the base fixture and gives the advertiser role a holder, which
    // the count after the change to Boris relies on.
    void SetUp() override {
        AdminUsersTest::SetUp();
        Testing::AdminProfileSeed carla{QUuid::createUuid(), QStringLiteral("carla")};
        carla.isAdvertiser = true;
        fake.upsertRow(QStringLiteral("profiles"), Testing::adminProfileRow(carla), {QStringLiteral("id")});
    }

    // Returns once the first load has finished, so tests start with loadsStarted at 1 and can read
    // 2 as a reload. The wait uses EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    std::unique_ptr<UserRolesManagementView> makeView(ProfileRefresh refresh = {}) {
        auto view = std::make_unique<UserRolesManagementView>(
            *client,
            UserRoleConfiguration::make({UserRoleType::admin, UserRoleType::advertiser}, QStringLiteral("profiles"),
                                        PeloxAuth::ProfileSchemaConfig::allEnabled()),
            std::move(refresh));
        view->resize(900, 600);
        view->show();
        // Anna, Boris, Carla and Root, the super administrator who acts.
        EXPECT_TRUE(Testing::waitUntil([&] { return !view->isLoading() && view->users().size() == 4; }));
        return view;
    }
    static QStringList names(const std::vector<UserRoleItem>& users) {
        QStringList shown;
        for (const auto& user : users) {
            shown << user.shownName();
        }
        return shown;
    }
    // Matches the username, not the shown name: the row shown as "Anna Berg" is opened with
    // "anna". A username that is not loaded gives nullptr, which callers assert on.
    UserRoleDetailSheet* openSheetOf(UserRolesManagementView& view, const QString& username) {
        for (const auto& user : view.users()) {
            if (user.username == username) {
                return view.openSheet(user);
            }
        }
        return nullptr;
    }
    static QMessageBox* confirmation(QWidget& sheet) {
        return sheet.findChild<QMessageBox*>(QStringLiteral("roleConfirmation"));
    }
};

TEST_F(UserRolesViewTest, ShowingLoadsOnceAndTheChipsCountAllUsers) {
    auto view = makeView();
    EXPECT_EQ(view->loadsStarted(), 1);
    EXPECT_EQ(names(view->filteredUsers()), (QStringList{"Anna Berg", "Root", "boris", "carla"}));
    auto* all = view->findChild<QAbstractButton*>(QStringLiteral("roleChip:All Users"));
    auto* admins = view->findChild<QAbstractButton*>(QStringLiteral("roleChip:Admins"));
    ASSERT_NE(all, nullptr);
    ASSERT_NE(admins, nullptr);
    EXPECT_TRUE(all->isChecked());
    // The configuration offers admin and advertiser, so no chip exists for moderators.
    EXPECT_EQ(view->findChild<QAbstractButton*>(QStringLiteral("roleChip:Moderators")), nullptr);

    admins->click();
    EXPECT_EQ(view->selectedFilter(), UserRoleFilter::admins);
    EXPECT_TRUE(admins->isChecked());
    EXPECT_FALSE(all->isChecked());
    // Root drops out although a super administrator: the chip goes by the admin flag alone.
    EXPECT_EQ(names(view->filteredUsers()), QStringList{"Anna Berg"});

    // Typing searches within the filter and changes no count or request.
    const auto reads = requestsTo(QStringLiteral("profiles")).size();
    view->findChild<QLineEdit*>(QStringLiteral("userRolesSearch"))->setText(QStringLiteral("zz"));
    EXPECT_TRUE(view->filteredUsers().empty());
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("userRolesEmptyTitle"))->text(), QStringLiteral("No Results"));
    EXPECT_EQ(view->findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("userRolesEmpty"));
    EXPECT_EQ(requestsTo(QStringLiteral("profiles")).size(), reads);
}

// The first load must succeed before the table is made to fail, otherwise there would be no rows
// to keep. Finishing loadUsers directly ensures that the failed load is over before the checks.
TEST_F(UserRolesViewTest, AFailedReloadKeepsTheRowsAndShowsTheError) {
    auto view = makeView();
    fake.failTable(QStringLiteral("profiles"), 503, QStringLiteral("PGRST000"), QStringLiteral("database unavailable"));
    finish(view->loadUsers());
    EXPECT_EQ(view->users().size(), 4u);
    auto* error = view->findChild<QLabel*>(QStringLiteral("userRolesError"));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(error->text().contains(QStringLiteral("database unavailable")));
}

TEST_F(UserRolesViewTest, CancellingAFlipWritesNothingAndConfirmingWritesOneColumnThenReloads) {
    auto view = makeView();
    auto* sheet = openSheetOf(*view, QStringLiteral("boris"));
    ASSERT_NE(sheet, nullptr);
    auto* advertiser = sheet->findChild<QAbstractButton*>(QStringLiteral("roleSwitch:advertiser"));
    ASSERT_NE(advertiser, nullptr);
    EXPECT_EQ(sheet->findChild<QAbstractButton*>(QStringLiteral("roleSwitch:moderator")), nullptr);

    // A click asks for confirmation but does not flip the switch, which keeps showing the stored
    // value until the write succeeds.
    advertiser->click();
    EXPECT_FALSE(advertiser->isChecked());
    ASSERT_NE(confirmation(*sheet), nullptr);
    EXPECT_EQ(confirmation(*sheet)->text(), QStringLiteral("This will grant @boris advertiser access."));
    // This count includes the reads so far; comparing it before and after is what shows that
    // cancelling sent nothing.
    const auto writesBefore = requestsTo(QStringLiteral("profiles")).size();
    confirmation(*sheet)->findChild<QAbstractButton*>(QStringLiteral("roleCancel"))->click();
    EXPECT_FALSE(sheet->pendingRoleChange().has_value());
    EXPECT_FALSE(advertiser->isChecked());
    EXPECT_EQ(requestsTo(QStringLiteral("profiles")).size(), writesBefore);

    advertiser->click();
    // Waiting for a visible box keeps a dismissed one, which may still be a child of the sheet,
    // from being taken for the new one.
    ASSERT_TRUE(Testing::waitUntil([&] { return confirmation(*sheet) != nullptr && confirmation(*sheet)->isVisible(); }));
    confirmation(*sheet)->findChild<QAbstractButton*>(QStringLiteral("roleConfirm"))->click();
    // All three conditions are needed: the write is over, the second load has started, and it has
    // finished. Otherwise the checks below could see the old rows.
    ASSERT_TRUE(Testing::waitUntil([&] { return !sheet->isUpdating() && view->loadsStarted() == 2 && !view->isLoading(); }));
    EXPECT_TRUE(advertiser->isChecked());
    // The requests include reads, so the comparison adds 1 for a PATCH and 0 for anything else.
    const auto patches = [&] {
        int count = 0;
        for (const auto& request : requestsTo(QStringLiteral("profiles"))) {
            count += request.method == "PATCH";
        }
        return count;
    }();
    EXPECT_EQ(patches, 1);
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["is_advertiser"], true);
    // Carla was the one advertiser; Boris makes two, counted from the reloaded rows.
    EXPECT_EQ(userCount(view->users(), UserRoleFilter::advertisers), 2);
}

TEST_F(UserRolesViewTest, ARefusedChangeLeavesTheSwitchAndSaysWhy) {
    auto view = makeView();
    auto* sheet = openSheetOf(*view, QStringLiteral("anna"));
    ASSERT_NE(sheet, nullptr);
    fake.failTable(QStringLiteral("profiles"), 403, QStringLiteral("42501"), QStringLiteral("permission denied for table profiles"));
    // Calling the sheet directly skips the message box: this sets the pending change and
    // applyPendingRoleChange sends it. Anna holds the admin flag, so a refused revocation must
    // leave her switch on.
    sheet->requestRoleChange(UserRoleType::admin, false);
    finish(sheet->applyPendingRoleChange());
    EXPECT_TRUE(sheet->roleState(UserRoleType::admin));
    EXPECT_TRUE(sheet->findChild<QAbstractButton*>(QStringLiteral("roleSwitch:admin"))->isChecked());
    auto* error = sheet->findChild<QLabel*>(QStringLiteral("roleSheetError"));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(error->text().contains(QStringLiteral("permission denied")));
    EXPECT_FALSE(sheet->isUpdating());
    // Still the first load: a refused change starts no reload.
    EXPECT_EQ(view->loadsStarted(), 1);
}

TEST_F(UserRolesViewTest, ChangingOnesOwnRolesRefreshesTheProfileBeforeTheReload) {
    // Only a super administrator changes roles, its own among them.
    const auto me = signIn(QStringLiteral("anna.admin@example.com"));
    // The row carries the id of the signed-in user, which makes it that user's own.
    Testing::AdminProfileSeed self{me, QStringLiteral("me")};
    self.isSuperAdmin = true;
    fake.upsertRow(QStringLiteral("profiles"), Testing::adminProfileRow(self), {QStringLiteral("id")});
    QStringList order;
    // Declared before it is assigned because the callback reads view. The order list is declared
    // earlier still, so it outlives the view whose callback writes to it.
    std::unique_ptr<UserRolesManagementView> view;
    view = std::make_unique<UserRolesManagementView>(
        *client,
        UserRoleConfiguration::make({UserRoleType::admin}, QStringLiteral("profiles"),
                                    PeloxAuth::ProfileSchemaConfig::allEnabled()),
        [&]() -> QCoro::Task<> {
            // Recording the number of loads started captures the sequence of events: refresh:1
            // means that the reload had not begun when the profile was refreshed.
            order << QStringLiteral("refresh:%1").arg(view->loadsStarted());
            co_return;
        });
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->isLoading() && view->users().size() == 5; }));
    auto* own = openSheetOf(*view, QStringLiteral("me"));
    ASSERT_NE(own, nullptr);
    own->requestRoleChange(UserRoleType::admin, true);
    finish(own->applyPendingRoleChange());
    ASSERT_TRUE(Testing::waitUntil([&] { return view->loadsStarted() == 2; }));
    EXPECT_EQ(order, QStringList{"refresh:1"});
    // The first sheet must be gone from the view before the one for Boris is opened.
    own->close();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->sheet() == nullptr; }));

    auto* other = openSheetOf(*view, QStringLiteral("boris"));
    ASSERT_NE(other, nullptr);
    other->requestRoleChange(UserRoleType::admin, true);
    finish(other->applyPendingRoleChange());
    ASSERT_TRUE(Testing::waitUntil([&] { return view->loadsStarted() == 3; }));
    // Still one entry: changing somebody else's role reloads the list without refreshing the
    // profile.
    EXPECT_EQ(order.size(), 1);
}

} // namespace
