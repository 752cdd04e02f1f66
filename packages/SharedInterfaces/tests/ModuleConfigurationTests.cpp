// The module configuration store on a temporary settings file with an
// in-memory keychain: typed values and their kinds across a restart, exact key
// selection per module, validation, JSON export and import, and secrets.
#include "TestModules.h"

#include "SharedInterfaces/InMemorySecretStore.h"
#include "SharedInterfaces/ModuleConfiguration.h"

#include "testing/TemporarySettings.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace SharedInterfacesTests;

class ModuleConfigurationTest : public ::testing::Test {
protected:
    std::unique_ptr<ModuleConfiguration> reopen() {
        configuration.reset();
        return std::make_unique<ModuleConfiguration>(std::make_unique<QSettings>(), secrets);
    }

    QByteArray settingsFileBytes() {
        QSettings().sync();
        QFile file(temporary.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Testing::TemporarySettings temporary;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    std::unique_ptr<ModuleConfiguration> configuration =
        std::make_unique<ModuleConfiguration>(std::make_unique<QSettings>(), secrets);
};

TEST_F(ModuleConfigurationTest, ValuesReadBackAsTextBooleanAndInteger) {
    ModuleConfiguration& store = *configuration;
    ASSERT_TRUE(store.setValue(QString("dark"), "settings", "theme"));
    ASSERT_TRUE(store.setBoolValue(true, "settings", "sync"));
    ASSERT_TRUE(store.setBoolValue(false, "settings", "beta"));
    ASSERT_TRUE(store.setIntValue(42, "settings", "count"));
    ASSERT_TRUE(store.setValue(QString("yes"), "settings", "answer"));
    ASSERT_TRUE(store.setValue(QString("17"), "settings", "digits"));

    struct Case {
        const char* key;
        std::optional<QString> text;
        bool flag;
        qint64 number;
    };
    const Case cases[] = {
        {"theme", "dark", false, 0}, {"sync", "1", true, 1},    {"beta", "0", false, 0},
        {"count", "42", true, 42},   {"answer", "yes", true, 0}, {"digits", "17", true, 17},
        {"missing", std::nullopt, true, -5},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.key);
        EXPECT_EQ(store.getValue("settings", testCase.key), testCase.text);
        EXPECT_EQ(store.getBoolValue("settings", testCase.key, true), testCase.flag || !testCase.text);
        EXPECT_EQ(store.getIntValue("settings", testCase.key, -5), testCase.number);
    }
    EXPECT_EQ(ModuleConfiguration::storageKey("settings", "theme"), "module_config_settings_theme");
}

TEST_F(ModuleConfigurationTest, RemovingAValueBringsBackTheCallersDefault) {
    ASSERT_TRUE(configuration->setBoolValue(true, "m", "flag"));
    ASSERT_TRUE(configuration->setValue(std::nullopt, "m", "flag"));
    EXPECT_FALSE(configuration->getBoolValue("m", "flag", false));
    EXPECT_TRUE(configuration->getBoolValue("m", "flag", true));
    EXPECT_EQ(configuration->getValue("m", "flag"), std::nullopt);
}

TEST_F(ModuleConfigurationTest, KindsSurviveARestart) {
    ASSERT_TRUE(configuration->setValue(QString("42"), "m", "text"));
    ASSERT_TRUE(configuration->setBoolValue(true, "m", "flag"));
    ASSERT_TRUE(configuration->setIntValue(-9'000'000'000'000, "m", "number"));
    ASSERT_TRUE(configuration->setValue(QString("\"quoted\" / back\\slash"), "m", "odd"));
    auto reopened = reopen();

    const auto values = reopened->getAllConfiguration("m");
    EXPECT_EQ(values, (std::map<QString, ConfigurationValue>{{"text", QString("42")},
                                                              {"flag", true},
                                                              {"number", qint64(-9'000'000'000'000)},
                                                              {"odd", QString("\"quoted\" / back\\slash")}}));
}

TEST_F(ModuleConfigurationTest, ListingAndClearingSelectExactlyOneModulesSettings) {
    ModuleConfiguration& store = *configuration;
    ASSERT_TRUE(store.setValue(QString("of a"), "a", "b_x"));
    ASSERT_TRUE(store.setValue(QString("of a_b"), "a_b", "x"));
    ASSERT_TRUE(store.setValue(QString("of a_b_c"), "a_b_c", "y"));
    ASSERT_TRUE(store.setValue(QString("slashed"), "a", "path/with\\odd%41"));
    QSettings().setValue("module_config_a", "not a setting of a");

    EXPECT_EQ(store.getValue("a", "b_x"), QString("of a"));
    EXPECT_EQ(store.getValue("a_b", "x"), QString("of a_b"));
    EXPECT_EQ(store.getAllConfiguration("a"),
              (std::map<QString, ConfigurationValue>{{"b_x", QString("of a")},
                                                     {"path/with\\odd%41", QString("slashed")}}));
    EXPECT_EQ(store.getAllConfiguration("a_b"), (std::map<QString, ConfigurationValue>{{"x", QString("of a_b")}}));

    ASSERT_TRUE(store.clearConfiguration("a"));
    EXPECT_TRUE(store.getAllConfiguration("a").empty());
    EXPECT_EQ(store.getValue("a_b", "x"), QString("of a_b"));
    EXPECT_EQ(store.getValue("a_b_c", "y"), QString("of a_b_c"));
    EXPECT_EQ(QSettings().value("module_config_a").toString(), "not a setting of a");

    ASSERT_TRUE(store.clearConfiguration("a_b"));
    EXPECT_EQ(store.getValue("a_b_c", "y"), QString("of a_b_c"));
}

TEST_F(ModuleConfigurationTest, AValueWrittenByOtherCodeReadsAsPlainText) {
    QSettings().setValue(ModuleConfiguration::storageKey("m", "legacy"), "plain words");
    EXPECT_EQ(configuration->getValue("m", "legacy"), QString("plain words"));
    EXPECT_EQ(configuration->getAllConfiguration("m").at("legacy"), ConfigurationValue(QString("plain words")));
}

TEST(ModuleConfigurationValues, EachKindAcceptsExactlyItsForms) {
    struct Case {
        ConfigurationType type;
        QString text;
        bool valid;
        const char* message;
    };
    const Case cases[] = {
        {ConfigurationType::string, "anything", true, nullptr},
        {ConfigurationType::multiline, "a\nb", true, nullptr},
        {ConfigurationType::boolean, "TRUE", true, nullptr},
        {ConfigurationType::boolean, "Yes", true, nullptr},
        {ConfigurationType::boolean, "0", true, nullptr},
        {ConfigurationType::boolean, "y", false, "Must be true/false or yes/no"},
        {ConfigurationType::integer, "+12", true, nullptr},
        {ConfigurationType::integer, "-12", true, nullptr},
        {ConfigurationType::integer, "9223372036854775807", true, nullptr},
        {ConfigurationType::integer, "9223372036854775808", false, "Must be a valid integer"},
        {ConfigurationType::integer, " 12", false, "Must be a valid integer"},
        {ConfigurationType::integer, "1.5", false, "Must be a valid integer"},
        {ConfigurationType::integer, "-", false, "Must be a valid integer"},
        {ConfigurationType::url, "https://example.com/a?b=c", true, nullptr},
        {ConfigurationType::url, "word", true, nullptr},
        {ConfigurationType::url, "http://[bad", false, "Must be a valid URL"},
        {ConfigurationType::apiKey, "123456789", false, "API key appears to be invalid"},
        {ConfigurationType::apiKey, "1234567890", true, nullptr},
        {ConfigurationType::apiKey, QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"),
         false, "API key appears to be invalid"},
        {ConfigurationType::password, "1234567", false, "Must be at least 8 characters"},
        {ConfigurationType::password, "12345678", true, nullptr},
        {ConfigurationType::email, "ME@EXAMPLE.COM", true, nullptr},
        {ConfigurationType::email, "me@example.c", false, "Must be a valid email address"},
        {ConfigurationType::email, "me@localhost", false, "Must be a valid email address"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text.toStdString());
        const auto [valid, message] = ModuleConfiguration::validateValue(testCase.text, testCase.type);
        EXPECT_EQ(valid, testCase.valid);
        EXPECT_EQ(message, testCase.message ? std::optional(QString(testCase.message)) : std::nullopt);
    }
}

TEST_F(ModuleConfigurationTest, ValidationChecksStoredValuesAgainstEachRequirementInOrder) {
    ModuleSpec spec;
    spec.id = "mail";
    spec.requirements = {
        ConfigurationRequirement("address", "Address", "", ConfigurationType::email, true),
        ConfigurationRequirement("server", "Server", "", ConfigurationType::url, true, "https://default"),
        ConfigurationRequirement("port", "Port", "", ConfigurationType::integer, false),
        ConfigurationRequirement("note", "Note", "", ConfigurationType::string, false),
    };
    const auto module = makeModule(spec);
    ASSERT_TRUE(configuration->setValue(QString("bad address"), "mail", "address"));
    ASSERT_TRUE(configuration->setValue(QString(""), "mail", "note"));
    ASSERT_TRUE(configuration->setValue(QString("25"), "mail", "port"));

    const auto results = configuration->validateConfiguration(module);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_FALSE(results[0].isValid);
    EXPECT_EQ(results[0].errorMessage, QString("Must be a valid email address"));
    EXPECT_FALSE(results[1].isValid);
    EXPECT_EQ(results[1].errorMessage, QString("Required field 'Server' is missing"));
    EXPECT_TRUE(results[2].isValid);
    EXPECT_TRUE(results[3].isValid);
    EXPECT_EQ(results[3].errorMessage, std::nullopt);
    EXPECT_EQ(results[1].requirement.key(), "server");
    EXPECT_FALSE(configuration->isConfigurationValid(module));

    ASSERT_TRUE(configuration->setValue(QString(""), "mail", "server"));
    EXPECT_EQ(configuration->validateConfiguration(module)[1].errorMessage,
              QString("Required field 'Server' is missing"));

    const auto bare = makeModule("bare");
    EXPECT_TRUE(configuration->validateConfiguration(bare).empty());
    EXPECT_TRUE(configuration->isConfigurationValid(bare));
}

TEST_F(ModuleConfigurationTest, ExportWritesTheModulesSettingsAsOneJsonObject) {
    const auto empty = configuration->exportConfiguration("nothing");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, "{}");

