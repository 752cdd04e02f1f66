#include "AuthFixture.h"

#include "PeloxAuth/NotificationCenter.h"
#include "PeloxAuth/ProfileService.h"
#include "platform/Backend/JsonText.h"
#include "testing/TemporaryFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <sys/stat.h>

namespace {

using namespace AuthTesting;
using Json = Coding::Json;
using PeloxAuth::ProfileService;

QByteArray pngOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ProfileServiceTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        makeClient();
        settingsFile = std::make_unique<QSettings>(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        service = std::make_unique<ProfileService>(*client, *config, config->profileTableName,
                                                   config->profileSchema.selectFields(), clock, settingsFile.get());
        QObject::connect(&PeloxAuth::NotificationCenter::defaultCenter(), &PeloxAuth::NotificationCenter::posted,
                         service.get(), [this](const QString& name) {
                             if (name == PeloxAuth::Notifications::userProfileDidChange) {
                                 ++notifications;
                             }
                         });
        fake.createTable(QStringLiteral("profiles"));
    }

    Json row(const QUuid& id, const QString& first) {
        return Json{{"id", id.toString(QUuid::WithoutBraces).toStdString()},
                    {"email", "ada@example.com"},
                    {"first_name", first.toStdString()},
                    {"is_admin", true},
                    {"created_at", "2025-03-01T10:00:00.123456+00:00"},
                    {"updated_at", "2025-03-02T10:00:00Z"},
                    {"google_access_token", "g-access"},
                    {"google_refresh_token", "g-refresh"}};
    }

    Testing::TemporaryFolder folder;
    std::unique_ptr<QSettings> settingsFile;
    std::unique_ptr<ProfileService> service;
    int notifications = 0;
};

TEST_F(ProfileServiceTest, ALoadedRowIsPublishedCachedAndAnnouncedWithoutAskingForGoogleTokens) {
    const auto id = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {row(id, QStringLiteral("Ada"))});
    signInAs(id);

    run(service->loadProfile(id));

    ASSERT_TRUE(service->profile().has_value());
    EXPECT_EQ(service->profile()->firstName, QStringLiteral("Ada"));
    EXPECT_TRUE(service->profile()->isAdmin);
    EXPECT_FALSE(service->profile()->googleAccessToken.has_value()) << "the Google tokens are not the profile's";
    EXPECT_FALSE(service->error().has_value());
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.queryValue(QStringLiteral("id")), QStringLiteral("eq.") + id.toString(QUuid::WithoutBraces).toUpper());
    const auto select = request.queryValue(QStringLiteral("select"));
    EXPECT_EQ(select.split(u',').size(), 11);
    EXPECT_FALSE(select.contains(QStringLiteral("google"))) << select.toStdString();
    EXPECT_EQ(request.header("Accept"), "application/vnd.pgrst.object+json");
    const auto cached = service->cachedProfile(id);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->firstName, QStringLiteral("Ada"));
    EXPECT_EQ(cached->createdAt, service->profile()->createdAt);
    EXPECT_FALSE(cached->googleAccessToken.has_value());
    EXPECT_FALSE(cached->googleRefreshToken.has_value());
    EXPECT_FALSE(settingsFile->value(ProfileService::cacheKey(id)).toByteArray().contains("g-refresh"));
    EXPECT_EQ(notifications, 1);
}

TEST_F(ProfileServiceTest, TheSettingsFileThatCachesTheProfileIsTheUsersAlone) {
    const auto previousMask = ::umask(0); // the widest: privacy does not rest on the umask
    settingsFile->setValue(QStringLiteral("selectedTheme"), QStringLiteral("tactical"));
    settingsFile->sync();
    const auto path = settingsFile->fileName();
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    ASSERT_NE(QFile::permissions(path) & others, QFile::Permissions()) << "the fixture starts readable by all";
    const auto id = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {row(id, QStringLiteral("Ada"))});
    signInAs(id);

    run(service->loadProfile(id));
    settingsFile->sync();

    ASSERT_TRUE(settingsFile->contains(ProfileService::cacheKey(id)));
    EXPECT_EQ(QFile::permissions(path) & others, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::ReadOwner));
    EXPECT_EQ(settingsFile->value(QStringLiteral("selectedTheme")).toString(), QStringLiteral("tactical"));
    ::umask(previousMask);
}

