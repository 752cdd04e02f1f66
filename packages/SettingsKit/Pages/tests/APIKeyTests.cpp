// The six key kinds and their texts, the mask, the keyring items in the real
// Secret Service of the test session, and the API keys page's rows: the row
// form, the save rule, a save that stores the trimmed key and shows the
// banner, a refused save and a confirmed removal.
#include "SettingsKit/Pages/APIKeyStorage.h"
#include "SettingsKit/Pages/APIKeyType.h"
#include "SettingsKit/Pages/APIKeysSettingsPage.h"

#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/KeychainSecretStore.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/WaitUntil.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace std::chrono_literals;

TEST(APIKeyType, EachKindHasItsAccountNameAndTexts) {
    struct Case {
        APIKeyType type;
        const char* raw;
        const char* name;
        const char* account;
        const char* symbol;
    };
    const Case cases[] = {
        {APIKeyType::github, "github", "GitHub Token", "github_token", "chevron.left.forwardslash.chevron.right"},
        {APIKeyType::anthropic, "anthropic", "Anthropic API Key", "anthropic_api_key", "a.circle.fill"},
        {APIKeyType::openai, "openai", "OpenAI API Key", "openai_api_key", "brain.head.profile"},
        {APIKeyType::supabase, "supabase", "Supabase Key", "supabase_api_key", "server.rack"},
        {APIKeyType::perplexity, "perplexity", "Perplexity API Key", "perplexity_api_key", "questionmark.bubble.fill"},
        {APIKeyType::exa, "exa", "Exa API Key", "exa_api_key", "magnifyingglass.circle.fill"},
    };
    ASSERT_EQ(std::size(cases), allAPIKeyTypes.size());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& item = cases[index];
        SCOPED_TRACE(item.raw);
        EXPECT_EQ(allAPIKeyTypes[index], item.type) << "the page's order";
        EXPECT_EQ(rawValue(item.type), QLatin1String(item.raw));
        EXPECT_EQ(apiKeyTypeFromRawValue(QLatin1String(item.raw)), item.type);
        EXPECT_EQ(displayName(item.type), QLatin1String(item.name));
        EXPECT_EQ(keychainAccount(item.type), QLatin1String(item.account));
        EXPECT_EQ(iconName(item.type), QLatin1String(item.symbol));
        ASSERT_TRUE(helpURL(item.type).has_value());
        EXPECT_EQ(helpURL(item.type)->scheme(), QStringLiteral("https"));
    }
    EXPECT_EQ(apiKeysKeychainService(), QStringLiteral("com.pelox.apikeys"));
    EXPECT_FALSE(apiKeyTypeFromRawValue(QStringLiteral("GitHub")).has_value());
    EXPECT_FALSE(apiKeyTypeFromRawValue(QString()).has_value());
    EXPECT_EQ(placeholderText(APIKeyType::supabase), QStringLiteral("Project API key"));
    EXPECT_EQ(placeholderText(APIKeyType::exa), QStringLiteral("Exa API key"));
    EXPECT_EQ(placeholderText(APIKeyType::github), QStringLiteral("ghp_\u2026"));
    EXPECT_EQ(summary(APIKeyType::anthropic),
              QStringLiteral("API key for Claude. Powers chat, tool use, and reasoning across Pelox apps."));
    EXPECT_EQ(summary(APIKeyType::supabase),
              QStringLiteral("Project key for Supabase \u2014 auth, Postgres, Storage, Realtime, and Edge Functions."));
    EXPECT_EQ(apiKeyFooter(APIKeyType::exa),
              summary(APIKeyType::exa) + QStringLiteral(" [Get a key](https://dashboard.exa.ai/api-keys)"));
}

TEST(APIKeyType, TheMaskHidesTheLengthOfShortKeys) {
    const QString twelve(12, QChar(0x2022));
    const QString eight(8, QChar(0x2022));
    struct Case {
        QString key;
        QString masked;
    };
    const Case cases[] = {
        {QString(), twelve},
        {QStringLiteral("a"), twelve},
        {QStringLiteral("abcdefghijk"), twelve},
        {QStringLiteral("abcdefghijkl"), twelve},
        {QStringLiteral("abcdefghijklm"), QStringLiteral("abcd") + eight + QStringLiteral("jklm")},
        {QStringLiteral("sk-ant-api03-0123456789"), QStringLiteral("sk-a") + eight + QStringLiteral("6789")},
        // A flag is one character for the user, two code points and four UTF-16 units.
        {QStringLiteral("\U0001F1E9\U0001F1EAbcdefghijkl"), twelve},
        {QStringLiteral("\U0001F1E9\U0001F1EAbcdefghijklm"),
         QStringLiteral("\U0001F1E9\U0001F1EAbcd") + eight + QStringLiteral("jklm")},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(maskedKey(item.key), item.masked) << item.key.toStdString();
    }
}

