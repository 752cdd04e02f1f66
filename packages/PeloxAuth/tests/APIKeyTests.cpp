#include "AuthFixture.h"

#include "PeloxAuth/APIKeyManager.h"
#include "PeloxAuth/APIKeyValidator.h"
#include "platform/Backend/JsonText.h"
#include "platform/OAuth/KeychainSecretStore.h"

namespace {

using namespace AuthTesting;
using PeloxAuth::APIKey;
using PeloxAuth::APIKeyManager;
using PeloxAuth::APIKeyService;
using PeloxAuth::ValidationResult;
using Kind = ValidationResult::Kind;

TEST(APIKeyValidator, EachServiceHasItsRule) {
    struct Case {
        APIKeyService service;
        QString key;
        Kind kind;
        QString message;
    };
    const Case cases[] = {
        {APIKeyService::github, QString(), Kind::invalid, QStringLiteral("GitHub token cannot be empty")},
        {APIKeyService::github, QStringLiteral("ghp_") + QString(16, u'a'), Kind::valid, {}},
        {APIKeyService::github, QStringLiteral("ghp_") + QString(15, u'a'), Kind::invalid,
         QStringLiteral("GitHub tokens are typically longer than 20 characters")},
        {APIKeyService::github, QStringLiteral("github_pat_") + QString(9, u'a'), Kind::valid, {}},
        {APIKeyService::github, QStringLiteral("x"), Kind::warning,
         QStringLiteral("GitHub tokens typically start with 'ghp_' or 'github_pat_'")},
        {APIKeyService::github, QStringLiteral("   "), Kind::warning,
         QStringLiteral("GitHub tokens typically start with 'ghp_' or 'github_pat_'")},
        {APIKeyService::anthropic, QStringLiteral("sk-ant-api03-abc"), Kind::valid, {}},
        {APIKeyService::anthropic, QStringLiteral("SK-ANT-API03"), Kind::warning,
         QStringLiteral("Anthropic API keys typically start with 'sk-ant-api'")},
        {APIKeyService::openai, QString(), Kind::invalid, QStringLiteral("OpenAI API key cannot be empty")},
        {APIKeyService::openai, QStringLiteral("proj-123"), Kind::warning,
         QStringLiteral("OpenAI API keys typically start with 'sk-'")},
        {APIKeyService::appStoreConnect, QStringLiteral("57246542-96FE-1A63-E053-0824D011072A"), Kind::valid, {}},
        {APIKeyService::appStoreConnect, QStringLiteral("57246542-96fe-1a63-e053-0824d011072a"), Kind::warning,
         QStringLiteral("App Store Connect keys are typically in UUID format")},
        {APIKeyService::appStoreConnect, QString(), Kind::invalid, QStringLiteral("App Store Connect API key cannot be empty")},
    };
    for (const auto& item : cases) {
        const auto verdict = PeloxAuth::APIKeyValidator::validate(item.key, item.service);
        SCOPED_TRACE(item.key.toStdString());
        EXPECT_EQ(verdict.kind, item.kind);
        EXPECT_EQ(verdict.message().value_or(QString()), item.message);
        EXPECT_EQ(verdict.isValid(), item.kind != Kind::invalid);
    }
    for (const auto service : PeloxAuth::APIKeyServices::allCases()) {
        const auto placeholder = PeloxAuth::APIKeyServices::placeholderText(service);
        EXPECT_EQ(PeloxAuth::APIKeyValidator::validate(placeholder, service).kind, Kind::valid)
            << placeholder.toStdString() << " shows the expected form";
    }
}

TEST(APIKey, MasksItsKeyAndIsIdentifiedByItsId) {
    struct Case {
        QString key;
        QString masked;
    };
    for (const auto& item : {Case{QString(), QStringLiteral("Not set")}, Case{QStringLiteral("12345678"), QString(8, QChar(0x2022))},
                             Case{QStringLiteral("123456789"), QStringLiteral("1234...6789")}}) {
        auto record = APIKey::make(APIKeyService::openai, item.key, true, testStart);
        EXPECT_EQ(record.maskedKey(), item.masked);
    }
    auto first = APIKey::make(APIKeyService::openai, QStringLiteral("a"), true, testStart);
    auto same = first;
    same.key = QStringLiteral("b");
    EXPECT_EQ(first, same);
    EXPECT_NE(first, APIKey::make(APIKeyService::openai, QStringLiteral("a"), true, testStart));
}

class APIKeyManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<APIKeyManager> make() {
        auto manager = std::make_unique<APIKeyManager>(store, clock);
        EXPECT_TRUE(Testing::waitUntil([&] { return manager->isLoaded(); }));
        return manager;
    }

