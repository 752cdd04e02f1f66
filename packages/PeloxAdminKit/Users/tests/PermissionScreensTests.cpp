// The page management screen and the user permissions editor over the
// permissions admin service and the fake back end: what a control sends, that
// it moves only with the service's state, and that refusals show.
#include "AdminUsersFixture.h"

#include "PeloxAdminKit/Users/PageManagementView.h"
#include "PeloxAdminKit/Users/PermissionsAdminService.h"
#include "PeloxAdminKit/Users/UserPermissionsEditorView.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;
using namespace PeloxAdminKit;

// Each test gets a fresh fixture object and with it its own service, acting as adminId over the
// base fixture's client. The views in the tests are local variables handed *service, while the
// service belongs to the fixture, so it outlives them.
class PermissionScreensTest : public AdminUsersTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the next line dereferences client.
        AdminUsersTest::SetUp();
        service = std::make_unique<PermissionsAdminService>(*client, adminId, SupabasePermissionGateway::TableNames::standard());
    }
    std::unique_ptr<PermissionsAdminService> service;
};

// The page switch is driven through both outcomes: an accepted click takes reports from on to off,
// then a refused click tries to turn it on again and must leave it off.
TEST_F(PermissionScreensTest, APageSwitchMovesOnlyAfterTheReloadAndStaysWhenRefused) {
    PageManagementView view(*service);
    view.resize(800, 600);
    view.show();
    // The switch is looked up by object name until it exists. ASSERT rather than EXPECT stops the
    // test here, since the lines below use the pointer unchecked.
    ASSERT_TRUE(Testing::waitUntil([&] { return view.findChild<QAbstractButton*>(QStringLiteral("adminPageSwitch:reports")); }));
    auto* reports = view.findChild<QAbstractButton*>(QStringLiteral("adminPageSwitch:reports"));
    EXPECT_TRUE(reports->isChecked());
    // The search starts at the billing row, so a hidden marker on another row would not satisfy
    // it.
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("adminPageRow:billing"))->findChild<QWidget*>(QStringLiteral("adminPageHidden")),
              nullptr);

    reports->click();
    // No event loop has run since the click, so the reply cannot have arrived yet. A switch that
    // toggled itself on the click would fail here.
    EXPECT_TRUE(reports->isChecked());
    ASSERT_TRUE(Testing::waitUntil([&] {
        // The switch is looked up again on each poll, so the test does not depend on the old
        // pointer surviving the reload.
        auto* now = view.findChild<QAbstractButton*>(QStringLiteral("adminPageSwitch:reports"));
        return now && !now->isChecked();
    }));
    // The stored row is checked as well as the control, which shows that the new state came from a
    // write and not just from the screen.
    EXPECT_FALSE(storedRow(QStringLiteral("permissions"), "key", QStringLiteral("reports")).value()["is_enabled"].get<bool>());

    // The failure is set after the accepted write, so it hits the second click and leaves the
    // first one alone.
    fake.failTable(QStringLiteral("permissions"), 403, QStringLiteral("42501"), QStringLiteral("permission denied for table permissions"));
    view.findChild<QAbstractButton*>(QStringLiteral("adminPageSwitch:reports"))->click();
    auto* error = view.findChild<QLabel*>(QStringLiteral("adminPagesError"));
    // The label can be found while it is still hidden, so the test waits for visibility.
    // isVisible() also needs a shown parent, which is why view.show() was called.
    ASSERT_TRUE(Testing::waitUntil([&] { return error->isVisible(); }));
    EXPECT_TRUE(error->text().contains(QStringLiteral("permission denied")));
    EXPECT_FALSE(view.findChild<QAbstractButton*>(QStringLiteral("adminPageSwitch:reports"))->isChecked());
}

