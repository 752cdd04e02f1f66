/*
 * Checks the profile contract from its plain values up to the service that talks to the back end.
 * The first tests cover names, column lists, storage paths, and the adapter that turns rows into
 * snapshots and patches into payloads, all without a server. The fixture then puts a
 * ProfileService over the fake back end, where a test seeds a table, signs in and calls the
 * service. It compares the request sent, the stored row and the published profile, since a change
 * can reach one of these and miss another.
 */
#include "AuthFixture.h"

#include "PeloxAuth/ProfileContract.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/ProfileServiceAdapter.h"
#include "platform/Backend/JsonText.h"
#include "testing/TemporaryFolder.h"

namespace {

using namespace AuthTesting;
using Json = Coding::Json;
using PeloxAuth::PeloxJSONValue;
using PeloxAuth::PeloxProfilePatch;
using PeloxAuth::PeloxProfileSnapshot;
namespace Adapter = PeloxAuth::ProfileAdapter;

// Holds hexadecimal letters, so the upper-case and lower-case spellings checked below really
// differ.
const QUuid userA = QUuid(QStringLiteral("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b"));

TEST(ProfileSnapshot, ResolvedNameAndInitialsFollowTheirRules) {
    struct Case {
        std::optional<QString> displayName, firstName, lastName, username, email;
        QString resolved;
        QString initials;
    };
    const std::optional<QString> none;
    // The name is the first of display name, first and last name, "@" plus username, e-mail and
    // "Profile" that is not empty. A display name of blanks is kept as it is but yields no
    // initials, hence "?"; first names are trimmed. Initials come from the first two words, or the
    // first two letters of a single word, and "@" is never one of them: "@ada" gives AD.
    const Case cases[] = {
        {QStringLiteral("   "), none, none, none, none, QStringLiteral("   "), QStringLiteral("?")},
        {QString(), QStringLiteral("  Ada  "), none, none, none, QStringLiteral("Ada"), QStringLiteral("AD")},
        {none, QStringLiteral("Ada"), QStringLiteral(" "), none, none, QStringLiteral("Ada"), QStringLiteral("AD")},
        {none, none, none, QStringLiteral("ada"), none, QStringLiteral("@ada"), QStringLiteral("AD")},
        {none, none, none, QString(), QStringLiteral("a@b.c"), QStringLiteral("a@b.c"), QStringLiteral("AB")},
        {none, none, none, none, none, QStringLiteral("Profile"), QStringLiteral("PR")},
        {QStringLiteral("ada king lovelace"), none, none, none, none, QStringLiteral("ada king lovelace"),
         QStringLiteral("AK")},
        {QStringLiteral("@ @@ "), none, none, none, none, QStringLiteral("@ @@ "), QStringLiteral("?")},
    };
    for (const auto& item : cases) {
        PeloxProfileSnapshot snapshot;
        snapshot.displayName = item.displayName;
        snapshot.firstName = item.firstName;
        snapshot.lastName = item.lastName;
        snapshot.username = item.username;
        snapshot.email = item.email;
        SCOPED_TRACE(item.resolved.toStdString());
        EXPECT_EQ(snapshot.resolvedDisplayName(), item.resolved);
        EXPECT_EQ(snapshot.initials(), item.initials);
    }

    PeloxProfileSnapshot onlyUsername;
    onlyUsername.username = QStringLiteral("ada");
    // An empty string counts as no name, so only the username decides here, and emptying it as
    // well leaves none.
    onlyUsername.firstName = QString();
    EXPECT_TRUE(onlyUsername.hasAnyName());
    onlyUsername.username = QString();
    EXPECT_FALSE(onlyUsername.hasAnyName());
}

TEST(ProfileColumnMapping, SelectClauseSkipsMissingAndRepeatedColumns) {
    PeloxAuth::PeloxProfileColumnMapping mapping;
    mapping.tableName = QStringLiteral("profiles");
    mapping.id = QStringLiteral("id");
    // Points at the same column as the id. The clause must list it once, and columns left unset
    // don't appear at all: three names from four mapped members.
    mapping.username = QStringLiteral("id");
    mapping.firstName = QStringLiteral("first_name");
    mapping.updatedAt = QStringLiteral("updated_at");
    EXPECT_EQ(mapping.selectClause(), QStringLiteral("id,first_name,updated_at"));
}

TEST(AvatarStorage, FolderAndObjectPathsUseTheLowerCaseIdAndWholeSeconds) {
    // Slashes around the prefix are trimmed, so "//users/" becomes "users/" before the id.
    PeloxAuth::PeloxAvatarStorageConfiguration storage{QStringLiteral("avatars"), QStringLiteral("//users/"),
                                                       QStringLiteral("avatar"), QStringLiteral("max-age=3600"), false};
    const auto id = userA.toString(QUuid::WithoutBraces).toLower();
    EXPECT_EQ(storage.folderPath(userA), QStringLiteral("users/") + id);
    // Without a prefix the path begins with the id itself, not with a slash.
    storage.folderPrefix.clear();
    EXPECT_EQ(storage.folderPath(userA), id);
    // 1,700,000,000,999 ms is cut to 1700000000 seconds; the 999 ms are dropped, not rounded up.
    EXPECT_EQ(storage.objectPath(userA, QStringLiteral("png"), Clock::fromEpochMilliseconds(1'700'000'000'999)),
              id + QStringLiteral("/avatar_1700000000.png"));
}

// Leaves firstName unset; the adapter tests below use only the columns named here.
PeloxAuth::PeloxProfileColumnMapping fullMapping() {
    PeloxAuth::PeloxProfileColumnMapping mapping;
    mapping.tableName = QStringLiteral("profiles");
    mapping.id = QStringLiteral("id");
    mapping.email = QStringLiteral("email");
    mapping.username = QStringLiteral("username");
    mapping.displayName = QStringLiteral("display_name");
    mapping.avatarURL = QStringLiteral("avatar_url");
    mapping.isVerified = QStringLiteral("verified");
    mapping.onboardingCompleted = QStringLiteral("onboarding_completed");
    mapping.metadata = QStringLiteral("meta");
    mapping.updatedAt = QStringLiteral("updated_at");
    return mapping;
}

TEST(ProfileAdapter, RowsMapOnlyMembersOfTheirOwnKind) {
    const auto mapping = fullMapping();
    // Mixes good values with ones of the wrong kind: a number for the e-mail, null for a flag, and
    // no display_name at all. Such a member is left out or false, and the rest of the row is still
    // read.
    PeloxAuth::PeloxJSONObject row{
        {QStringLiteral("id"), PeloxJSONValue(userA.toString(QUuid::WithoutBraces))},
        {QStringLiteral("email"), PeloxJSONValue(42)},
        {QStringLiteral("username"), PeloxJSONValue("ada")},
        {QStringLiteral("avatar_url"), PeloxJSONValue("https://cdn.example.com/a.png")},
        {QStringLiteral("verified"), PeloxJSONValue(true)},
        {QStringLiteral("onboarding_completed"), PeloxJSONValue(nullptr)},
        {QStringLiteral("meta"), PeloxJSONValue(PeloxAuth::PeloxJSONObject{{QStringLiteral("k"), PeloxJSONValue(1)}})},
        {QStringLiteral("updated_at"), PeloxJSONValue("2025-01-31T09:30:00.250+01:00")},
    };
    auto snapshot = Adapter::makeSnapshot(row, mapping);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->id, userA);
    EXPECT_FALSE(snapshot->email.has_value()) << "a number is no e-mail";
    EXPECT_EQ(snapshot->username, QStringLiteral("ada"));
    EXPECT_EQ(snapshot->avatarURL, QUrl(QStringLiteral("https://cdn.example.com/a.png")));
    EXPECT_TRUE(snapshot->isVerified);
    EXPECT_FALSE(snapshot->onboardingCompleted) << "null reads as false";
    EXPECT_EQ(snapshot->metadata.size(), 1U);
    // 09:30:00.250 at +01:00 is 08:30:00.250 UTC, so both the offset and the milliseconds must
    // survive parsing.
    EXPECT_EQ(snapshot->updatedAt, Clock::fromEpochMilliseconds(1'738'312'200'250));