    std::optional<QByteArray> item(APIKeyService service) const {
        return store->value(APIKeyManager::itemService(service), PeloxAuth::APIKeyServices::rawValue(service));
    }

    Clock::ManualClock clock{testStart};
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
};

TEST_F(APIKeyManagerTest, SavedKeysSurviveARestartWithTheirEnabledFlag) {
    auto manager = make();
    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("sk-live-1"), APIKeyService::openai, false)));
    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("ghp_") + QString(20, u'z'), APIKeyService::github)));
    EXPECT_FALSE(manager->lastError().has_value());
    EXPECT_EQ(manager->apiKeys().size(), 2);
    EXPECT_TRUE(item(APIKeyService::openai).has_value());
    EXPECT_EQ(store->value(QStringLiteral("com.peloxos.apikeys.openai"), QStringLiteral("openai")).has_value(), true);
    store->setValue(APIKeyManager::itemService(APIKeyService::anthropic), QStringLiteral("anthropic"), "sk-ant-api03-older");

    clock.advance(1h);
    auto restarted = make();

    ASSERT_EQ(restarted->apiKeys().size(), 3);
    EXPECT_EQ(restarted->apiKeys()[0].service, APIKeyService::github) << "loaded in service order";
    const auto openai = *restarted->apiKey(APIKeyService::openai);
    EXPECT_EQ(openai.key, QStringLiteral("sk-live-1"));
    EXPECT_FALSE(openai.isEnabled) << "the flag is stored with the key";
    EXPECT_EQ(openai.createdAt, clock.now());
    EXPECT_EQ(openai.createdAt, openai.updatedAt);
    EXPECT_NE(openai.id, manager->apiKey(APIKeyService::openai)->id);
    EXPECT_TRUE(restarted->apiKey(APIKeyService::anthropic)->isEnabled) << "a bare older item loads as enabled";
}

TEST_F(APIKeyManagerTest, ReplacingAKeyKeepsTheRecordAndAFailedWriteLosesNothing) {
    auto manager = make();
    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("sk-first"), APIKeyService::openai)));
    const auto first = *manager->apiKey(APIKeyService::openai);
    clock.advance(1min);

    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("sk-second"), APIKeyService::openai)));
    EXPECT_EQ(manager->apiKeys().size(), 1);
    EXPECT_EQ(manager->apiKey(APIKeyService::openai)->id, first.id);
    EXPECT_EQ(manager->apiKey(APIKeyService::openai)->updatedAt, clock.now());
    EXPECT_EQ(store->removeCount, 0) << "the old item is replaced, never removed first";

    store->failWrites = true;
    EXPECT_FALSE(run(manager->saveAPIKey(QStringLiteral("sk-third"), APIKeyService::openai)));
    EXPECT_TRUE(manager->lastError()->startsWith(QStringLiteral("Failed to store API key: Failed to store in keychain: ")));
    EXPECT_EQ(manager->apiKey(APIKeyService::openai)->key, QStringLiteral("sk-second"));
    EXPECT_TRUE(item(APIKeyService::openai)->contains("sk-second")) << "the stored key is still the old one";

    store->failWrites = false;
    EXPECT_FALSE(run(manager->saveAPIKey(QString(), APIKeyService::github)));
    EXPECT_EQ(manager->lastError(), QStringLiteral("GitHub token cannot be empty"));
    EXPECT_FALSE(item(APIKeyService::github).has_value());
    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("no-prefix"), APIKeyService::openai)));
    EXPECT_FALSE(manager->lastError().has_value()) << "a warning does not stop a save";
}