    ASSERT_TRUE(configuration->setValue(QString("dark/blue"), "a", "theme"));
    ASSERT_TRUE(configuration->setBoolValue(false, "a", "sync"));
    ASSERT_TRUE(configuration->setIntValue(3, "a", "count"));
    const auto exported = configuration->exportConfiguration("a");
    ASSERT_TRUE(exported.has_value());
    EXPECT_EQ(*exported, "{\n  \"count\": 3,\n  \"sync\": false,\n  \"theme\": \"dark/blue\"\n}");

    ASSERT_TRUE(configuration->importConfiguration("b", *exported));
    EXPECT_EQ(configuration->getAllConfiguration("b"), configuration->getAllConfiguration("a"));
}

TEST_F(ModuleConfigurationTest, ImportStoresTextsBooleansAndWholeNumbersAndSkipsTheRest) {
    ASSERT_TRUE(configuration->setValue(QString("kept"), "m", "untouched"));
    ASSERT_TRUE(configuration->setValue(QString("old"), "m", "text"));
    const QByteArray document = R"({"text":"new","flag":true,"whole":3.0,"big":1e2,"fraction":2.5,)"
                                R"("list":[1,2],"object":{"a":1},"nothing":null,"huge":18446744073709551615})";
    ASSERT_TRUE(configuration->importConfiguration("m", document));
    EXPECT_EQ(configuration->getAllConfiguration("m"),
              (std::map<QString, ConfigurationValue>{{"untouched", QString("kept")},
                                                     {"text", QString("new")},
                                                     {"flag", true},
                                                     {"whole", qint64(3)},
                                                     {"big", qint64(100)}}));
}