TEST_F(ProfileServiceTest, AMissingRowClearsTheProfileWithoutAnErrorAndOtherFailuresKeepIt) {
    const auto id = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {row(id, QStringLiteral("Ada"))});
    signInAs(id);
    run(service->loadProfile(id));
    ASSERT_TRUE(service->profile().has_value());

    fake.failTable(QStringLiteral("profiles"), 403, QStringLiteral("42501"), QStringLiteral("permission denied"));
    run(service->loadProfile(id));
    EXPECT_TRUE(service->profile().has_value()) << "the published row stays";
    ASSERT_TRUE(service->error().has_value());
    EXPECT_EQ(service->error()->description(), QStringLiteral("permission denied"));

    fake.clearFailure(QStringLiteral("profiles"));
    fake.createTable(QStringLiteral("profiles"));
    run(service->loadProfile(id));
    EXPECT_FALSE(service->profile().has_value());
    EXPECT_FALSE(service->error().has_value());
    EXPECT_FALSE(service->cachedProfile(id).has_value()) << "the entry of the absent profile is removed";
}

TEST_F(ProfileServiceTest, TheRowsActiveFlagAloneSaysTheAccountIsDeactivated) {
    const auto id = QUuid::createUuid();
    const auto other = QUuid::createUuid();
    // The signed-in user asks after their own row, as the sign-in gate does.
    signInAs(id);
    const auto withActive = [&](const QUuid& who, Json active) {
        auto profile = row(who, QStringLiteral("Ada"));
        profile["is_active"] = std::move(active);
        return profile;
    };
    const struct {
        const char* name;
        QList<Json> rows;
        QStringList columns; // the table's named columns, when it names them
        bool deactivated;
        QList<Json> deactivations = {}; // the rows of deactivated_accounts
    } cases[] = {
        {"deactivated", {withActive(id, false), withActive(other, true)}, {}, true},
        {"active", {withActive(id, true), withActive(other, false)}, {}, false},
        {"no flag in the row", {row(id, QStringLiteral("Ada"))}, {}, false},
        {"no row yet", {withActive(other, false)}, {}, false},
        {"a table without the column", {row(id, QStringLiteral("Ada"))}, {"id", "email", "first_name"}, false},
        {"deleted after deactivation", {withActive(other, true)}, {}, true,
         {Json{{"user_id", id.toString(QUuid::WithoutBraces).toStdString()}}}},
        {"another user deactivated", {withActive(id, true)}, {}, false,
         {Json{{"user_id", other.toString(QUuid::WithoutBraces).toStdString()}}}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        fake.createTable(QStringLiteral("deactivated_accounts"), item.deactivations);
        fake.createTable(QStringLiteral("profiles"), item.rows);
        if (!item.columns.isEmpty()) {
            fake.setColumns(QStringLiteral("profiles"), item.columns);
        }
        const auto answer = run(service->fetchIsDeactivated(id));
        ASSERT_TRUE(answer.has_value()) << answer.error().description().toStdString();
        EXPECT_EQ(*answer, item.deactivated);
        if (!item.deactivations.isEmpty() && item.deactivated) {
            continue; // the entry answered; no profile read follows
        }
        const auto request = fake.http().requests().last();
        EXPECT_EQ(request.queryValue(QStringLiteral("select")), QStringLiteral("is_active"));
        EXPECT_EQ(request.queryValue(QStringLiteral("id")),
                  QStringLiteral("eq.") + id.toString(QUuid::WithoutBraces).toUpper());
    }
    EXPECT_FALSE(service->profile().has_value()) << "the check publishes nothing";

    fake.createTable(QStringLiteral("profiles"), {withActive(id, false)});
    fake.failTable(QStringLiteral("profiles"), 503, QStringLiteral("PGRST000"), QStringLiteral("no connection"));
    const auto failed = run(service->fetchIsDeactivated(id));
    ASSERT_FALSE(failed.has_value()) << "a failure is the back end's, not an answer";
    EXPECT_EQ(failed.error().description(), QStringLiteral("no connection"));
}

TEST_F(ProfileServiceTest, OverlappingLoadsForOneUserSendOneRequestAndAnotherUsersLoadWins) {
    const auto a = QUuid::createUuid();
    const auto b = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {row(a, QStringLiteral("Ada")), row(b, QStringLiteral("Bob"))});
    fake.http().routeWhere([](const Testing::RecordedRequest& r) { return r.path == QStringLiteral("/rest/v1/profiles"); })
        .respondWith([&](const Testing::RecordedRequest& r) {
            auto response = Testing::HttpResponse::json(
                Backend::Json::toBytes(r.queryValue(QStringLiteral("id")).contains(a.toString(QUuid::WithoutBraces).toUpper())
                                           ? row(a, QStringLiteral("Ada"))
                                           : row(b, QStringLiteral("Bob"))));
            return response.delayedBy(r.queryValue(QStringLiteral("id")).contains(a.toString(QUuid::WithoutBraces).toUpper()) ? 200ms : 10ms);
        });

    auto first = service->loadProfile(a);
    auto second = service->loadProfile(a);
    auto third = service->loadProfile(b);
    run(std::move(second));
    run(std::move(third));
    run(std::move(first));

    EXPECT_EQ(fake.http().requestCount(), 2);
    ASSERT_TRUE(service->profile().has_value());
    EXPECT_EQ(service->profile()->firstName, QStringLiteral("Bob")) << "the late answer for the first user is dropped";
    EXPECT_FALSE(service->isLoading());
}