TEST(APIKeyStorage, StoresReplacesAndDeletesKeysInTheSecretService) {
    APIKeyStorage storage(std::make_shared<OAuth::KeychainSecretStore>());
    for (const auto type : allAPIKeyTypes) {
        Concurrency::waitFor(storage.deleteKey(type), 20s);
    }
    EXPECT_FALSE(Concurrency::waitFor(storage.readKey(APIKeyType::openai), 20s).value().has_value());
    ASSERT_TRUE(Concurrency::waitFor(storage.storeKey(QStringLiteral("sk-first"), APIKeyType::openai), 20s).value());
    ASSERT_TRUE(Concurrency::waitFor(storage.storeKey(QStringLiteral("sk-second"), APIKeyType::openai), 20s).value());
    ASSERT_TRUE(Concurrency::waitFor(storage.storeKey(QStringLiteral("ghp_token"), APIKeyType::github), 20s).value());
    EXPECT_EQ(Concurrency::waitFor(storage.readKey(APIKeyType::openai), 20s).value(), QStringLiteral("sk-second"));
    EXPECT_EQ(Concurrency::waitFor(storage.readKey(APIKeyType::github), 20s).value(), QStringLiteral("ghp_token"));

    // The item lies under the service and the kind's account.
    OAuth::KeychainSecretStore raw;
    auto item = Concurrency::waitFor(raw.read(QStringLiteral("com.pelox.apikeys"), QStringLiteral("openai_api_key")), 20s);
    ASSERT_TRUE(item && item->has_value() && item->value().has_value());
    EXPECT_EQ(*item->value(), QByteArray("sk-second"));

    Concurrency::waitFor(storage.deleteKey(APIKeyType::openai), 20s);
    Concurrency::waitFor(storage.deleteKey(APIKeyType::openai), 20s);
    EXPECT_FALSE(Concurrency::waitFor(storage.readKey(APIKeyType::openai), 20s).value().has_value());
    EXPECT_EQ(Concurrency::waitFor(storage.readKey(APIKeyType::github), 20s).value(), QStringLiteral("ghp_token"))
        << "one account per kind";
    Concurrency::waitFor(storage.deleteKey(APIKeyType::github), 20s);
}

TEST(APIKeyStorage, BytesThatAreNotUTF8AndAStoreThatCannotBeAskedReadAsNoKey) {
    auto memory = std::make_shared<OAuth::MemorySecretStore>();
    APIKeyStorage storage(memory);
    memory->setValue(QStringLiteral("com.pelox.apikeys"), QStringLiteral("exa_api_key"), QByteArray("\xff\xfe key", 6));
    EXPECT_FALSE(Concurrency::waitFor(storage.readKey(APIKeyType::exa), 1s).value().has_value());
    memory->setValue(QStringLiteral("com.pelox.apikeys"), QStringLiteral("exa_api_key"), QByteArray("exa-key"));
    memory->failReads = true;
    EXPECT_FALSE(Concurrency::waitFor(storage.readKey(APIKeyType::exa), 1s).value().has_value());
    memory->failWrites = true;
    EXPECT_FALSE(Concurrency::waitFor(storage.storeKey(QStringLiteral("x"), APIKeyType::exa), 1s).value());
}

TEST(APIKeysPage, TheRowFormAndTheSaveRuleFollowTheState) {
    EXPECT_EQ(apiKeySectionForm(true, true), APIKeySectionForm::editing);
    EXPECT_EQ(apiKeySectionForm(true, false), APIKeySectionForm::editing);
    EXPECT_EQ(apiKeySectionForm(false, false), APIKeySectionForm::notConfigured);
    EXPECT_EQ(apiKeySectionForm(false, true), APIKeySectionForm::stored);
    EXPECT_FALSE(apiKeySaveEnabled(QString()));
    EXPECT_FALSE(apiKeySaveEnabled(QStringLiteral("  \n\t ")));
    EXPECT_TRUE(apiKeySaveEnabled(QStringLiteral(" k ")));
    EXPECT_EQ(apiKeyRemoveTitle(APIKeyType::perplexity), QStringLiteral("Remove saved Perplexity API Key?"));
    EXPECT_EQ(apiKeyRemoveMessage(APIKeyType::github),
              QStringLiteral("Features that depend on GitHub Token will stop working until the key is restored."));
}