    struct TimeCase {
        const char* text;
        bool parses;
    };
    for (const auto& item : {TimeCase{"2025-01-31T09:30:00Z", true}, TimeCase{"2025-01-31T09:30:00.5Z", true},
                             TimeCase{"2025-01-31", false}}) {
        // A date without a time leaves updatedAt empty but does not fail the row.
        row[QStringLiteral("updated_at")] = PeloxJSONValue(item.text);
        EXPECT_EQ(Adapter::makeSnapshot(row, mapping)->updatedAt.has_value(), item.parses) << item.text;
    }

    // The id is the one member a snapshot can't do without: malformed text, a number and null all
    // give the same error, as does a missing column further down.
    for (const auto& id : {PeloxJSONValue("not-a-uuid"), PeloxJSONValue(7), PeloxJSONValue(nullptr)}) {
        row[QStringLiteral("id")] = id;
        auto failed = Adapter::makeSnapshot(row, mapping);
        ASSERT_FALSE(failed.has_value());
        EXPECT_TRUE(failed.error().is(PeloxAuth::AuthError::profileNotFound));
        EXPECT_EQ(failed.error().description(), QStringLiteral("We couldn't find your profile. Please try signing in again."));
    }
    EXPECT_FALSE(Adapter::makeSnapshot({}, mapping).has_value());
}