TEST_F(APIKeyManagerTest, RemovingTogglingAndValidatingAllKeys) {
    auto manager = make();
    ASSERT_TRUE(run(manager->removeAPIKey(APIKeyService::github))) << "nothing to remove is no failure";
    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("sk-a"), APIKeyService::openai)));
    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("sk-ant-api-b"), APIKeyService::anthropic)));

    store->failRemovals = true;
    EXPECT_FALSE(run(manager->removeAPIKey(APIKeyService::openai)));
    EXPECT_TRUE(manager->lastError()->startsWith(QStringLiteral("Failed to remove API key: Failed to delete from keychain: ")));
    EXPECT_TRUE(manager->apiKey(APIKeyService::openai).has_value());
    store->failRemovals = false;
    ASSERT_TRUE(run(manager->removeAPIKey(APIKeyService::openai)));
    EXPECT_FALSE(manager->apiKey(APIKeyService::openai).has_value());
    EXPECT_FALSE(item(APIKeyService::openai).has_value());

    store->failWrites = true;
    run(manager->toggleAPIKey(APIKeyService::github)); // no key: nothing happens
    EXPECT_FALSE(manager->lastError().has_value());
    run(manager->toggleAPIKey(APIKeyService::anthropic));
    EXPECT_FALSE(manager->apiKey(APIKeyService::anthropic)->isEnabled) << "the flip stays although the write failed";
    EXPECT_TRUE(manager->lastError().has_value());
    store->failWrites = false;
    run(manager->toggleAPIKey(APIKeyService::anthropic));
    EXPECT_TRUE(manager->apiKey(APIKeyService::anthropic)->isEnabled);

    store->setValue(APIKeyManager::itemService(APIKeyService::github), QStringLiteral("github"), "ghp_short");
    run(manager->loadAPIKeys());
    run(manager->validateAllKeys());
    EXPECT_EQ(manager->lastError(), QStringLiteral("Invalid GitHub key: GitHub tokens are typically longer than 20 characters"));
    EXPECT_FALSE(manager->isLoading());
}

TEST_F(APIKeyManagerTest, TheExportDescribesRecordsWithoutTheirKeys) {
    auto manager = make();
    EXPECT_EQ(Backend::Json::parse(manager->exportKeyInfo().toUtf8())->size(), 0U);
    ASSERT_TRUE(run(manager->saveAPIKey(QStringLiteral("sk-very-secret"), APIKeyService::openai, false)));

    const auto text = manager->exportKeyInfo();

    EXPECT_FALSE(text.contains(QStringLiteral("sk-very-secret")));
    const auto json = *Backend::Json::parse(text.toUtf8());
    ASSERT_EQ(json.size(), 1U);
    EXPECT_EQ(json[0]["service"], "openai");
    EXPECT_EQ(json[0]["hasKey"], true);
    EXPECT_EQ(json[0]["isEnabled"], false);
    EXPECT_EQ(json[0]["createdAt"], Backend::Json::formatTime(clock.now()).toStdString());
    EXPECT_TRUE(text.contains(u'\n')) << "pretty-printed";
}

TEST(APIKeyManagerKeychain, KeysLiveInTheSecretService) {
    Clock::ManualClock clock{testStart};
    auto keychain = std::make_shared<OAuth::KeychainSecretStore>();
    {
        APIKeyManager manager(keychain, clock);
        ASSERT_TRUE(Testing::waitUntil([&] { return manager.isLoaded(); }));
        ASSERT_TRUE(run(manager.saveAPIKey(QStringLiteral("sk-keychain-test"), APIKeyService::openai, false)))
            << manager.lastError().value_or(QString()).toStdString();
    }
    APIKeyManager restarted(keychain, clock);
    ASSERT_TRUE(Testing::waitUntil([&] { return restarted.isLoaded(); }));
    ASSERT_TRUE(restarted.apiKey(APIKeyService::openai).has_value());
    EXPECT_EQ(restarted.apiKey(APIKeyService::openai)->key, QStringLiteral("sk-keychain-test"));
    EXPECT_FALSE(restarted.apiKey(APIKeyService::openai)->isEnabled);
    EXPECT_TRUE(run(restarted.removeAPIKey(APIKeyService::openai)));
    const auto gone = run(keychain->read(APIKeyManager::itemService(APIKeyService::openai), QStringLiteral("openai")));
    ASSERT_TRUE(gone.has_value());
    EXPECT_FALSE(gone->has_value());
}

} // namespace