TEST_F(ModuleConfigurationTest, ImportRefusesDocumentsThatAreNotAnObjectAndStoresNothing) {
    struct Case {
        QByteArray document;
        ConfigurationError::Kind kind;
    };
    const Case cases[] = {
        {R"(["a", "b"])", ConfigurationError::Kind::invalidFormat},
        {R"("just text")", ConfigurationError::Kind::invalidFormat},
        {"theme = dark", ConfigurationError::Kind::unreadableDocument},
        {R"({"theme": "dark")", ConfigurationError::Kind::unreadableDocument},
        {"", ConfigurationError::Kind::unreadableDocument},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.document.toStdString());
        const auto result = configuration->importConfiguration("m", testCase.document);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind(), testCase.kind);
        EXPECT_FALSE(result.error().errorDescription().isEmpty());
    }
    EXPECT_EQ(configuration->importConfiguration("m", "[]").error().errorDescription(),
              "Invalid configuration format");
    EXPECT_TRUE(configuration->getAllConfiguration("m").empty());

    ASSERT_TRUE(configuration->importConfiguration("m", R"({"fraction": 0.25})"));
    EXPECT_TRUE(configuration->getAllConfiguration("m").empty());
}

TEST(ConfigurationError, DescriptionsAreTheUsersSentences) {
    EXPECT_EQ(ConfigurationError::missingRequiredField("Host").errorDescription(), "Missing required field: Host");
    EXPECT_EQ(ConfigurationError::invalidValue("Port", "too big").errorDescription(),
              "Invalid value for Port: too big");
    EXPECT_EQ(ConfigurationError::invalidFormat().errorDescription(), "Invalid configuration format");
}

class SecretSettingsTest : public ModuleConfigurationTest {
protected:
    SecretSettingsTest() {
        ModuleSpec spec;
        spec.id = "broker";
        spec.requirements = {
            ConfigurationRequirement("apiKey", "API key", "", ConfigurationType::apiKey, true),
            ConfigurationRequirement("password", "Password", "", ConfigurationType::password, false),
            ConfigurationRequirement("host", "Host", "", ConfigurationType::url, false),
        };
        module = std::make_unique<BasicAppModule>(makeModule(spec));
    }