TEST_F(ProfileServiceTest, LoadingAnotherUserShowsTheirCachedRowFirst) {
    const auto a = QUuid::createUuid();
    const auto b = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {row(a, QStringLiteral("Ada")), row(b, QStringLiteral("Bob"))});
    signInAs(b); // an administrator, who reads every profile
    run(service->loadProfile(b));
    run(service->loadProfile(a));
    notifications = 0;
    fake.http().routePrefix("GET", QStringLiteral("/rest/v1/profiles"))
        .respond(Testing::HttpResponse::json(Backend::Json::toBytes(row(b, QStringLiteral("Bobby")))).delayedBy(100ms));

    auto loading = service->loadProfile(b);
    EXPECT_EQ(service->profile()->firstName, QStringLiteral("Bob")) << "the cached row, before the answer";
    run(std::move(loading));

    EXPECT_EQ(service->profile()->firstName, QStringLiteral("Bobby"));
    EXPECT_EQ(notifications, 2);
}

TEST_F(ProfileServiceTest, RoleFlagsNeverComeFromTheCachedCopy) {
    const auto admin = QUuid::createUuid();
    const auto plain = QUuid::createUuid();
    auto adminRow = row(admin, QStringLiteral("Ada"));
    adminRow["is_super_admin"] = true;
    fake.createTable(QStringLiteral("profiles"), {adminRow, row(plain, QStringLiteral("Bob"))});
    signInAs(admin); // a super administrator, who reads every profile

    // The back end's row holds the flags; the copy kept in the settings does not.
    run(service->loadProfile(admin));
    ASSERT_TRUE(service->profile().has_value());
    EXPECT_TRUE(service->profile()->isAdmin);
    EXPECT_TRUE(service->profile()->isSuperAdmin);
    const auto stored = settingsFile->value(ProfileService::cacheKey(admin)).toByteArray();
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains("is_admin"));
    EXPECT_FALSE(stored.contains("is_super_admin"));
    ASSERT_TRUE(service->cachedProfile(admin).has_value());
    EXPECT_FALSE(service->cachedProfile(admin)->isAdmin || service->cachedProfile(admin)->isSuperAdmin);

    // A plain user writes both flags into their own cached copy, then loads
    // while the answer is on its way, and again when the back end refuses.
    run(service->loadProfile(plain));
    auto edited = Coding::Json::parse(
        settingsFile->value(ProfileService::cacheKey(plain)).toByteArray().toStdString());
    service->clearProfile();
    edited["is_admin"] = true;
    edited["is_super_admin"] = true;
    settingsFile->setValue(ProfileService::cacheKey(plain), QByteArray::fromStdString(edited.dump()));
    fake.http().routePrefix("GET", QStringLiteral("/rest/v1/profiles"))
        .respond(Testing::HttpResponse::json(R"({"code":"XX000","message":"database is down"})", 500).delayedBy(100ms));

    auto loading = service->loadProfile(plain);
    ASSERT_TRUE(service->profile().has_value());
    EXPECT_EQ(service->profile()->firstName, QStringLiteral("Bob")) << "the cached row, before the answer";
    EXPECT_FALSE(service->profile()->isAdmin);
    EXPECT_FALSE(service->profile()->isSuperAdmin);
    run(std::move(loading));
    ASSERT_TRUE(service->error().has_value());
    ASSERT_TRUE(service->profile().has_value()) << "the cached row stays after the failure";
    EXPECT_FALSE(service->profile()->isAdmin);
    EXPECT_FALSE(service->profile()->isSuperAdmin);
}

