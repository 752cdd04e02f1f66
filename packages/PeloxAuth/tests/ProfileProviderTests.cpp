#include "AuthFixture.h"

#include "PeloxAuth/NotificationCenter.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/SupabaseProfileProvider.h"
#include "platform/Backend/JsonText.h"
#include "testing/TemporaryFolder.h"

#include <QBuffer>
#include <QImage>

namespace {

using namespace AuthTesting;
using Json = Coding::Json;
using Kind = SharedInterfaces::ProfileProviderError::Kind;
using PeloxAuth::SupabaseUserProfile;

class ProfileProviderTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        fake.createTable(QStringLiteral("profiles"));
        fake.createBucket(QStringLiteral("avatars"));
        build();
    }

    void build() {
        provider.reset();
        service.reset();
        manager.reset();
        client.reset();
        makeManager();
        ASSERT_TRUE(settle());
        settingsFile = std::make_unique<QSettings>(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        service = std::make_unique<PeloxAuth::ProfileService>(*client, *config, config->profileTableName,
                                                              config->profileSchema.selectFields(), clock,
                                                              settingsFile.get());
        provider = std::make_unique<PeloxAuth::SupabaseProfileProvider>(*manager, *service, settingsFile.get());
    }

    QUuid signIn(const QString& email = QStringLiteral("ada.king@example.com")) {
        const auto id = fake.addUser(email, QStringLiteral("old-pw"));
        EXPECT_TRUE(run(manager->signIn(email, QStringLiteral("old-pw"))).has_value());
        EXPECT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
        return id;
    }

    SupabaseUserProfile profileOf(const QUuid& id) {
        SupabaseUserProfile profile;
        profile.id = id;
        profile.createdAt = clock.now();
        profile.updatedAt = clock.now();
        return profile;
    }

    Testing::TemporaryFolder folder;
    std::unique_ptr<QSettings> settingsFile;
    std::unique_ptr<PeloxAuth::ProfileService> service;
    std::unique_ptr<PeloxAuth::SupabaseProfileProvider> provider;
};

TEST_F(ProfileProviderTest, WithoutSessionOrProfileItIsAGuest) {
    EXPECT_FALSE(provider->userId().has_value());
    EXPECT_EQ(provider->displayName(), QStringLiteral("Guest"));
    EXPECT_EQ(provider->initials(), QStringLiteral("GU"));
    EXPECT_FALSE(provider->email().has_value());
    EXPECT_FALSE(provider->isAuthenticated() || provider->isAdmin() || provider->isSuperAdmin() ||
                 provider->onboardingCompleted() || provider->emailVerified());
    EXPECT_FALSE(provider->memberSinceText().has_value());

    auto refused = run(provider->uploadAvatar(QByteArray("x")));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().errorDescription(), QStringLiteral("You must be signed in to perform this action"));
    auto noEmail = run(provider->sendPasswordReset(QString()));
    ASSERT_FALSE(noEmail.has_value());
    EXPECT_EQ(noEmail.error().errorDescription(),
              QStringLiteral("Failed to update profile: No email address is available for this account."));
    EXPECT_TRUE(run(provider->refreshProfile()).has_value()) << "nothing to refresh is no failure";
}

TEST_F(ProfileProviderTest, SignedInWithoutARowItNamesTheUserByTheMailbox) {
    const auto id = signIn();
    EXPECT_EQ(provider->userId(), id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(provider->displayName(), QStringLiteral("ada.king"));
    EXPECT_EQ(provider->initials(), QStringLiteral("AD"));
    EXPECT_EQ(provider->email(), QStringLiteral("ada.king@example.com"));
    EXPECT_TRUE(provider->isAuthenticated());
    EXPECT_TRUE(provider->emailVerified());
    EXPECT_TRUE(provider->lastSignInAt().has_value());
    EXPECT_FALSE(provider->isAdmin());
}

TEST_F(ProfileProviderTest, TheProfileRowDecidesNamesRolesAndAvatar) {
    const auto id = signIn();
    struct Case {
        std::optional<QString> first, last, username, email, avatar;
        QString name;
        QString initials;
    };
    const std::optional<QString> none;
    const Case cases[] = {
        {QStringLiteral("Ada"), QString(), none, none, none, QStringLiteral("Ada"), QStringLiteral("AD")},
        {QStringLiteral("Ada"), QStringLiteral("King Lovelace"), none, none, none, QStringLiteral("Ada King Lovelace"),
         QStringLiteral("AK")},
        {none, none, QStringLiteral("ak"), none, none, QStringLiteral("ak"), QStringLiteral("AK")},
        {none, none, none, QString(), QString(), QString(), QStringLiteral("?")},
        {none, none, none, none, none, QStringLiteral("User"), QStringLiteral("US")},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name.toStdString());
        auto profile = profileOf(id);
        profile.firstName = item.first;
        profile.lastName = item.last;
        profile.username = item.username;
        profile.email = item.email;
        profile.avatarURL = item.avatar;
        profile.isSuperAdmin = true;
        service->setProfile(profile);
        EXPECT_EQ(provider->displayName(), item.name);
        EXPECT_EQ(provider->initials(), item.initials);
        EXPECT_FALSE(provider->avatarURL().has_value());
        EXPECT_TRUE(provider->isSuperAdmin());
        EXPECT_FALSE(provider->isAdmin());
    }
    EXPECT_EQ(provider->email(), QStringLiteral("ada.king@example.com")) << "the session's e-mail fills in";
    EXPECT_TRUE(provider->memberSinceText().has_value());
}