TEST(ProfileAdapter, PatchesSendOnlyMappedPresentFieldsAndTheAvatarRule) {
    auto mapping = fullMapping();
    const auto idText = userA.toString(QUuid::WithoutBraces).toUpper();
    const auto url = QUrl(QStringLiteral("https://cdn.example.com/new.png"));
    struct Case {
        const char* name;
        bool displayFields;
        std::optional<QUrl> avatar;
        bool clears;
        // Two kinds of nothing: an empty optional means the key must be absent from the payload,
        // while a JSON null inside it means the key is sent and clears the column.
        std::optional<PeloxJSONValue> expectedAvatar;
    };
    // A new address beats the clear flag, the clear flag alone sends null, and neither leaves the
    // key out. An unmapped column outranks all of this, since there is no key to send it under.
    const Case cases[] = {
        {"new address wins over clearing", true, url, true, PeloxJSONValue(url.toString())},
        {"clearing sends null", true, std::nullopt, true, PeloxJSONValue(nullptr)},
        {"nothing about the avatar", true, std::nullopt, false, std::nullopt},
        {"unmapped avatar is never sent", false, url, true, std::nullopt},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        auto caseMapping = mapping;
        if (!item.displayFields) {
            // The patch below still carries a username and avatar, so this row shows that the
            // mapping, not the patch, decides what may be sent.
            caseMapping.username.reset();
            caseMapping.avatarURL.reset();
        }
        PeloxProfilePatch patch;
        patch.id = userA;
        patch.username = QStringLiteral("ada");
        patch.avatarURL = item.avatar;
        patch.clearsAvatar = item.clears;
        patch.onboardingCompleted = true;
        const auto payload = Adapter::makeUpdatePayload(patch, caseMapping);
        // The id goes out in upper case, unlike the storage paths, which use lower case.
        EXPECT_EQ(payload.at(QStringLiteral("id")), PeloxJSONValue(idText));
        EXPECT_EQ(payload.at(QStringLiteral("onboarding_completed")), PeloxJSONValue(true));
        EXPECT_EQ(payload.count(QStringLiteral("username")), item.displayFields ? 1U : 0U);
        EXPECT_EQ(payload.count(QStringLiteral("email")), 0U) << "absent fields are not sent";
        // The column is mapped, yet the payload never carries it.
        EXPECT_EQ(payload.count(QStringLiteral("updated_at")), 0U);
        const auto avatar = payload.find(QStringLiteral("avatar_url"));
        if (item.expectedAvatar) {
            // Has to be an ASSERT: the next line dereferences the iterator.
            ASSERT_NE(avatar, payload.end());
            EXPECT_EQ(avatar->second, *item.expectedAvatar);
        } else {
            EXPECT_EQ(avatar, payload.end());
        }
    }
}

TEST(ProfileAdapter, ImageTypesPickTheirExtension) {
    // Types are matched without regard to case, HEIF shares the "heic" extension, and an unknown
    // type falls back to "jpg".
    const std::pair<const char*, const char*> cases[] = {
        {"IMAGE/PNG", "png"},  {"image/webp", "webp"}, {"image/gif", "gif"},
        {"image/heif", "heic"}, {"image/heic", "heic"}, {"application/octet-stream", "jpg"},
    };
    for (const auto& [type, extension] : cases) {
        EXPECT_EQ(Adapter::fileExtension(QString::fromLatin1(type)), QString::fromLatin1(extension)) << type;
    }
}

class ProfileContractTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        makeClient();
        // A file of its own keeps the tests away from the settings of whoever runs them.
        settingsFile = std::make_unique<QSettings>(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        service = std::make_unique<PeloxAuth::ProfileService>(*client, *config, config->profileTableName,
                                                              config->profileSchema.selectFields(), clock,
                                                              settingsFile.get());
    }

    // Has both role flags and a creation time but no display name, last name or verified column.
    // The tests below rely on those gaps as much as on the values.
    Json row(const QUuid& id) {
        return Json{{"id", id.toString(QUuid::WithoutBraces).toStdString()},
                    {"email", "ada@example.com"},
                    {"first_name", "Ada"},
                    {"avatar_url", "https://cdn.example.com/old.png"},
                    {"is_admin", true},
                    {"is_super_admin", true},
                    {"created_at", "2024-05-01T08:00:00Z"},
                    {"updated_at", "2025-03-02T10:00:00Z"}};
    }

    // Destroyed last of the three: QSettings writes pending changes when it is destroyed, so the
    // folder must still exist then, and the service must be gone before its settings.
    Testing::TemporaryFolder folder;
    std::unique_ptr<QSettings> settingsFile;
    std::unique_ptr<PeloxAuth::ProfileService> service;
};

TEST_F(ProfileContractTest, FetchingRepublishesTheRowKeepingItsRolesAndCreationTime) {
    fake.createTable(QStringLiteral("profiles"), {row(userA)});
    signInAs(userA);
    // Publishes a full profile first, so there are roles and a creation time for the fetch to keep
    // or lose.
    run(service->loadProfile(userA));
    ASSERT_TRUE(service->profile().has_value());

    auto fetched = run(service->fetchProfile(userA));

    ASSERT_TRUE(fetched.has_value()) << fetched.error().description().toStdString();
    ASSERT_TRUE(fetched->has_value());
    EXPECT_EQ((*fetched)->firstName, QStringLiteral("Ada"));
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.queryValue(QStringLiteral("id")), QStringLiteral("eq.") + userA.toString(QUuid::WithoutBraces).toUpper());
    // Asks PostgREST for a single object instead of an array of rows.
    EXPECT_EQ(request.header("Accept"), "application/vnd.pgrst.object+json");
    const auto& published = *service->profile();
    EXPECT_TRUE(published.isAdmin);
    EXPECT_TRUE(published.isSuperAdmin);
    EXPECT_EQ(published.createdAt, *Backend::Json::parseTime(QStringLiteral("2024-05-01T08:00:00Z")));
    const auto current = service->currentProfile();
    ASSERT_TRUE(current.has_value());
    // The row has no verified flag; the administrator role alone makes the snapshot verified.
    EXPECT_TRUE(current->isVerified) << "an administrator counts as verified";
    // The first name is not turned into a display name at this level; that is left to
    // resolvedDisplayName().
    EXPECT_FALSE(current->displayName.has_value());
}

TEST_F(ProfileContractTest, UpdatingUpsertsThePatchAndPublishesTheStoredRow) {
    fake.createTable(QStringLiteral("profiles"), {row(userA)});
    signInAs(userA);
    PeloxProfilePatch patch;
    // Only the last name and the cleared avatar are set, so whatever else is in the stored row
    // afterwards was there before.
    patch.id = userA;
    patch.lastName = QStringLiteral("Lovelace");
    patch.clearsAvatar = true;

    auto updated = run(service->updateProfile(patch));

    ASSERT_TRUE(updated.has_value()) << updated.error().description().toStdString();
    EXPECT_EQ(updated->lastName, QStringLiteral("Lovelace"));
    EXPECT_FALSE(updated->avatarURL.has_value());
    const auto request = fake.http().requests().last();
    // An upsert in PostgREST is a POST with the conflict column in the query and merge-duplicates
    // in the Prefer header; without that header an existing id would be a conflict error.
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.queryValue(QStringLiteral("on_conflict")), QStringLiteral("id"));
    EXPECT_TRUE(request.header("Prefer").contains("resolution=merge-duplicates"));
    const auto body = *Backend::Json::parse(request.body);
    // The key must be there with null; leaving it out would keep the old address.
    EXPECT_TRUE(body["avatar_url"].is_null());
    EXPECT_EQ(body["last_name"], "Lovelace");
    EXPECT_FALSE(body.contains("updated_at"));
    // The patch doesn't set the first name, so "Ada" can only have survived from the seeded row.
    EXPECT_EQ(Backend::Json::text(fake.rows(QStringLiteral("profiles")).first(), "first_name"), QStringLiteral("Ada"))
        << "merged into the existing row";
    ASSERT_TRUE(service->profile().has_value());
    EXPECT_EQ(service->profile()->lastName, QStringLiteral("Lovelace"));
    // The patch knows nothing of roles, so publishing the result must carry them over.
    EXPECT_TRUE(service->profile()->isAdmin);

    // From here the table answers with a server error, so "Byron" must not reach the published
    // profile and the back end's own code must come through in the error.
    fake.failTable(QStringLiteral("profiles"), 500, QStringLiteral("XX000"), QStringLiteral("boom"));
    patch.lastName = QStringLiteral("Byron");
    auto failed = run(service->updateProfile(patch));
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().backend()->code, QStringLiteral("XX000"));
    EXPECT_EQ(service->profile()->lastName, QStringLiteral("Lovelace")) << "a failure leaves the profile";
}