// One user is taken through a whole edit: grant an override, save another role, then reset. After
// each step the test checks the stored rows, and for the overrides the segment that ends up
// checked too.
TEST_F(PermissionScreensTest, TheEditorWritesOverridesAndTheRoleThroughTheService) {
    UserPermissionsEditorView editor({annaId, QStringLiteral("Anna Berg"), QStringLiteral("admin")},
                                     {QStringLiteral("user"), QStringLiteral("admin"), QStringLiteral("moderator")},
                                     *service);
    editor.resize(900, 700);
    editor.show();
    ASSERT_TRUE(Testing::waitUntil([&] {
        // Both conditions are needed: a segment that exists does not by itself tell that loading
        // has ended.
        return editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:granted")) && !service->isLoading();
    }));
    // With no override stored for reports, inherit is the segment that shows as checked.
    EXPECT_TRUE(editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:inherit"))->isChecked());
    EXPECT_FALSE(editor.findChild<QWidget*>(QStringLiteral("editorState:billing"))->isEnabled());

    editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:granted"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* granted = editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:granted"));
        return granted && granted->isChecked();
    }));
    const auto stored = fake.rows(QStringLiteral("user_permission_overrides"));
    // One click must leave exactly one row. ASSERT guards the reads of stored[0] below.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["mode"], "GRANT");
    // The granter is the acting administrator given to the service, not the edited user, and the
    // stored id is compared in upper case.
    EXPECT_EQ(stored[0]["granted_by"], upper(adminId).toStdString());
    EXPECT_NE(editor.findChild<QWidget*>(QStringLiteral("editorRow:reports"))->findChild<QWidget*>(QStringLiteral("editorSummary")),
              nullptr);

    auto* save = editor.findChild<QAbstractButton*>(QStringLiteral("editorSaveRole"));
    // The picker still shows admin, the role the user already has, so there is nothing to save.
    // Picking moderator makes the two differ and turns Save on.
    EXPECT_FALSE(save->isEnabled());
    editor.findChild<QComboBox*>(QStringLiteral("editorRolePicker"))->setCurrentText(QStringLiteral("moderator"));
    EXPECT_TRUE(save->isEnabled());
    save->click();
    // This wait would also end at once if no save had started, so the stored role checked next is
    // what proves the write.
    ASSERT_TRUE(Testing::waitUntil([&] { return !editor.isSavingRole(); }));
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(annaId)).value()["system_role"], "moderator");

    // Two waits follow because the rows can be gone from the back end before the editor has heard
    // of it. The second one waits for the control to fall back to inherit.
    editor.findChild<QAbstractButton*>(QStringLiteral("editorReset"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.rows(QStringLiteral("user_permission_overrides")).isEmpty(); }));
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* inherit = editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:inherit"));
        return inherit && inherit->isChecked();
    }));
}

// A role the signed-in user may not give shows as the user's own with Save
// off; a saved role is the user's role, so Save goes off again.
TEST_F(PermissionScreensTest, TheRolePickerShowsTheUsersRoleAndSaveSendsARoleOnce) {
    // Anna's role here is owner, while the roles on offer are just user and moderator. The picker
    // therefore has to show a role that is not in its list.
    UserPermissionsEditorView editor({annaId, QStringLiteral("Anna Berg"), QStringLiteral("owner")},
                                     {QStringLiteral("user"), QStringLiteral("moderator")}, *service);
    editor.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return !service->isLoading(); }));
    auto* picker = editor.findChild<QComboBox*>(QStringLiteral("editorRolePicker"));
    auto* save = editor.findChild<QAbstractButton*>(QStringLiteral("editorSaveRole"));
    ASSERT_TRUE(picker && save);
    EXPECT_EQ(picker->currentText(), QStringLiteral("owner"));
    EXPECT_FALSE(save->isEnabled());

    picker->setCurrentText(QStringLiteral("moderator"));
    ASSERT_TRUE(save->isEnabled());
    save->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !editor.isSavingRole(); }));
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(annaId)).value()["system_role"], "moderator");
    EXPECT_FALSE(save->isEnabled()) << "the role is saved; nothing is left to send";
    // The count is taken once the save has ended. Clicking a disabled button does nothing in Qt,
    // so the number of profile requests must stay the same.
    const auto writes = requestsTo(QStringLiteral("profiles")).size();
    save->click();
    EXPECT_EQ(requestsTo(QStringLiteral("profiles")).size(), writes);

    // The role that could not be given cannot be picked back.
    picker->setCurrentIndex(0);
    EXPECT_FALSE(save->isEnabled());

    // A refused save leaves the role to send again.
    fake.failTable(QStringLiteral("profiles"), 403, QStringLiteral("42501"), QStringLiteral("permission denied"));
    // The user's role is now moderator, so picking user is a real change and Save can be clicked.
    picker->setCurrentText(QStringLiteral("user"));
    save->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !editor.isSavingRole(); }));
    // After the refusal the picked role still differs from the user's role, so Save is on again
    // and the same choice can be retried.
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(PermissionScreensTest, ARefusedOverrideKeepsTheControlAndShowsTheError) {
    UserPermissionsEditorView editor({borisId, QStringLiteral("boris"), QStringLiteral("user")}, {QStringLiteral("user")},
                                     *service);
    editor.show();
    ASSERT_TRUE(Testing::waitUntil([&] {
        return editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:revoked")) && !service->isLoading();
    }));
    // The failure covers the whole table, reads included, so it is set after the first load has
    // finished. Set earlier, it could break the load instead of the click under test.
    fake.failTable(QStringLiteral("user_permission_overrides"), 403, QStringLiteral("42501"), QStringLiteral("not allowed"));
    editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:revoked"))->click();
    auto* error = editor.findChild<QLabel*>(QStringLiteral("editorError"));
    ASSERT_TRUE(Testing::waitUntil([&] { return error->isVisible(); }));
    EXPECT_TRUE(error->text().contains(QStringLiteral("not allowed")));
    // The revoked segment was clicked, yet inherit is still the checked one: the control goes by
    // the service's overrides, and the refused write did not change them.
    EXPECT_TRUE(editor.findChild<QAbstractButton*>(QStringLiteral("editorSegment:reports:inherit"))->isChecked());
}

} // namespace