TEST_F(ProfileServiceTest, AnotherUsersRowNeverStandsForTheUserBeingLoaded) {
    const auto admin = QUuid::createUuid();
    const auto plain = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {row(admin, QStringLiteral("Ada"))});
    signInAs(admin);
    run(service->loadProfile(admin));
    ASSERT_TRUE(service->profile().has_value());
    ASSERT_TRUE(service->profile()->isAdmin);

    // The next user has no cached copy and their row does not arrive.
    fake.failTable(QStringLiteral("profiles"), 500, QStringLiteral("XX000"), QStringLiteral("database is down"));
    run(service->loadProfile(plain));
    EXPECT_TRUE(service->error().has_value());
    EXPECT_FALSE(service->profile().has_value()) << "the administrator's row stood for the next user";
    EXPECT_TRUE(service->cachedProfile(admin).has_value()) << "the first user's copy stays";
}

TEST_F(ProfileServiceTest, ProfileLoadingSwitchedOffSendsNothing) {
    settings.insert(QStringLiteral("PROFILE_LOADING_ENABLED"), QStringLiteral("NO"));
    config = std::make_unique<PeloxAuth::AppConfig>(configFrom(settings));
    service = std::make_unique<ProfileService>(*client, *config, QStringLiteral("profiles"), QStringLiteral("id"), clock,
                                               settingsFile.get());

    run(service->loadProfile(QUuid::createUuid()));

    EXPECT_EQ(fake.http().requestCount(), 0);
    EXPECT_FALSE(service->isLoading());
}

TEST_F(ProfileServiceTest, AnAvatarIsScaledStoredUnderTheLowerCaseIdAndWrittenIntoTheRow) {
    const auto id = QUuid::createUuid();
    fake.createTable(QStringLiteral("profiles"), {row(id, QStringLiteral("Ada"))});
    fake.createBucket(QStringLiteral("avatars"));
    signInAs(id);

    auto url = run(service->uploadAvatar(pngOf(2000, 1000), id));

    ASSERT_TRUE(url.has_value()) << url.error().description().toStdString();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(clock.now().time_since_epoch()).count();
    const auto path = id.toString(QUuid::WithoutBraces).toLower() + QStringLiteral("/avatar_%1.jpg").arg(seconds);
    const auto stored = fake.object(QStringLiteral("avatars"), path);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->contentType, "image/jpeg");
    EXPECT_EQ(stored->cacheControl, "max-age=3600");
    EXPECT_EQ(QImage::fromData(stored->data).size(), QSize(512, 256));
    EXPECT_TRUE(url->endsWith(QStringLiteral("/storage/v1/object/public/avatars/") + path));
    EXPECT_EQ(fake.rows(QStringLiteral("profiles"))[0]["avatar_url"], url->toStdString());
    EXPECT_EQ(service->profile()->avatarURL, *url) << "reloaded after the upload";

    const auto small = ProfileService::prepareAvatar(pngOf(300, 200), 512, 80);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(QImage::fromData(*small).size(), QSize(300, 200)) << "never enlarged";
    auto broken = run(service->uploadAvatar("not an image", id));
    ASSERT_FALSE(broken.has_value());
    EXPECT_TRUE(broken.error().is(PeloxAuth::AuthError::imageCompressionFailed));
}

