// The profile editor in both modes: seeding the edit fields, the debounced
// save into the document (signed out) or through the provider (signed in,
// with a refused write shown), the sections each mode shows, and the photo
// kept small in the document.
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"

#include "SettingsKit/Parts/ProfileState.h"

#include "ProfilePagesTestSupport.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace ProfilePagesTests;

// A failed lookup is reported with the widget's name. ASSERT_NE cannot be used in a function that
// returns a value, so the null pointer is still handed back.
QLineEdit* field(ProfileEditorPage& page, const char* name) {
    auto* found = page.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A missing widget and a hidden one both count as not shown, so the tests do not depend on whether
// a section is removed or just hidden. The page stays off screen, hence isVisibleTo.
bool shown(ProfileEditorPage& page, const char* name) {
    auto* widget = page.findChild<QWidget*>(QString::fromLatin1(name));
    return widget != nullptr && widget->isVisibleTo(&page);
}

QLabel* label(ProfileEditorPage& page, const char* name) {
    return page.findChild<QLabel*>(QString::fromLatin1(name));
}

// The provider has to be in place before appear, which then seeds the fields from it. It also
// works on a page that has already appeared signed out, as the photo test does.
void signIn(ProfileEditorPage& page, const std::shared_ptr<RecordingProvider>& provider) {
    SharedInterfaces::setProfileDataProvider(&page, provider);
    page.appear();
}

// The stored name has stray spaces on purpose: the first word becomes the first name, "Ada", and
// the trimmed rest becomes the last name, "King Lovelace".
TEST(ProfileEditorPageTest, SignedOutSeedsFromTheDocumentAndSavesOnceAfterThePause) {
    TestStore test;
    ASSERT_TRUE(test.store.update([](SettingsData& d) {
        d.profile.localDisplayName = "  Ada   King Lovelace ";
        d.profile.localEmail = "ada@example.com";
    }));
    ProfileEditorPage page(test.store);
    page.appear();
    EXPECT_EQ(page.editFirstName, "Ada");
    EXPECT_EQ(page.editLastName, "King Lovelace");
    EXPECT_EQ(field(page, "editFirstName")->text(), "Ada");
    EXPECT_FALSE(shown(page, "changePasswordRow"));
    EXPECT_FALSE(shown(page, "signOut"));
    EXPECT_FALSE(shown(page, "accountUserId"));
    EXPECT_EQ(label(page, "emailValue")->text(), "ada@example.com");

    // Typing saves only after the pause, once.
    for (const auto* typed : {"G", "Gr", "Gra", "Grace"}) {
        page.editName(&ProfileEditorPage::editFirstName, QString::fromLatin1(typed));
    }
    // Clearing the last name as well shows that the name is joined without a trailing space: the
    // result below is "Grace".
    page.editName(&ProfileEditorPage::editLastName, QString());
    EXPECT_TRUE(page.hasPendingSave());
    // While the save is pending the document still has the old text, stray spaces included.
    EXPECT_EQ(test.store.preferences().profile.localDisplayName, "  Ada   King Lovelace ");
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.hasPendingSave(); }));
    EXPECT_EQ(test.store.preferences().profile.localDisplayName, "Grace");
    // The name save must leave the neighbouring email field alone.
    EXPECT_EQ(test.store.preferences().profile.localEmail, "ada@example.com");

    // With both names empty the display name field is stored.
    page.editName(&ProfileEditorPage::editFirstName, QString());
    page.editName(&ProfileEditorPage::editDisplayName, QStringLiteral("The Countess"));
    // Saves at once, so the result can be checked without waiting for the pause.
    page.saveProfile();
    EXPECT_EQ(test.store.preferences().profile.localDisplayName, "The Countess");
}

// Unlike the names, these fields reach the document with each edit, so nothing here waits.
TEST(ProfileEditorPageTest, ContactFieldsWriteTheDocumentAndAnEmptyWebsiteIsAbsent) {
    TestStore test;
    ProfileEditorPage page(test.store);
    page.appear();
    QTest::keyClicks(field(page, "websiteURL"), QStringLiteral("example.com"));
    EXPECT_EQ(test.store.preferences().profile.websiteURL, std::optional<std::string>("example.com"));
    field(page, "websiteURL")->selectAll();
    // Erasing the text must store no value rather than an empty string.
    QTest::keyClick(field(page, "websiteURL"), Qt::Key_Backspace);
    EXPECT_EQ(test.store.preferences().profile.websiteURL, std::nullopt);
    QTest::keyClicks(field(page, "phone"), QStringLiteral("+49 30 1234"));
    EXPECT_EQ(test.store.preferences().profile.phone, "+49 30 1234");
    // No email was put into this document, so the label shows its placeholder.
    EXPECT_EQ(label(page, "emailValue")->text(), "Not Set");
}

TEST(ProfileEditorPageTest, SignedInSeedsFromTheProfileAndSendsOnlyFirstAndLastName) {
    TestStore test;
    auto provider = std::make_shared<RecordingProvider>();
    ProfileEditorPage page(test.store);
    signIn(page, provider);
    ASSERT_TRUE(page.isSignedIn());
    EXPECT_EQ(page.editFirstName, "Ada");
    EXPECT_EQ(page.editDisplayName, "Ada Lovelace");
    EXPECT_EQ(page.editEmail, "ada@example.com");
    EXPECT_TRUE(shown(page, "changePasswordRow"));
    EXPECT_TRUE(shown(page, "signOut"));
    // The id is cut to its first eight characters followed by three dots.
    EXPECT_EQ(label(page, "accountUserId")->text(), "01234567...");

    // Editing the display name does start a save, yet "Countess" is not part of what is sent: the
    // update carries the first and last name, and its other two fields stay absent.
    page.editName(&ProfileEditorPage::editDisplayName, QStringLiteral("Countess"));
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->updates.size() == 1; }));
    EXPECT_EQ(provider->updates[0],
              (ProfileUpdate{std::nullopt, QStringLiteral("Ada"), QStringLiteral("Lovelace"), std::nullopt}));
    // Signed in, the document's local name is left alone.
    EXPECT_EQ(test.store.preferences().profile.localDisplayName, "");

    page.editName(&ProfileEditorPage::editLastName, QString());
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->updates.size() == 2; }));
    // An emptied last name is sent as absent, not as an empty string.
    EXPECT_EQ(provider->updates[1], (ProfileUpdate{std::nullopt, QStringLiteral("Ada"), std::nullopt, std::nullopt}));
}

