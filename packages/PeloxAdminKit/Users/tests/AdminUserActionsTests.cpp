// The admin user detail's account actions against the fake back end: each
// does what it says after its confirmation, and a refusal or a write that
// changed nothing is reported, not taken for success.
#include "AdminUsersFixture.h"

#include "PeloxAdminKit/Users/AdminUserActions.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;
using namespace PeloxAdminKit;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class AdminUserActionsTest : public AdminUsersTest {};

// Checks each action twice, in the request that was sent and in the row the fake stores, so that a
// correct request with no effect would fail too.
TEST_F(AdminUserActionsTest, TheProfileActionsPatchTheirColumnAndReportRowsThatDidNotChange) {
    ASSERT_TRUE(run(makeSuperAdmin(*client, QStringLiteral("profiles"), borisId)).has_value());
    auto request = lastRequestTo(QStringLiteral("profiles"));
    EXPECT_EQ(request.method, "PATCH");
    // The filter carries the id in upper case after the equality operator. It limits the PATCH to
    // one profile.
    EXPECT_EQ(request.queryValue(QStringLiteral("id")), QStringLiteral("eq.") + upper(borisId));
    // Compares the whole body, so an additional column in the write would fail the test.
    EXPECT_EQ(bodyOf(request), (Coding::Json{{"is_super_admin", true}}));
    // The action can notice a write that matched nothing only if the changed rows are sent back.
    EXPECT_TRUE(request.header("Prefer").contains("return=representation"));
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["is_super_admin"], true);

    ASSERT_TRUE(run(setProfileActive(*client, QStringLiteral("profiles"), borisId, false)).has_value());
    EXPECT_EQ(bodyOf(lastRequestTo(QStringLiteral("profiles"))), (Coding::Json{{"is_active", false}}));
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["is_active"], false);

    // A fresh random id matches no stored row. The request itself succeeds, and the action still
    // has to report an error.
    const auto nobody = run(setProfileActive(*client, QStringLiteral("profiles"), QUuid::createUuid(), true));
    ASSERT_FALSE(nobody.has_value());
    EXPECT_TRUE(nobody.error().contains(QStringLiteral("not changed")));
}

TEST_F(AdminUserActionsTest, APasswordResetSendsTheBackEndsRecoveryMail) {
    fake.addUser(QStringLiteral("anna@example.com"), QStringLiteral("old password"));
    ASSERT_TRUE(run(sendPasswordReset(*client, QStringLiteral("anna@example.com"))).has_value());
    ASSERT_EQ(fake.mails().size(), 1);
    EXPECT_EQ(fake.mails()[0].kind, QStringLiteral("recovery"));
    EXPECT_EQ(fake.mails()[0].email, QStringLiteral("anna@example.com"));
    // Without an address the call fails, and the count below, still 1, shows that no second mail
    // went out.
    EXPECT_FALSE(run(sendPasswordReset(*client, std::nullopt)).has_value());
    EXPECT_EQ(fake.mails().size(), 1);
}

// Follows one panel through a cancelled action, a confirmed one, a reset without an address and a
// refused write. The steps build on each other: the change counter and the stored row carry over.
TEST_F(AdminUserActionsTest, ButtonsAskFirstThenActAndShowTheOutcome) {
    int changes = 0;
    // The missing value is the e-mail address, which the reset step further down relies on. The
    // callback counts reported changes.
    AdminUserActionsPanel panel(*client, QStringLiteral("profiles"),
                                {borisId, QStringLiteral("boris"), std::nullopt, false, true}, [&] { ++changes; });
    panel.show();
    panel.findChild<QAbstractButton*>(QStringLiteral("actionToggleActive"))->click();
    auto* box = panel.findChild<QMessageBox*>(QStringLiteral("actionConfirmation"));
    ASSERT_NE(box, nullptr);
    box->findChild<QAbstractButton*>(QStringLiteral("actionCancel"))->click();
    // Cancelling must end the action before any request is made.
    EXPECT_TRUE(requestsTo(QStringLiteral("profiles")).isEmpty());

    panel.findChild<QAbstractButton*>(QStringLiteral("actionToggleActive"))->click();
    // Asks for a visible box, so that the cancelled one, if it still exists as a hidden child, is
    // not taken for the new one.
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* again = panel.findChild<QMessageBox*>(QStringLiteral("actionConfirmation"));
        return again && again->isVisible();
    }));
    panel.findChild<QMessageBox*>(QStringLiteral("actionConfirmation"))
        ->findChild<QAbstractButton*>(QStringLiteral("actionConfirm"))
        ->click();
    // The write runs asynchronously after the click, so the test waits for both an outcome and the
    // end of the run before looking at either.
    ASSERT_TRUE(Testing::waitUntil([&] { return panel.status().has_value() && !panel.isRunning(); }));
    EXPECT_FALSE(panel.lastFailed());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["is_active"], false);
    // The label now offers the opposite action, which shows that the panel took over the new
    // state.
    EXPECT_EQ(panel.findChild<QAbstractButton*>(QStringLiteral("actionToggleActive"))->text(), QStringLiteral("Activate User"));

    // Without an e-mail address the reset is refused with a reason, and nothing is sent.
    finish(panel.run(AdminUserActionsPanel::Action::sendPasswordReset));
    // The action was started through run() directly, so no confirmation box is involved here.
    EXPECT_TRUE(panel.lastFailed());
    EXPECT_TRUE(panel.findChild<QLabel*>(QStringLiteral("actionStatus"))->text().contains(QStringLiteral("no e-mail")));
    EXPECT_TRUE(fake.mails().isEmpty());

    // From here on the fake refuses the table with PostgreSQL's code for insufficient privilege;
    // the panel's status has to carry the back end's own message.
    fake.failTable(QStringLiteral("profiles"), 403, QStringLiteral("42501"), QStringLiteral("permission denied for table profiles"));
    finish(panel.run(AdminUserActionsPanel::Action::makeSuperAdmin));
    EXPECT_TRUE(panel.lastFailed());
    EXPECT_TRUE(panel.status()->contains(QStringLiteral("permission denied")));
    // After the refusal the button is still offered, because the profile did not become a super
    // admin.
    EXPECT_TRUE(panel.findChild<QAbstractButton*>(QStringLiteral("actionMakeSuperAdmin"))->isVisibleTo(&panel));
    // Still the one change from the confirmed toggle: neither the reset nor the refused write
    // called the callback.
    EXPECT_EQ(changes, 1);
}

} // namespace