    QString account(const QString& key) const { return ModuleConfiguration::storageKey("broker", key); }

    std::unique_ptr<BasicAppModule> module;
};

TEST_F(SecretSettingsTest, SecretsGoToTheKeychainAndTheSettingsFileKeepsOnlyAMarker) {
    configuration->declare(*module);
    ASSERT_TRUE(configuration->setValue(QString("sk-live-0123456789"), "broker", "apiKey"));
    ASSERT_TRUE(configuration->setValue(QString("hunter2hunter2"), "broker", "password"));
    ASSERT_TRUE(configuration->setValue(QString("https://broker"), "broker", "host"));

    EXPECT_EQ(secrets->read(account("apiKey")).value(), QString("sk-live-0123456789"));
    const QByteArray file = settingsFileBytes();
    EXPECT_FALSE(file.contains("sk-live")) << file.toStdString();
    EXPECT_FALSE(file.contains("hunter2")) << file.toStdString();
    EXPECT_TRUE(file.contains("keychain")) << file.toStdString();

    EXPECT_EQ(configuration->getValue("broker", "apiKey"), QString("sk-live-0123456789"));
    EXPECT_EQ(configuration->secretKeys("broker"), QStringList({"apiKey", "password"}));
    EXPECT_EQ(configuration->getAllConfiguration("broker"),
              (std::map<QString, ConfigurationValue>{{"host", QString("https://broker")}}));
    const auto exported = configuration->exportConfiguration("broker");
    ASSERT_TRUE(exported.has_value());
    EXPECT_FALSE(exported->contains("sk-live"));
    EXPECT_TRUE(configuration->isConfigurationValid(*module));

    // A later run that has not declared the module still finds the secret through its marker.
    auto reopened = reopen();
    EXPECT_EQ(reopened->getValue("broker", "apiKey"), QString("sk-live-0123456789"));
    ASSERT_TRUE(reopened->setValue(QString("sk-live-rotated-99"), "broker", "apiKey"));
    EXPECT_EQ(secrets->read(account("apiKey")).value(), QString("sk-live-rotated-99"));

    ASSERT_TRUE(reopened->clearConfiguration("broker"));
    EXPECT_TRUE(secrets->accounts().isEmpty());
    EXPECT_TRUE(reopened->secretKeys("broker").isEmpty());
    EXPECT_EQ(reopened->getValue("broker", "apiKey"), std::nullopt);
}

TEST_F(SecretSettingsTest, DeclaringMovesASecretStillInTheSettingsFileIntoTheKeychain) {
    ASSERT_TRUE(configuration->setValue(QString("sk-written-before"), "broker", "apiKey"));
    EXPECT_TRUE(settingsFileBytes().contains("sk-written-before"));

    configuration->declare(*module);
    EXPECT_FALSE(settingsFileBytes().contains("sk-written-before"));
    EXPECT_EQ(secrets->read(account("apiKey")).value(), QString("sk-written-before"));
    EXPECT_EQ(configuration->getValue("broker", "apiKey"), QString("sk-written-before"));
}

TEST_F(SecretSettingsTest, AKeychainThatRefusesLosesNothingAndSaysWhy) {
    configuration->declare(*module);
    ASSERT_TRUE(configuration->setValue(QString("sk-first-value"), "broker", "apiKey"));
    secrets->setFailure(QString("locked"));

    const auto written = configuration->setValue(QString("sk-second-value"), "broker", "apiKey");
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().kind(), ConfigurationError::Kind::keychainFailure);
    EXPECT_EQ(written.error().errorDescription(), "The keychain could not keep the setting 'apiKey': locked");
    EXPECT_FALSE(configuration->clearConfiguration("broker").has_value());
    EXPECT_EQ(configuration->getValue("broker", "apiKey"), std::nullopt);

    secrets->setFailure(std::nullopt);
    EXPECT_EQ(configuration->getValue("broker", "apiKey"), QString("sk-first-value"));
    EXPECT_FALSE(settingsFileBytes().contains("sk-second-value"));
}

TEST_F(SecretSettingsTest, ImportedSecretsGoToTheKeychain) {
    configuration->declare(*module);
    ASSERT_TRUE(configuration->importConfiguration("broker", R"({"apiKey":"sk-imported-123","host":"h"})"));
    EXPECT_EQ(secrets->read(account("apiKey")).value(), QString("sk-imported-123"));
    EXPECT_FALSE(settingsFileBytes().contains("sk-imported"));
}

} // namespace