TEST_F(ProfileServiceTest, AvatarUploadIsRefusedWhenPhotosAreSwitchedOff) {
    settings.insert(QStringLiteral("ENABLE_PROFILE_PHOTOS"), false);
    config = std::make_unique<PeloxAuth::AppConfig>(configFrom(settings));
    service = std::make_unique<ProfileService>(*client, *config, QStringLiteral("profiles"), QStringLiteral("id"), clock,
                                               settingsFile.get());

    auto url = run(service->uploadAvatar(pngOf(10, 10), QUuid::createUuid()));

    ASSERT_FALSE(url.has_value());
    EXPECT_EQ(url.error().description(), QStringLiteral("This feature is currently disabled"));
    EXPECT_EQ(fake.http().requestCount(), 0);
}

TEST(ImageContentType, IsReadFromTheLeadingBytes) {
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray("\xFF\xD8\xFF"), "application/octet-stream"},
        {QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16), "image/webp"},
        {QByteArray("RIFF\0\0\0\0ABCDEFGH", 16), "image/jpeg"},
        {QByteArray("\xFF\xD8\xFF\xE0"), "image/jpeg"},
        {QByteArray("\x89PNG\r\n"), "image/png"},
        {QByteArray("GIF87a"), "image/gif"},
        {QByteArray("GIF7"), "image/jpeg"},
        {QByteArray("\0\0\0\x18" "ftypheic", 12), "image/heic"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(ProfileService::imageContentType(bytes), QString::fromLatin1(expected)) << bytes.toHex().toStdString();
    }
}

TEST(SupabaseUserProfile, DecodesMissingMembersWithDefaultsAndRefusesWrongKinds) {
    const auto now = testStart;
    auto minimal = PeloxAuth::SupabaseUserProfile::fromJson(Json{{"id", "0b7e3d1c-95a4-4f7e-9a37-1c1f0f6d2a11"}, {"is_admin", nullptr}},
                                                            PeloxAuth::SupabaseUserProfile::DateForm::iso8601, now);
    ASSERT_TRUE(minimal.has_value());
    EXPECT_FALSE(minimal->isAdmin);
    EXPECT_EQ(minimal->createdAt, now);
    EXPECT_FALSE(minimal->username.has_value());
    EXPECT_TRUE(minimal->isGoogleTokenExpired(now));
    for (const auto& bad : {Json{{"email", "x"}}, Json{{"id", "nope"}},
                            Json{{"id", "0b7e3d1c-95a4-4f7e-9a37-1c1f0f6d2a11"}, {"is_super_admin", "true"}}}) {
        EXPECT_FALSE(PeloxAuth::SupabaseUserProfile::fromJson(bad, PeloxAuth::SupabaseUserProfile::DateForm::iso8601, now).has_value());
    }
    auto withExpiry = *minimal;
    withExpiry.googleTokenExpiry = now;
    EXPECT_TRUE(withExpiry.isGoogleTokenExpired(now));
    withExpiry.googleTokenExpiry = now + std::chrono::seconds(1);
    EXPECT_FALSE(withExpiry.isGoogleTokenExpired(now));
    auto roundTrip = PeloxAuth::SupabaseUserProfile::fromJson(
        minimal->toJson(PeloxAuth::SupabaseUserProfile::DateForm::referenceDateSeconds),
        PeloxAuth::SupabaseUserProfile::DateForm::referenceDateSeconds, now + std::chrono::hours(1));
    EXPECT_EQ(roundTrip, *minimal);
}

} // namespace
