// The profile header built from a profile: its texts by table, the first
// form's hand-over of the chosen picture as JPEG, and the second form's
// upload, recording and removal through the profile service against the fake
// hosted back end.
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxAuthScreens/ProfileHeaderBridge.h"
#include "platform/Backend/JsonText.h"
#include "testing/TemporaryFolder.h"

#include <QSettings>

using namespace PeloxAuth;
using namespace AuthTesting;

namespace {

// Non-null and filled, so it can be encoded, unlike the default QImage() the tests pass as the
// unusable picture.
QImage picture() {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

TEST(ProfileHeaderBridge, TheHeaderTakesItsTextsFromTheProfile) {
    // Each row lacks the source that won the row before, so the expected name falls back one step
    // at a time. In the second row " Ada " and "Lovelace" must give "Ada Lovelace": the spaces
    // around a name part may not reach the header, and an empty display name counts as none.
    const struct {
        const char* name;
        PeloxProfileSnapshot profile;
        const char* expected;
    } cases[] = {
        {"display name first", {QUuid(), "ada@example.com", "ada", "Ada", "Lovelace", "The Countess"}, "The Countess"},
        {"then the names", {QUuid(), "ada@example.com", "ada", " Ada ", "Lovelace", ""}, "Ada Lovelace"},
        {"then the user name", {QUuid(), "ada@example.com", "ada", {}, {}, {}}, "@ada"},
        {"then the address", {QUuid(), "ada@example.com", {}, {}, {}, {}}, "ada@example.com"},
        {"else a fallback", {}, "Profile"},
    };
    for (const auto& c : cases) {
        const auto header = ProfileHeaderBridge::header(c.profile, {}, {}, {}, false, true);
        EXPECT_EQ(header.name, QString::fromUtf8(c.expected)) << c.name;
        // The user name and address pass through unchanged whichever source gives the name: in the
        // third row the name is "@ada" while the user name stays "ada".
        EXPECT_EQ(header.username, c.profile.username) << c.name;
        EXPECT_EQ(header.email, c.profile.email) << c.name;
    }
    PeloxProfileSnapshot verified;
    verified.isVerified = true;
    verified.avatarURL = QUrl(QStringLiteral("https://cdn.example.com/ada.png"));
    int edits = 0;
    // The two flags differ on purpose, so that swapping them on their way into the header would
    // fail the checks below.
    auto header = ProfileHeaderBridge::header(verified, {}, {}, [&] { ++edits; }, true, false);
    EXPECT_TRUE(header.isVerified);
    EXPECT_EQ(header.profileImageURL, verified.avatarURL);
    EXPECT_FALSE(header.profileImage.has_value());
    EXPECT_FALSE(header.profileImageData.has_value());
    EXPECT_TRUE(header.allowsCameraCapture);
    EXPECT_FALSE(header.showRemoveOption);
    // An absent callback has to stay an empty function. A wrapper that encodes the picture,
    // installed regardless, would test as true here and offer a choice that leads nowhere.
    EXPECT_FALSE(bool(header.onImageSelected)) << "no image callback, no picture choice";
    EXPECT_FALSE(bool(header.onImageRemoved));
    header.onEditProfile();
    EXPECT_EQ(edits, 1);
}

TEST(ProfileHeaderBridge, AChosenPictureReachesTheCallerAsJpegAndAnUnusableOneNever) {
    QList<QByteArray> received;
    int removals = 0;
    const auto header = ProfileHeaderBridge::header(
        PeloxProfileSnapshot{}, [&](QByteArray data) -> QCoro::Task<> {
            received.append(data);
            co_return;
        },
        [&]() -> QCoro::Task<> {
            ++removals;
            co_return;
        },
        {}, true, true);
    run(header.onImageSelected(picture()));
    // ASSERT, not EXPECT: the lines below read received[0], which must not be touched when the
    // list is empty.
    ASSERT_EQ(received.size(), 1);
    EXPECT_TRUE(received[0].startsWith(QByteArray("\xFF\xD8\xFF", 3))) << "JPEG data";
    EXPECT_EQ(ProfileService::imageContentType(received[0]), QStringLiteral("image/jpeg"));
    // A null image yields no JPEG bytes, and the callback must not be run with an empty array
    // instead; the count therefore stays at 1.
    run(header.onImageSelected(QImage()));
    EXPECT_EQ(received.size(), 1) << "a picture that cannot be encoded is dropped";
    run(header.onImageRemoved());
    EXPECT_EQ(removals, 1);
}

// Sets a ProfileService over the fake back end with one profile row and that row's owner signed
// in. Members are destroyed in reverse order of declaration, so the service goes before the
// settings it points to, and the settings before the folder that holds their file.
class ProfileHeaderServiceTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        // Has to come before the service is built, which dereferences the client.
        makeClient();
        settingsFile = std::make_unique<QSettings>(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        service = std::make_unique<ProfileService>(*client, *config, config->profileTableName,
                                                   config->profileSchema.selectFields(), clock, settingsFile.get());
        profile.id = user;
        profile.email = QStringLiteral("ada@example.com");
        fake.createTable(QStringLiteral("profiles"),
                         {Coding::Json{{"id", user.toString(QUuid::WithoutBraces).toStdString()},
                                       {"email", "ada@example.com"}}});
        // The profile's owner: the back end lets no one else write its row and avatar folder.
        signInAs(user);
    }

    // A missing row and a column without text both come out as an empty string.
    QString avatarColumn() {
        const auto rows = fake.rows(QStringLiteral("profiles"));
        return rows.isEmpty() ? QString() : Backend::Json::text(rows.first(), "avatar_url").value_or(QString());
    }

    // Counts the requests to the profiles table other than GET, so that reading a profile does not
    // look like recording one.
    int profileWrites() {
        int count = 0;
        for (const auto& request : fake.http().requestsTo(QStringLiteral("/rest/v1/profiles"))) {
            count += request.method != "GET";
        }
        return count;
    }

    const QUuid user = QUuid::fromString(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    Testing::TemporaryFolder folder;
    std::unique_ptr<QSettings> settingsFile;
    std::unique_ptr<ProfileService> service;
    PeloxProfileSnapshot profile;
};

TEST_F(ProfileHeaderServiceTest, AChosenPictureIsUploadedAndRecordedAndRemovalRemovesIt) {
    fake.createBucket(QStringLiteral("avatars"));
    // This form is given no flags: camera capture and the remove option are both expected to be
    // on.
    const auto header = ProfileHeaderBridge::header(profile, *service, {});
    EXPECT_TRUE(header.allowsCameraCapture);
    EXPECT_TRUE(header.showRemoveOption);
    run(header.onImageSelected(picture()));
    const auto paths = fake.objectPaths(QStringLiteral("avatars"));
    ASSERT_EQ(paths.size(), 1);
    // The object's folder is the user's id in lower case without braces, so the path runs
    // "0f8fad5b-d9cb-469f-a165-70867728950e/avatar_", then a part the test leaves open, then
    // ".jpg".
    EXPECT_TRUE(paths[0].startsWith(user.toString(QUuid::WithoutBraces).toLower() + QStringLiteral("/avatar_")));
    EXPECT_TRUE(paths[0].endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(fake.object(QStringLiteral("avatars"), paths[0])->contentType, "image/jpeg");
    // Only the end is compared, so the test does not depend on what the recorded address has in
    // front of the object's path.
    EXPECT_TRUE(avatarColumn().endsWith(paths[0])) << avatarColumn().toStdString();

    // The snapshot the header was built from never received an avatar address, so removal has to
    // work without one there.
    run(header.onImageRemoved());
    EXPECT_TRUE(fake.objectPaths(QStringLiteral("avatars")).isEmpty());
    EXPECT_TRUE(avatarColumn().isEmpty());
}

TEST_F(ProfileHeaderServiceTest, AFailedUploadRecordsNothing) {
    // No bucket: the upload fails, so the profile is never written.
    const auto header = ProfileHeaderBridge::header(profile, *service, {});
    // Taken after the header is built, so that only writes caused by the chosen picture can change
    // the count.
    const int before = profileWrites();
    run(header.onImageSelected(picture()));
    EXPECT_EQ(profileWrites(), before);
    EXPECT_TRUE(avatarColumn().isEmpty());
    // Counts requests of every kind, since an attempted upload to storage would not show in
    // profileWrites().
    const auto requestsBefore = fake.http().requests().size();
    run(header.onImageSelected(QImage()));
    EXPECT_EQ(fake.http().requests().size(), requestsBefore)
        << "an unusable picture reaches neither storage nor the profile";
}

} // namespace
