// The account sheets driven through their widgets: the live errors and the
// Save button, a local e-mail change, the signed-in changes through the
// provider, a failure that keeps the sheet open, and passwords cleared on
// success and on cancel.
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"

#include "SettingsKit/Parts/ProfileState.h"

#include "ProfilePagesTestSupport.h"
#include "testing/WaitUntil.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace ProfilePagesTests;

QLineEdit* input(ProfileEditorPage& page, const char* name) {
    auto* found = page.openSheet() ? page.openSheet()->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPushButton* confirmButton(ProfileEditorPage& page) {
    return page.openSheet()->findChild<QPushButton*>(QStringLiteral("sheetConfirm"));
}

QString sheetError(ProfileEditorPage& page) {
    auto* error = page.openSheet()->findChild<QLabel*>(QStringLiteral("sheetError"));
    return error->isVisibleTo(page.openSheet()) ? error->text() : QString();
}

TEST(ProfileSheetTest, LocalEmailChangeChecksAsTypedAndStoresAtOnce) {
    TestStore test;
    ProfileEditorPage page(test.store);
    page.appear();
    page.successMessage = QStringLiteral("old");
    page.openChangeEmail();
    ASSERT_TRUE(page.showChangeEmailSheet && page.openSheet());
    EXPECT_FALSE(page.successMessage);
    EXPECT_FALSE(confirmButton(page)->isEnabled());
    QTest::keyClicks(input(page, "newEmail"), QStringLiteral("ada@example"));
    QTest::keyClicks(input(page, "confirmNewEmail"), QStringLiteral("x"));
    EXPECT_EQ(sheetError(page), "Please enter a valid email address");
    QTest::keyClicks(input(page, "newEmail"), QStringLiteral(".com"));
    EXPECT_EQ(sheetError(page), "Emails do not match");
    input(page, "confirmNewEmail")->clear();
    QTest::keyClicks(input(page, "confirmNewEmail"), QStringLiteral("ada@example.com"));
    EXPECT_EQ(sheetError(page), "");
    ASSERT_TRUE(confirmButton(page)->isEnabled());
    confirmButton(page)->click();
    EXPECT_FALSE(page.showChangeEmailSheet);
    EXPECT_EQ(page.openSheet(), nullptr);
    EXPECT_EQ(page.editEmail, "ada@example.com");
    EXPECT_EQ(test.store.preferences().profile.localEmail, "ada@example.com");
    EXPECT_EQ(page.successMessage, std::optional<QString>(QStringLiteral("Email updated.")));
}

TEST(ProfileSheetTest, SignedInEmailChangeGoesThroughTheProvider) {
    TestStore test;
    auto provider = std::make_shared<RecordingProvider>();
    ProfileEditorPage page(test.store);
    SharedInterfaces::setProfileDataProvider(&page, provider);
    page.appear();
    page.openChangeEmail();
    QTest::keyClicks(input(page, "newEmail"), QStringLiteral("Grace@Example.com"));
    QTest::keyClicks(input(page, "confirmNewEmail"), QStringLiteral("Grace@Example.com"));
    confirmButton(page)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.showChangeEmailSheet; }));
    EXPECT_EQ(provider->emails, std::vector<QString>{QStringLiteral("Grace@Example.com")});
    EXPECT_EQ(page.editEmail, "Grace@Example.com");
    EXPECT_EQ(page.successMessage,
              std::optional<QString>(QStringLiteral("Email update requested. Check your inbox to confirm.")));
    EXPECT_EQ(test.store.preferences().profile.localEmail, "");
}

TEST(ProfileSheetTest, PasswordChangeClearsThePasswordsOnSuccessAndCancel) {
    TestStore test;
    auto provider = std::make_shared<RecordingProvider>();
    ProfileEditorPage page(test.store);
    SharedInterfaces::setProfileDataProvider(&page, provider);
    page.appear();

    page.openChangePassword();
    QTest::keyClicks(input(page, "currentPassword"), QStringLiteral("old secret"));
    QTest::keyClicks(input(page, "newPassword"), QStringLiteral("short"));
    EXPECT_EQ(sheetError(page), "Password must be at least 8 characters");
    EXPECT_EQ(input(page, "newPassword")->echoMode(), QLineEdit::Password);
    page.openSheet()->findChild<QPushButton*>(QStringLiteral("sheetCancel"))->click();
    EXPECT_FALSE(page.showChangePasswordSheet);
    EXPECT_TRUE(page.currentPassword.isEmpty() && page.newPassword.isEmpty());
    EXPECT_TRUE(provider->passwordChanges.empty());

    // A refusal keeps the sheet open with what was typed.
    provider->failure = SharedInterfaces::ProfileProviderError::updateFailed(QStringLiteral("Incorrect password"));
    page.openChangePassword();
    QTest::keyClicks(input(page, "currentPassword"), QStringLiteral("old secret"));
    QTest::keyClicks(input(page, "newPassword"), QStringLiteral("new secret"));
    QTest::keyClicks(input(page, "confirmNewPassword"), QStringLiteral("new secret"));
    ASSERT_TRUE(confirmButton(page)->isEnabled());
    confirmButton(page)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->passwordChanges.size() == 1; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return page.profileState().errorMessage().has_value(); }));
    EXPECT_TRUE(page.showChangePasswordSheet);
    EXPECT_EQ(page.newPassword, "new secret");

    provider->failure.reset();
    confirmButton(page)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.showChangePasswordSheet; }));
    EXPECT_EQ(provider->passwordChanges.back(),
              (std::pair{QStringLiteral("old secret"), QStringLiteral("new secret")}));
    EXPECT_TRUE(page.currentPassword.isEmpty() && page.newPassword.isEmpty() && page.confirmNewPassword.isEmpty());
    EXPECT_EQ(page.successMessage, std::optional<QString>(QStringLiteral("Password updated successfully.")));
}

TEST(ProfileSheetTest, ResetPrefillsTheProfileAddressAndNamesWhatWasSent) {
    TestStore test;
    auto provider = std::make_shared<RecordingProvider>();
    ProfileEditorPage page(test.store);
    SharedInterfaces::setProfileDataProvider(&page, provider);
    page.appear();
    page.openResetPassword();
    EXPECT_EQ(input(page, "resetPasswordEmail")->text(), "ada@example.com");
    QTest::keyClicks(input(page, "resetPasswordEmail"), QStringLiteral(" "));
    EXPECT_EQ(sheetError(page), "Please enter a valid email address");
    EXPECT_FALSE(confirmButton(page)->isEnabled());
    QTest::keyClick(input(page, "resetPasswordEmail"), Qt::Key_Backspace);
    ASSERT_TRUE(confirmButton(page)->isEnabled());
    confirmButton(page)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.showResetPasswordSheet; }));
    ASSERT_EQ(provider->resets.size(), 1u);
    EXPECT_EQ(provider->resets[0], std::optional<QString>(QStringLiteral("ada@example.com")));
    EXPECT_EQ(page.successMessage,
              std::optional<QString>(QStringLiteral("Password reset link sent to ada@example.com.")));
}

TEST(ProfileSheetTest, ResetFallsBackToTheEditedAddress) {
    TestStore test;
    auto provider = std::make_shared<RecordingProvider>();
    provider->emailValue.reset();
    ProfileEditorPage page(test.store);
    SharedInterfaces::setProfileDataProvider(&page, provider);
    page.appear();
    page.editEmail = QStringLiteral("typed@example.com");
    page.openResetPassword();
    EXPECT_EQ(page.resetPasswordEmail, "typed@example.com");
}

} // namespace