TEST(ProfileEditorPageTest, ARefusedProfileWriteIsShown) {
    TestStore test;
    auto provider = std::make_shared<RecordingProvider>();
    ProfileEditorPage page(test.store);
    signIn(page, provider);
    // Set after signing in, so that the failure hits the write and not the loading of the profile.
    provider->failure = SharedInterfaces::ProfileProviderError::updateFailed(QStringLiteral("Row is locked"));
    page.editName(&ProfileEditorPage::editFirstName, QStringLiteral("Grace"));
    ASSERT_TRUE(Testing::waitUntil([&] { return page.profileState().errorMessage().has_value(); }));
    EXPECT_TRUE(shown(page, "errorMessage"));
    EXPECT_TRUE(label(page, "errorMessage")->text().contains(QStringLiteral("Row is locked")));
    // The typed name survives the refusal, so the user can try again without typing it anew.
    EXPECT_EQ(page.editFirstName, "Grace");
}

TEST(ProfileEditorPageTest, SigningOutReturnsToLocalMode) {
    TestStore test;
    auto provider = std::make_shared<RecordingProvider>();
    ProfileEditorPage page(test.store);
    signIn(page, provider);
    page.findChild<QPushButton*>(QStringLiteral("signOut"))->click();
    // Signing out finishes some time after the click, so the test waits for the mode to change
    // before it looks at the sections.
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.isSignedIn(); }));
    EXPECT_FALSE(shown(page, "signOut"));
    EXPECT_FALSE(shown(page, "changePasswordRow"));
}

// Encodes a plain one-colour image in memory, which gives real picture bytes of a chosen size
// without a file on disk.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ProfileEditorPageTest, APickedPhotoIsStoredSmallAndUploadedWhenSignedIn) {
    TestStore test;
    ProfileEditorPage page(test.store);
    page.appear();
    // An older photo address is put into the document so that the test can see the picked photo
    // clear it.
    ASSERT_TRUE(test.store.update([](SettingsData& d) { d.profile.localAvatarURL = "https://example.com/old.png"; }));
    page.applyPickedPhoto(png({1600, 800}));
    const auto stored = test.store.preferences().profile.localAvatarImageData;
    ASSERT_TRUE(stored);
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(stored->bytes()));
    QImageReader reader(&buffer);
    // The PNG that went in is stored as JPEG.
    EXPECT_EQ(reader.format(), "jpeg");
    // The longer side is brought down to 512 and the shape is kept: 1600 * 0.32 = 512 and 800 *
    // 0.32 = 256.
    EXPECT_EQ(reader.size(), QSize(512, 256));
    EXPECT_EQ(test.store.preferences().profile.localAvatarURL, std::nullopt);
    EXPECT_TRUE(page.hasProfilePhoto());
    EXPECT_TRUE(page.resolvedAvatarImage());
    EXPECT_TRUE(shown(page, "removePhoto"));

    // Not a picture: nothing changes, and the page says why.
    page.applyPickedPhoto(QByteArray("plain text"));
    // A failed pick must leave the earlier photo in place, byte for byte.
    EXPECT_EQ(test.store.preferences().profile.localAvatarImageData, stored);
    EXPECT_TRUE(shown(page, "errorMessage"));

    page.removePhoto();
    EXPECT_FALSE(test.store.preferences().profile.localAvatarImageData);
    EXPECT_FALSE(page.hasProfilePhoto());
    EXPECT_FALSE(shown(page, "removePhoto"));

    // From here on the same page is signed in, so a pick goes to the provider as well as to the
    // document.
    auto provider = std::make_shared<RecordingProvider>();
    signIn(page, provider);
    page.applyPickedPhoto(png({100, 700}));
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->uploads.size() == 1; }));
    // The upload has the reduced bytes from the document, not the picture as it was picked.
    EXPECT_EQ(QByteArray::fromStdString(test.store.preferences().profile.localAvatarImageData->bytes()),
              provider->uploads[0]);
    page.removePhoto();
    ASSERT_TRUE(Testing::waitUntil([&] { return !provider->updates.empty(); }));
    // Removal is sent as an empty string in the last field. The fields left alone are nullopt, so
    // the two must not be confused.
    EXPECT_EQ(provider->updates.back(), (ProfileUpdate{std::nullopt, std::nullopt, std::nullopt, QString()}));
}

// The header is checked right after the edit with no wait, so it follows the edit fields and not
// the delayed save.
TEST(ProfileEditorPageTest, HeaderFollowsTheEditedNames) {
    TestStore test;
    ProfileEditorPage page(test.store);
    page.appear();
    EXPECT_EQ(label(page, "headerDisplayName")->text(), "Your Name");
    EXPECT_EQ(label(page, "headerEmail")->text(), "No email");
    page.editName(&ProfileEditorPage::editFirstName, QStringLiteral("Grace"));
    EXPECT_EQ(label(page, "headerDisplayName")->text(), "Grace");
}

} // namespace