TEST(APIKeyText, TheRemoveButtonNamesWhereTheKeysAre) {
    EXPECT_FALSE(APIKeyStorage::keepsKeysInMemory());
    EXPECT_EQ(apiKeyRemoveButtonText(APIKeyStorage::keepsKeysInMemory()), QStringLiteral("Delete from Keyring"));
    // The demonstration gives the application a store in memory.
    APIKeyStorage::useApplicationStore(std::make_shared<OAuth::MemorySecretStore>());
    EXPECT_TRUE(APIKeyStorage::keepsKeysInMemory());
    EXPECT_EQ(apiKeyRemoveButtonText(APIKeyStorage::keepsKeysInMemory()), QStringLiteral("Delete from Memory"));
    APIKeyStorage::useApplicationStore(nullptr);
    EXPECT_FALSE(APIKeyStorage::keepsKeysInMemory());
}

class APIKeysPageTest : public ::testing::Test {
protected:
    std::shared_ptr<OAuth::MemorySecretStore> memory = std::make_shared<OAuth::MemorySecretStore>();
    std::shared_ptr<APIKeyStorage> storage = std::make_shared<APIKeyStorage>(memory);
    bool answer = true;
    QString asked;
    APIKeysSettingsPage page{storage, nullptr, [this](QWidget*, APIKeyType type) {
                                 asked = displayName(type);
                                 return answer;
                             }};

    void click(APIKeySection* section, const char* name) {
        auto* button = section->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
};

TEST_F(APIKeysPageTest, SavingStoresTheTrimmedKeyShowsItMaskedAndShowsTheBanner) {
    page.show();
    auto* section = page.section(APIKeyType::anthropic);
    ASSERT_TRUE(Testing::waitUntil([&] { return section->form() == APIKeySectionForm::notConfigured; }));
    click(section, "apiKeyAdd");
    auto* input = section->findChild<QLineEdit*>(QStringLiteral("apiKeyInput"));
    EXPECT_EQ(input->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(input->text().isEmpty());
    input->setText(QStringLiteral("  sk-ant-api03-secretvalue\n"));
    click(section, "apiKeySave");
    ASSERT_TRUE(Testing::waitUntil([&] { return section->form() == APIKeySectionForm::stored; }));
    EXPECT_EQ(memory->value(QStringLiteral("com.pelox.apikeys"), QStringLiteral("anthropic_api_key")),
              QByteArray("sk-ant-api03-secretvalue"));
    EXPECT_EQ(section->storedKey(), QStringLiteral("sk-ant-api03-secretvalue"));
    EXPECT_TRUE(page.showsSavedConfirmation());
    EXPECT_TRUE(Testing::waitUntil([&] { return !page.showsSavedConfirmation(); }, 5s)) << "hidden after two seconds";

    // "Edit" opens an empty field; "Cancel" brings the masked key back.
    click(section, "apiKeyEdit");
    EXPECT_TRUE(input->text().isEmpty());
    click(section, "apiKeyCancel");
    EXPECT_EQ(section->form(), APIKeySectionForm::stored);
}

TEST_F(APIKeysPageTest, ARefusedSaveKeepsTheEditorAndARemovalAsksFirst) {
    memory->setValue(QStringLiteral("com.pelox.apikeys"), QStringLiteral("exa_api_key"), QByteArray("exa-0123456789"));
    page.show();
    auto* section = page.section(APIKeyType::exa);
    ASSERT_TRUE(Testing::waitUntil([&] { return section->form() == APIKeySectionForm::stored; }));

    answer = false;
    click(section, "apiKeyRemove");
    EXPECT_EQ(asked, QStringLiteral("Exa API Key"));
    EXPECT_TRUE(memory->value(QStringLiteral("com.pelox.apikeys"), QStringLiteral("exa_api_key")).has_value());

    memory->failWrites = true;
    click(section, "apiKeyEdit");
    auto* input = section->findChild<QLineEdit*>(QStringLiteral("apiKeyInput"));
    input->setText(QStringLiteral("exa-new"));
    int settled = 0;
    QObject::connect(section, &APIKeySection::settled, [&] { ++settled; });
    click(section, "apiKeySave");
    ASSERT_TRUE(Testing::waitUntil([&] { return settled == 1; }));
    EXPECT_EQ(section->form(), APIKeySectionForm::editing);
    EXPECT_EQ(input->text(), QStringLiteral("exa-new"));
    EXPECT_FALSE(page.showsSavedConfirmation());

    memory->failWrites = false;
    click(section, "apiKeyCancel");
    answer = true;
    click(section, "apiKeyRemove");
    ASSERT_TRUE(Testing::waitUntil([&] { return section->form() == APIKeySectionForm::notConfigured; }));
    EXPECT_FALSE(memory->value(QStringLiteral("com.pelox.apikeys"), QStringLiteral("exa_api_key")).has_value());
}

} // namespace