TEST_F(ProfileContractTest, AvatarsUploadUnderTheUserFolderAndRemovalClearsTheAddress) {
    fake.createTable(QStringLiteral("profiles"), {row(userA)});
    signInAs(userA);
    fake.createBucket(QStringLiteral("avatars"));
    const auto folderName = userA.toString(QUuid::WithoutBraces).toLower();
    // An older picture in the same folder, so that the removal below has more than the fresh
    // upload to delete.
    fake.putObject(QStringLiteral("avatars"), folderName + QStringLiteral("/avatar_1.jpg"), "old");
    // Publishes the profile; the checks below read it through service->profile().
    run(service->fetchProfile(userA));

    // No type is given, so the service has to tell from the leading bytes that this is a PNG. That
    // choice shows in both the extension and the stored content type.
    auto url = run(service->uploadAvatar(QByteArray("\x89PNG....", 8), userA, std::nullopt));
    ASSERT_TRUE(url.has_value()) << url.error().description().toStdString();
    // The test clock moves only when told to, so this gives the same second the upload put into
    // its file name.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(clock.now().time_since_epoch()).count();
    const auto path = folderName + QStringLiteral("/avatar_%1.png").arg(seconds);
    ASSERT_TRUE(fake.object(QStringLiteral("avatars"), path).has_value());
    EXPECT_EQ(fake.object(QStringLiteral("avatars"), path)->contentType, "image/png");
    EXPECT_TRUE(url->toString().endsWith(path));
    // Uploading only stores the file and returns its address; writing that address to the profile
    // is a separate step.
    EXPECT_EQ(service->profile()->avatarURL, QStringLiteral("https://cdn.example.com/old.png")) << "the row is not changed";

    ASSERT_TRUE(run(service->removeAvatar(userA)).has_value());
    // Removal empties the whole folder, the older picture included, and clears the address in both
    // the published profile and the row.
    EXPECT_TRUE(fake.objectPaths(QStringLiteral("avatars")).isEmpty());
    EXPECT_FALSE(service->profile()->avatarURL.has_value());
    EXPECT_TRUE(fake.rows(QStringLiteral("profiles")).first()["avatar_url"].is_null());

    // With no files and no address left, a second removal succeeds after one request: nothing to
    // delete, and no row to update.
    const auto before = fake.http().requestCount();
    ASSERT_TRUE(run(service->removeAvatar(userA)).has_value());
    EXPECT_EQ(fake.http().requestCount(), before + 1) << "an empty folder without avatar: the listing only";

    settings.insert(QStringLiteral("ENABLE_PROFILE_PHOTOS"), QStringLiteral("NO"));
    config = std::make_unique<PeloxAuth::AppConfig>(configFrom(settings));
    // A second service is built on the config with photos switched off; the upload comes back as
    // featureDisabled even though its type is given.
    PeloxAuth::ProfileService disabled(*client, *config, config->profileTableName, config->profileSchema.selectFields(),
                                       clock, settingsFile.get());
    auto refused = run(disabled.uploadAvatar(QByteArray("x"), userA, QStringLiteral("image/png")));
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().is(PeloxAuth::AuthError::featureDisabled));
}

} // namespace