TEST_F(ProfileProviderTest, EveryProfileAnnouncementRaisesTheVersion) {
    int changes = 0;
    QObject::connect(provider.get(), &PeloxAuth::SupabaseProfileProvider::versionChanged, [&] { ++changes; });
    PeloxAuth::NotificationCenter::defaultCenter().post(PeloxAuth::Notifications::userProfileDidChange);
    PeloxAuth::NotificationCenter::defaultCenter().post(PeloxAuth::Notifications::themeDidChange);
    service->setProfile(profileOf(QUuid::createUuid()));
    EXPECT_EQ(provider->version(), 2U);
    EXPECT_EQ(changes, 2);
}

TEST_F(ProfileProviderTest, UpdatingWritesTheGivenValuesAndAnEmptyAvatarClearsIt) {
    const auto id = signIn();
    fake.createTable(QStringLiteral("profiles"),
                     {Json{{"id", id.toString(QUuid::WithoutBraces).toStdString()},
                           {"username", "ak"},
                           {"avatar_url", "https://cdn.example.com/a.png"}}});

    ASSERT_TRUE(run(provider->updateProfile(std::nullopt, QStringLiteral("Ada"), QStringLiteral("King"), std::nullopt)));
    auto row = fake.rows(QStringLiteral("profiles")).first();
    EXPECT_EQ(Backend::Json::text(row, "first_name"), QStringLiteral("Ada"));
    EXPECT_EQ(Backend::Json::text(row, "last_name"), QStringLiteral("King"));
    EXPECT_EQ(Backend::Json::text(row, "username"), QStringLiteral("ak")) << "an absent value is kept";
    EXPECT_EQ(provider->displayName(), QStringLiteral("Ada King"));

    ASSERT_TRUE(run(provider->updateProfile(std::nullopt, std::nullopt, std::nullopt, QString())));
    EXPECT_TRUE(fake.rows(QStringLiteral("profiles")).first()["avatar_url"].is_null());
    EXPECT_FALSE(provider->avatarURL().has_value());

    settings.insert(QStringLiteral("PROFILE_HAS_DISPLAY_FIELDS"), false);
    build();
    signIn(QStringLiteral("second@example.com"));
    auto refused = run(provider->updateProfile(std::nullopt, QStringLiteral("Ada"), std::nullopt, std::nullopt));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind(), Kind::updateFailed);
    EXPECT_TRUE(refused.error().detail().contains(QStringLiteral("first name")));
}

TEST_F(ProfileProviderTest, AnUploadedAvatarIsStoredOnTheRow) {
    const auto id = signIn();
    fake.createTable(QStringLiteral("profiles"), {Json{{"id", id.toString(QUuid::WithoutBraces).toStdString()}}});
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    auto url = run(provider->uploadAvatar(png));

    ASSERT_TRUE(url.has_value()) << url.error().errorDescription().toStdString();
    EXPECT_EQ(provider->avatarURL(), *url);
    EXPECT_EQ(fake.objectPaths(QStringLiteral("avatars")).size(), 1);

    auto notAnImage = run(provider->uploadAvatar(QByteArray("plain text")));
    ASSERT_FALSE(notAnImage.has_value());
    EXPECT_EQ(notAnImage.error().kind(), Kind::uploadFailed);
}

TEST_F(ProfileProviderTest, ChangingThePasswordChecksTheCurrentOneAndKeepsNetworkFailuresApart) {
    signIn();

    auto wrong = run(provider->changePassword(QStringLiteral("guess"), QStringLiteral("new-pw")));
    ASSERT_FALSE(wrong.has_value());
    EXPECT_EQ(wrong.error().detail(), QStringLiteral("Incorrect email or password. Please try again."));

    ASSERT_TRUE(run(provider->changePassword(QStringLiteral("old-pw"), QStringLiteral("new-pw"))).has_value());
    EXPECT_EQ(fake.userByEmail(QStringLiteral("ada.king@example.com"))->password, QStringLiteral("new-pw"));

    fake.http().routePrefix("POST", QStringLiteral("/auth/v1/token")).respond(Testing::HttpResponse::json("{}", 503));
    auto unreachable = run(provider->changePassword(QStringLiteral("new-pw"), QStringLiteral("newer-pw")));
    ASSERT_FALSE(unreachable.has_value());
    EXPECT_EQ(unreachable.error().kind(), Kind::networkError);
    EXPECT_EQ(fake.userByEmail(QStringLiteral("ada.king@example.com"))->password, QStringLiteral("new-pw"));
}

TEST_F(ProfileProviderTest, ResetAndSignOutDoWhatTheySay) {
    const auto id = signIn();
    auto profile = profileOf(id);
    profile.onboardingCompleted = false;
    service->setProfile(profile);

    ASSERT_TRUE(run(provider->sendPasswordReset(QString())).has_value());
    EXPECT_EQ(fake.mails().last().email, QStringLiteral("ada.king@example.com"));
    ASSERT_TRUE(run(provider->sendPasswordReset(QStringLiteral("other@example.com"))).has_value());
    EXPECT_EQ(Backend::Json::text(*Backend::Json::parse(fake.http().requests().last().body), "email"),
              QStringLiteral("other@example.com"));

    ASSERT_TRUE(run(provider->signOut()).has_value());
    EXPECT_FALSE(service->hasProfile());
    EXPECT_EQ(fake.http().requests().last().queryValue(QStringLiteral("scope")), QStringLiteral("global"));
    ASSERT_TRUE(Testing::waitUntil([&] { return !manager->isAuthenticated(); }));
    EXPECT_EQ(provider->displayName(), QStringLiteral("Guest"));
}

TEST_F(ProfileProviderTest, CompletingOnboardingSucceedsOnlyOnceTheRowHoldsTheFlag) {
    auto signedOut = run(provider->completeOnboarding());
    ASSERT_FALSE(signedOut.has_value());
    EXPECT_EQ(signedOut.error().kind(), Kind::notAuthenticated);

    const auto id = signIn();
    const auto rowID = id.toString(QUuid::WithoutBraces).toStdString();
    fake.createTable(QStringLiteral("profiles"), {Json{{"id", rowID}, {"onboarding_completed", false}}});
    service->setProfile(profileOf(id));
    const auto stored = [&] { return fake.rows(QStringLiteral("profiles")).first().value("onboarding_completed", false); };

    // A write the back end refuses is a failure, and nothing claims otherwise.
    fake.failTable(QStringLiteral("profiles"), 500, QStringLiteral("XX000"), QStringLiteral("database unavailable"));
    ASSERT_FALSE(run(provider->completeOnboarding()).has_value());
    EXPECT_FALSE(stored());
    EXPECT_FALSE(provider->onboardingCompleted());
    EXPECT_FALSE(settingsFile->contains(QStringLiteral("hasCompletedOnboarding")));

    fake.clearFailure(QStringLiteral("profiles"));
    ASSERT_TRUE(run(provider->completeOnboarding()).has_value());
    EXPECT_TRUE(stored());
    EXPECT_TRUE(provider->onboardingCompleted());
    EXPECT_TRUE(settingsFile->value(QStringLiteral("hasCompletedOnboarding")).toBool());

    // A table without the column cannot keep it: that too is a failure.
    settings.insert(QStringLiteral("PROFILE_HAS_ONBOARDING_FIELD"), false);
    build();
    signIn(QStringLiteral("second@example.com"));
    auto noColumn = run(provider->completeOnboarding());
    ASSERT_FALSE(noColumn.has_value());
    EXPECT_EQ(noColumn.error().kind(), Kind::updateFailed);
    EXPECT_TRUE(noColumn.error().detail().contains(QStringLiteral("onboarding")));
}

} // namespace
